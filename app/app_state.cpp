// Shell state and the GL-free per-frame computations: timing, camera motion,
// hue cycling and the derived frame parameters; the global body field run
// with them.
#include "app/app_state.h"

#include <cmath>

#include "field/body_field.h"
#include "field/field_state.h"

// Holds the shell's globals and turns each frame's elapsed time into motion. The raw delta from
// advance_frame_timing is capped before it drives the camera, the hue and the derived parameters.
// The timing, camera, hue and parameter functions work on what they are passed, while the last two
// act on the globals. frame_params must be filled before run_body_loop copies it, or the bodies
// move by the previous frame's values.
GLFWwindow          *app_window = nullptr;
view_flags_record    view_flags = {0, 1, 1, 1};
camera_record        camera = {0, 0, 0, 0};
frame_stats_record   frame_stats = {0, 0};
frame_timing_record  frame_timing = {0, 0, 0};
frame_params_record  frame_params = {0, 0, 0, 0, 0, 0, 0};
double               last_activity_time = 0;
int                  quit_requested = 0;

float advance_frame_timing(frame_timing_record *t, frame_stats_record *stats, double now) {
    // Zero means no frame yet, so the first call returns a delta of 0 instead of the whole timer
    // reading.
    if (t->prev_time == 0) t->prev_time = now;
    float dt = (float)(now - t->prev_time);
    t->prev_time = now;
    t->frames_in_window++;
    t->window_time += dt;
    // Averages over at least a quarter second keep the readout steady: 15 frames in 0.25 s give 60
    // fps and 16.7 ms.
    if (t->window_time >= 0.25) {
        stats->fps = (float)(t->frames_in_window / t->window_time);
        stats->frame_ms = (float)(t->window_time * 1000.0 / t->frames_in_window);
        t->frames_in_window = 0;
        t->window_time = 0;
    }
    return dt;
}

static float clamp_pan(float v) { return v < -180.0f ? -180.0f : (v > 180.0f ? 180.0f : v); }

// Opposite keys cancel out but still return true, so they count as activity.
bool move_camera(camera_record *cam, const camera_keys &keys, float step) {
    float pan = 42.0f * step;
    float turn = 60.0f * step;
    if (keys.w) cam->pan_y += pan;
    if (keys.s) cam->pan_y -= pan;
    if (keys.d) cam->pan_x += pan;
    if (keys.a) cam->pan_x -= pan;
    if (keys.left) cam->yaw -= turn;
    if (keys.right) cam->yaw += turn;
    if (keys.up) cam->pitch += turn;
    if (keys.down) cam->pitch -= turn;
    cam->pan_x = clamp_pan(cam->pan_x);
    cam->pan_y = clamp_pan(cam->pan_y);
    // fmod keeps the sign: -370 becomes -10.
    cam->yaw = std::fmod(cam->yaw, 360.0f);
    cam->pitch = std::fmod(cam->pitch, 360.0f);
    return keys.w || keys.s || keys.d || keys.a || keys.left || keys.right || keys.up || keys.down;
}

void cycle_hue(settings_record *s, float step) {
    if (s->hue_cycle <= 0.001f) return;
    // A hue_cycle of 50 over a 0.05 s step turns the hue by 3 degrees.
    s->hue = std::fmod(s->hue + s->hue_cycle / 100.0f * 120.0f * step, 360.0f);
    if (s->hue < 0.0f) s->hue += 360.0f;
}

frame_params_record compute_frame_params(const settings_record &s, float dt,
                                         bool bloom_available, int bloom_mode) {
    frame_params_record p;
    p.step = capped_frame_step(dt);
    float speed_sign = s.speed > 0 ? 1.0f : (s.speed < 0 ? -1.0f : 0.0f);
    // The sign is applied separately because pow of a negative base with a fractional exponent is
    // NaN; a speed of -50 gives about -39.6.
    p.approach_speed = speed_sign * std::pow(std::fabs(s.speed) / 100.0f, 1.6f) * 120.0f;
    p.tumble_rate = std::pow(s.tumble / 100.0f, 1.4f) * 3.2f;
    p.spin_spread = s.tumble_var / 100.0f;
    p.glow_factor = s.glow / 100.0f;
    p.flicker_factor = s.flicker / 100.0f;
    p.bloom_now = bloom_available && bloom_mode && p.glow_factor > 0.001f;
    return p;
}

void sync_body_count() { sync_bodies(&body_field, settings); }

void run_body_loop() {
    body_motion m;
    m.step = frame_params.step;
    m.approach_speed = frame_params.approach_speed;
    m.tumble_rate = frame_params.tumble_rate;
    m.spin_spread = frame_params.spin_spread;
    m.paused = view_flags.paused;
    update_bodies(&body_field, m, settings, field_body_lists);
}
