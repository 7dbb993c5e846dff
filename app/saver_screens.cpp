// Black windows on the monitors the scene does not use, made anew when the
// monitors change.
#include "app/saver_screens.h"

#include "render/glfw_headers.h"

#include "app/app_state.h"
#include "app/window_system.h"

GLFWwindow *cover_windows[MAX_COVER_WINDOWS];
int         cover_window_count = 0;

// Black once through GL (where the window system has no background of its
// own) and as the window's background (which keeps it black when exposed).
static void make_black(GLFWwindow *window) {
    paint_window_black(window);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    glfwMakeContextCurrent(nullptr);
}

GLFWwindow *make_full_screen_window(GLFWmonitor *monitor, const GLFWvidmode *mode, bool take_focus) {
    if (!full_screen_made_hidden())
        return glfwCreateWindow(mode->width, mode->height, "Tessaviron", monitor, nullptr);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(mode->width, mode->height, "Tessaviron", nullptr, nullptr);
    glfwWindowHint(GLFW_VISIBLE, GLFW_TRUE);
    if (!window) return nullptr;
    prepare_full_screen_window(window);
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    if (take_focus) glfwFocusWindow(window);
    return window;
}

// The input callbacks the cover windows get, as the first cover was given.
static void (*cover_input)(GLFWwindow *) = nullptr;

void cover_other_monitors(GLFWwindow *scene_window, GLFWmonitor *scene_monitor,
                          void (*install_input)(GLFWwindow *)) {
    cover_input = install_input;
    int count = 0;
    GLFWmonitor **monitors = glfwGetMonitors(&count);
    if (count < 2) return;
    glfwSetWindowAttrib(scene_window, GLFW_AUTO_ICONIFY, GLFW_FALSE);
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
    glfwWindowHint(GLFW_CENTER_CURSOR, GLFW_FALSE);
    for (int i = 0; i < count && cover_window_count < MAX_COVER_WINDOWS; i++) {
        if (monitors[i] == scene_monitor) continue;
        const GLFWvidmode *mode = glfwGetVideoMode(monitors[i]);
        if (!mode) continue;
        GLFWwindow *w = make_full_screen_window(monitors[i], mode, false);
        if (!w) continue;
        glfwSetInputMode(w, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
        if (install_input) install_input(w);
        make_black(w);
        cover_windows[cover_window_count++] = w;
    }
    glfwFocusWindow(scene_window);
}

// Where the monitors are and how large, as GLFW reports them.
struct screen_layout {
    int count;
    int box[MAX_COVER_WINDOWS + 1][4];   // x, y, width, height
    int screen_width;                   // the whole screen (the window system's)
    int screen_height;
};

static screen_layout read_screen_layout() {
    screen_layout l = {};
    int count = 0;
    GLFWmonitor **monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count && l.count <= MAX_COVER_WINDOWS; i++) {
        int *b = l.box[l.count++];
        glfwGetMonitorPos(monitors[i], &b[0], &b[1]);
        const GLFWvidmode *mode = glfwGetVideoMode(monitors[i]);
        b[2] = mode ? mode->width : 0;
        b[3] = mode ? mode->height : 0;
    }
    screen_size(&l.screen_width, &l.screen_height);
    return l;
}

static bool same_layout(const screen_layout &a, const screen_layout &b) {
    if (a.count != b.count || a.screen_width != b.screen_width || a.screen_height != b.screen_height)
        return false;
    for (int i = 0; i < a.count; i++)
        for (int k = 0; k < 4; k++)
            if (a.box[i][k] != b.box[i][k]) return false;
    return true;
}

static screen_layout covered_layout = {};
static int           monitors_changed = 0;
static double        next_size_check = 0;

static void on_monitor_change(GLFWmonitor *, int) { monitors_changed = 1; }

void watch_screen_layout() {
    covered_layout = read_screen_layout();
    glfwSetMonitorCallback(on_monitor_change);
}

// The scene full screen on the primary monitor at its present mode (GLFW
// made it a plain window if its monitor went), and fresh black windows on
// the others.
static void cover_screens_again(GLFWwindow *scene_window) {
    for (int i = 0; i < cover_window_count; i++) glfwDestroyWindow(cover_windows[i]);
    cover_window_count = 0;
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (mode) {
        glfwSetWindowMonitor(scene_window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
        keep_full_screen_window_on_monitor(scene_window, monitor);
        cover_other_monitors(scene_window, monitor, cover_input);
    }
    glfwMakeContextCurrent(scene_window);
}

bool follow_screen_changes(GLFWwindow *scene_window, bool move_seen, double now) {
    bool look = monitors_changed || move_seen;
    if (now >= next_size_check) {
        next_size_check = now + 1;
        int width = 0, height = 0;
        screen_size(&width, &height);
        look = look || width != covered_layout.screen_width || height != covered_layout.screen_height;
    }
    if (!look) return false;
    monitors_changed = 0;
    if (same_layout(read_screen_layout(), covered_layout)) return false;
    cover_screens_again(scene_window);
    covered_layout = read_screen_layout();
    return true;
}
