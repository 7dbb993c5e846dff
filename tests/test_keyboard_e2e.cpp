// The real app under X, driven with key presses: keys (the keypad's + and -
// among them) change the settings file written on Esc, the key help reaches standard output, and the
// fullscreen toggle returns the window to its place and size. Each test runs
// its own X server: tests that run side by side on one display take the
// focus from each other and a full-screen window covers theirs, so key
// presses would land in the wrong app.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "e2e_util.h"
#include "private_display_fixture.h"

// Beside window_box, so that the test assertions find them.
static bool operator==(const window_box &a, const window_box &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

static std::ostream &operator<<(std::ostream &os, const window_box &b) {
    return os << b.width << "x" << b.height << " at " << b.x << "," << b.y;
}

namespace {

class keyboard_e2e_test : public private_display_fixture {
protected:
    unsigned long window = 0;

    void start_app() {
        app = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
        window = find_program_window(&app, 60);
        ASSERT_NE(window, 0u) << no_window_note(app);
    }

    // xdotool key names, typed into the app's window. Always through the
    // focus: GLFW drops a press whose time stamp runs backwards, which happens
    // when xdotool mixes sent events (stamped 0) with typed ones.
    void keys(const std::string &names) {
        run_capture("xdotool windowfocus --sync " + std::to_string(window) + " key --delay 30 " + names);
    }

    // Polls the window until it has the size (a minute at most, and no
    // longer than the app runs); returns its box.
    window_box wait_for_size(int width, int height) {
        window_box b = {0, 0, 0, 0};
        wait_outcome o = wait_while_running(&app, 60, [&] {
            b = window_box_of(window);
            return b.width == width && b.height == height;
        });
        EXPECT_EQ(o, WAIT_MET) << wait_note(o, app, "the window at " + std::to_string(width) + "x" +
                                                         std::to_string(height));
        return b;
    }

    window_box screen() {
        std::string root = run_capture("xwininfo -root");
        auto field = [&](const char *label) {
            size_t at = root.find(label);
            return at == std::string::npos ? -1 : std::atoi(root.c_str() + at + std::string(label).size());
        };
        return {0, 0, field("Width:"), field("Height:")};
    }

    void quit_app() {
        keys("Escape");
        EXPECT_EQ(wait_for_exit(&app, 60), 0) << "the app did not end cleanly on Esc";
    }

    std::string saved() { return read_file(home + "/.tessaviron"); }
};

TEST_F(keyboard_e2e_test, key_presses_reach_the_saved_settings_and_the_help_is_printed) {
    ASSERT_NO_FATAL_FAILURE(start_app());
    // Density first, so that it steps at render distance 140: 50 + 10 from
    // "=", + 20 from the keypad's +, - 10 from the keypad's -.
    keys("Prior Prior bracketright m equal KP_Add KP_Add KP_Subtract x F1 space");
    ASSERT_NO_FATAL_FAILURE(quit_app());

    std::string file = saved();
    for (const char *line : {"\nspeed=40\n", "\nrender_dist=150\n", "\ndensity=70\n", "\nhue=206\n",
                             "\nmulticolor=1\n", "\ntumble=40\n", "\nfullscreen=0\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " missing in\n" << file;

    std::string out = read_file(app.out_path);
    EXPECT_EQ(out.rfind("Tessaviron: ", 0), 0u) << out;
    EXPECT_NE(out.find(" shape types loaded.\n\nTESSAVIRON \xE2\x80\x94 vector solids"), std::string::npos) << out;
    const std::string tail = "\n\n  (all settings are also shown in the on-screen display)\n\n";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(keyboard_e2e_test, f11_twice_returns_the_window_to_its_place_and_size) {
    ASSERT_NO_FATAL_FAILURE(start_app());
    std::string id = std::to_string(window);
    run_capture("xdotool windowmove --sync " + id + " 37 53 windowsize --sync " + id + " 900 600");
    window_box before = wait_for_size(900, 600);
    ASSERT_EQ(before, (window_box{37, 53, 900, 600}));

    window_box full_screen = screen();
    keys("F11");
    EXPECT_EQ(wait_for_size(full_screen.width, full_screen.height), full_screen);
    keys("F11");
    EXPECT_EQ(wait_for_size(900, 600), before);

    ASSERT_NO_FATAL_FAILURE(quit_app());
    EXPECT_NE(saved().find("\nfullscreen=0\n"), std::string::npos);
}

TEST_F(keyboard_e2e_test, a_saved_fullscreen_state_is_restored_at_start_and_left_with_f) {
    write_file(home + "/.tessaviron", "fullscreen=1\n");
    ASSERT_NO_FATAL_FAILURE(start_app());
    window_box full_screen = screen();
    EXPECT_EQ(wait_for_size(full_screen.width, full_screen.height), full_screen);

    keys("f");
    window_box windowed = wait_for_size(1100, 760);
    EXPECT_EQ(windowed.width, 1100);
    EXPECT_EQ(windowed.height, 760);

    ASSERT_NO_FATAL_FAILURE(quit_app());
    EXPECT_NE(saved().find("\nfullscreen=0\n"), std::string::npos);
}

}  // namespace
