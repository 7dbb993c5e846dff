// The settings file's text and the rules that both systems' file calls
// share: reading lines into the record and making the whole text, the size
// no real settings file reaches, the names of the temporary files a save
// makes beside it, and the plan of a rewrite in place that loads as the old
// or the new settings at every moment (no file is touched here).
#pragma once

#include <cstddef>
#include <string>

#include "base/settings_table.h"

// Loads settings-file text held in memory (any bytes, NULs included) into the
// record exactly as if it had been read from the file.
void load_settings_text(settings_record *s, const char *text, size_t length);
// Whether the text starts with a UTF-16 byte-order mark.
bool settings_text_is_utf16(const char *text, size_t length);

// Parses one settings-file line into the record; returns false if skipped.
bool apply_settings_line(settings_record *s, const char *line);
// The complete file text for the record; returns its length (like snprintf).
int  format_settings(const settings_record *s, char *out, int out_size);

// A file larger than this is no settings file the app wrote or a person
// typed: it is neither read nor written (like one we may not read).
constexpr long long SETTINGS_FILE_MAX_BYTES = 1 << 20;

// What opening the settings file for reading found.
enum settings_file_found {
    SETTINGS_FILE_OPENED,
    SETTINGS_FILE_MISSING,     // nothing of that name, or a link to nothing
    SETTINGS_FILE_UNREADABLE,  // there, but not a file, too large, or not to be read by us now
};

// Temporary files are named ".tessaviron.tmp-PID-XXXXXX" after the saving
// process, so that a later save can tell its own leftovers (from a save that
// was killed) from anything else in the folder.
extern const char SETTINGS_TEMP_PREFIX[];

// The name of a temporary file of process `pid`, the six characters after
// the last '-' taken from the bits of `random`.
std::string settings_temp_name(unsigned long long pid, unsigned long long random);
// The process id in a temporary file's name; 0 when the name is not one of
// ours.
long settings_temp_file_pid(const char *name);

// One write of a rewrite in place: `length` bytes of the plan's text from
// `start`, at `offset` in the file.
struct rewrite_write {
    long long offset;
    int       start;
    int       length;
};

// A rewrite in place of a file that cannot be replaced. The old values are
// first restated at the end of the file (after at least one newline, and
// beyond where the new text will end), a line at a time, each line first
// written as a comment and then made a setting by its first byte; they set
// every key, so whatever is written before them does not count. Then the new
// text goes over the start, and the file is cut to the new text's length.
// At every byte of the way the file loads as the old settings until the cut,
// and as the new ones from the cut on.
struct in_place_rewrite {
    char          text[4096];   // the bytes the writes take
    rewrite_write writes[40];
    int           write_count;
    int           front_write;  // the write of the new text: a failure before it is undone by cutting back to old_length
    long long     old_length;
    long long     new_length;   // the file's length after the last write
};

// Plans the rewrite of the file holding `old_text` with `new_text`. False,
// planning nothing, when it cannot be done safely: a new text that does not
// fit, a file that would grow beyond SETTINGS_FILE_MAX_BYTES, or a UTF-16
// file (which the restated lines would not read as).
bool plan_in_place_rewrite(const char *old_text, size_t old_length, const char *new_text,
                           size_t new_length, in_place_rewrite *plan);
