// Start-up, the frame loop and exit, shared by the app and the screensaver.
#pragma once

#include "app/run_description.h"
#include "osd/panel.h"

// Runs the start-up sequence of `run` up to the first frame (`run` becomes
// current_run). Returns 0, or 1 after printing the failure when GLFW or the
// window cannot be set up.
int  program_startup(const run_description &run);
// Draws one frame at time `now` (seconds on the GLFW timer): everything from
// the timing to the overlays, short of the buffer swap.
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
// The save at the end of a run that saves its settings (the app's).
// Makes no GL or X call, so it also serves when the display has gone away.
void save_settings_at_exit();
// Saves the settings (when the run saves them), destroys the window,
// terminates GLFW.
void program_shutdown();
// The whole program as `run` describes it: start-up, frames until closed,
// exit. Returns the status.
int  run_program(const run_description &run);
