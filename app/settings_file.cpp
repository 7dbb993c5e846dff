// The settings file's text, read line by line and made whole, the temporary
// files' names and the plan of a rewrite in place (see app/settings_file.h).
#include "app/settings_file.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char SETTINGS_HEADER[] = "# Tessaviron settings (auto-saved on exit)\n";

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

const char SETTINGS_TEMP_PREFIX[] = ".tessaviron.tmp-";

std::string settings_temp_name(unsigned long long pid, unsigned long long random) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = SETTINGS_TEMP_PREFIX + std::to_string(pid) + "-";
    for (int i = 0; i < 6; i++) {
        name += letters[random % (sizeof letters - 1)];
        random /= sizeof letters - 1;
    }
    return name;
}

long settings_temp_file_pid(const char *name) {
    size_t prefix = sizeof SETTINGS_TEMP_PREFIX - 1;
    if (std::strncmp(name, SETTINGS_TEMP_PREFIX, prefix) != 0) return 0;
    const char *p = name + prefix;
    long pid = 0;
    const char *digits = p;
    while (*p >= '0' && *p <= '9' && pid < 100000000) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-' || std::strlen(p + 1) != 6) return 0;
    return pid;
}

// Adds `length` bytes to the plan's text and a write of them at `offset`.
static bool plan_write(in_place_rewrite *plan, int *used, long long offset, const char *bytes,
                       size_t length) {
    if (plan->write_count >= (int)(sizeof plan->writes / sizeof plan->writes[0])) return false;
    if (length > sizeof plan->text - (size_t)*used) return false;
    std::memcpy(plan->text + *used, bytes, length);
    plan->writes[plan->write_count++] = {offset, *used, (int)length};
    *used += (int)length;
    return true;
}

bool plan_in_place_rewrite(const char *old_text, size_t old_length, const char *new_text,
                           size_t new_length, in_place_rewrite *plan) {
    plan->write_count = 0;
    plan->old_length = (long long)old_length;
    plan->new_length = (long long)new_length;
    if (settings_text_is_utf16(old_text, old_length)) return false;
    int used = 0;

    // Newlines from the old end to one past the new text's end: the old last
    // line is ended, and the new text, written later, stops short of the
    // restated lines.
    long long restated_at = (long long)(old_length > new_length ? old_length : new_length) + 1;
    char gap_text[1100];
    size_t gap = (size_t)(restated_at - (long long)old_length);
    if (gap > sizeof gap_text) return false;
    std::memset(gap_text, '\n', gap);
    if (!plan_write(plan, &used, (long long)old_length, gap_text, gap)) return false;

    // The old values, every key, exactly (nine significant digits give a
    // float back as it was).
    settings_record old_values = default_settings;
    load_settings_text(&old_values, old_text, old_length);
    long long at = restated_at;
    for (const settings_field &f : SETTINGS_FIELDS) {
        char line[96];
        int n = f.real ? std::snprintf(line, sizeof line, "%s=%.9g\n", f.key, (double)(old_values.*f.real))
                       : std::snprintf(line, sizeof line, "%s=%d\n", f.key, old_values.*f.whole);
        if (n <= 1 || n >= (int)sizeof line) return false;
        char first = line[0];
        line[0] = '#';
        if (!plan_write(plan, &used, at, line, (size_t)n) || !plan_write(plan, &used, at, &first, 1))
            return false;
        at += n;
    }
    if (at > SETTINGS_FILE_MAX_BYTES) return false;

    plan->front_write = plan->write_count;
    return plan_write(plan, &used, 0, new_text, new_length);
}
