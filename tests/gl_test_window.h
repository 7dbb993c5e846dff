// A window for GL tests: no multisampling (so pixels read back as drawn), not
// resizable, its context current and the GL entry points looked up.
#pragma once

#include <vector>

struct GLFWwindow;

// Null when there is no display or no window can be made (the tests then
// skip themselves).
GLFWwindow *open_gl_test_window(int width, int height, const char *title);
void        close_gl_test_window(GLFWwindow **window);

// The current context's back buffer, width x height from the lower left, as
// rows of RGB bytes from the bottom up, once everything drawn has finished.
std::vector<unsigned char> read_back_frame(int width, int height);
