// The screensaver under a real window manager (openbox, on an X server of the
// test's own), started by hand or by an idle tool exactly like that: the
// manager moves the new window from its decorated place to full screen while
// the pointer stands still, which must not count as a movement; a real move
// of 10 pixels still ends the run. And once the manager has been killed, both
// programs still start. Skips where openbox is not installed.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>
#include <string>
#include <vector>
#include <unistd.h>

#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

// True once a window manager that follows the desktop conventions runs on
// the display: it names its check window on the root window.
bool window_manager_running() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char *data = nullptr;
    bool found = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type,
                                    &format, &count, &after, &data) == Success &&
                 count == 1;
    if (data) XFree(data);
    XCloseDisplay(dpy);
    return found;
}

struct saver_managed : private_display_fixture {
    child_process manager;

    void SetUp() override {
        private_display_fixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string openbox = run_capture("command -v openbox");
        if (openbox.empty()) GTEST_SKIP() << "needs openbox";
        openbox.pop_back();   // the newline
        manager = start_program(openbox, {"--sm-disable"}, {"HOME=" + home}, home);
        wait_outcome up = wait_while_running(&manager, 30, window_manager_running);
        ASSERT_EQ(up, WAIT_MET) << wait_note(up, manager, "openbox managing the display");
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

TEST_F(saver_managed, runs_with_no_input_and_ends_on_a_ten_pixel_move) {
    const std::vector<std::string> command_lines[] = {{}, {"/s"}};
    for (const std::vector<std::string> &args : command_lines) {
        SCOPED_TRACE(args.empty() ? "no argument" : args[0]);
        run_capture("xdotool mousemove 200 200");
        app = start_program(TESSAVIRON_SAVER_PATH, args, {"HOME=" + home, "USERPROFILE=",
                                                          "XSCREENSAVER_WINDOW="}, home);
        unsigned long w = find_program_window(&app, 60);
        ASSERT_NE(w, 0u) << no_window_note(app);
        wait_outcome drawn = wait_for_drawn_frames(&app, w, 60);
        ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, app, "the scene");
        // The manager has placed the window by now; a few seconds more with
        // no input at all, and the saver must still be running.
        EXPECT_EQ(wait_for_exit_or_running(&app, 4), -2) << "ended with no input: " << exit_note(app);
        int status = -2;
        for (int attempt = 0; attempt < 20 && status == -2; attempt++) {
            run_capture("xdotool mousemove_relative 10 0 sleep 0.2 mousemove_relative -- -10 0");
            status = wait_for_exit_or_running(&app, 3);
        }
        if (status == -2) status = wait_for_exit(&app, 0);
        EXPECT_EQ(status, 0) << exit_note(app);
    }
}

// A window manager that was killed leaves the root window naming its check
// window, which no longer exists; the programs still start and end as usual
// (GLFW's start-up left an error handler behind there, and its next window
// creation aborted).
TEST_F(saver_managed, a_window_manager_that_was_killed_stops_neither_program) {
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
    int status = -2;
    for (int attempt = 0; attempt < 20 && status == -2; attempt++) {
        run_capture("xdotool keydown Shift_L; xdotool keyup Shift_L");
        status = wait_for_exit_or_running(&app, 3);
    }
    if (status == -2) status = wait_for_exit(&app, 0);
    EXPECT_EQ(status, 0) << exit_note(app);
}

}  // namespace
