// The screensaver: its command line (the one-letter switch, and the options
// by which a screensaver daemon hands over a window to draw into), its input,
// where any key, click or real mouse movement ends the run, and the check
// each frame of what else ends it.
#pragma once

#include <cstdio>

struct GLFWwindow;

enum saver_command {
    SAVER_RUN, SAVER_CONFIGURE, SAVER_PREVIEW,
    // The long commands that no host passes: print and exit, or change the
    // user's ~/.xscreensaver (app/xscreensaver_setup.h).
    SAVER_HELP, SAVER_VERSION, SAVER_ADD_TO_XSCREENSAVER, SAVER_ADD_ONLY_TO_XSCREENSAVER,
    SAVER_REMOVE_FROM_XSCREENSAVER,
};

// The switch is the first argument ("/s" when there is none): "/" or "-"
// followed by c (configure) or p (preview) in either case; anything else runs.
saver_command parse_saver_switch(const char *first_argument);

// Where a run draws: full screen on the primary monitor (the one-letter
// switches), inside a window given by its X id, or on the root window.
enum saver_target { SAVER_FULL_SCREEN, SAVER_IN_WINDOW, SAVER_ON_ROOT };

struct saver_command_line {
    saver_command command;
    saver_target  target;
    unsigned long window_id;   // SAVER_IN_WINDOW: X window id or HWND
    char          error[200];  // not empty: the one line to print before exiting with error_status
    int           error_status;  // 1 for a window that cannot be used, 2 for a misused command
};

// A window id: decimal digits, or 0x / 0X and hex digits, nothing else, not 0
// and at most 32 bits. False for anything else.
bool parse_window_id(const char *text, unsigned long *id);

// Reads the whole command line. --help, --version, --add-to-xscreensaver
// (with --only, or alone) and --remove-from-xscreensaver anywhere make the
// long commands; no other argument may come with the last two. Otherwise
// --window-id ID, -window-id ID, --root and
// -root anywhere select a window (an id given on the command line wins; the
// root options use XSCREENSAVER_WINDOW when it is set, as daemons set it);
// without them the first argument is the one-letter switch, and a run with no
// argument at all draws into XSCREENSAVER_WINDOW when that is set. A preview
// switch with a window number ("/p ID" or "/p:ID", as Windows' Screen Saver
// Settings passes it) selects that window; one without a usable number keeps
// the full-screen target, which for a preview means nothing is shown.
// `env_window` is the value of XSCREENSAVER_WINDOW (nullptr when unset).
saver_command_line parse_saver_command_line(int argc, const char *const *argv,
                                            const char *env_window);

// The saver's usage: the long commands, the switches and the daemons' options.
void print_saver_usage(FILE *out);

// Once per frame, before drawing: follows the size of a given window. A
// caught termination signal (app/process.h), or a given window that has gone away, sets `quit_requested`
// and returns false: the frame is then not drawn.
bool saver_frame_check();

// Cursor reference for the movement threshold (window coordinates).
struct saver_cursor_record {
    int    cursor_recorded;
    double x0, y0;
};

// The first position is the reference; later ones end the run when they are
// more than 6 pixels from it on either axis. Returns true when that happens.
bool saver_cursor_moved(saver_cursor_record *c, double x, double y);

// Installs the three input callbacks on a window of the saver; the first call
// takes the pointer's present position as the movement reference.
void install_saver_callbacks(GLFWwindow *window);

// The title and text of the configure box; the text names the settings file
// and the app as they are named on this system.
extern const char SAVER_INFO_TITLE[];
const char *saver_info_text();
