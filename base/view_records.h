// Record types the shell fills each frame and hands to the layers below:
// the switches that are never saved, the camera, the frame statistics and
// the values derived from the settings. The globals holding them live in the shell (app/app_state.h).
#pragma once

struct view_flags_record {
    int paused;      // Space: body motion and spin stop
    int perf_hud;    // F1: the performance readout is drawn
    int vsync;       // F2: swap interval 1 or 0
    int bloom_mode;  // F3: bloom preferred over the legacy glow
};

struct frame_params_record {
    float step;            // seconds of motion this frame, at most 0.05
    float approach_speed;  // world units per second; negative = reverse flight
    float tumble_rate;     // radians per second
    float spin_spread;     // exponent scale of the per-body spin multiplier
    float glow_factor;     // 0..1
    float flicker_factor;  // 0..1
    int   bloom_now;       // the bloom chain runs this frame
};

struct camera_record {
    float pan_x;  // world units, -180..180
    float pan_y;  // world units, -180..180
    float yaw;    // degrees, (-360, 360)
    float pitch;  // degrees, (-360, 360)
};

struct frame_stats_record {
    float fps;
    float frame_ms;
};
