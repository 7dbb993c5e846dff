// A file in the user's home folder that a command edits for them (here
// XScreenSaver's ~/.xscreensaver): read only when it is the user's own, and
// replaced whole, with the old text kept beside it. user_file_posix.cpp holds
// the POSIX side, user_file_win32.cpp the Windows side, which has no such
// files to edit.
#pragma once

#include <string>

// Empty where XScreenSaver's files can be edited; else the one line that
// says why not on this system.
extern const char XSCREENSAVER_UNAVAILABLE[];

// True when the process runs with the rights of the system's administrator
// (root), who is no desktop user.
bool running_as_administrator();

// True when a program of this name is where XScreenSaver looks for its
// screensavers: in one of `folders` (a colon-separated list) or on PATH.
bool program_found(const char *name, const char *folders);

enum user_file_status { USER_FILE_READ, USER_FILE_MISSING, USER_FILE_REFUSED };

// Reads the user's file at `path` into `text`. A symbolic link is followed
// only when the link and the file it names are the user's; the file must be
// a regular file owned by the user. `real_path` is where the file really
// is, the path to replace. On USER_FILE_REFUSED `why` says what is wrong.
user_file_status read_user_file(const std::string &path, std::string *text,
                                std::string *real_path, std::string *why);

// Reads a file of the system (the daemon's defaults); false when it cannot.
bool read_system_file(const std::string &path, std::string *text);

// Writes `text` as the whole file at `path`, a file of the user's (as
// read_user_file found it) or a new one: the new text goes to a temporary
// file beside it, on disk before it takes the old file's place, with the old
// file's permissions. When `backup` is given, `old_text` is first put there
// the same way. Nothing is changed when anything fails; `why` then says what.
bool replace_user_file(const std::string &path, const std::string &text, const std::string &backup,
                       const std::string &old_text, std::string *why);
