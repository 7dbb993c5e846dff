// A window for GL tests: no multisampling (so pixels read back as drawn), not
// resizable, its context current and the GL entry points looked up.
#pragma once

struct GLFWwindow;

// Null when there is no display or no window can be made (the tests then
// skip themselves).
GLFWwindow *open_gl_test_window(int width, int height, const char *title);
void        close_gl_test_window(GLFWwindow **window);
