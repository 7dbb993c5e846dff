// The screensaver's other monitors: while the scene runs full screen on one
// monitor, every other monitor gets a plain black full-screen window of its
// own, whose input ends the run as the scene window's does.
#pragma once

struct GLFWwindow;
struct GLFWmonitor;

const int MAX_COVER_WINDOWS = 16;

// Covers every monitor but `scene_monitor` and gives the keyboard focus back
// to `scene_window`. No window iconifies itself when another takes the focus.
// The windows live until GLFW terminates.
void cover_other_monitors(GLFWwindow *scene_window, GLFWmonitor *scene_monitor);
