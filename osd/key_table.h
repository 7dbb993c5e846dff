// The app's keys, one table: each key with its aliases, what a press does,
// and the words the settings panel, the console help and the docs give it.
// The keys of one panel line (a setting and the keys that drive it, up first)
// are adjacent rows; the first of them carries the line's words.
#pragma once

#include "base/settings_table.h"
#include "base/view_records.h"

// What a press of a key does.
enum key_action {
    STEP_SETTING,      // the setting by its key step, kept in its range
    STEP_SIZE_MIN,     // size_min by its key step, then both sizes in range
    STEP_SIZE_MAX,     // size_max by its key step, then both sizes in range
    STEP_HUE,          // hue by its key step, wrapped into 0..360
    STEP_DENSITY,      // the body count shown by density's key step
    FLIP_SETTING,      // a switch of the settings
    FLIP_SHAPE_CYCLE,  // cycle_shapes, the cycle starting again at shape 0
    FLIP_VIEW_FLAG,    // a switch of view_flags
    FLIP_VSYNC,        // view_flags.vsync, then the swap interval to match
    TOGGLE_FULLSCREEN, // the window onto the primary monitor or back
    QUIT,              // the window asked to close (the settings are saved)
    MOVE_CAMERA,       // held: the frame reads it each frame, a press does nothing
};

// A GLFW key with its name for xdotool.
struct key_code {
    int         glfw_key;
    const char *x_name;
};

constexpr int KEY_ROW_CODES = 4;   // codes[] entries: the key and up to three aliases

struct key_row {
    const char *name;                 // the key as the help and the docs write it
    key_code    codes[KEY_ROW_CODES];   // the key, then keys that act the same; glfw_key 0 ends the list
    key_action  action;
    float settings_record::*real;     // the setting a step or flip changes, or null
    int settings_record::*whole;
    int view_flags_record::*flag;     // the view flag FLIP_VIEW_FLAG flips, or null
    int         direction;            // +1 raises (or moves up/right), -1 lowers, 0 neither
    // The first row of a panel line only (null on the others):
    const char *panel_name;           // the panel's name of the line, at most 10 characters
    const char *panel_keys;           // the panel's keys of the line, at most 7 characters
    const char *help;                 // what the keys do, for the help and the docs
};

// Every key the app maps, in the order of the panel's lines.
extern const key_row *const KEY_TABLE;
extern const int            KEY_ROW_COUNT;

// Lines of the settings panel, one per group of keys.
constexpr int KEY_LINE_COUNT = 24;

// The row of a GLFW key (the key itself or an alias); null for a key the app
// does not map.
const key_row *key_row_of(int glfw_key);
// The first row of line `line` (0..KEY_LINE_COUNT-1); the line runs on to the
// row before the next one with a panel name.
int key_line_first_row(int line);
int key_line_row_count(int line);

// The keys of a line as the help and the docs write them: a raising key and
// the lowering key after it joined by " / ", other keys by ", " ("E / Q",
// "W / S, D / A", "F, F11"). Returns the length.
int format_key_line_keys(int line, char *out, int out_size);

// How a key is used: tapped (each press or repeat one step or flip), held
// (the camera keys) or ending the run (Esc).
enum key_use { KEY_TAPPED, KEY_HELD, KEY_ENDS };
key_use key_use_of(const key_row &row);
