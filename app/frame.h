// Start-up, the frame loop and exit, shared by the app and the screensaver.
#pragma once

#include "osd/panel.h"

// When false the settings file is neither read at start-up nor written at
// exit (the benchmark runs from the settings it is given).
extern bool use_settings_file;
// When true (the default), start-up raises the C library's trim threshold
// so that memory the GL driver frees between frames stays with the process.
extern bool tune_allocator;
// When 0 or more, the random source is seeded with it at start-up instead of
// the per-process seed (the benchmark's repeatable runs).
extern long startup_seed;

// Runs the start-up sequence up to the first frame. Returns 0, or 1 after
// printing the failure when GLFW or the window cannot be set up.
int  program_startup();
// Draws one frame at time `now` (seconds on the GLFW timer): frame steps 1-17.
void draw_frame(double now);
// Rebuilds the four clock shapes from the local time now (midnight when the
// clock cannot be read).
void update_clock_shapes();
// The overlays' inputs from the live settings, switches, camera and counts.
overlay_inputs overlay_inputs_now();
// One whole frame: draw_frame, swap buffers, poll events.
void run_frame(double now);
// True while the loop should go on (no close request, no termination signal,
// no screensaver quit).
bool program_running();
// The app's save at its end (nothing in the screensaver or without the file).
// Makes no GL or X call, so it also serves when the display has gone away.
void save_settings_at_exit();
// Saves the settings (app only), destroys the window, terminates GLFW.
void program_shutdown();
// The whole program: start-up, frames until closed, exit. Returns the status.
int  run_program();
