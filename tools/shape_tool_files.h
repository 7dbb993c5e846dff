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

// What each system's file (shape_tool_files_posix/_win32) provides for the
// two above, which are the same on every system (shape_tool_files.cpp).

// True when `path` names something that exists and is not a regular file.
bool names_other_than_regular_file(const char *path);
// A new file, open for writing, made beside `target` under a name of its own
// (set in `temp`); null when none could be made, with nothing left behind.
FILE *create_file_beside(const char *target, std::string *temp);
// Writes the file's data through to the disk; true when that worked.
bool sync_to_disk(FILE *file);
// Moves `from` over `to`, replacing it; true when that worked.
bool replace_file(const char *from, const char *to);
void remove_file(const char *path);
