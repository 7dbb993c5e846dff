// The programs under real window managers, each on an X server of the test's
// own: the screensaver full screen, shown (not iconified when the manager
// takes the focus elsewhere), covering the monitor from its origin (not
// framed below a title bar, and never waiting for a click to be placed),
// running with no input while the manager moves it into place, and ended
// with status 0 by a 10-pixel move or a key; the app's F11 full screen shown
// and covering the monitor, and Esc still ending it. And once a manager has
// been killed, both programs still start. And the app's desktop entry names
// its window's class (StartupWMClass), by which docks and task bars tie the
// window to the launcher. A manager that is not installed is skipped with a
// message.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>
#include <unistd.h>

#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

struct manager_case {
    const char *name;          // the test's name
    const char *program;
    std::vector<std::string> args;
    const char *rc_file;       // a configuration file in the home folder, or nullptr
    const char *rc_text;
    bool names_check_window;   // says it runs on the root window (_NET_SUPPORTING_WM_CHECK)
    bool app_case;             // the app can be started (placed without a click)
};

void PrintTo(const manager_case &m, std::ostream *os) { *os << m.name; }

// Stock twm (no .twmrc) places every ordinary new window with the pointer,
// grabbing the server until a click, so the app is tried under twm with
// RandomPlacement only.
const manager_case MANAGERS[] = {
    {"openbox",  "openbox",  {"--sm-disable"}, nullptr,  nullptr,             true,  true},
    {"fluxbox",  "fluxbox",  {},               nullptr,  nullptr,             true,  true},
    {"metacity", "metacity", {"--sm-disable"}, nullptr,  nullptr,             true,  true},
    {"twm",      "twm",      {},               nullptr,  nullptr,             false, false},
    {"twm_random_placement", "twm", {},        ".twmrc", "RandomPlacement\n", false, true},
};

static int note_x_error(Display *, XErrorEvent *) { return 0; }

// True once some client manages the root window: it has selected the root
// window's substructure redirection (asked without taking part, so that the
// manager's own selection never fails).
bool some_manager_running() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XWindowAttributes a;
    bool managed = XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &a) &&
                   (a.all_event_masks & SubstructureRedirectMask);
    XCloseDisplay(dpy);
    return managed;
}

// True once a window manager that follows the desktop conventions runs on
// the display: it names its check window on the root window and lists the
// full-screen state among what it supports (which programs read once, at
// their start).
bool check_window_named() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
    Atom full_screen = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char *data = nullptr;
    bool found = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data) == Success &&
                 count == 1;
    if (data) XFree(data);
    data = nullptr;
    bool listed = false;
    if (found && XGetWindowProperty(dpy, DefaultRootWindow(dpy), supported, 0, 4096, False, XA_ATOM, &type,
                                    &format, &count, &after, &data) == Success &&
        data && format == 32)
        for (unsigned long i = 0; i < count; i++)
            if (((Atom *)data)[i] == full_screen) listed = true;
    if (data) XFree(data);
    XCloseDisplay(dpy);
    return found && listed;
}

// How a window is shown: mapped, its ICCCM state (Iconic is minimised; an
// override-redirect window has none) and whether the manager says hidden.
struct shown_state {
    bool viewable;
    bool iconic;
    bool hidden;
};

shown_state shown_state_of(unsigned long window) {
    shown_state s = {false, false, false};
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return s;
    XErrorHandler previous = XSetErrorHandler(note_x_error);
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, (Window)window, &a)) s.viewable = a.map_state == IsViewable;
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char *data = nullptr;
    Atom wm_state = XInternAtom(dpy, "WM_STATE", False);
    if (XGetWindowProperty(dpy, (Window)window, wm_state, 0, 2, False, wm_state, &type, &format, &count,
                           &after, &data) == Success &&
        data && count >= 1 && format == 32)
        s.iconic = ((long *)data)[0] == IconicState;
    if (data) XFree(data);
    data = nullptr;
    Atom net_state = XInternAtom(dpy, "_NET_WM_STATE", False);
    Atom hidden = XInternAtom(dpy, "_NET_WM_STATE_HIDDEN", False);
    if (XGetWindowProperty(dpy, (Window)window, net_state, 0, 32, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32)
        for (unsigned long i = 0; i < count; i++)
            if (((Atom *)data)[i] == hidden) s.hidden = true;
    if (data) XFree(data);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    XCloseDisplay(dpy);
    return s;
}

std::string describe(const shown_state &s, const window_box &b) {
    return std::string(s.viewable ? "viewable" : "not viewable") + (s.iconic ? ", WM_STATE Iconic" : "") +
           (s.hidden ? ", _NET_WM_STATE_HIDDEN" : "") + ", at " + std::to_string(b.x) + "," +
           std::to_string(b.y) + " " + std::to_string(b.width) + "x" + std::to_string(b.height);
}

// Shown, not minimised, the scene drawn, and the whole 1280x1024 screen
// covered from its origin.
bool covers_screen(unsigned long window) {
    shown_state s = shown_state_of(window);
    window_box b = window_box_of(window);
    return s.viewable && !s.iconic && !s.hidden && b.x == 0 && b.y == 0 && b.width == 1280 &&
           b.height == 1024 && lit_pixels(window) > 30;
}

// The program's window titled Tessaviron, shown or not (not the 1 x 1
// window it may make first to ask the GL driver about itself).
unsigned long any_program_window(child_process *p, double limit_s) {
    unsigned long id = 0;
    auto made = [&] {
        std::string out = run_capture("xdotool search --all --pid " + std::to_string(p->pid) +
                                      " --name '^Tessaviron$' 2>/dev/null");
        for (const char *at = out.c_str(); *at;) {
            char *end = nullptr;
            unsigned long found = std::strtoul(at, &end, 10);
            if (end == at) break;
            at = end;
            if (window_box_of(found).width > 1) {
                id = found;
                return true;
            }
        }
        return false;
    };
    if (wait_while_running(p, limit_s, made) != WAIT_MET) return 0;
    return id;
}

// Repeats the input (a first one can be lost while the program starts)
// until the program ends; its status, or -2 when it never ended.
template <typename action>
int end_with(child_process *p, action input) {
    int status = -2;
    for (int attempt = 0; attempt < 20 && status == -2; attempt++) {
        input();
        status = wait_for_exit_or_running(p, 3);
    }
    if (status == -2) status = wait_for_exit(p, 0);
    return status;
}

// True once the manager takes a window full screen: a test window of its
// own, asking for the full-screen state from the start, covers the screen
// within two seconds (a manager that has just started may frame the first
// windows like any other; a fresh window is tried until `limit_s` is up).
bool manager_takes_full_screen_windows(double limit_s) {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    Window root = DefaultRootWindow(dpy);
    Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    Atom full_screen = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    bool covered = false;
    for (double end = monotonic_seconds() + limit_s; !covered && monotonic_seconds() < end;) {
        Window w = XCreateSimpleWindow(dpy, root, 0, 0, 100, 100, 0, 0, 0);
        XChangeProperty(dpy, w, state, XA_ATOM, 32, PropModeReplace, (unsigned char *)&full_screen, 1);
        XMapWindow(dpy, w);
        XSync(dpy, False);
        for (double tried = monotonic_seconds() + 2; !covered && monotonic_seconds() < tried;) {
            XWindowAttributes a = {};
            int x = -1, y = -1;
            Window child;
            if (XGetWindowAttributes(dpy, w, &a)) XTranslateCoordinates(dpy, w, root, 0, 0, &x, &y, &child);
            covered = x == 0 && y == 0 && a.width == 1280 && a.height == 1024;
            if (!covered) sleep_seconds(0.05);
        }
        XDestroyWindow(dpy, w);
        XSync(dpy, False);
    }
    XCloseDisplay(dpy);
    return covered;
}

struct managed_display : private_display_fixture {
    child_process manager;

    void start_manager(const manager_case &m) {
        std::string path = run_capture(std::string("command -v ") + m.program);
        if (path.empty()) GTEST_SKIP() << "needs " << m.program << " (not installed)";
        path.pop_back();   // the newline
        if (m.rc_file) write_file(home + "/" + m.rc_file, m.rc_text);
        manager = start_program(path, m.args, {"HOME=" + home}, home);
        wait_outcome up = wait_while_running(&manager, 30, [&] {
            return some_manager_running() && (!m.names_check_window || check_window_named());
        });
        ASSERT_EQ(up, WAIT_MET) << wait_note(up, manager, std::string(m.program) + " managing the display");
        if (m.names_check_window) {
            ASSERT_TRUE(manager_takes_full_screen_windows(30)) << m.program << " takes no window full screen";
        }
    }
    void TearDown() override {
        if (app.pid > 0) wait_for_exit(&app, 0);
        if (manager.pid > 0) {
            kill(manager.pid, SIGTERM);
            wait_for_exit(&manager, 10);
        }
        private_display_fixture::TearDown();
    }
};

struct under_manager : managed_display, ::testing::WithParamInterface<manager_case> {
    void SetUp() override {
        managed_display::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        start_manager(GetParam());
    }
};

TEST_P(under_manager, the_saver_covers_the_screen_runs_with_no_input_and_ends_on_a_move_or_a_key) {
    struct ending { const char *what; std::vector<std::string> args; bool by_key; };
    const ending endings[] = {{"/s, a 10-pixel move", {"/s"}, false}, {"no argument, a key", {}, true}};
    for (const ending &e : endings) {
        SCOPED_TRACE(e.what);
        run_capture("xdotool mousemove 200 200");
        app = start_program(TESSAVIRON_SAVER_PATH, e.args,
                            {"HOME=" + home, "USERPROFILE=", "XSCREENSAVER_WINDOW="}, home);
        unsigned long w = any_program_window(&app, 60);
        ASSERT_NE(w, 0u) << no_window_note(app);
        wait_outcome shown = wait_while_running(&app, 60, [&] { return covers_screen(w); });
        ASSERT_EQ(shown, WAIT_MET) << wait_note(shown, app, "the scene over the whole screen") << ": "
                                   << describe(shown_state_of(w), window_box_of(w));
        // The manager has placed the window by now; a few seconds more with
        // no input at all, and the saver must still be running and shown.
        EXPECT_EQ(wait_for_exit_or_running(&app, 3), -2) << "ended with no input: " << exit_note(app);
        EXPECT_TRUE(covers_screen(w)) << describe(shown_state_of(w), window_box_of(w));
        int status = end_with(&app, [&] {
            if (e.by_key) send_keys(w, {"shift"});
            else run_capture("xdotool mousemove_relative 10 0 sleep 0.2 mousemove_relative -- -10 0");
        });
        EXPECT_EQ(status, 0) << exit_note(app);
    }
}

TEST_P(under_manager, the_app_full_screen_by_f11_covers_the_screen_and_esc_ends_it) {
    if (!GetParam().app_case) GTEST_SKIP() << "the manager places a new window by a click";
    app = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&app, 60);
    ASSERT_NE(w, 0u) << no_window_note(app);
    wait_outcome drawn = wait_for_drawn_frames(&app, w, 60);
    ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, app, "the scene");
    send_keys(w, {"F11"});
    wait_outcome full = wait_while_running(&app, 60, [&] { return covers_screen(w); });
    EXPECT_EQ(full, WAIT_MET) << wait_note(full, app, "the app full screen") << ": "
                              << describe(shown_state_of(w), window_box_of(w));
    EXPECT_EQ(close_with_keys(&app, w, {"Escape"}, 60), 0) << exit_note(app);
}

INSTANTIATE_TEST_SUITE_P(window_managers, under_manager, ::testing::ValuesIn(MANAGERS),
                         [](const ::testing::TestParamInfo<manager_case> &p) {
                             return std::string(p.param.name);
                         });

// A window manager that was killed leaves the root window naming its check
// window, which no longer exists; the programs still start and end as usual
// (GLFW's start-up left an error handler behind there, and its next window
// creation aborted).
struct killed_manager : managed_display {
    void SetUp() override {
        managed_display::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        start_manager(MANAGERS[0]);
    }
};

TEST_F(killed_manager, a_window_manager_that_was_killed_stops_neither_program) {
    kill(manager.pid, SIGTERM);
    EXPECT_NE(wait_for_exit(&manager, 30), -2);
    ASSERT_FALSE(run_capture("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") ==
                 std::string::npos)
        << "the manager left no check window behind to test with";
    app = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&app, 60);
    ASSERT_NE(w, 0u) << no_window_note(app);
    EXPECT_EQ(close_with_keys(&app, w, {"Escape"}, 60), 0) << exit_note(app);
    app = start_program(TESSAVIRON_SAVER_PATH, {"/s"}, {"HOME=" + home, "USERPROFILE=", "XSCREENSAVER_WINDOW="},
                        home);
    ASSERT_NE(find_program_window(&app, 60), 0u) << no_window_note(app);
    int status = end_with(&app, [] { run_capture("xdotool keydown Shift_L; xdotool keyup Shift_L"); });
    EXPECT_EQ(status, 0) << exit_note(app);
}

struct app_window_class : private_display_fixture {};

TEST_F(app_window_class, the_desktop_entry_names_the_class_of_the_apps_window) {
    std::string entry = read_file(TESSAVIRON_SOURCE_DIR "/data/org.tessaviron.Tessaviron.desktop");
    std::string::size_type at = entry.find("\nStartupWMClass=");
    ASSERT_NE(at, std::string::npos) << "no StartupWMClass in the desktop entry";
    at += std::string("\nStartupWMClass=").size();
    std::string named = entry.substr(at, entry.find('\n', at) - at);
    app = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&app, 60);
    ASSERT_NE(w, 0u) << no_window_note(app);
    // WM_CLASS(STRING) = "instance", "class"
    std::string wm_class = run_capture("xprop -id " + std::to_string(w) + " WM_CLASS");
    std::string::size_type last = wm_class.rfind('"');
    std::string::size_type first = last == std::string::npos ? last : wm_class.rfind('"', last - 1);
    ASSERT_NE(first, std::string::npos) << wm_class;
    EXPECT_EQ(wm_class.substr(first + 1, last - first - 1), named) << wm_class;
    EXPECT_EQ(close_with_keys(&app, w, {"Escape"}, 60), 0) << exit_note(app);
}

}  // namespace
