// Process-wide state of the application shell: every mutable global of app/
// (the window, the switches that are never saved, the camera, frame timing,
// the values derived from the settings once per frame, the settings, the run
// in progress, the saver's windows and the host's window), and the global
// body field driven by them.
#pragma once

#include "app/frame_pacing.h"
#include "app/keyboard.h"
#include "app/run_description.h"
#include "app/saver.h"
#include "app/saver_screens.h"
#include "app/settings.h"
#include "app/window_system.h"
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

// The app layer's mutable state, all of it: a global anywhere else in app/
// is a fault (tools/include_check reports an `extern` that is not const
// outside a folder's <folder>_state.h). Who writes each, and when:
//   app_window          program_startup creates it, program_shutdown clears it
//   view_flags          the key actions (keyboard.cpp); the bench and tests
//                       before start-up
//   camera              the frame, from the held keys (move_camera)
//   frame_stats         the frame, once a frame (advance_frame_timing)
//   frame_timing        the frame, once a frame (advance_frame_timing)
//   frame_params        the frame, once a frame (compute_frame_params)
//   last_activity_time  start-up, the key callback and the frame on input
//   quit_requested      the saver's input callbacks and its end checks
//   frame_pacing        pace_frame, once a frame (frame_pacing.cpp)
//   window_geometry     the full-screen key, on entering full screen
//   current_run         program_startup, from the run it is given
//   saver_cursor        the saver's cursor callback (saver.cpp)
//   cover_windows, cover_window_count
//                       cover_other_monitors, once at the saver's start
//   settings            the settings file at start-up, the key actions, the
//                       hue cycling of the frame
//   embed_target        the window system when it takes a host's window, and
//                       when that window is resized or goes away
// File-private state (static in its file): the key help text (keyboard.cpp),
// the configure box text (saver.cpp), the caught signal (process.cpp), the
// X error and connection-lost hooks (window_system_x11.cpp).
extern GLFWwindow          *app_window;
extern view_flags_record    view_flags;
extern camera_record        camera;
extern frame_stats_record   frame_stats;
extern frame_timing_record  frame_timing;
extern frame_params_record  frame_params;
extern double               last_activity_time;
extern int                  quit_requested;
extern frame_pacing_record frame_pacing;
extern window_geometry_record window_geometry;
// The description of the run in progress, given to program_startup.
extern run_description current_run;
extern saver_cursor_record saver_cursor;
extern GLFWwindow *cover_windows[MAX_COVER_WINDOWS];
extern int         cover_window_count;
extern settings_record settings;
extern embed_target_record embed_target;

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
