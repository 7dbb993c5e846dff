// The screensaver on two monitors: an X server of its own with two outputs
// side by side (Xorg with the dummy video driver, arranged with xrandr); the
// scene runs on the primary monitor, the other one turns black, and a click
// on the black one ends the run. Skips where that server cannot be started.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <string>
#include <unistd.h>

#include "e2e_util.h"

namespace {

const char XORG[] = "/usr/lib/xorg/Xorg";
const char DUMMY_DRIVER[] = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

const char DUMMY_CONFIG[] =
    "Section \"Device\"\n"
    "    Identifier \"card\"\n"
    "    Driver \"dummy\"\n"
    "    VideoRam 64000\n"
    "EndSection\n"
    "Section \"Monitor\"\n"
    "    Identifier \"monitor\"\n"
    "    HorizSync 5.0 - 1000.0\n"
    "    VertRefresh 5.0 - 200.0\n"
    "EndSection\n"
    "Section \"Screen\"\n"
    "    Identifier \"screen\"\n"
    "    Device \"card\"\n"
    "    Monitor \"monitor\"\n"
    "    DefaultDepth 24\n"
    "    SubSection \"Display\"\n"
    "        Depth 24\n"
    "        Virtual 1280 480\n"
    "    EndSubSection\n"
    "EndSection\n"
    "Section \"ServerFlags\"\n"
    "    Option \"AutoAddDevices\" \"false\"\n"
    "EndSection\n";

// Counts of the pixels in a rectangle of the root window.
struct area_count { int total, black, lit; };

area_count count_area(Display *dpy, int x, int y, int width, int height) {
    area_count c = {0, 0, 0};
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return c;
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) {
            unsigned long p = XGetPixel(image, i, j) & 0xffffff;
            c.total++;
            if (p == 0) c.black++;
            if (((p >> 16) & 255) > 40 || ((p >> 8) & 255) > 40 || (p & 255) > 40) c.lit++;
        }
    XDestroyImage(image);
    return c;
}

struct two_monitors : ::testing::Test {
    std::string dir, display;
    child_process server;
    Display *dpy = nullptr;

    void SetUp() override {
        if (access(XORG, X_OK) != 0 || access(DUMMY_DRIVER, R_OK) != 0)
            GTEST_SKIP() << "needs Xorg and its dummy video driver (xserver-xorg-video-dummy)";
        if (geteuid() != 0) GTEST_SKIP() << "starting Xorg here needs root";
        if (run_capture("command -v xrandr").empty()) GTEST_SKIP() << "needs xrandr";
        dir = make_temp_dir();
        write_file(dir + "/xorg.conf", DUMMY_CONFIG);
        display = start_private_x_server(
            XORG, {"-config", dir + "/xorg.conf", "-nolisten", "tcp", "-logfile", dir + "/xorg.log"}, dir, &server);
        if (!display.empty()) dpy = XOpenDisplay(display.c_str());
        if (!dpy) {
            wait_for_exit(&server, 0);
            GTEST_SKIP() << "Xorg with the dummy driver did not start: " << read_file(dir + "/xorg.log");
        }
        std::string env = "DISPLAY=" + display + " ";
        run_capture(env + "xrandr --addmode DUMMY1 640x480 2>&1; " + env +
                    "xrandr --output DUMMY0 --mode 640x480 --pos 0x0 --primary"
                    " --output DUMMY1 --mode 640x480 --pos 640x0 2>&1");
        std::string monitors = run_capture(env + "xrandr --listmonitors");
        ASSERT_NE(monitors.find("Monitors: 2"), std::string::npos) << monitors;
        // A grey desktop, so that black on the second monitor is the saver's.
        XSetWindowBackground(dpy, DefaultRootWindow(dpy), 0x808080);
        XClearWindow(dpy, DefaultRootWindow(dpy));
        XSync(dpy, False);
    }

    void TearDown() override {
        if (dpy) XCloseDisplay(dpy);
        if (server.pid > 0) {
            kill(server.pid, SIGTERM);
            wait_for_exit(&server, 10);
        }
        if (!dir.empty()) remove_tree(dir);
    }
};

TEST_F(two_monitors, the_scene_on_the_primary_black_on_the_other_and_a_click_there_ends_it) {
    // The pointer rests on the second monitor before the saver starts, so
    // the click below is the first input there and not a movement.
    run_capture("DISPLAY=" + display + " xdotool mousemove 960 240");
    child_process p = start_program(TESSAVIRON_SAVER_PATH, {"/s"},
                                    {"DISPLAY=" + display, "HOME=" + dir, "USERPROFILE=",
                                     "XSCREENSAVER_WINDOW="},
                                    dir);
    area_count scene = {0, 0, 0}, other = {0, 0, 0};
    wait_outcome drawn = wait_while_running(&p, 60, [&] {
        scene = count_area(dpy, 0, 0, 640, 480);
        other = count_area(dpy, 640, 0, 640, 480);
        return scene.lit > 30 && other.black == other.total;
    });
    ASSERT_NE(drawn, WAIT_PROGRAM_ENDED) << wait_note(drawn, p, "the scene on both monitors");
    EXPECT_GT(scene.lit, 30) << "the scene on the primary monitor";
    EXPECT_LT(scene.black, scene.total) << "the scene's dark blue, not a black cover";
    EXPECT_EQ(other.black, other.total) << "a black window covers the second monitor";

    int status = -2;
    for (int attempt = 0; attempt < 10 && status == -2; attempt++) {
        run_capture("DISPLAY=" + display + " xdotool click 1");
        status = wait_for_exit_or_running(&p, 3);
    }
    if (status == -2) status = wait_for_exit(&p, 0);
    EXPECT_EQ(status, 0);
}

}  // namespace
