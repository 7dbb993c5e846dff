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
// A new size_min or size_max, then both kept in their ranges as loading
// keeps them: size_min at least 0.4 (no upper bound), size_max from size_min
// to 54.
void  set_size_min(settings_record *s, float new_min);
void  set_size_max(settings_record *s, float new_max);
// Hue turned by delta degrees, wrapped once into 0..360.
float step_hue(float hue, float delta);
// The base body count at the current render distance, 1..7200: the density
// as the settings panel shows it.
int   shown_body_count(const settings_record &s);
// The density after moving the shown body count by density's key step (10)
// up (+1) or down (-1).
int   density_after_step(const settings_record &s, int direction);

// How a mapped key is used: tapped (each press or repeat one step or flip),
// held (the camera keys, read each frame) or ending the run (Esc).
enum key_use { KEY_TAPPED, KEY_HELD, KEY_ENDS };

// A key the app maps, with its name for xdotool.
struct mapped_key {
    int         glfw_key;
    const char *x_name;
    key_use     use;
};

// Every key the app maps, tapped keys first, Esc last: the one list the
// input soak and the allocation check press.
extern const mapped_key MAPPED_KEYS[];
extern const int        MAPPED_KEY_COUNT;

// The key help printed at start-up.
extern const char key_help_text[];
// Prints the key help to standard output and flushes it.
void print_key_help();
