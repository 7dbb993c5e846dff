// The programs started with standard streams closed (`tessaviron >&-`, as a
// careless launcher or a shell line does): they draw, end on Esc, a key or
// SIGTERM, and the app saves its settings. Each case runs on an X server of
// its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>

#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

enum closed_ending { BY_ESCAPE, BY_SIGTERM, BY_SAVER_KEY };

struct closed_case {
    const char   *what;
    const char   *program;
    const char   *argument;      // put before the redirections
    const char   *redirections;  // shell redirections closing the streams
    closed_ending how;
};

const closed_case CLOSED_CASES[] = {
    {"app, standard output closed, Esc",    TESSAVIRON_PATH,       "",   ">&-",          BY_ESCAPE},
    {"app, all three closed, SIGTERM",      TESSAVIRON_PATH,       "",   "<&- >&- 2>&-", BY_SIGTERM},
    {"app, standard error closed, SIGTERM", TESSAVIRON_PATH,       "",   "2>&-",         BY_SIGTERM},
    {"saver, all three closed, a key",      TESSAVIRON_SAVER_PATH, "/s", "<&- >&- 2>&-", BY_SAVER_KEY},
};

struct closed_streams : private_display_fixture {};

TEST_F(closed_streams, the_programs_draw_end_and_the_app_saves) {
    for (const closed_case &c : CLOSED_CASES) {
        SCOPED_TRACE(c.what);
        unlink((home + "/.tessaviron").c_str());
        // The shell closes the streams and then becomes the program.
        std::string line = std::string("exec \"$0\" ") + c.argument + " " + c.redirections;
        app = start_program("/bin/sh", {"-c", line, c.program},
                            {"HOME=" + home, "USERPROFILE=", "XSCREENSAVER_WINDOW="}, home);
        unsigned long w = find_program_window(&app, 60);
        ASSERT_NE(w, 0u) << no_window_note(app);
        wait_outcome drawn = wait_for_drawn_frames(&app, w, 60);
        ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, app, "the scene");
        int status = -2;
        switch (c.how) {
        case BY_ESCAPE:
            status = close_with_keys(&app, w, {"Escape"}, 60);
            break;
        case BY_SIGTERM:
            kill(app.pid, SIGTERM);
            status = wait_for_exit(&app, 60);
            break;
        case BY_SAVER_KEY:
            for (int attempt = 0; attempt < 20 && status == -2; attempt++) {
                run_capture("xdotool keydown Shift_L; xdotool keyup Shift_L");
                status = wait_for_exit_or_running(&app, 3);
            }
            if (status == -2) status = wait_for_exit(&app, 0);
            break;
        }
        EXPECT_EQ(status, 0) << exit_note(app);
        if (c.how != BY_SAVER_KEY) {
            EXPECT_NE(read_file(home + "/.tessaviron").find("\nspeed=35\n"), std::string::npos)
                << "the settings are saved";
        }
    }
}

}  // namespace
