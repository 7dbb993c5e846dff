// Settings record, key table, settings-file reading and safe writing.
#include "app/settings.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <io.h>
#endif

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
    const char *home = std::getenv("HOME");
    if (!home || !*home) home = std::getenv("USERPROFILE");
    if (!home || !*home) return ".tessaviron";
    return std::string(home) + "/.tessaviron";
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

#ifndef _WIN32

// Opens the settings file for reading only when it is a regular file (a link
// to one counts). Opening without blocking keeps a FIFO from stalling start-up.
static FILE *open_settings_for_reading(const char *path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    if (!f) close(fd);
    return f;
}

// Follows a chain of symbolic links to the path of the file finally named.
static std::string resolve_links(std::string path) {
    for (int hop = 0; hop < 40; hop++) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[4096];
        ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0 || n >= (ssize_t)sizeof target - 1) return path;
        target[n] = '\0';
        if (target[0] == '/') {
            path = target;
        } else {
            size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
        }
    }
    return path;
}

static bool write_all(int fd, const char *text, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text += n;
        length -= (size_t)n;
    }
    return true;
}

// Writes the text to a temporary file beside `target` and renames it over the
// target, so the old file stays whole until the new one is. Returns false if
// the temporary file cannot be made.
static bool replace_file(const std::string &target, const char *text, size_t length,
                         const struct stat *old) {
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string temp = dir + ".tessaviron.XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) return false;
    mode_t mode;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    bool ok = write_all(fd, text, length) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return true;
}

// The fallback for a directory where no temporary file can be made: rewrites
// an existing regular file in place.
static void rewrite_in_place(const std::string &target, const char *text, size_t length) {
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd, 0) == 0) {
        write_all(fd, text, length);
        fsync(fd);
    }
    close(fd);
}

// A file we may not write, or one with no write permission for anyone (root
// could write it, but its owner has locked it), is left as it is.
static bool file_is_writable(const std::string &path, const struct stat *st) {
    if ((st->st_mode & 0222) == 0) return false;
    return access(path.c_str(), W_OK) == 0;
}

void save_settings() {
    char text[1024];
    int length = format_settings(&settings, text, sizeof text);
    if (length <= 0 || length >= (int)sizeof text) return;
    std::string target = resolve_links(settings_path());
    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return;   // never write over a non-file
    if (exists && !file_is_writable(target, &st)) return;
    if (replace_file(target, text, (size_t)length, exists ? &st : nullptr)) return;
    if (exists) rewrite_in_place(target, text, (size_t)length);
}

#else  // _WIN32: no FIFOs or links to guard against; replace via a temp file.

static FILE *open_settings_for_reading(const char *path) {
    return std::fopen(path, "r");
}

void save_settings() {
    char text[1024];
    int length = format_settings(&settings, text, sizeof text);
    if (length <= 0 || length >= (int)sizeof text) return;
    std::string target = settings_path();
    if (_access(target.c_str(), 0) == 0 && _access(target.c_str(), 2) != 0) return;  // read-only
    std::string temp = target + ".new";
    FILE *f = std::fopen(temp.c_str(), "wb");
    if (f) {
        bool ok = std::fwrite(text, 1, (size_t)length, f) == (size_t)length;
        ok = std::fclose(f) == 0 && ok;
        if (ok) {
            std::remove(target.c_str());
            if (std::rename(temp.c_str(), target.c_str()) == 0) return;
        }
        std::remove(temp.c_str());
        return;
    }
    f = std::fopen(target.c_str(), "wb");
    if (!f) return;
    std::fwrite(text, 1, (size_t)length, f);
    std::fclose(f);
}

#endif

void read_settings_stream(settings_record *s, FILE *f) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) apply_settings_line(s, line);
    clamp_settings(s);
}

bool load_settings_file(settings_record *s, const char *path) {
    FILE *f = open_settings_for_reading(path);
    if (!f) return false;
    read_settings_stream(s, f);
    std::fclose(f);
    return true;
}

void load_settings_text(settings_record *s, const char *text, size_t length) {
    if (length == 0) {  // an empty file: no lines, only the ranges
        clamp_settings(s);
        return;
    }
#ifndef _WIN32
    FILE *f = fmemopen(const_cast<char *>(text), length, "r");
#else
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(text, 1, length, f);
        std::rewind(f);
    }
#endif
    if (!f) return;
    read_settings_stream(s, f);
    std::fclose(f);
}

void load_settings() { load_settings_file(&settings, settings_path().c_str()); }
