// Helpers for end-to-end tests that run the real programs under an X server:
// starting a program with its own environment, starting a private X server,
// finding a program's window, sending keys with xdotool, asking it to close,
// and waiting for its exit. Every wait on a program stops as soon as the
// program has ended.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

void   sleep_seconds(double s);
double monotonic_seconds();

struct child_process {
    pid_t       pid = -1;           // -1 once it has ended and been reaped
    int         exit_status = -3;   // once reaped: the status, or -1 for a signal
    int         end_signal = 0;     // once reaped: the signal that ended it, or 0
    std::string out_path;           // captured standard output
    std::string err_path;           // captured standard error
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
// or -2 when the process is still running (it is then killed). A process
// that was reaped before gives its recorded status.
int  wait_for_exit(child_process *p, double limit_s);
// Like wait_for_exit, but leaves a process that is still running alone.
int  wait_for_exit_or_running(child_process *p, double limit_s);
// Waits up to `limit_s` seconds for the process to end; returns the signal
// that ended it, 0 when it exited by itself, or -2 when it is still running
// (it is then killed).
int  wait_for_signal(child_process *p, double limit_s);
bool still_running(child_process *p);
// For a failure message: that the program has ended, with its status and
// standard error, or that it is still running.
std::string exit_note(const child_process &p);

enum wait_outcome { WAIT_MET, WAIT_PROGRAM_ENDED, WAIT_TIMED_OUT };
// Polls `met` (every 0.05 s) until it returns true, the program ends or
// `limit_s` seconds pass.
template <typename condition>
wait_outcome wait_while_running(child_process *p, double limit_s, condition met) {
    double end = monotonic_seconds() + limit_s;
    for (;;) {
        if (met()) return WAIT_MET;
        if (!still_running(p)) return WAIT_PROGRAM_ENDED;
        if (monotonic_seconds() >= end) return WAIT_TIMED_OUT;
        sleep_seconds(0.05);
    }
}
// A failure message for an outcome other than WAIT_MET.
std::string wait_note(wait_outcome outcome, const child_process &p, const std::string &what);

// Starts an X server (`path` with `args`) through exec_x_server of
// tools/private_xvfb.sh: with -displayfd the server takes a free display
// number itself and writes it once it accepts clients, and with -noreset it
// never resets when its last client leaves. `server` is the server's process.
// Returns ":N", or "" when it ended or gave no number within 30 seconds.
std::string start_private_x_server(const std::string &path, const std::vector<std::string> &args,
                                   const std::string &out_dir, child_process *server);

// An X server of one test's own, where no other test takes the focus, moves
// the pointer or covers its windows.
struct private_display {
    child_process server;
    std::string   previous;   // DISPLAY before it was started
};
// Starts Xvfb (1280x1024) through start_private_x_server and points
// DISPLAY at it, so the programs, xdotool and the window queries all use it;
// false (DISPLAY unchanged) when none could be started or there is no Xvfb.
bool start_private_display(const std::string &out_dir, private_display *d);
// Ends the server (SIGTERM, which lets it remove its lock file) and points
// DISPLAY back where it was.
void stop_private_display(private_display *d);
// Sends the keys, and again every few seconds while the program runs (a key
// sent while it is still starting can be lost); returns its exit status, or
// -2 after `limit_s` seconds (the process is then killed).
int  close_with_keys(child_process *p, unsigned long window, const std::vector<std::string> &keys,
                     double limit_s);
// The X window id of the program's top-level window titled "Tessaviron"; 0
// when none shows up within `limit_s` seconds or the program ends first
// (no_window_note says which).
unsigned long find_program_window(child_process *p, double limit_s);
std::string   no_window_note(const child_process &p);
struct window_box { int x, y, width, height; };
// Pixels of the window clearly brighter than the scene's dark blue background
// (the window must not be covered); 0 for a window that is not mapped or gone.
int  lit_pixels(unsigned long window);
// Waits until the window shows more than a few lit pixels (a drawn frame of
// the scene), the program ends or `limit_s` seconds pass.
wait_outcome wait_for_drawn_frames(child_process *p, unsigned long window, double limit_s);
// Where the window is on the screen; zeros once it is gone.
window_box window_box_of(unsigned long window);
// Focuses the window and sends the keys (xdotool key names).
void send_keys(unsigned long window, const std::vector<std::string> &keys);
// Sends the window manager's close request (WM_DELETE_WINDOW), as a title-bar
// close button does.
void request_close(unsigned long window);
// Runs a shell command line and returns its standard output.
std::string run_capture(const std::string &command);
