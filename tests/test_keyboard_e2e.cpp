// The real app under X, driven with synthetic key presses: keys change the
// settings file written on Esc, the key help reaches standard output, and
// the fullscreen toggle returns the window to its place and size.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/keyboard.h"

namespace {

std::string run_output(const std::string &command) {
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

std::string read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Polls until `done` holds or a generous minute has passed (a guard against
// hanging, not a measurement).
template <typename F> bool wait_for(F done) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

struct window_box {
    int x = -1, y = -1, width = -1, height = -1;
    bool operator==(const window_box &o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

std::ostream &operator<<(std::ostream &os, const window_box &b) {
    return os << b.width << "x" << b.height << " at " << b.x << "," << b.y;
}

int field_after(const std::string &text, const std::string &label) {
    size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

window_box window_geometry_of(const std::string &window_id) {
    std::string info = run_output("xwininfo -id " + window_id + " 2>/dev/null");
    window_box b;
    b.x = field_after(info, "Absolute upper-left X:");
    b.y = field_after(info, "Absolute upper-left Y:");
    b.width = field_after(info, "Width:");
    b.height = field_after(info, "Height:");
    return b;
}

class app_e2e_test : public ::testing::Test {
protected:
    std::string home;
    std::string window;
    pid_t       app = -1;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY unset)";
        if (std::system("command -v xdotool >/dev/null && command -v xwininfo >/dev/null") != 0)
            GTEST_SKIP() << "xdotool and xwininfo are needed to drive the app";
        char dir[] = "/tmp/tessaviron_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home = dir;
    }

    void TearDown() override {
        if (app > 0) {
            kill(app, SIGKILL);
            waitpid(app, nullptr, 0);
        }
        if (!home.empty()) std::system(("rm -rf " + home).c_str());
    }

    void write_settings(const std::string &text) {
        std::ofstream(home + "/.tessaviron") << text;
    }

    // Starts the app with the test's home directory and waits for its window.
    void start_app() {
        std::string out = home + "/stdout.txt";
        app = fork();
        ASSERT_GE(app, 0);
        if (app == 0) {
            setenv("HOME", home.c_str(), 1);
            unsetenv("USERPROFILE");
            if (!freopen(out.c_str(), "w", stdout)) _exit(127);
            execl(TESSAVIRON_PATH, TESSAVIRON_PATH, (char *)nullptr);
            _exit(127);
        }
        std::string search = "xdotool search --onlyvisible --pid " + std::to_string(app) +
                             " --name '^Tessaviron$' 2>/dev/null | head -n 1";
        ASSERT_TRUE(wait_for([&] {
            window = run_output(search);
            while (!window.empty() && (window.back() == '\n' || window.back() == ' ')) window.pop_back();
            return !window.empty();
        })) << "the app's window did not appear";
        run_output("xdotool windowfocus --sync " + window);
    }

    void keys(const std::string &names) { run_output("xdotool key --delay 30 " + names); }

    window_box wait_for_size(int width, int height) {
        window_box b;
        wait_for([&] {
            b = window_geometry_of(window);
            return b.width == width && b.height == height;
        });
        return b;
    }

    // Sends Esc and waits for a clean exit.
    void quit_app() {
        keys("Escape");
        int status = -1;
        bool ended = wait_for([&] { return waitpid(app, &status, WNOHANG) == app; });
        ASSERT_TRUE(ended) << "the app did not exit on Esc";
        app = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::string saved() { return read_file(home + "/.tessaviron"); }
};

TEST_F(app_e2e_test, key_presses_reach_the_saved_settings_and_the_help_is_printed) {
    ASSERT_NO_FATAL_FAILURE(start_app());
    // Density first, so it steps at render distance 140.
    keys("Prior Prior bracketright m equal x F1 space");
    ASSERT_NO_FATAL_FAILURE(quit_app());

    std::string file = saved();
    for (const char *line : {"\nspeed=40\n", "\nrender_dist=150\n", "\ndensity=60\n", "\nhue=206\n",
                             "\nmulticolor=1\n", "\ntumble=40\n", "\nfullscreen=0\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " missing in\n" << file;

    std::string out = read_file(home + "/stdout.txt");
    EXPECT_EQ(out.rfind("Tessaviron: ", 0), 0u) << out;
    std::string help = key_help_text;
    ASSERT_GE(out.size(), help.size());
    EXPECT_EQ(out.substr(out.size() - help.size()), help);
}

TEST_F(app_e2e_test, f11_twice_returns_the_window_to_its_place_and_size) {
    ASSERT_NO_FATAL_FAILURE(start_app());
    run_output("xdotool windowmove --sync " + window + " 37 53");
    run_output("xdotool windowsize --sync " + window + " 900 600");
    window_box before = wait_for_size(900, 600);
    ASSERT_EQ(before.x, 37);
    ASSERT_EQ(before.y, 53);

    std::string root = run_output("xwininfo -root");
    int screen_w = field_after(root, "Width:"), screen_h = field_after(root, "Height:");
    keys("F11");
    window_box full = wait_for_size(screen_w, screen_h);
    EXPECT_EQ(full.width, screen_w);
    EXPECT_EQ(full.height, screen_h);
    keys("F11");
    window_box after = wait_for_size(900, 600);
    EXPECT_EQ(after, before);

    ASSERT_NO_FATAL_FAILURE(quit_app());
    EXPECT_NE(saved().find("\nfullscreen=0\n"), std::string::npos);
}

TEST_F(app_e2e_test, a_saved_fullscreen_state_is_restored_at_start_and_left_with_f) {
    write_settings("fullscreen=1\n");
    ASSERT_NO_FATAL_FAILURE(start_app());
    std::string root = run_output("xwininfo -root");
    int screen_w = field_after(root, "Width:"), screen_h = field_after(root, "Height:");
    window_box full = wait_for_size(screen_w, screen_h);
    EXPECT_EQ(full.width, screen_w);
    EXPECT_EQ(full.height, screen_h);

    keys("f");
    window_box windowed = wait_for_size(1100, 760);
    EXPECT_EQ(windowed.width, 1100);
    EXPECT_EQ(windowed.height, 760);

    ASSERT_NO_FATAL_FAILURE(quit_app());
    EXPECT_NE(saved().find("\nfullscreen=0\n"), std::string::npos);
}

}  // namespace
