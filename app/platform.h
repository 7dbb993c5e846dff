// What differs between the systems the programs run on, each behind one
// small call: the information box, environment text, the local time, the
// process id, its CPU time and the termination signals, the heap's trim
// threshold, the settings file's reading and safe replacing, and the console
// of a program started from one.
// platform_posix.cpp holds the POSIX side, platform_win32.cpp the Windows
// side; the build picks one. File names and environment text are UTF-8 on
// both.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/settings_file.h"

// A modal box with a title, a text and one OK button, the information icon
// where the system has one; returns once it is dismissed. Where no box can
// be shown, prints the title and the text on standard error instead.
void show_info_box(const char *title, const char *text);

// The settings file and the app as the user knows them on this system
// ("~/.tessaviron" and "tessaviron" on POSIX), for texts shown to the user.
extern const char SETTINGS_FILE_SHOWN[];
extern const char APP_PROGRAM_SHOWN[];

// The value of an environment variable; empty when it is unset.
std::string environment_text(const char *name);

// The local time now, with the reentrant call (plain localtime re-reads the
// time-zone setting on every call, which allocates, and the clocks read it
// every frame), in the system's time zone as it is at most a minute ago
// (follow_time_zone). False when the clock cannot be read.
bool local_time_now(std::tm *out);

// Takes in a change of the system's time zone, looked for at most once a
// minute of `now` (the reentrant call never looks again by itself): on POSIX
// when /etc/localtime is no longer the file read before (replaced, relinked
// or rewritten), the zone is read anew, which is the only moment this
// allocates; on Windows the C library's zone is set again from the system's.
void follow_time_zone(std::time_t now);

// The id of this process.
unsigned long long process_id();

// CPU seconds this process has used so far, user and system time of all its
// threads (the GL driver's included).
double process_cpu_seconds();

// Installs `handler` for the signals that ask a program to end: SIGTERM,
// SIGHUP and SIGINT on POSIX (restarting interrupted calls), SIGTERM and
// SIGINT (Ctrl-C) on Windows, where the console's close, logoff, shutdown
// and Ctrl-Break events of a program started from a console come to it as
// SIGTERM (the event waits, the system holding the process, until the run
// has ended).
void catch_termination_signals(void (*handler)(int));

// Opens the settings file for reading, only when it is a file (not a
// directory, FIFO or device) of at most SETTINGS_FILE_MAX_BYTES; nullptr
// otherwise, `found` telling whether nothing is there or something that
// cannot be read (on Windows also a file another program holds open without
// sharing it).
FILE *open_settings_for_reading(const char *path, settings_file_found *found);

// Writes `text` (lines ending in '\n', written as the system's text files
// end them) as the whole settings file at `path`: the old file stays whole
// until the new one is complete on disk and takes its place (with the old
// one's permissions, and on POSIX its owner and group where this process may
// give them), and stays as it was when anything fails, a file-size limit
// included. A read-only file, one this process may not read, one larger than
// SETTINGS_FILE_MAX_BYTES, or anything but a file, is left alone; the
// temporary files of saves that were killed are removed.
// On POSIX every step works on the opened folder, never on a path twice; a
// process running as root for a folder of another user saves with that
// user's rights (so a link can lead only where that user may write, and a
// new file is theirs); a link is followed only where the kernel's
// protected_symlinks rule would follow it (in a folder others may write
// into, only the saver's own links and the folder owner's). Where the file
// cannot be replaced (no complete temporary file can be made beside it, or
// it is mounted on its own) it is rewritten in place, loading as the old or
// the new values at every moment (app/settings_file.h).
// On Windows a path too long to save in is reported on standard error.
void write_settings_file(const char *path, const char *text, size_t length);

// On Windows: when the session ends (a logoff or shutdown sends
// WM_ENDSESSION to the program's windows, before the system ends the
// process) `on_end` runs, on the program's own thread, inside the message;
// the caller saves the app's settings there, and the run then ends as after
// SIGTERM. Nothing to do on POSIX, where the session's end comes as SIGTERM
// or SIGHUP.
void watch_session_end(void (*on_end)());

// Lets memory freed at the top of the heap stay with the process (the C
// library's trim threshold raised to 256 MiB) where the C library has such a
// setting: the software GL driver frees and reallocates its per-frame working
// memory every frame, and with the default threshold that top of the heap
// goes back to the system each time and has to be paged in again. Nothing
// to do elsewhere.
void keep_freed_heap_memory();

// At the very start of a program: any of the standard streams (descriptors
// 0, 1 and 2) that is closed is opened on /dev/null. Otherwise the next file
// the program opens (the X connection) takes that number, and what is
// printed to the stream goes into it. Nothing to do on Windows, where the
// window system's connection is no file descriptor.
void open_missing_standard_streams();

// The app prints its shape count and key help. On Windows it is a GUI
// program: when started from a console window, its output goes there (unless
// it is already redirected). Nothing to do elsewhere.
void attach_parent_console();
