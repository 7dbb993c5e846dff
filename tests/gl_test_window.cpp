// The shared window of the GL tests.
#include "gl_test_window.h"

#include "render/gl_headers.h"

#include <cstdlib>

#include "render/gl_entry_points.h"

GLFWwindow *open_gl_test_window(int width, int height, const char *title) {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display || !glfwInit()) return nullptr;
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    // Never mapped: the tests read their own back buffer, and a window on the
    // screen would cover the windows and take the input of the tests that
    // run beside them on the same display.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(width, height, title, nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    lookup_gl_entry_points();
    return window;
}

void close_gl_test_window(GLFWwindow **window) {
    if (!*window) return;
    glfwDestroyWindow(*window);
    *window = nullptr;
    glfwTerminate();
}

std::vector<unsigned char> read_back_frame(int width, int height) {
    std::vector<unsigned char> rgb((size_t)width * height * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}
