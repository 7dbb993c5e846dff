// Frame pacing: the rule that decides the sleep after a swap, and a real
// swap-interval-1 window under the X server held to about the refresh rate
// (the virtual server's swaps do not wait), while vsync off is not paced.
#include <gtest/gtest.h>

#include "render/glfw_headers.h"

#include "app/app_state.h"
#include "app/frame_pacing.h"
#include "e2e_util.h"

namespace {

TEST(frame_pacing_rule, refresh_period_falls_back_to_60_hz) {
    EXPECT_DOUBLE_EQ(refresh_period(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refresh_period(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refresh_period(144), 1.0 / 144);
}

// One frame after another: each row is a swap ending `took` seconds after
// the end of the previous frame, with the pacing state the rows before left.
TEST(frame_pacing_rule, sleeps_the_rest_of_the_period_only_for_early_swaps) {
    const double period = 1.0 / 60;
    struct pacing_row { const char *what; double took; int vsync; double sleep; int pacing_after; };
    const pacing_row rows[] = {
        {"a swap that waited for the refresh",  period,        1, 0,             0},
        {"a little early, as vsync jitters",     period * 0.9,  1, 0,             0},
        {"far sooner than the refresh",          period * 0.1,  1, period * 0.9,  1},
        {"paced: a slower frame still sleeps",   period * 0.9,  1, period * 0.1,  1},
        {"a frame of just over the period",      period * 1.01, 1, 0,             0},
        {"early again",                          period * 0.5,  1, period * 0.5,  1},
        {"slower than the monitor",              period * 1.5,  1, 0,             0},
        {"early once more",                      period * 0.2,  1, period * 0.8,  1},
        {"vsync off: never paced",               period * 0.1,  0, 0,             0},
        {"vsync off, still fast",                period * 0.01, 0, 0,             0},
    };
    frame_pacing_record p = {};
    double end = 100.0;
    p.previous_end = end;
    for (const pacing_row &r : rows) {
        double now = end + r.took;
        double sleep = pacing_delay(&p, now, period, r.vsync);
        EXPECT_NEAR(sleep, r.sleep, 1e-9) << r.what;
        EXPECT_EQ(p.pacing, r.pacing_after) << r.what;
        end = now + sleep;
        p.previous_end = end;
    }

    frame_pacing_record first = {};
    EXPECT_EQ(pacing_delay(&first, 5.0, period, 1), 0) << "no previous frame to measure from";
}

struct paced_window : ::testing::Test {
    GLFWwindow *window = nullptr;
    void SetUp() override {
        if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
        ASSERT_TRUE(glfwInit());
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window = glfwCreateWindow(64, 64, "pacing", nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        glfwMakeContextCurrent(window);
    }
    void TearDown() override {
        if (window) glfwDestroyWindow(window);
        glfwTerminate();
        view_flags.vsync = 1;
        frame_pacing = frame_pacing_record{0, 0, 1.0 / 60, nullptr, -1};
    }
    // One frame as the program's loop runs it: clear, swap, pace, poll.
    void frame() {
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        pace_frame(window);
        glfwPollEvents();
    }
    void set_vsync(int vsync) {
        view_flags.vsync = vsync;
        glfwSwapInterval(vsync);
        frame_pacing.previous_end = 0;
    }
};

// Paced frames can only come slower than the refresh on a busy machine, never
// faster, so the paced run has a floor and no ceiling: each frame lasts at
// least three quarters of a period (a frame that early is always paced;
// the floor leaves a little for where the measured stretch starts). The
// unpaced loop is then run for as long as the paced one took and must draw
// far more frames; a stall of the machine during it is retried.
TEST_F(paced_window, swap_interval_one_is_held_to_the_refresh_and_vsync_off_is_not) {
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    const double period = refresh_period(mode ? mode->refreshRate : 0);
    const int paced_frames = 30;

    set_vsync(1);
    frame();  // the first frame has no previous end to measure from
    double start = glfwGetTime();
    for (int i = 0; i < paced_frames; i++) frame();
    double paced_time = glfwGetTime() - start;
    EXPECT_GE(paced_time, paced_frames * period * 0.7)
        << paced_frames << " frames at swap interval 1 ran faster than the refresh";

    set_vsync(0);
    int best = 0;
    for (int attempt = 0; attempt < 3 && best <= paced_frames * 2; attempt++) {
        int frames = 0;
        start = glfwGetTime();
        while (glfwGetTime() - start < paced_time) {
            frame();
            frames++;
        }
        if (frames > best) best = frames;
    }
    EXPECT_GT(best, paced_frames * 2) << "with vsync off a tiny window runs far faster";
}

}  // namespace
