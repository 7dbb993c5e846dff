// Full screen on an X server without RandR, where the monitor's position
// cannot be read: the app's full screen (from its settings file) and the
// screensaver's window both cover the screen from (0, 0). On an X server of
// its own, started without the extension.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <string>
#include <vector>
#include <unistd.h>

#include "e2e_util.h"

namespace {

// Googletest runs TearDown even when SetUp skips or fails part way, so the process ids and the
// home path also tell which steps were reached and have something to undo.
struct no_randr : ::testing::Test {
    std::string   home, previous_display;
    child_process server, app;

    void SetUp() override {
        std::string xvfb = run_capture("command -v Xvfb");
        if (xvfb.empty() || run_capture("command -v xdotool").empty())
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the programs";
        // The check above has ruled out an empty string, for which pop_back would be undefined.
        xvfb.pop_back();   // the newline
        home = make_temp_dir();
        std::string name = start_private_x_server(
            xvfb, {"-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-extension", "RANDR"}, home, &server);
        ASSERT_FALSE(name.empty()) << "no X server could be started";
        // Read before the next line replaces it; getenv gives null for an unset variable, which a
        // std::string cannot be assigned from.
        if (const char *d = std::getenv("DISPLAY")) previous_display = d;
        setenv("DISPLAY", name.c_str(), 1);
        Display *dpy = XOpenDisplay(nullptr);
        ASSERT_NE(dpy, nullptr);
        int opcode, event, error;
        // Asks the running server itself: if it still offered the extension, the test could pass
        // without reaching the case it is meant for. The connection is closed before the
        // assertion, which returns from SetUp on failure.
        bool randr = XQueryExtension(dpy, "RANDR", &opcode, &event, &error);
        XCloseDisplay(dpy);
        ASSERT_FALSE(randr) << "the server still has RandR";
    }
    void TearDown() override {
        // The app ends before the server whose display it uses, and the folder that both were
        // started with goes last.
        if (app.pid > 0) wait_for_exit(&app, 0);
        if (server.pid > 0) {
            kill(server.pid, SIGTERM);
            wait_for_exit(&server, 10);
        }
        if (previous_display.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", previous_display.c_str(), 1);
        if (!home.empty()) remove_tree(home);
    }
};

TEST_F(no_randr, full_screen_covers_the_screen_from_the_origin) {
    struct program_case { const char *what; const char *path; std::vector<std::string> args; };
    const program_case cases[] = {
        {"the app, full screen by its settings", TESSAVIRON_PATH,       {}},
        {"the screensaver",                      TESSAVIRON_SAVER_PATH, {"/s"}},
    };
    for (const program_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each program, so that the second does not start from settings the first
        // may have saved.
        write_file(home + "/.tessaviron", "fullscreen=1\n");
        // Kept in the fixture's member, so that TearDown still finds the process if an assertion
        // leaves the loop early.
        app = start_program(c.path, c.args, {"HOME=" + home, "USERPROFILE=", "XSCREENSAVER_WINDOW="}, home);
        unsigned long w = find_program_window(&app, 60);
        ASSERT_NE(w, 0u) << no_window_note(app);
        window_box box = {0, 0, 0, 0};
        // Polled, as the window may be found before it has its final place and size. The size must
        // match the -screen argument in SetUp; box is captured by reference, so a failure prints
        // the last one read.
        auto covers = [&] {
            box = window_box_of(w);
            return box.x == 0 && box.y == 0 && box.width == 1280 && box.height == 1024;
        };
        EXPECT_EQ(wait_while_running(&app, 30, covers), WAIT_MET)
            << "the window is at (" << box.x << ", " << box.y << "), " << box.width << " x " << box.height;
        // The next round overwrites app, so this process is dealt with while its record is still
        // at hand.
        wait_for_exit(&app, 0);
    }
}

}  // namespace
