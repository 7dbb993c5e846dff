// Helpers for end-to-end tests that run the real programs under an X server:
// starting a program with its own environment, finding its window, sending
// keys with xdotool, asking it to close, and waiting for its exit.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

struct child_process {
    pid_t       pid = -1;
    std::string out_path;   // captured standard output
    std::string err_path;   // captured standard error
};

bool display_available();

// A fresh temporary directory (removed by remove_tree).
std::string make_temp_dir();
void        remove_tree(const std::string &path);
std::string read_file(const std::string &path);
void        write_file(const std::string &path, const std::string &text);

// Starts `path` with `args`; `env` entries "NAME=value" are set and "NAME="
// with nothing after '=' unsets NAME. Output goes to files in `out_dir`.
child_process start_program(const std::string &path, const std::vector<std::string> &args,
                            const std::vector<std::string> &env, const std::string &out_dir);
// Waits up to `limit_s` seconds; returns the exit status, or -1 on a signal,
// or -2 when the process is still running (it is then killed).
int  wait_for_exit(child_process *p, double limit_s);
// Like wait_for_exit, but leaves a process that is still running alone.
int  wait_for_exit_or_running(child_process *p, double limit_s);
// Sends the keys, and again every few seconds while the program runs (a key
// sent while it is still starting can be lost); returns its exit status, or
// -2 after `limit_s` seconds (the process is then killed).
int  close_with_keys(child_process *p, unsigned long window, const std::vector<std::string> &keys,
                     double limit_s);
// The X window id of the program's top-level window titled "Tessaviron"; 0
// when none shows up within `limit_s` seconds.
unsigned long find_program_window(pid_t pid, double limit_s);
struct window_box { int x, y, width, height; };
window_box window_geometry(unsigned long window);
// Focuses the window and sends the keys (xdotool key names).
void send_keys(unsigned long window, const std::vector<std::string> &keys);
// Sends the window manager's close request (WM_DELETE_WINDOW), as a title-bar
// close button does.
void request_close(unsigned long window);
// Runs a shell command line and returns its standard output.
std::string run_capture(const std::string &command);
void sleep_seconds(double s);

// Waits up to `limit_s` seconds for the process to end; returns the signal
// that ended it, 0 when it exited by itself, or -2 when it is still running
// (it is then killed).
int  wait_for_signal(child_process *p, double limit_s);
// Pixels of the window clearly brighter than the scene's dark blue background.
int  lit_pixels(unsigned long window);
// True once the window shows more than a few lit pixels (a drawn frame of the
// scene), false after `limit_s` seconds.
bool wait_for_drawn_frames(unsigned long window, double limit_s);
// An X server of one test's own, where no other test takes the focus, moves
// the pointer or covers its windows.
struct private_display {
    child_process server;
    std::string   previous;   // DISPLAY before it was started
};
// Starts Xvfb (with -noreset) on a free display number and points DISPLAY at
// it, so the programs, xdotool and the window queries all use it; false when
// none could be started (or there is no Xvfb).
bool start_private_display(const std::string &out_dir, private_display *d);
// Ends the server (SIGTERM, which lets it remove its lock file) and points
// DISPLAY back where it was.
void stop_private_display(private_display *d);
