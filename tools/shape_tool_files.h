// The shape tool's file handling on each system: a file read only when it is
// a regular file (a FIFO or a device would block the reader or never end),
// and a file replaced whole through a temporary file beside it, so that a
// kill or a full disk leaves the old file or the new one, never a part.
#pragma once

#include <cstdio>
#include <string>

// Opens `path` for reading when it names a regular file; otherwise null, with
// `why` set to a short reason.
FILE *open_regular_file(const char *path, const char **why);

// A new file beside `target` (in its directory) to write the target's new
// text into, its name in `temp`; null, with `why` set, when `target` is
// something other than a regular file or no file can be made beside it.
FILE *create_replacement(const char *target, std::string *temp, const char **why);

// Flushes the replacement to the disk, closes it and renames it over the
// target. On any failure it removes the replacement and leaves the target as
// it was; true when the target now holds the new text.
bool commit_replacement(FILE *file, const std::string &temp, const char *target);
