// The screensaver on two monitors: an X server of its own with two outputs
// side by side (Xorg with the dummy video driver, arranged with xrandr); the
// scene runs on the primary monitor, the other one turns black, and a click
// on the black one ends the run, without a window manager and under twm. And the monitors changed while it runs (one
// switched off, the primary switched off, one added, the primary given
// another mode): the pointer the server moves meanwhile does not end it, and
// every monitor is covered again, the scene at the primary's size. Skips
// where that server cannot be started.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <ostream>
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
    "        Virtual 1440 600\n"
    "    EndSubSection\n"
    "EndSection\n"
    "Section \"ServerFlags\"\n"
    "    Option \"AutoAddDevices\" \"false\"\n"
    "EndSection\n";

// Counts of the pixels in a rectangle of the root window: black, lit (the
// grey desktop counts as lit) and the desktop's grey.
struct area_count { int total, black, lit, grey; };

area_count count_area(Display *dpy, int x, int y, int width, int height) {
    area_count c = {0, 0, 0, 0};
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return c;
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) {
            unsigned long p = XGetPixel(image, i, j) & 0xffffff;
            c.total++;
            if (p == 0) c.black++;
            if (p == 0x808080) c.grey++;
            if (((p >> 16) & 255) > 40 || ((p >> 8) & 255) > 40 || (p & 255) > 40) c.lit++;
        }
    XDestroyImage(image);
    return c;
}

struct two_monitors : ::testing::Test {
    std::string dir, display, env;   // env: "DISPLAY=... " for command lines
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
        env = "DISPLAY=" + display + " ";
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

// True once a window manager has selected the root window's substructure
// redirection.
bool managed(Display *dpy) {
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &a) &&
           (a.all_event_masks & SubstructureRedirectMask);
}

// Without a window manager, and under stock twm, which frames and places
// every window it is not kept away from (with a click, grabbing the server).
TEST_F(two_monitors, the_scene_on_the_primary_black_on_the_other_and_a_click_there_ends_it) {
    const char *managers[] = {nullptr, "twm"};
    for (const char *manager : managers) {
        SCOPED_TRACE(manager ? manager : "no window manager");
        child_process wm;
        if (manager) {
            std::string path = run_capture(std::string("command -v ") + manager);
            if (path.empty()) {
                std::printf("skipped under %s: not installed\n", manager);
                continue;
            }
            path.pop_back();
            wm = start_program(path, {}, {"DISPLAY=" + display, "HOME=" + dir}, dir);
            wait_outcome up = wait_while_running(&wm, 30, [&] { return managed(dpy); });
            ASSERT_EQ(up, WAIT_MET) << wait_note(up, wm, std::string(manager) + " managing the display");
        }
        // The pointer rests on the second monitor before the saver starts, so
        // the click below is the first input there and not a movement.
        run_capture("DISPLAY=" + display + " xdotool mousemove 960 240");
        child_process p = start_program(TESSAVIRON_SAVER_PATH, {"/s"},
                                        {"DISPLAY=" + display, "HOME=" + dir, "USERPROFILE=",
                                         "XSCREENSAVER_WINDOW="},
                                        dir);
        area_count scene = {0, 0, 0, 0}, other = {0, 0, 0, 0};
        wait_outcome drawn = wait_while_running(&p, 60, [&] {
            scene = count_area(dpy, 0, 0, 640, 480);
            other = count_area(dpy, 640, 0, 640, 480);
            return scene.lit > 30 && scene.grey == 0 && other.black == other.total;
        });
        ASSERT_NE(drawn, WAIT_PROGRAM_ENDED) << wait_note(drawn, p, "the scene on both monitors");
        EXPECT_GT(scene.lit, 30) << "the scene on the primary monitor";
        EXPECT_EQ(scene.grey, 0) << "the scene covers the primary monitor";
        EXPECT_LT(scene.black, scene.total) << "the scene's dark blue, not a black cover";
        EXPECT_EQ(other.black, other.total) << "a black window covers the second monitor";

        int status = -2;
        for (int attempt = 0; attempt < 10 && status == -2; attempt++) {
            run_capture("DISPLAY=" + display + " xdotool click 1");
            status = wait_for_exit_or_running(&p, 3);
        }
        if (status == -2) status = wait_for_exit(&p, 0);
        EXPECT_EQ(status, 0);
        if (wm.pid > 0) {
            kill(wm.pid, SIGTERM);
            wait_for_exit(&wm, 10);
        }
    }
}

// A change of the monitors while the saver runs, from the two 640x480
// monitors side by side (DUMMY0 primary): `before` runs before the saver
// starts, with the pointer at (`pointer_x`, 240), and `change` once the scene
// is drawn. Then the scene fills `scene` (no grey desktop in it) and `cover`
// (width 0: none) is black.
struct screen_change {
    const char *name;
    const char *before;
    int         pointer_x;
    const char *change;
    window_box  scene;
    window_box  cover;
};

void PrintTo(const screen_change &c, std::ostream *os) { *os << c.name; }

// xrandr moves the remaining monitor to the origin when the primary goes.
const screen_change SCREEN_CHANGES[] = {
    {"a_monitor_switched_off", "", 960, "xrandr --output DUMMY1 --off",
     {0, 0, 640, 480}, {0, 0, 0, 0}},
    {"the_primary_switched_off", "", 320, "xrandr --output DUMMY0 --off",
     {0, 0, 640, 480}, {0, 0, 0, 0}},
    {"a_monitor_added", "xrandr --output DUMMY1 --off", 320, "xrandr --output DUMMY1 --mode 640x480 --pos 640x0",
     {0, 0, 640, 480}, {640, 0, 640, 480}},
    {"the_primarys_mode_changed", "", 320, "xrandr --output DUMMY0 --mode 800x600 --output DUMMY1 --pos 800x0",
     {0, 0, 800, 600}, {800, 0, 640, 480}},
};

std::string box_text(const window_box &b) {
    return " " + std::to_string(b.width) + "x" + std::to_string(b.height) + "+" + std::to_string(b.x) + "+" +
           std::to_string(b.y);
}

int ignore_x_error(Display *, XErrorEvent *) { return 0; }

// The program's windows that are shown, as " WxH+X+Y" each (one that has
// just gone is left out).
std::string shown_windows(Display *dpy, const child_process &p) {
    std::string list;
    XErrorHandler previous = XSetErrorHandler(ignore_x_error);
    std::string ids = run_capture("DISPLAY=" + std::string(DisplayString(dpy)) + " xdotool search --all --onlyvisible --pid " +
                                  std::to_string(p.pid) + " --name '^Tessaviron$' 2>/dev/null");
    for (const char *s = ids.c_str(); *s;) {
        char *end = nullptr;
        unsigned long id = std::strtoul(s, &end, 10);
        if (end == s) break;
        s = end;
        XWindowAttributes a;
        Window child;
        window_box b = {0, 0, 0, 0};
        if (!XGetWindowAttributes(dpy, (Window)id, &a)) continue;
        XTranslateCoordinates(dpy, (Window)id, a.root, 0, 0, &b.x, &b.y, &child);
        b.width = a.width;
        b.height = a.height;
        list += box_text(b);
    }
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return list;
}

struct monitors_change : two_monitors, ::testing::WithParamInterface<screen_change> {};

TEST_P(monitors_change, the_saver_goes_on_over_every_monitor_and_a_click_ends_it) {
    const screen_change &c = GetParam();
    if (*c.before) run_capture(env + c.before + " 2>&1");
    run_capture(env + "xdotool mousemove " + std::to_string(c.pointer_x) + " 240");
    child_process p = start_program(TESSAVIRON_SAVER_PATH, {"/s"},
                                    {"DISPLAY=" + display, "HOME=" + dir, "USERPROFILE=",
                                     "XSCREENSAVER_WINDOW="},
                                    dir);
    wait_outcome drawn = wait_while_running(&p, 60, [&] {
        area_count a = count_area(dpy, 0, 0, 640, 480);
        return a.lit > 30 && a.grey == 0;
    });
    ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, p, "the scene on the primary monitor");

    // A nudge of a pixel after the change: less than the threshold from
    // where the pointer is now, however far the server moved it.
    std::string changed = run_capture(env + c.change + " 2>&1; " + env + "xrandr --listmonitors; " + env +
                                      "xdotool mousemove_relative 1 0 sleep 0.1 mousemove_relative -- -1 0");
    area_count scene = {0, 0, 0, 0};
    std::string windows;
    wait_outcome covered = wait_while_running(&p, 30, [&] {
        scene = count_area(dpy, c.scene.x, c.scene.y, c.scene.width, c.scene.height);
        windows = shown_windows(dpy, p);
        return scene.lit > 30 && scene.grey == 0 && windows.find(box_text(c.scene)) != std::string::npos &&
               (c.cover.width == 0 || windows.find(box_text(c.cover)) != std::string::npos);
    });
    ASSERT_EQ(covered, WAIT_MET) << wait_note(covered, p, "every monitor covered after the change") << "\n"
                                 << changed << "scene: " << scene.lit << " lit, " << scene.grey << " of "
                                 << scene.total << " grey; the saver's windows:" << windows << "; pointer "
                                 << run_capture(env + "xdotool getmouselocation");
    EXPECT_EQ(wait_for_exit_or_running(&p, 3), -2) << "ended with no input: " << exit_note(p);

    int status = -2;
    for (int attempt = 0; attempt < 10 && status == -2; attempt++) {
        run_capture(env + "xdotool click 1");
        status = wait_for_exit_or_running(&p, 3);
    }
    if (status == -2) status = wait_for_exit(&p, 0);
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(screen_changes, monitors_change, ::testing::ValuesIn(SCREEN_CHANGES),
                         [](const ::testing::TestParamInfo<screen_change> &i) { return std::string(i.param.name); });

}  // namespace
