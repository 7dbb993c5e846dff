// A test fixture with an X server of its own (see private_display) and a
// fresh home folder; a program left running in `app` is killed at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e_util.h"

struct private_display_fixture : ::testing::Test {
    std::string     home;
    private_display display;
    child_process   app;

    void SetUp() override {
        if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the programs";
        home = make_temp_dir();
        ASSERT_TRUE(start_private_display(home, &display)) << "no private X server could be started";
    }
    void TearDown() override {
        if (app.pid > 0) wait_for_exit(&app, 0);
        stop_private_display(&display);
        remove_tree(home);
    }
};
