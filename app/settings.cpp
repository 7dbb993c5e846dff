// The live settings record, the settings file's path, and its loading and
// saving (the text is read and made by app/settings_file.cpp, the file itself
// opened and replaced by the platform calls).
#include "app/settings.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "app/platform.h"
#include "app/settings_file.h"

settings_record settings = default_settings;

std::string settings_path() {
    std::string home = environment_text("HOME");
    if (home.empty()) home = environment_text("USERPROFILE");
    if (home.empty()) return ".tessaviron";
    return home + "/.tessaviron";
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

void load_settings() {
    settings_file_found found;
    load_settings_file(&settings, settings_path().c_str(), &found);
    file_unread_at_load = found == SETTINGS_FILE_UNREADABLE;
}
