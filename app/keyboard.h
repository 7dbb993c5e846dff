// The app's keyboard controls: the key actions on the settings and switches,
// the key callback that maps GLFW keys to them, the fullscreen toggle with
// the windowed geometry it returns to, and the key help.
#pragma once

#include "app/settings.h"

struct GLFWwindow;

// Windowed position and size to return to when leaving full screen.
struct window_geometry_record {
    int x;
    int y;
    int width;
    int height;
};

extern window_geometry_record window_geometry;

// What the key callback still has to do through GLFW after a key's action.
enum key_follow_up {
    follow_none,
    follow_close_window,
    follow_toggle_fullscreen,
    follow_swap_interval,   // set the swap interval to view_flags.vsync
    follow_sync_bodies,     // apply the new density at once
};

// Applies the action of a GLFW key to the settings, view_flags and the body
// field's cycle counter; no GL or window calls. Unmapped keys do nothing.
key_follow_up apply_key_action(int key);

// The key callback: on press and repeat refreshes last_activity_time, then
// applies the key. A null window is safe: window calls are then skipped.
void on_key(GLFWwindow *window, int key, int scancode, int action, int mods);
// Flips the fullscreen setting and moves the window onto the primary monitor
// or back to window_geometry. Does nothing for a null window.
void toggle_fullscreen(GLFWwindow *window);

// Raises value by delta and keeps it within lo..hi.
float step_clamped(float value, float delta, float lo, float hi);
int   step_clamped(int value, int delta, int lo, int hi);
// Size rule after size_min changed: size_min at least 0.4, size_max at least
// size_min and at most 54 (size_min itself has no upper bound).
void  set_size_min(settings_record *s, float new_min);
// Size rule for a new size_max: at least size_min (itself at least 0.4), at
// most 54.
void  set_size_max(settings_record *s, float new_max);
// Hue turned by delta degrees, wrapped once into 0..360.
float step_hue(float hue, float delta);
// The base body count at the current render distance, 1..7200: the density
// as the settings panel shows it.
int   shown_body_count(const settings_record &s);
// The density after moving the shown body count by 10 up (+1) or down (-1).
int   density_after_step(const settings_record &s, int direction);

// The key help printed at start-up.
extern const char key_help_text[];
// Prints the key help to standard output and flushes it.
void print_key_help();
