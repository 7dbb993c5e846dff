// Keyboard controls: so far only Esc, which asks the window to close.
#include "app/keyboard.h"

#include <GLFW/glfw3.h>

#include "app/app_state.h"

void on_key(GLFWwindow *window, int key, int, int action, int) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    last_activity_time = glfwGetTime();
    if (key == GLFW_KEY_ESCAPE) glfwSetWindowShouldClose(window, GLFW_TRUE);
}

void toggle_fullscreen(GLFWwindow *) {}

void print_key_help() {}
