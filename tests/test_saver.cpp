// The real screensaver under X: covering the screen, ending on a key, a
// click, a turn of the wheel or a mouse move (not on a few pixels of jitter)
// without touching the settings file, the preview with no window, and the
// configure box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/saver.h"
#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

struct saver_run : ::testing::Test {
    std::string home;
    void SetUp() override {
        if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
        home = make_temp_dir();
    }
    void TearDown() override { remove_tree(home); }
    std::string settings_file() const { return home + "/.tessaviron"; }
    child_process start(const std::vector<std::string> &args) {
        return start_program(TESSAVIRON_SAVER_PATH, args, {"HOME=" + home, "USERPROFILE="}, home);
    }
};

// Repeats an input action until the saver exits (an event sent while it is
// still starting can be lost); returns the exit status.
template <typename action>
int end_with(child_process *p, action act) {
    for (int attempt = 0; attempt < 20; attempt++) {
        act();
        int status = wait_for_exit_or_running(p, 3);
        if (status != -2) return status;
    }
    return wait_for_exit(p, 0);
}

TEST_F(saver_run, covers_the_screen_and_ends_on_a_key_leaving_the_file_alone) {
    const std::string text = "# hand-written\nspeed=-20\nmag_count=3\n";
    write_file(settings_file(), text);
    child_process p = start({"/s"});
    unsigned long w = find_program_window(&p, 60);
    ASSERT_NE(w, 0u) << no_window_note(p);
    std::string screen = run_capture("xdotool getdisplaygeometry");
    window_box box = window_box_of(w);
    EXPECT_EQ(std::to_string(box.width) + " " + std::to_string(box.height) + "\n", screen);
    int status = end_with(&p, [&] {
        run_capture("xdotool keydown Shift_L; xdotool keyup Shift_L");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file(settings_file()), text) << "the saver never writes the settings";
}

TEST_F(saver_run, ends_on_a_click_or_a_wheel_turn_and_creates_no_settings_file) {
    struct button_case { const char *what, *command; };
    const button_case buttons[] = {
        {"a click",                  "xdotool click 1"},
        {"the wheel turned up",      "xdotool click 4"},
        {"the wheel turned down",    "xdotool click 5"},
    };
    for (const button_case &b : buttons) {
        SCOPED_TRACE(b.what);
        child_process p = start({});
        ASSERT_NE(find_program_window(&p, 60), 0u) << no_window_note(p);
        EXPECT_EQ(end_with(&p, [&] { run_capture(b.command); }), 0);
        EXPECT_NE(access(settings_file().c_str(), F_OK), 0);
    }
}

TEST_F(saver_run, ends_on_a_mouse_move_of_ten_pixels) {
    child_process p = start({"-s"});
    ASSERT_NE(find_program_window(&p, 60), 0u) << no_window_note(p);
    int status = end_with(&p, [] {
        run_capture("xdotool mousemove 300 300; sleep 0.2; xdotool mousemove 310 300");
    });
    EXPECT_EQ(status, 0);
}

// On its own X server, where no other test moves the pointer.
struct saver_alone : private_display_fixture {};

// On a desktop the pointer is anywhere when the saver starts: it stays there,
// jitter of a few pixels from there does not end the run, a real move does.
TEST_F(saver_alone, pointer_away_from_the_centre_stays_and_small_jitter_is_ignored) {
    run_capture("xdotool mousemove 200 200");
    app = start_program(TESSAVIRON_SAVER_PATH, {"/s"}, {"HOME=" + home, "USERPROFILE="}, home);
    child_process &p = app;
    unsigned long w = find_program_window(&p, 60);
    ASSERT_NE(w, 0u) << no_window_note(p);
    wait_outcome drawn = wait_for_drawn_frames(&p, w, 60);
    ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, p, "the scene");
    EXPECT_EQ(run_capture("xdotool getmouselocation --shell | head -2"), "X=200\nY=200\n")
        << "the pointer is left where it is";
    // Moves relative to wherever the pointer is, as a hand on a mouse does.
    run_capture("xdotool mousemove_relative 3 0 sleep 0.1 mousemove_relative -- -3 3 sleep 0.1 "
                "mousemove_relative -- -3 -3 sleep 0.1 mousemove_relative 3 0");
    EXPECT_EQ(wait_for_exit_or_running(&p, 1.5), -2) << "a 3-pixel jitter ended the run";
    EXPECT_EQ(end_with(&p, [] {
                  run_capture("xdotool mousemove_relative 10 0 sleep 0.2 mousemove_relative -- -10 0");
              }),
              0);
}

TEST_F(saver_run, preview_exits_at_once) {
    child_process p = start({"/p", "1234"});
    EXPECT_EQ(wait_for_exit(&p, 30), 0);
    EXPECT_NE(access(settings_file().c_str(), F_OK), 0);
}

// With no display there is nothing to preview, with a window number or
// without: status 0 and nothing said, as for a window that does not exist.
TEST(saver_start, preview_without_a_display_exits_0_saying_nothing) {
    std::string dir = make_temp_dir();
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"/p", "1234"}, {"/p:0x1234"}, {"/p"}}) {
        child_process p = start_program(TESSAVIRON_SAVER_PATH, args,
                                        {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=" + dir, "USERPROFILE="}, dir);
        EXPECT_EQ(wait_for_exit(&p, 30), 0) << args[0];
        EXPECT_EQ(read_file(p.err_path), "") << args[0];
    }
    remove_tree(dir);
}

// The dialog program gets the text as it is shown: one backslash in the path.
TEST_F(saver_run, configure_gives_zenity_the_text_unescaped) {
    const std::string bin = home + "/bin";
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    write_file(bin + "/zenity", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$HOME/zenity_args\"\n");
    ASSERT_EQ(chmod((bin + "/zenity").c_str(), 0755), 0);
    const char *path = std::getenv("PATH");
    child_process p = start_program(TESSAVIRON_SAVER_PATH, {"/c"},
                                    {"HOME=" + home, "USERPROFILE=", "PATH=" + bin + ":" + (path ? path : "")},
                                    home);
    EXPECT_EQ(wait_for_exit(&p, 30), 0);
    std::string args = read_file(home + "/zenity_args");
    const std::string expected = std::string("--text=") + saver_info_text();
    EXPECT_NE(args.find(std::string("--no-markup") + '\0'), std::string::npos) << args;
    EXPECT_NE(args.find(expected + '\0'), std::string::npos) << args;
    // The Linux box names the Linux file and program.
    EXPECT_NE(args.find("stored in\n~/.tessaviron -- run tessaviron to change"), std::string::npos) << args;
    EXPECT_EQ(args.find("USERPROFILE"), std::string::npos) << args;
    EXPECT_EQ(args.find("\\\\"), std::string::npos) << "a doubled backslash: " << args;
}

// A dialog program that cannot show its box (zenity without a display exits
// 1 saying "cannot open display") hands over to the next, and after the last
// the text goes to standard error; one whose box was dismissed by Esc (1,
// saying nothing) is the end of it.
TEST_F(saver_run, configure_tries_the_next_dialog_program_when_one_fails) {
    const std::string fails = "echo \"${0##*/}: cannot open display\" >&2; exit 1";
    const std::string shows = "exit 0";
    const std::string dismissed = "exit 1";
    struct dialog_case {
        const char *what;
        std::string zenity, kdialog, xmessage;  // script bodies; empty: not installed
        const char *called;                     // in order
        bool        on_standard_error;
    };
    const dialog_case cases[] = {
        {"zenity fails, kdialog shows",       fails,     shows, shows, "zenity kdialog ",          false},
        {"zenity fails, no kdialog, xmessage", fails,    "",    shows, "zenity xmessage ",         false},
        {"all fail",                           fails,    fails, fails, "zenity kdialog xmessage ", true},
        {"none installed",                     "",       "",    "",    "",                         true},
        {"zenity dismissed by Esc",            dismissed, shows, shows, "zenity ",                 false},
    };
    for (const dialog_case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bin = home + "/bin";
        if (std::system(("rm -rf '" + bin + "' '" + home + "/called'").c_str()) != 0) {}
        ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
        const std::pair<const char *, std::string> programs[] = {
            {"zenity", c.zenity}, {"kdialog", c.kdialog}, {"xmessage", c.xmessage}};
        for (const auto &p : programs) {
            if (p.second.empty()) continue;
            std::string script =
                std::string("#!/bin/sh\nprintf '%s ' \"${0##*/}\" >> \"$HOME/called\"\n") + p.second + "\n";
            write_file(bin + "/" + p.first, script);
            ASSERT_EQ(chmod((bin + "/" + p.first).c_str(), 0755), 0);
        }
        child_process p = start_program(TESSAVIRON_SAVER_PATH, {"/c"},
                                        {"HOME=" + home, "USERPROFILE=", "PATH=" + bin}, home);
        EXPECT_EQ(wait_for_exit(&p, 30), 0);
        EXPECT_EQ(read_file(home + "/called"), c.called);
        std::string err = read_file(p.err_path);
        EXPECT_EQ(err.find(saver_info_text()) != std::string::npos, c.on_standard_error) << err;
    }
}

TEST_F(saver_run, configure_shows_the_box_until_dismissed) {
    child_process p = start({"/c"});
    // The dialog program's window (not a scene window of another program).
    std::string id;
    wait_while_running(&p, 20, [&] {
        std::string ids = run_capture(
            "xdotool search --onlyvisible --classname '^(xmessage|zenity|kdialog)$' 2>/dev/null");
        size_t start = 0;
        while (id.empty() && start < ids.size()) {
            size_t end = ids.find('\n', start);
            std::string one = ids.substr(start, end - start);
            if (run_capture("xdotool getwindowname " + one + " 2>/dev/null") == "Tessaviron\n") id = one;
            start = end == std::string::npos ? ids.size() : end + 1;
        }
        return !id.empty();
    });
    if (id.empty()) {
        int status = wait_for_exit(&p, 30);
        std::string err = read_file(p.err_path);
        if (status == 0 && err.find("Tessaviron screensaver.") != std::string::npos)
            GTEST_SKIP() << "no dialog program installed: the text went to standard error";
        FAIL() << "no information box appeared";
    }
    unsigned long box = std::stoul(id);
    EXPECT_EQ(wait_for_exit_or_running(&p, 0.5), -2) << "the box is modal: the saver waits";
    int status = end_with(&p, [&] { send_keys(box, {"Return"}); });
    EXPECT_EQ(status, 0);
}

}  // namespace
