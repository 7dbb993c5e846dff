// Screensaver command line, input callbacks and the per-frame end checks.
#include "app/saver.h"

#include "render/glfw_headers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "app/look_choice.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/window_system.h"

// Reads the saver's arguments into a saver_command_line and, once the scene runs, decides when it
// ends. parse_saver_command_line passes the whole line to long_command when it holds a long
// command other than --only; otherwise it tries the window options, then the slash switch, then
// the window id from the environment. During the run the input callbacks and saver_frame_check
// both work through quit_requested, which nothing here clears again. The pointer callbacks of all
// windows compare against the one reference in saver_cursor.
const char SAVER_INFO_TITLE[] = "Tessaviron";

const char *saver_info_text() {
    // Static, so the returned pointer stays valid after the call and the caller must not free it;
    // each call rewrites the same buffer.
    static char text[320];
    std::snprintf(text, sizeof text,
                  "Tessaviron screensaver.\n\n"
                  "It uses the settings saved by the Tessaviron app, stored in\n"
                  "%s -- run %s to change the\n"
                  "speed, density, colors, glow, render distance, and so on.",
                  SETTINGS_FILE_SHOWN, APP_PROGRAM_SHOWN);
    return text;
}

// All zero means that no reference is recorded yet: the first position handed to
// saver_cursor_moved becomes it.
saver_cursor_record saver_cursor = {0, 0, 0};

saver_command parse_saver_switch(const char *first_argument) {
    // A missing argument counts as "/s". Only the character after the slash or dash is looked at,
    // in either case, so "/p:123" and "-P" both give SAVER_PREVIEW.
    const char *s = first_argument ? first_argument : "/s";
    if (s[0] != '/' && s[0] != '-') return SAVER_RUN;
    switch (std::tolower((unsigned char)s[1])) {
    case 'c': return SAVER_CONFIGURE;
    case 'p': return SAVER_PREVIEW;
    default:  return SAVER_RUN;
    }
}

// Takes the whole text as decimal, or as hexadecimal after 0x; a sign, a space or any trailing
// character makes it fail. *id is written only on success, so a failed call leaves the caller's
// value alone.
bool parse_window_id(const char *text, unsigned long *id) {
    if (!text) return false;
    int base = 10;
    const char *p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    // Refuses an empty text and a bare "0x", which would otherwise pass the loop without a digit.
    if (!*p) return false;
    unsigned long long value = 0;
    for (; *p; p++) {
        int digit;
        if (*p >= '0' && *p <= '9') digit = *p - '0';
        else if (base == 16 && *p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
        else if (base == 16 && *p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
        else return false;
        value = value * base + digit;
        // Checked after each digit, so value is at most 32 bits wide before the next
        // multiplication and cannot overflow its 64 bits. "0x1F" goes 1, then 1 * 16 + 15 = 31.
        if (value > 0xffffffffull) return false;
    }
    if (value == 0) return false;
    *id = (unsigned long)value;
    return true;
}

static bool same(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

// The long commands, each one row; a command line holding any of them is
// read by long_command below.
struct saver_long_command {
    const char   *spelling;
    saver_command command;
    const char   *help;
};

// Continuation lines inside a help text carry their own indent of 30 spaces, to match the columns
// that print_saver_usage lays out.
static const saver_long_command SAVER_LONG_COMMANDS[] = {
    {"--help",                    SAVER_HELP,    "print this help and exit"},
    {"--version",                 SAVER_VERSION, "print the version and exit"},
    {"--add-to-xscreensaver",     SAVER_ADD_TO_XSCREENSAVER,
     "add Tessaviron to the list in ~/.xscreensaver (made\n"
     "                              from XScreenSaver's defaults when there is none; the\n"
     "                              old file is kept as ~/.xscreensaver.tessaviron-backup)"},
    {"--only",                    SAVER_ADD_ONLY_TO_XSCREENSAVER,
     "with --add-to-xscreensaver: make it the only one shown"},
    {"--remove-from-xscreensaver", SAVER_REMOVE_FROM_XSCREENSAVER,
     "take Tessaviron out of that list again"},
};

static const saver_long_command *find_long_command(const char *arg) {
    for (const saver_long_command &c : SAVER_LONG_COMMANDS)
        if (same(arg, c.spelling)) return &c;
    return nullptr;
}

// Reads a command line with a long command in it: help and version win;
// the two XScreenSaver commands take nothing else but --only with adding.
static void long_command(int argc, const char *const *argv, saver_command_line *c) {
    bool help = false, version = false, add = false, only = false, remove = false;
    const char *other = nullptr;
    for (int i = 1; i < argc; i++) {
        const saver_long_command *found = find_long_command(argv[i]);
        // SAVER_RUN stands for "not a long command" here, which works because no row of the table
        // has it.
        saver_command command = found ? found->command : SAVER_RUN;
        help |= command == SAVER_HELP;
        version |= command == SAVER_VERSION;
        add |= command == SAVER_ADD_TO_XSCREENSAVER;
        only |= command == SAVER_ADD_ONLY_TO_XSCREENSAVER;
        remove |= command == SAVER_REMOVE_FROM_XSCREENSAVER;
        // Only the first unknown argument is kept, since the error message names just one.
        if (!found && !other) other = argv[i];
    }
    // The order settles mixed lines: help, version, remove, only, add. The last needs no test,
    // because the caller comes here only when some long command besides --only is present.
    c->command = help ? SAVER_HELP : version ? SAVER_VERSION : remove ? SAVER_REMOVE_FROM_XSCREENSAVER
               : only ? SAVER_ADD_ONLY_TO_XSCREENSAVER : SAVER_ADD_TO_XSCREENSAVER;
    if (help || version) return;
    // Set ahead of the checks so that each usage error below leaves with 2; a well-formed line
    // gets its 1 back in the last branch, with the error text still empty.
    c->error_status = 2;
    if (other)
        std::snprintf(c->error, sizeof c->error, "tessaviron_saver: %s takes no \"%s\"",
                      remove ? "--remove-from-xscreensaver" : "--add-to-xscreensaver", other);
    else if (add && remove)
        std::snprintf(c->error, sizeof c->error,
                      "tessaviron_saver: either --add-to-xscreensaver or --remove-from-xscreensaver");
    else if (only && !add)
        std::snprintf(c->error, sizeof c->error,
                      "tessaviron_saver: --only goes with --add-to-xscreensaver");
    else
        c->error_status = 1;
}

void print_saver_usage(FILE *out) {
    std::fprintf(out,
                 "usage: tessaviron_saver [/s | /c | /p ID]\n"
                 "       tessaviron_saver --window-id ID | --root\n"
                 "       tessaviron_saver --add-to-xscreensaver [--only] | --remove-from-xscreensaver\n"
                 "       tessaviron_saver --help | --version\n"
                 "       (each run also takes --full-look or --light-look)\n"
                 "\n"
                 "Shows the Tessaviron scene with the look last set in the app (saved in\n"
                 "%s); any key, click or mouse movement ends it. /s or no\n"
                 "argument runs it full screen, /c shows what it is, /p ID draws a preview in\n"
                 "window ID; --window-id ID and --root draw into a screensaver daemon's window\n"
                 "(XSCREENSAVER_WINDOW, or the root window). See tessaviron_saver(6).\n"
                 "\n",
                 SETTINGS_FILE_SHOWN);
    // Two spaces, a 27-wide column and one space put the help text at column 30; a spelling longer
    // than 27 would push its row out of line.
    for (const saver_long_command &c : SAVER_LONG_COMMANDS)
        std::fprintf(out, "  %-27s %s\n", c.spelling, c.help);
    print_look_options(out, 27);
}

saver_command_line parse_saver_command_line(int argc, const char *const *argv,
                                            const char *env_window) {
    saver_command_line c;
    c.command = SAVER_RUN;
    c.target = SAVER_FULL_SCREEN;
    c.window_id = 0;
    c.error[0] = 0;
    c.error_status = 1;
    // A variable that is set but empty counts as not set.
    if (env_window && !*env_window) env_window = nullptr;
    for (int i = 1; i < argc; i++) {
        // --only by itself does not lead to long_command; it falls through to the switch parsing,
        // which reads it as a plain full-screen run.
        if (find_long_command(argv[i]) && !same(argv[i], "--only")) {
            long_command(argc, argv, &c);
            return c;
        }
    }

    bool root = false, given_id = false;
    for (int i = 1; i < argc; i++) {
        if (same(argv[i], "--root") || same(argv[i], "-root")) {
            root = true;
        } else if (same(argv[i], "--window-id") || same(argv[i], "-window-id")) {
            if (i + 1 >= argc) {
                // Error returns leave command at SAVER_RUN, so error has to be looked at before
                // command is acted on.
                std::snprintf(c.error, sizeof c.error,
                              "tessaviron_saver: %s needs a window id", argv[i]);
                return c;
            }
            // Steps over the id so that it is not read as an option itself. With several
            // --window-id options the last one wins.
            i++;
            if (!parse_window_id(argv[i], &c.window_id)) {
                std::snprintf(c.error, sizeof c.error,
                              "tessaviron_saver: not a window id: \"%s\"", argv[i]);
                return c;
            }
            given_id = true;
        }
    }
    // An id given on the command line beats --root, a slash switch and the environment.
    if (given_id) {
        c.target = SAVER_IN_WINDOW;
        return c;
    }
    if (!root) {
        c.command = parse_saver_switch(argc > 1 ? argv[1] : nullptr);
        if (c.command == SAVER_PREVIEW) {
            // The window to draw the preview in: "/p:ID" or "/p ID". Without a
            // usable number the preview has nowhere to go and the run ends.
            const char *colon = std::strchr(argv[1], ':');
            // "/p:123" yields "123" from after the colon, "/p 123" takes the next argument.
            // argv[1] exists here, because without arguments the switch parses as SAVER_RUN.
            const char *number = colon ? colon + 1 : (argc > 2 ? argv[2] : nullptr);
            // On failure target stays SAVER_FULL_SCREEN with window_id 0, so a preview has a
            // window only when target is SAVER_IN_WINDOW.
            if (parse_window_id(number, &c.window_id)) c.target = SAVER_IN_WINDOW;
            else c.window_id = 0;
            return c;
        }
        // Without --root the environment's window counts only when there are no arguments: "/s"
        // runs full screen even with XSCREENSAVER_WINDOW set.
        if (c.command != SAVER_RUN || argc > 1 || !env_window) return c;
    }
    // Only --root gets here without an environment window, as the line above has returned for the
    // other cases.
    if (!env_window) {
        c.target = SAVER_ON_ROOT;
        return c;
    }
    if (!parse_window_id(env_window, &c.window_id)) {
        std::snprintf(c.error, sizeof c.error,
                      "tessaviron_saver: XSCREENSAVER_WINDOW is not a window id: \"%s\"",
                      env_window);
        return c;
    }
    c.target = SAVER_IN_WINDOW;
    return c;
}

bool saver_frame_check() {
    if (embed_target.active) follow_embedding_parent();
    // Read after follow_embedding_parent, so a loss which that call records ends the run in the
    // same frame.
    if (termination_signal() || embed_target.lost) quit_requested = 1;
    return !quit_requested;
}

bool saver_cursor_moved(saver_cursor_record *c, double x, double y) {
    if (!c->cursor_recorded) {
        c->cursor_recorded = 1;
        c->x0 = x;
        c->y0 = y;
        return false;
    }
    // Measured from the first recorded position, not the previous one, so slow movement adds up.
    // Each axis is tested alone and must pass 6: from (100, 100), (106, 106) is still no movement,
    // (107, 100) is.
    return std::fabs(x - c->x0) > 6 || std::fabs(y - c->y0) > 6;
}

// The action is not looked at, so a release or a repeat ends the run just as a press does.
static void saver_key(GLFWwindow *, int, int, int, int) { quit_requested = 1; }

static void saver_mouse_button(GLFWwindow *, int, int, int) { quit_requested = 1; }

// Positions are taken on the screen, so that the black windows on the other
// monitors and the scene window share one reference. They are asked of the
// window system rather than added up from the event's window-relative
// position and the window's position: while a window manager moves a new
// window into place the two are read at different moments, and their sum
// jumps by the size of the decorations with the pointer standing still.
static void saver_cursor_position(GLFWwindow *window, double x, double y) {
    double sx = 0, sy = 0;
    if (!pointer_screen_position(window, &sx, &sy)) {
        // Fallback when the window system gives no screen position: the window's origin plus the
        // position inside it.
        int wx = 0, wy = 0;
        glfwGetWindowPos(window, &wx, &wy);
        sx = x + wx;
        sy = y + wy;
    }
    if (saver_cursor_moved(&saver_cursor, sx, sy)) quit_requested = 1;
}

void install_saver_callbacks(GLFWwindow *window) {
    glfwSetKeyCallback(window, saver_key);
    glfwSetMouseButtonCallback(window, saver_mouse_button);
    glfwSetCursorPosCallback(window, saver_cursor_position);
    // The reference is where the pointer is now, whichever event comes first.
    if (!saver_cursor.cursor_recorded) {
        // Runs for the first window only. The call can only record the reference, not end the run,
        // because saver_cursor_moved returns false for the first position.
        double x = 0, y = 0;
        glfwGetCursorPos(window, &x, &y);
        saver_cursor_position(window, x, y);
    }
}
