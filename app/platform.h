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

// A modal box with a title, a text and one OK button, the information icon
// where the system has one; returns once it is dismissed. Where no box can
// be shown, prints the title and the text on standard error instead.
void show_info_box(const char *title, const char *text);

// The value of an environment variable; empty when it is unset.
std::string environment_text(const char *name);

// The local time now, with the reentrant call (plain localtime re-reads the
// time-zone setting on every call, which allocates, and the clocks read it
// every frame). False when the clock cannot be read.
bool local_time_now(std::tm *out);

// The id of this process.
unsigned long long process_id();

// CPU seconds this process has used so far, user and system time of all its
// threads (the GL driver's included).
double process_cpu_seconds();

// Installs `handler` for the signals that ask a program to end: SIGTERM,
// SIGHUP and SIGINT on POSIX (restarting interrupted calls), SIGTERM and
// SIGINT (Ctrl-C) on Windows.
void catch_termination_signals(void (*handler)(int));

// Opens the settings file for reading, only when it is a file (not a
// directory, FIFO or device); nullptr otherwise.
FILE *open_settings_for_reading(const char *path);

// Writes `text` (lines ending in '\n', written as the system's text files
// end them) as the whole settings file at `path`: the old file stays whole
// until the new one is complete on disk and takes its place, and stays as it
// was when anything fails. A read-only file, or anything but a file, is left
// alone.
void write_settings_file(const char *path, const char *text, size_t length);

// Lets memory freed at the top of the heap stay with the process (the C
// library's trim threshold raised to 256 MiB) where the C library has such a
// setting: the software GL driver frees and reallocates its per-frame working
// memory every frame, and with the default threshold that top of the heap
// goes back to the system each time and has to be paged in again. Nothing
// to do elsewhere.
void keep_freed_heap_memory();

// The app prints its shape count and key help. On Windows it is a GUI
// program: when started from a console window, its output goes there (unless
// it is already redirected). Nothing to do elsewhere.
void attach_parent_console();
