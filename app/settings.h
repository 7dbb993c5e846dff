// The live settings record, its defaults and ranges, and the settings file
// `.tessaviron` in the user's home directory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

struct settings_record {
    float speed;        // percent, -100..100; negative is reverse flight
    float tumble;       // percent, 0..100
    float tumble_var;   // percent, 0..100
    float render_dist;  // world units, 40..1520
    int   density;      // bodies at render distance 140, 1..7200
    float size_min;     // body size, 0.4 and up
    float size_max;     // body size, size_min..54
    float hue;          // degrees, 0..360
    float hue_cycle;    // percent, 0..100 (100 = 120 degrees per second)
    int   multicolor;   // 0/1
    int   cycle_shapes; // 0/1
    float glow;         // percent, 0..100
    float flicker;      // percent, 0..100
    int   mag_count;    // extra magnifier bodies, 0..1000
    int   glass_count;  // extra glass-ball bodies, 0..1000
    int   mirror_count; // extra mirror-ball bodies, 0..1000
    int   fullscreen;   // 0/1
};

extern settings_record settings;
extern const settings_record default_settings;

// The settings file path: $HOME/.tessaviron, else $USERPROFILE/.tessaviron,
// else .tessaviron in the current directory. Never shortened.
std::string settings_path();

// Reads the file (only a regular file, or a link to one; a UTF-8 byte-order
// mark at its start is skipped) and enforces the ranges; does nothing when it
// cannot be read.
void load_settings();
// Writes the whole record, replacing the old file only once the new text is
// complete on disk. An existing file we may not write or read (or the file a
// link finally names) is left alone, as is one with no write permission at
// all.
void save_settings();

// Reads settings-file lines from an open stream into the record, then
// enforces the ranges: the body of load_settings.
void read_settings_stream(settings_record *s, FILE *f);
// Loads the file at `path` into the record as load_settings does; returns
// false, leaving the record untouched, when it cannot be read.
bool load_settings_file(settings_record *s, const char *path);
// Loads settings-file text held in memory (any bytes, NULs included) into the
// record exactly as if it had been read from the file.
void load_settings_text(settings_record *s, const char *text, size_t length);

// Enforces the ranges on the record, as loading does.
void clamp_settings(settings_record *s);
// Parses one settings-file line into the record; returns false if skipped.
bool apply_settings_line(settings_record *s, const char *line);
// The complete file text for the record; returns its length (like snprintf).
int  format_settings(const settings_record *s, char *out, int out_size);
