// The table of settings-file texts and the value one field must load as:
// the range rules, line parsing and both line ends; texts to be read as
// UTF-16; and the leftover files beside the settings file that a save clears
// or keeps. Each build reads and writes them through its own file calls
// (tests/test_settings.cpp on POSIX, tests/windows/test_settings_win32.cpp on
// Windows).
#pragma once

#include <cfloat>
#include <string>
#include <vector>

#include "app/settings.h"

// Each row pairs a complete settings text with one field to look at once it is loaded. Exactly one
// of the two member pointers is set and the other is nullptr, so a reader picks the non-null one
// and compares that field with `expected`. A text that matters for two fields appears in two rows,
// as the size_min/size_max pair does. Where a line must be ignored, the row expects the default,
// such as 35 for speed.
struct load_case {
    const char *text;
    const char *what;
    float settings_record::*float_field;
    int settings_record::*int_field;
    // Held as double for both kinds of field. 0.4 has no exact float form, so a float field has to
    // be compared after narrowing or with a tolerance.
    double expected;
};

inline const load_case LOAD_CASES[] = {
    {"speed=150\n",                 "speed clamped up",     &settings_record::speed, nullptr, 100},
    {"speed=-250\n",                "speed clamped down",   &settings_record::speed, nullptr, -100},
    {"render_dist=10\n",            "render_dist low",      &settings_record::render_dist, nullptr, 40},
    {"render_dist=abc\n",           "text reads as 0",      &settings_record::render_dist, nullptr, 40},
    {"render_dist=nan\n",           "NaN line ignored",     &settings_record::render_dist, nullptr, 140},
    {"render_dist=1e999\n",         "infinity clamped",     &settings_record::render_dist, nullptr, 1520},
    {"size_min=1e999\n",            "no infinite size",     &settings_record::size_min, nullptr, FLT_MAX},
    {"hue=-30\n",                   "hue wraps negative",   &settings_record::hue, nullptr, 330},
    {"hue=725\n",                   "hue wraps past 360",   &settings_record::hue, nullptr, 5},
    {"hue=-1e-12\n",                "hue just below 0 is 0", &settings_record::hue, nullptr, 0},
    {"size_min=0.1\nsize_max=0.2\n","size_min raised",      &settings_record::size_min, nullptr, 0.4},
    {"size_min=0.1\nsize_max=0.2\n","size_max follows",     &settings_record::size_max, nullptr, 0.4},
    {"size_min=60\n",               "size_min unbounded",   &settings_record::size_min, nullptr, 60},
    {"size_min=60\n",               "size_max stays at 54", &settings_record::size_max, nullptr, 54},
    {"size_min=2\nsize_max=99\n",   "size_max at most 54",  &settings_record::size_max, nullptr, 54},
    {"fullscreen=2\n",              "flag from 2",          nullptr, &settings_record::fullscreen, 1},
    {"multicolor=-1\n",             "flag from -1",         nullptr, &settings_record::multicolor, 1},
    {"density=3.9\n",               "int truncates",        nullptr, &settings_record::density, 3},
    {"density=-0.5\n",              "truncates then clamp", nullptr, &settings_record::density, 1},
    {"density=99999999999\n",       "beyond int range",     nullptr, &settings_record::density, 7200},
    {"mag_count=-5\n",              "lens count clamp",     nullptr, &settings_record::mag_count, 0},
    {"glass_count=5000\n",          "lens count clamp",     nullptr, &settings_record::glass_count, 1000},
    {"#speed=90\n",                 "comment line",         &settings_record::speed, nullptr, 35},
    {"speed =90\n",                 "blank in key",         &settings_record::speed, nullptr, 35},
    {"Speed=90\n",                  "key case matters",     &settings_record::speed, nullptr, 35},
    {"speed90\n",                   "no equals sign",       &settings_record::speed, nullptr, 35},
    {"speed=10\nspeed=20\n",        "last value wins",      &settings_record::speed, nullptr, 20},
    {"speed=  12.5xyz\n",           "blanks and tail",      &settings_record::speed, nullptr, 12.5},
    {"speed=12\r\ntumble=7\r\n",    "CRLF lines",           &settings_record::tumble, nullptr, 7},
    {"speed=12\r\ntumble=7\r\n",    "CRLF first line",      &settings_record::speed, nullptr, 12},
    {"glow=-1\nflicker=101\n",      "percent clamps",       &settings_record::glow, nullptr, 0},
    {"glow=-1\nflicker=101\n",      "percent clamps",       &settings_record::flicker, nullptr, 100},
    {"\xEF\xBB\xBFspeed=-20\n",     "byte-order mark",      &settings_record::speed, nullptr, -20},
    {"\xEF\xBB\xBF\r\nspeed=-20\r\n","mark on its own line", &settings_record::speed, nullptr, -20},
    {"tumble=3\n\xEF\xBB\xBFspeed=-2\n","mark only at start",  &settings_record::speed, nullptr, 35},
};

// Texts (written here in UTF-8) that a file in UTF-16, of either byte order
// and with its byte-order mark, holds.
struct utf16_case {
    const char *text;
    const char *what;
    float settings_record::*field;
    float expected;
};

inline const utf16_case UTF16_CASES[] = {
    {"speed=-20\r\nhue=0\r\n",                 "CRLF lines",              &settings_record::speed, -20},
    {"speed=-20\r\nhue=0\r\n",                 "the last line",           &settings_record::hue,   0},
    {"# r\xc3\xb6" "d \xe7\xba\xa2\nglow=95\n",     "a comment beyond ASCII",  &settings_record::glow,  95},
    {"hue\xc3\xa9=10\nhue=20\xe2\x82\xac\n",       "no key or number beyond ASCII", &settings_record::hue, 20},
};

// UTF-8 text (of characters up to U+FFFF) as UTF-16 with its byte-order mark.
inline std::string utf16_text(const char *utf8, bool little_endian) {
    std::string out;
    auto put = [&](unsigned unit) {
        char lo = (char)(unit & 0xFF), hi = (char)(unit >> 8);
        out += little_endian ? lo : hi;
        out += little_endian ? hi : lo;
    };
    put(0xFEFF);
    for (const unsigned char *p = (const unsigned char *)utf8; *p;) {
        unsigned c = *p++;
        if (c >= 0xE0) { c = (c & 0x0F) << 12; c |= (*p++ & 0x3F) << 6; c |= *p++ & 0x3F; }
        else if (c >= 0xC0) { c = (c & 0x1F) << 6; c |= *p++ & 0x3F; }
        put(c);
    }
    return out;
}

// Files beside the settings file that a save finds, named for a save whose
// process has ended (`gone`) or still runs (`live`), and whether the save
// removes them: only those of killed saves (their process has ended, or they
// are older than a minute). Each build adds names of its own.
struct leftover_case { std::string name; bool old; bool removed; };

inline std::vector<leftover_case> leftover_cases(const std::string &gone, const std::string &live) {
    return {
        {".tessaviron.tmp-" + gone + "-a1B2c3", false, true},   // its save was killed
        {".tessaviron.tmp-" + live + "-d4E5f6", true,  true},   // too old for a live save
        {".tessaviron.tmp-" + live + "-g7H8i9", false, false},  // a live save writes it now
        {".tessaviron.tmp-" + gone + "-short",  false, false},  // not a name we give
        {".tessaviron.backup",                  true,  false},  // the user's own file
    };
}
