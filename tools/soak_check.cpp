// The input soak's checks, made with the program's own tables and loader:
// whether a saved settings file is whole and in range, and which keys the
// app maps.
//
// Usage: soak_check --settings FILE
//          exits 0 when FILE is exactly the text the app writes for the record
//          it holds (the header, then every key once, in order, each value
//          formatted as saved) and every value is in its range; else prints
//          what is wrong and exits 1
//        soak_check --keys tapped|held
//          prints the xdotool names of the mapped keys tapped one press at a
//          time (Esc, which ends a run, not among them) or held (the camera
//          keys), one line, separated by blanks
#include <cstdio>
#include <cstring>
#include <string>

#include "app/keyboard.h"
#include "app/settings.h"

static int print_keys(key_use use) {
    const char *gap = "";
    for (int k = 0; k < KEY_ROW_COUNT; k++) {
        if (key_use_of(KEY_TABLE[k]) != use) continue;
        for (const key_code &c : KEY_TABLE[k].codes) {
            if (!c.glfw_key) break;
            std::printf("%s%s", gap, c.x_name);
            gap = " ";
        }
    }
    std::printf("\n");
    return 0;
}

// Reads the whole file; false when it cannot be read.
static bool read_file(const char *path, std::string *text) {
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
    std::fclose(f);
    return true;
}

static int check_settings(const char *path) {
    std::string text;
    if (!read_file(path, &text)) {
        std::printf("cannot read %s\n", path);
        return 1;
    }
    // The record as the file's lines set it, before the ranges are enforced.
    settings_record held = default_settings;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos
                                                                    : end - at + 1);
        apply_settings_line(&held, line.c_str());
        at = end == std::string::npos ? text.size() : end + 1;
    }
    int faults = 0;
    char saved[1024];
    int length = format_settings(&held, saved, sizeof saved);
    if (length < 0 || length >= (int)sizeof saved || text != std::string(saved, (size_t)length)) {
        std::printf("not the text saved for its values:\n--- file\n%s--- saved\n%s", text.c_str(),
                    saved);
        faults++;
    }
    settings_record clamped = held;
    clamp_settings(&clamped);
    for (const settings_field &f : SETTINGS_FIELDS) {
        bool same = f.real ? held.*f.real == clamped.*f.real : held.*f.whole == clamped.*f.whole;
        if (same) continue;
        if (f.real) std::printf("%s=%g out of its range\n", f.key, (double)(held.*f.real));
        else        std::printf("%s=%d out of its range\n", f.key, held.*f.whole);
        faults++;
    }
    return faults ? 1 : 0;
}

int main(int argc, char **argv) {
    if (argc == 3 && !std::strcmp(argv[1], "--settings")) return check_settings(argv[2]);
    if (argc == 3 && !std::strcmp(argv[1], "--keys")) {
        if (!std::strcmp(argv[2], "tapped")) return print_keys(KEY_TAPPED);
        if (!std::strcmp(argv[2], "held")) return print_keys(KEY_HELD);
    }
    std::fprintf(stderr, "usage: soak_check --settings FILE | --keys tapped|held\n");
    return 2;
}
