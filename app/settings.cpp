// Settings record, key table, and the settings file's text: reading it line
// by line and formatting it whole (the file itself is opened and replaced by
// the platform calls).
#include "app/settings.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "app/platform.h"

const settings_record default_settings = {
    35.0f,  40.0f, 50.0f, 140.0f, 50, 1.4f, 4.6f, 200.0f, 0.0f,
    0,      0,     45.0f, 18.0f,  0,  0,    0,    0,
};

settings_record settings = default_settings;

enum field_type { FIELD_FLOAT, FIELD_INT };

struct settings_field {
    const char *key;
    size_t      offset;
    field_type  type;
};

// Every settings-file key, in file order.
static const settings_field SETTINGS_FIELDS[] = {
    {"speed",        offsetof(settings_record, speed),        FIELD_FLOAT},
    {"tumble",       offsetof(settings_record, tumble),       FIELD_FLOAT},
    {"tumble_var",   offsetof(settings_record, tumble_var),   FIELD_FLOAT},
    {"render_dist",  offsetof(settings_record, render_dist),  FIELD_FLOAT},
    {"density",      offsetof(settings_record, density),      FIELD_INT},
    {"size_min",     offsetof(settings_record, size_min),     FIELD_FLOAT},
    {"size_max",     offsetof(settings_record, size_max),     FIELD_FLOAT},
    {"hue",          offsetof(settings_record, hue),          FIELD_FLOAT},
    {"hue_cycle",    offsetof(settings_record, hue_cycle),    FIELD_FLOAT},
    {"multicolor",   offsetof(settings_record, multicolor),   FIELD_INT},
    {"cycle_shapes", offsetof(settings_record, cycle_shapes), FIELD_INT},
    {"glow",         offsetof(settings_record, glow),         FIELD_FLOAT},
    {"flicker",      offsetof(settings_record, flicker),      FIELD_FLOAT},
    {"mag_count",    offsetof(settings_record, mag_count),    FIELD_INT},
    {"glass_count",  offsetof(settings_record, glass_count),  FIELD_INT},
    {"mirror_count", offsetof(settings_record, mirror_count), FIELD_INT},
    {"fullscreen",   offsetof(settings_record, fullscreen),   FIELD_INT},
};
static_assert(sizeof SETTINGS_FIELDS / sizeof SETTINGS_FIELDS[0] == 17,
              "one entry per settings field");

static const char SETTINGS_HEADER[] = "# Tessaviron settings (auto-saved on exit)\n";

std::string settings_path() {
    std::string home = environment_text("HOME");
    if (home.empty()) home = environment_text("USERPROFILE");
    if (home.empty()) return ".tessaviron";
    return home + "/.tessaviron";
}

static float clamp_float(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
static int   clamp_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void clamp_settings(settings_record *s) {
    s->speed       = clamp_float(s->speed, -100.0f, 100.0f);
    s->tumble      = clamp_float(s->tumble, 0.0f, 100.0f);
    s->tumble_var  = clamp_float(s->tumble_var, 0.0f, 100.0f);
    s->render_dist = clamp_float(s->render_dist, 40.0f, 1520.0f);
    s->mag_count    = clamp_int(s->mag_count, 0, 1000);
    s->glass_count  = clamp_int(s->glass_count, 0, 1000);
    s->mirror_count = clamp_int(s->mirror_count, 0, 1000);
    s->hue_cycle = clamp_float(s->hue_cycle, 0.0f, 100.0f);
    s->glow      = clamp_float(s->glow, 0.0f, 100.0f);
    s->flicker   = clamp_float(s->flicker, 0.0f, 100.0f);
    s->hue = std::fmod(s->hue, 360.0f);
    if (s->hue < 0.0f) s->hue += 360.0f;
    if (!std::isfinite(s->hue)) s->hue = default_settings.hue;
    s->density = clamp_int(s->density, 1, 7200);
    if (s->size_min < 0.4f) {
        s->size_min = 0.4f;
        if (s->size_max < 0.4f) s->size_max = 0.4f;
        else if (s->size_max > 54.0f) s->size_max = 54.0f;
    } else {
        if (s->size_min > s->size_max) s->size_max = s->size_min;
        if (s->size_max > 54.0f) s->size_max = 54.0f;
    }
    s->multicolor   = s->multicolor != 0;
    s->cycle_shapes = s->cycle_shapes != 0;
    s->fullscreen   = s->fullscreen != 0;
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
        char *field = (char *)s + f.offset;
        if (f.type == FIELD_FLOAT) {
            float fv = saturate_to_float(value);
            std::memcpy(field, &fv, sizeof fv);
        } else {
            int iv = truncate_to_int(value);
            std::memcpy(field, &iv, sizeof iv);
        }
        return true;
    }
    return false;
}

int format_settings(const settings_record *s, char *out, int out_size) {
    int length = std::snprintf(out, (size_t)out_size, "%s", SETTINGS_HEADER);
    for (const settings_field &f : SETTINGS_FIELDS) {
        const char *field = (const char *)s + f.offset;
        char line[96];
        if (f.type == FIELD_FLOAT) {
            float fv;
            std::memcpy(&fv, field, sizeof fv);
            std::snprintf(line, sizeof line, "%s=%g\n", f.key, (double)fv);
        } else {
            int iv;
            std::memcpy(&iv, field, sizeof iv);
            std::snprintf(line, sizeof line, "%s=%d\n", f.key, iv);
        }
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
