// Screensaver command line and input callbacks.
#include "app/saver.h"

#include <GLFW/glfw3.h>

#include <cctype>
#include <cmath>

#include "app/app_state.h"

const char SAVER_INFO_TITLE[] = "Tessaviron";
const char SAVER_INFO_TEXT[] =
    "Tessaviron screensaver.\n\n"
    "It uses the settings saved by the Tessaviron app, stored in\n"
    "%USERPROFILE%\\.tessaviron -- run tessaviron.exe to change the\n"
    "speed, density, colors, glow, render distance, and so on.";

saver_cursor_record saver_cursor = {0, 0, 0};

saver_command parse_saver_switch(const char *first_argument) {
    const char *s = first_argument ? first_argument : "/s";
    if (s[0] != '/' && s[0] != '-') return SAVER_RUN;
    switch (std::tolower((unsigned char)s[1])) {
    case 'c': return SAVER_CONFIGURE;
    case 'p': return SAVER_PREVIEW;
    default:  return SAVER_RUN;
    }
}

bool saver_cursor_moved(saver_cursor_record *c, double x, double y) {
    if (!c->cursor_recorded) {
        c->cursor_recorded = 1;
        c->x0 = x;
        c->y0 = y;
        return false;
    }
    return std::fabs(x - c->x0) > 6 || std::fabs(y - c->y0) > 6;
}

static void saver_key(GLFWwindow *, int, int, int, int) { quit_requested = 1; }

static void saver_mouse_button(GLFWwindow *, int, int, int) { quit_requested = 1; }

static void saver_cursor_position(GLFWwindow *, double x, double y) {
    if (saver_cursor_moved(&saver_cursor, x, y)) quit_requested = 1;
}

void install_saver_callbacks(GLFWwindow *window) {
    glfwSetKeyCallback(window, saver_key);
    glfwSetMouseButtonCallback(window, saver_mouse_button);
    glfwSetCursorPosCallback(window, saver_cursor_position);
}
