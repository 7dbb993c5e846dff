// The live settings record and the settings file's text: reading it line
// by line and formatting it whole (the file itself is opened and replaced by
// the platform calls).
#include "app/settings.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "app/platform.h"

settings_record settings = default_settings;

static const char SETTINGS_HEADER[] = "# Tessaviron settings (auto-saved on exit)\n";

std::string settings_path() {
    std::string home = environment_text("HOME");
    if (home.empty()) home = environment_text("USERPROFILE");
    if (home.empty()) return ".tessaviron";
    return home + "/.tessaviron";
}

// Integer part of v, saturated to the int range (any saturated value is then
// clamped to the field's own range).
static int truncate_to_int(double v) {
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return (int)v;
}

// v as a float, saturated to the largest finite float: an infinite or too
// large value would otherwise stay infinite in a field without an upper bound
// (size_min) and be saved as "inf".
static float saturate_to_float(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return (float)v;
}

bool apply_settings_line(settings_record *s, const char *line) {
    if (line[0] == '#' || line[0] == '\n') return false;
    const char *eq = std::strchr(line, '=');
    if (!eq) return false;
    size_t key_length = (size_t)(eq - line);
    for (const settings_field &f : SETTINGS_FIELDS) {
        if (std::strlen(f.key) != key_length || std::strncmp(f.key, line, key_length) != 0)
            continue;
        double value = std::strtod(eq + 1, nullptr);
        if (std::isnan(value)) return false;
        if (f.real) s->*f.real = saturate_to_float(value);
        else        s->*f.whole = truncate_to_int(value);
        return true;
    }
    return false;
}

int format_settings(const settings_record *s, char *out, int out_size) {
    int length = std::snprintf(out, (size_t)out_size, "%s", SETTINGS_HEADER);
    for (const settings_field &f : SETTINGS_FIELDS) {
        char line[96];
        if (f.real) std::snprintf(line, sizeof line, "%s=%g\n", f.key, (double)(s->*f.real));
        else        std::snprintf(line, sizeof line, "%s=%d\n", f.key, s->*f.whole);
        int room = out_size - length;
        length += std::snprintf(out + length, room > 0 ? (size_t)room : 0, "%s", line);
    }
    return length;
}

void save_settings() {
    char text[1024];
    int length = format_settings(&settings, text, sizeof text);
    if (length <= 0 || length >= (int)sizeof text) return;
    write_settings_file(settings_path().c_str(), text, (size_t)length);
}

// The UTF-8 byte-order mark that some editors put at the start of a file; it
// is skipped there, so that the first key still counts.
static const char *after_byte_order_mark(const char *text, size_t length) {
    return length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0 ? text + 3 : text;
}

void read_settings_stream(settings_record *s, FILE *f) {
    char line[256];
    for (bool first = true; std::fgets(line, sizeof line, f); first = false)
        apply_settings_line(s, first ? after_byte_order_mark(line, std::strlen(line)) : line);
    clamp_settings(s);
}

bool load_settings_file(settings_record *s, const char *path) {
    FILE *f = open_settings_for_reading(path);
    if (!f) return false;
    read_settings_stream(s, f);
    std::fclose(f);
    return true;
}

// Hands the text to the line parser in the pieces fgets would return from a
// file holding it: up to and including a newline, at most 255 characters.
void load_settings_text(settings_record *s, const char *text, size_t length) {
    char line[256];
    size_t at = (size_t)(after_byte_order_mark(text, length) - text);
    while (at < length) {
        size_t n = 0;
        while (n < sizeof line - 1 && at < length) {
            char c = text[at++];
            line[n++] = c;
            if (c == '\n') break;
        }
        line[n] = '\0';
        apply_settings_line(s, line);
    }
    clamp_settings(s);
}

void load_settings() { load_settings_file(&settings, settings_path().c_str()); }
