// The screensaver as a screensaver daemon runs it: drawing into a window made
// here (given by --window-id, by XSCREENSAVER_WINDOW or as the preview's
// window) at its size, following its size, leaving input to the window's
// owner, ending by SIGTERM itself (after cleaning up) when sent one or with
// status 0 when the window goes away, and the one line and status 1 for an id
// that is not a window.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <signal.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/saver.h"
#include "app/window_system.h"
#include "render/glfw_headers.h"
#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

// A plain window made by the test, standing in for a daemon's window.
struct host_window {
    Display *dpy = nullptr;
    Window   window = 0;
};

host_window open_host_window(int width, int height, int x = 20) {
    host_window h;
    h.dpy = XOpenDisplay(nullptr);
    if (!h.dpy) return h;
    h.window = XCreateSimpleWindow(h.dpy, DefaultRootWindow(h.dpy), x, 20, width, height, 0, 0,
                                   BlackPixel(h.dpy, DefaultScreen(h.dpy)));
    XSelectInput(h.dpy, h.window, KeyPressMask | ButtonPressMask | PointerMotionMask);
    XMapWindow(h.dpy, h.window);
    XSync(h.dpy, False);
    return h;
}

void close_host_window(host_window *h) {
    if (!h->dpy) return;
    if (h->window) XDestroyWindow(h->dpy, h->window);
    XCloseDisplay(h->dpy);
    h->dpy = nullptr;
}

// The only child of `w`, or 0.
Window only_child(Display *dpy, Window w) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return 0;
    Window child = count == 1 ? children[0] : 0;
    if (children) XFree(children);
    return child;
}

std::vector<unsigned long> window_pixels(Display *dpy, Window w, int width, int height) {
    std::vector<unsigned long> pixels;
    XImage *image = XGetImage(dpy, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

std::string hex_id(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

// On an X server of its own: no other test's window covers the given one or
// takes the pointer and clicks meant for it.
struct saver_embed : private_display_fixture {
    host_window host;
    void SetUp() override {
        private_display_fixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        host = open_host_window(320, 240);
        ASSERT_NE(host.window, 0u);
    }
    void TearDown() override {
        close_host_window(&host);
        private_display_fixture::TearDown();
    }
    child_process start(const std::vector<std::string> &args, const std::string &env_window = "") {
        return start_program(TESSAVIRON_SAVER_PATH, args,
                             {"HOME=" + home, "USERPROFILE=", "XSCREENSAVER_WINDOW=" + env_window},
                             home);
    }
    // Starts the saver on the host window and waits for the scene in it.
    void expect_scene(child_process *p) {
        wait_outcome o = wait_for_drawn_frames(p, host.window, 60);
        ASSERT_EQ(o, WAIT_MET) << wait_note(o, *p, "lit pixels in the given window");
        Window child = only_child(host.dpy, host.window);
        ASSERT_NE(child, 0u) << "the saver's window sits inside the given one";
        XWindowAttributes a;
        ASSERT_TRUE(XGetWindowAttributes(host.dpy, child, &a));
        EXPECT_EQ(a.width, 320);
        EXPECT_EQ(a.height, 240);
    }
};

// Returns the signal that ended the saver (a daemon expects SIGTERM).
int end_with_sigterm(child_process *p) {
    kill(p->pid, SIGTERM);
    return wait_for_signal(p, 10);  // meant to take well under a second
}

TEST_F(saver_embed, window_id_in_decimal_draws_the_scene_and_sigterm_ends_it) {
    write_file(home + "/.tessaviron", "glow=80\nhue=120\n");
    child_process p = start({"--window-id", std::to_string(host.window)});
    expect_scene(&p);
    EXPECT_EQ(end_with_sigterm(&p), SIGTERM);
    EXPECT_EQ(read_file(p.err_path), "");
    EXPECT_EQ(read_file(home + "/.tessaviron"), "glow=80\nhue=120\n") << "settings are never written";
}

TEST_F(saver_embed, variable_in_hex_draws_the_scene_follows_the_size_and_ignores_input) {
    child_process p = start({}, hex_id(host.window));
    expect_scene(&p);

    // A daemon's window that changes size: the scene follows.
    XResizeWindow(host.dpy, host.window, 200, 150);
    XSync(host.dpy, False);
    Window child = only_child(host.dpy, host.window);
    XWindowAttributes a = {};
    wait_outcome resized = wait_while_running(&p, 10, [&] {
        XGetWindowAttributes(host.dpy, child, &a);
        return a.width == 200 && a.height == 150;
    });
    EXPECT_EQ(resized, WAIT_MET) << wait_note(resized, p, "the saver's window at 200x150");
    EXPECT_EQ(a.width, 200);
    EXPECT_EQ(a.height, 150);

    // Input over the window belongs to the daemon, which ends the run itself.
    // Once the daemon's window has the click, the saver draws two more frames
    // (so it has polled its events after the input) and is still running.
    window_box box = window_box_of(host.window);
    run_capture("xdotool mousemove " + std::to_string(box.x + 50) + " " + std::to_string(box.y + 50) +
                " sleep 0.2 mousemove " + std::to_string(box.x + 120) + " " +
                std::to_string(box.y + 100) + " click 1");
    bool host_got_motion = false, host_got_click = false;
    wait_outcome delivered = wait_while_running(&p, 10, [&] {
        while (XPending(host.dpy)) {
            XEvent e;
            XNextEvent(host.dpy, &e);
            if (e.type == MotionNotify) host_got_motion = true;
            if (e.type == ButtonPress) host_got_click = true;
        }
        return host_got_click;
    });
    EXPECT_EQ(delivered, WAIT_MET) << wait_note(delivered, p, "the click in the daemon's window");
    EXPECT_TRUE(host_got_motion) << "pointer motion passes through to the daemon's window";
    std::vector<unsigned long> shown = window_pixels(host.dpy, host.window, 200, 150);
    for (int frame = 0; frame < 2; frame++) {
        wait_outcome drawn = wait_while_running(&p, 10, [&] {
            std::vector<unsigned long> now = window_pixels(host.dpy, host.window, 200, 150);
            if (now == shown) return false;
            shown = now;
            return true;
        });
        ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, p, "a new frame after the input")
                                   << " (the saver must not end on input here)";
    }
    EXPECT_TRUE(still_running(&p)) << "the saver must not end on input here";

    EXPECT_EQ(end_with_sigterm(&p), SIGTERM);
    EXPECT_NE(access((home + "/.tessaviron").c_str(), F_OK), 0);
}

TEST_F(saver_embed, root_option_uses_the_daemon_variable) {
    child_process p = start({"-root"}, hex_id(host.window));
    expect_scene(&p);
    EXPECT_EQ(end_with_sigterm(&p), SIGTERM);
}

TEST_F(saver_embed, a_window_that_goes_away_ends_the_run_cleanly) {
    child_process p = start({"-window-id", hex_id(host.window)});
    expect_scene(&p);
    XDestroyWindow(host.dpy, host.window);
    XSync(host.dpy, False);
    host.window = 0;
    EXPECT_EQ(wait_for_exit(&p, 10), 0);
    EXPECT_EQ(read_file(p.err_path), "") << "no Xlib error report";
}

TEST_F(saver_embed, preview_draws_in_the_given_window_until_it_goes_away) {
    for (const char *form : {"space", "colon"}) {
        if (!host.window) host = open_host_window(320, 240);
        std::string id = std::to_string(host.window);
        child_process p = std::string(form) == "space" ? start({"/p", id}) : start({"/p:" + id});
        expect_scene(&p);
        XDestroyWindow(host.dpy, host.window);
        XSync(host.dpy, False);
        host.window = 0;
        close_host_window(&host);
        EXPECT_EQ(wait_for_exit(&p, 10), 0) << form;
        EXPECT_EQ(read_file(p.err_path), "") << form;
    }
}

TEST_F(saver_embed, preview_of_no_window_exits_0_at_once_saying_nothing) {
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"/p", "0x1fffffff"}, {"/p:0x1ffffffe"}, {"/p", "abc"}, {"/p"}}) {
        child_process p = start(args);
        EXPECT_EQ(wait_for_exit(&p, 30), 0) << args[0];
        EXPECT_EQ(read_file(p.err_path), "") << args[0];
    }
}

// Fills the stack below the caller with one number, as what the functions
// called next find in variables they have not set.
__attribute__((noinline)) void fill_stack_below(int value) {
    volatile int area[16384];
    for (int i = 0; i < 16384; i++) area[i] = value;
    (void)area[0];
}

// In this process: a frame drawn after X has destroyed the given window (and
// the saver's window in it) keeps the size last read from it. Asked about the
// destroyed window, GLFW returns whatever was on the stack; sizes made from
// that made the software GL driver corrupt its memory now and then.
TEST(saver_embed_frame, a_frame_after_the_window_went_away_keeps_the_last_size) {
    if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
    host_window host = open_host_window(320, 240);
    ASSERT_NE(host.window, 0u);
    // The saver in a host's window, without the settings file.
    run_description in_host = saver_run(WINDOW_IN_HOST);
    in_host.reads_settings_file = false;
    ASSERT_TRUE(prepare_embedding(0, host.window));
    ASSERT_EQ(program_startup(in_host), 0);
    draw_frame(glfwGetTime());
    glFinish();

    // No buffer swap after this, so the GL driver keeps the drawable's size
    // it has and asks the window system nothing more.
    XDestroyWindow(host.dpy, host.window);
    XSync(host.dpy, False);
    host.window = 0;
    fill_stack_below(4096);
    draw_frame(glfwGetTime());
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 240);
    EXPECT_FALSE(saver_frame_check()) << "the run ends with the window";

    program_shutdown();
    close_host_window(&host);
    embed_target = embed_target_record{0, 0, 0, 0, 0, 0, 0};
    quit_requested = 0;
}

// The window's pixels, row by row.
bool lit(unsigned long p) { return ((p >> 16) & 255) > 40 || ((p >> 8) & 255) > 40 || (p & 255) > 40; }

// Daemons start one saver per monitor, often within the same second: each
// must show a field of its own. With no motion, spin, flicker or hue cycling
// the picture is the starting field, so two savers seeded alike would match
// nearly pixel for pixel.
TEST_F(saver_embed, savers_started_in_the_same_second_show_different_fields) {
    write_file(home + "/.tessaviron", "speed=0\ntumble=0\nflicker=0\nhue_cycle=0\ndensity=200\n");
    host_window second = open_host_window(320, 240, 400);
    ASSERT_NE(second.window, 0u);
    // Early in a second, so that both start within it.
    struct timespec now;
    do {
        sleep_seconds(0.01);
        clock_gettime(CLOCK_REALTIME, &now);
    } while (now.tv_nsec > 200000000);
    child_process a = start({"--window-id", std::to_string(host.window)});
    app = start({"--window-id", std::to_string(second.window)});
    child_process &b = app;
    expect_scene(&a);
    wait_outcome drawn = wait_for_drawn_frames(&b, second.window, 60);
    ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, b, "lit pixels in the second window");
    std::vector<unsigned long> pa = window_pixels(host.dpy, host.window, 320, 240);
    std::vector<unsigned long> pb = window_pixels(second.dpy, second.window, 320, 240);
    ASSERT_EQ(pa.size(), pb.size());
    int lit_in_either = 0, differing = 0;
    for (size_t i = 0; i < pa.size(); i++) {
        if (!lit(pa[i]) && !lit(pb[i])) continue;
        lit_in_either++;
        if (lit(pa[i]) != lit(pb[i])) differing++;
    }
    std::printf("lit in either: %d, lit in only one: %d\n", lit_in_either, differing);
    EXPECT_GT(differing * 2, lit_in_either) << "the two fields are largely the same";
    EXPECT_EQ(end_with_sigterm(&a), SIGTERM);
    EXPECT_EQ(end_with_sigterm(&b), SIGTERM);
    close_host_window(&second);
}

TEST_F(saver_embed, ids_that_are_no_window_exit_1_with_one_line) {
    struct bad_case { std::vector<std::string> args; std::string env; std::string mentions; };
    const bad_case cases[] = {
        {{"--window-id", "abc"},        "",       "abc"},
        {{"-window-id", "0x"},          "",       "0x"},
        {{"--window-id"},               "",       "--window-id"},
        {{},                            "12junk", "XSCREENSAVER_WINDOW"},
        {{"--window-id", "0x1fffffff"}, "",       "0x1fffffff"},
        {{"--root"},                    "0x1ffffffe", "0x1ffffffe"},
    };
    for (const bad_case &c : cases) {
        child_process p = start(c.args, c.env);
        EXPECT_EQ(wait_for_exit(&p, 30), 1) << c.mentions;
        std::string err = read_file(p.err_path);
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(read_file(p.out_path), "");
    }
}

}  // namespace
