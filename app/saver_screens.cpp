// Black windows on the monitors the scene does not use.
#include "app/saver_screens.h"

#include "render/glfw_headers.h"

#include "app/app_state.h"
#include "app/saver.h"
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

void cover_other_monitors(GLFWwindow *scene_window, GLFWmonitor *scene_monitor) {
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
        GLFWwindow *w = glfwCreateWindow(mode->width, mode->height, "Tessaviron", monitors[i], nullptr);
        if (!w) continue;
        glfwSetInputMode(w, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
        install_saver_callbacks(w);
        make_black(w);
        cover_windows[cover_window_count++] = w;
    }
    glfwFocusWindow(scene_window);
}
