// However a session of the app ends (Esc, the close button, SIGTERM from a
// logout, SIGHUP from a closed terminal, Ctrl-C's SIGINT, the X server going
// away, the window destroyed by another program), what the user set with the keys is in the settings file afterwards
// and the app exits with status 0. Each case runs on its own X server: the
// key presses need the focus, and one case ends the server.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

enum ending { BY_ESCAPE, BY_CLOSE_BUTTON, BY_SIGNAL, BY_LOST_SERVER, BY_DESTROYED_WINDOW };

struct ending_case {
    const char *what;
    ending      how;
    int         signal_number;  // BY_SIGNAL
};

const ending_case ENDINGS[] = {
    {"Esc",              BY_ESCAPE,       0},
    {"close button",     BY_CLOSE_BUTTON, 0},
    {"SIGTERM",          BY_SIGNAL,       SIGTERM},
    {"SIGHUP",           BY_SIGNAL,       SIGHUP},
    {"SIGINT",           BY_SIGNAL,       SIGINT},
    {"X server killed",  BY_LOST_SERVER,  0},
    {"window destroyed", BY_DESTROYED_WINDOW, 0},
};

void PrintTo(const ending_case &c, std::ostream *os) { *os << c.what; }

struct app_endings : private_display_fixture, ::testing::WithParamInterface<ending_case> {};

TEST_P(app_endings, keep_what_the_keys_set) {
    const ending_case &c = GetParam();
    app = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&app, 60);
    ASSERT_NE(w, 0u) << no_window_note(app);
    // Glow up three times, then full screen: once the window covers the
    // screen the app has taken the key presses before it too.
    run_capture("xdotool windowfocus --sync " + std::to_string(w) + " key --delay 30 o o o F11");
    wait_outcome full = wait_while_running(&app, 60, [&] { return window_box_of(w).width == 1280; });
    ASSERT_EQ(full, WAIT_MET) << wait_note(full, app, "F11 taking the window full screen");

    switch (c.how) {
    case BY_ESCAPE:
        run_capture("xdotool windowfocus --sync " + std::to_string(w) + " key Escape");
        break;
    case BY_CLOSE_BUTTON:
        request_close(w);
        break;
    case BY_SIGNAL:
        kill(app.pid, c.signal_number);
        break;
    case BY_LOST_SERVER:
        kill(display.server.pid, SIGTERM);
        break;
    case BY_DESTROYED_WINDOW:
        // XDestroyWindow from another client, as xdotool's windowclose does.
        run_capture("xdotool windowclose " + std::to_string(w));
        break;
    }
    EXPECT_EQ(wait_for_exit(&app, 60), 0) << c.what << "; stderr: " << read_file(app.err_path);
    std::string saved = read_file(home + "/.tessaviron");
    EXPECT_NE(saved.find("\nglow=60\n"), std::string::npos) << c.what << ":\n" << saved;
    EXPECT_NE(saved.find("\nfullscreen=1\n"), std::string::npos) << c.what << ":\n" << saved;
}

std::string case_name(const ::testing::TestParamInfo<ending_case> &info) {
    std::string name;
    for (const char *p = info.param.what; *p; p++) name += std::isalnum((unsigned char)*p) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(every_way, app_endings, ::testing::ValuesIn(ENDINGS), case_name);

}  // namespace
