// Process-wide state of the application shell: the window, the switches that
// are never saved, the camera, frame timing, the values derived from the
// settings once per frame, and the single random source.
#pragma once

#include "app/settings.h"

struct GLFWwindow;

struct view_flags_record {
    int paused;      // Space: body motion and spin stop
    int perf_hud;    // F1: the performance readout is drawn
    int vsync;       // F2: swap interval 1 or 0
    int bloom_mode;  // F3: bloom preferred over the legacy glow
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

// Frame timing accumulators (seconds on the GLFW timer).
struct frame_timing_record {
    double prev_time;
    int    frames_in_window;
    double window_time;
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

// Which camera keys are held this frame.
struct camera_keys {
    bool w, s, d, a, left, right, up, down;
};

extern GLFWwindow          *app_window;
extern view_flags_record    view_flags;
extern camera_record        camera;
extern frame_stats_record   frame_stats;
extern frame_timing_record  frame_timing;
extern frame_params_record  frame_params;
extern double               last_activity_time;
extern float                max_line_width;
extern int                  saver_mode;
extern int                  quit_requested;

// The random source: integers uniform in 0..32767, seeded once.
void  seed_rand15(unsigned seed);
int   rand15();
// rand15() / 32767 as a float, so both 0 and 1 can occur.
float unit_random();

// Advances the timing statistics to `now`; returns the unclamped delta.
float advance_frame_timing(frame_timing_record *t, frame_stats_record *stats, double now);
// Moves the camera for the held keys over `step` seconds; true if any is held.
bool  move_camera(camera_record *cam, const camera_keys &keys, float step);
// Turns the hue by the cycling rate over `step` seconds.
void  cycle_hue(settings_record *s, float step);
frame_params_record compute_frame_params(const settings_record &s, float dt,
                                         bool bloom_available, int bloom_mode);
