// Frame pacing: the rule that decides the sleep after a swap, and a real
// swap-interval-1 window under the X server held to about the refresh rate
// (the virtual server's swaps do not wait), while vsync off is not paced.
#include <gtest/gtest.h>

#include "render/gl_headers.h"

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
    // Frames per second of clear, swap and pace over `seconds`.
    double frame_rate(int vsync, double seconds) {
        view_flags.vsync = vsync;
        glfwSwapInterval(vsync);
        frame_pacing.previous_end = 0;
        int frames = 0;
        double start = glfwGetTime();
        while (glfwGetTime() - start < seconds) {
            glClear(GL_COLOR_BUFFER_BIT);
            glfwSwapBuffers(window);
            pace_frame(window);
            glfwPollEvents();
            frames++;
        }
        return frames / (glfwGetTime() - start);
    }
};

TEST_F(paced_window, swap_interval_one_runs_at_about_the_refresh_rate) {
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    double rate = 1.0 / refresh_period(mode ? mode->refreshRate : 0);
    double paced = frame_rate(1, 3.0);
    // Wide margins: a shared machine may be slow, but must not run far faster.
    EXPECT_LT(paced, rate * 1.3);
    EXPECT_GT(paced, rate * 0.3);
    double unpaced = frame_rate(0, 1.0);
    EXPECT_GT(unpaced, paced * 1.5) << "with vsync off a tiny window runs far faster";
}

}  // namespace
