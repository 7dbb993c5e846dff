// The live settings record and the settings file `.tessaviron` in the
// user's home directory (the record, its defaults and ranges are in
// base/settings_table.h, the file's text in app/settings_file.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "app/settings_file.h"
#include "base/settings_table.h"

// The settings file path: $HOME/.tessaviron, else $USERPROFILE/.tessaviron,
// else .tessaviron in the current directory. Never shortened.
std::string settings_path();

// Reads the file (only a regular file, or a link to one; a UTF-8 byte-order
// mark at its start is skipped, a UTF-16 file is read by its byte-order mark)
// and enforces the ranges; does nothing when it cannot be read. A file that
// is there but cannot be read (not ours to read, held by another program,
// larger than any settings file) is then never saved over in this run.
void load_settings();
// Writes the whole record, replacing the old file only once the new text is
// complete on disk. An existing file we may not write or read (or the file a
// link finally names) is left alone, as is one with no write permission at
// all, and one that could not be read at start-up.
void save_settings();

// Reads settings-file text from an open stream into the record, then
// enforces the ranges: the body of load_settings. False, after reading at
// most SETTINGS_FILE_MAX_BYTES and a byte, for a stream that holds more (or
// fails): the record may then be part loaded.
bool read_settings_stream(settings_record *s, FILE *f);
// Loads the file at `path` into the record as load_settings does; returns
// false, leaving the record untouched, when it cannot be read, and tells in
// `found` (when given) whether it was missing or there but unreadable.
bool load_settings_file(settings_record *s, const char *path, settings_file_found *found = nullptr);
