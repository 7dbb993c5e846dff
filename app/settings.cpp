// The live settings record and the settings file's text: reading it line
// by line and formatting it whole (the file itself is opened and replaced by
// the platform calls).
#include "app/settings.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/platform.h"
#include "app/settings_file.h"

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

// Whether the file was there at start-up but could not be read (held by
// another program, not ours to read, too large): its values were not loaded,
// so the defaults must not replace them.
static bool file_unread_at_load = false;

void save_settings() {
    if (file_unread_at_load) return;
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

// 0 for a text with no UTF-16 byte-order mark, else 1 when it is little
// endian (FF FE, what Notepad's "Unicode" and PowerShell 5 write), 2 when big
// endian (FE FF).
static int utf16_order(const char *text, size_t length) {
    if (length < 2) return 0;
    unsigned char a = (unsigned char)text[0], b = (unsigned char)text[1];
    if (a == 0xFF && b == 0xFE) return 1;
    if (a == 0xFE && b == 0xFF) return 2;
    return 0;
}

bool settings_text_is_utf16(const char *text, size_t length) { return utf16_order(text, length) != 0; }

// A UTF-16 text as one byte per character: ASCII as it is, anything else
// (which no key or number holds) as '?'.
static std::string narrowed_utf16(const char *text, size_t length, bool little_endian) {
    std::string out;
    out.reserve(length / 2);
    for (size_t i = 2; i + 1 < length; i += 2) {
        unsigned lo = (unsigned char)text[i], hi = (unsigned char)text[i + 1];
        unsigned unit = little_endian ? lo | hi << 8 : hi | lo << 8;
        out += unit < 0x80 ? (char)unit : '?';
    }
    return out;
}

bool read_settings_stream(settings_record *s, FILE *f) {
    std::string text;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        text.append(chunk, n);
        if ((long long)text.size() > SETTINGS_FILE_MAX_BYTES) return false;
    }
    if (std::ferror(f)) return false;
    load_settings_text(s, text.data(), text.size());
    return true;
}

bool load_settings_file(settings_record *s, const char *path, settings_file_found *found) {
    settings_file_found opened;
    FILE *f = open_settings_for_reading(path, &opened);
    if (f) {
        // Read into a copy: a file that turns out too large changes nothing.
        settings_record read = *s;
        if (read_settings_stream(&read, f)) *s = read;
        else opened = SETTINGS_FILE_UNREADABLE;
        std::fclose(f);
    }
    if (found) *found = opened;
    return opened == SETTINGS_FILE_OPENED;
}

// Hands the text to the line parser a line at a time: up to and including a
// newline, and of a line longer than 255 characters its first 255 only (the
// rest of it is never read as a line of its own). A UTF-16 text is read by
// its characters.
void load_settings_text(settings_record *s, const char *text, size_t length) {
    if (int order = utf16_order(text, length)) {
        std::string narrow = narrowed_utf16(text, length, order == 1);
        load_settings_text(s, narrow.data(), narrow.size());
        return;
    }
    char line[256];
    size_t at = (size_t)(after_byte_order_mark(text, length) - text);
    while (at < length) {
        size_t n = 0;
        while (at < length) {
            char c = text[at++];
            if (n < sizeof line - 1) line[n++] = c;
            if (c == '\n') break;
        }
        line[n] = '\0';
        apply_settings_line(s, line);
    }
    clamp_settings(s);
}

void load_settings() {
    settings_file_found found;
    load_settings_file(&settings, settings_path().c_str(), &found);
    file_unread_at_load = found == SETTINGS_FILE_UNREADABLE;
}
