// The screensaver's other monitors: while the scene runs full screen on one
// monitor, every other monitor gets a plain black full-screen window of its
// own, whose input ends the run as the scene window's does; and following
// the monitors when they change while the saver runs (one switched off,
// added, or given another mode).
#pragma once

struct GLFWwindow;
struct GLFWmonitor;
struct GLFWvidmode;

const int MAX_COVER_WINDOWS = 16;

// A full-screen window on `monitor` at `mode`'s size, which the window
// manager never frames nor places (on X11 it is made hidden and prepared
// before it is shown, and is given the focus when `take_focus`); nullptr
// when it cannot be made.
GLFWwindow *make_full_screen_window(GLFWmonitor *monitor, const GLFWvidmode *mode, bool take_focus);

// Covers every monitor but `scene_monitor` and gives the keyboard focus back
// to `scene_window`; each window gets the input callbacks `install_input`
// installs (the saver's). No window iconifies itself when another takes the
// focus. The windows live until GLFW terminates or the monitors change.
void cover_other_monitors(GLFWwindow *scene_window, GLFWmonitor *scene_monitor,
                          void (*install_input)(GLFWwindow *));

// After the windows are made: the monitors' layout they were placed for is
// recorded, and GLFW's monitor changes are watched.
void watch_screen_layout();

// Once per frame of the full-screen saver. When the monitors have changed
// since the windows were placed (GLFW reported a monitor come or go, the
// screen's size is no longer the one recorded, checked once a second, or,
// when `move_seen`, the pointer moved), the scene goes full screen on the
// present primary monitor at its mode and every other monitor is covered
// anew; returns true then. The layout is read (which allocates on X11) only
// at such a moment.
bool follow_screen_changes(GLFWwindow *scene_window, bool move_seen, double now);
