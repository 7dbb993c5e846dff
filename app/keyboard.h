// The app's keyboard controls: the key actions on the settings and switches,
// the key callback that applies each key's row of the key table, the
// fullscreen toggle with the windowed geometry it returns to, and the key
// help made from the table.
#pragma once

#include "app/settings.h"
#include "osd/key_table.h"

struct GLFWwindow;

// Windowed position and size to return to when leaving full screen.
struct window_geometry_record {
    int x;
    int y;
    int width;
    int height;
};

// What the key callback still has to do through GLFW after a key's action.
enum key_follow_up {
    follow_none,
    follow_close_window,
    follow_toggle_fullscreen,
    follow_swap_interval,   // set the swap interval to view_flags.vsync
    follow_sync_bodies,     // apply the new density at once
};

// Applies the action of a GLFW key (its row in the key table) to the
// settings, view_flags and the body field's cycle counter; no GL or window
// calls. Unmapped keys do nothing.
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

// Writes the key help printed at start-up: a title, one line per line of
// the settings panel (its keys, then what they do, both from the key table)
// and a closing note. Begins with a newline and ends with an empty line.
// Returns the length.
constexpr int KEY_HELP_MAX = 4096;
int format_key_help(char *out, int out_size);
// Prints the key help to standard output and flushes it.
void print_key_help();
