// Process-wide state of the application shell: the window, the switches that
// are never saved, the camera, frame timing, the values derived from the
// settings once per frame, and the global body field driven by them.
#pragma once

#include "app/settings.h"
#include "base/random.h"
#include "base/view_records.h"

struct GLFWwindow;

// The app's window at start-up, in screen units; leaving full screen returns
// to this size until the system or the user changes it.
constexpr int APP_WINDOW_WIDTH = 1100;
constexpr int APP_WINDOW_HEIGHT = 760;

// The longest step of motion, spin, fading and hue cycling one frame takes
// (seconds): a stall (a window drag, a breakpoint, a slow frame) moves
// nothing by more.
constexpr float MAX_FRAME_STEP = 0.05f;

// Frame timing accumulators (seconds on the GLFW timer).
struct frame_timing_record {
    double prev_time;
    int    frames_in_window;
    double window_time;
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
extern int                  quit_requested;

// Advances the timing statistics to `now`; returns the unclamped delta.
float advance_frame_timing(frame_timing_record *t, frame_stats_record *stats, double now);
// The frame's step: the delta, at most MAX_FRAME_STEP.
inline float capped_frame_step(float dt) { return dt < MAX_FRAME_STEP ? dt : MAX_FRAME_STEP; }
// Moves the camera for the held keys over `step` seconds; true if any is held.
bool  move_camera(camera_record *cam, const camera_keys &keys, float step);
// Turns the hue by the cycling rate over `step` seconds.
void  cycle_hue(settings_record *s, float step);
frame_params_record compute_frame_params(const settings_record &s, float dt,
                                         bool bloom_available, int bloom_mode);

// The global body field with the live settings and frame parameters.
void sync_body_count();
void run_body_loop();
