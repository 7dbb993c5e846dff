// A window for GL tests: no multisampling (so pixels read back as drawn), not
// resizable, its context current and the GL entry points looked up; and the
// fixture of the scene tests, which draw through the frame's passes into it.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "app/run_description.h"

struct GLFWwindow;

// Null when there is no display or no window can be made (the tests then
// skip themselves).
GLFWwindow *open_gl_test_window(int width, int height, const char *title);
void        close_gl_test_window(GLFWwindow **window);

constexpr int gl_scene_width = 320;
constexpr int gl_scene_height = 240;

// The run that the scene tests' frames draw: into the test's window, with no
// camera keys, overlays or settings file.
run_description scene_test_run();

// The scene tests' fixture (the scene, the lenses, the draw state, the line
// replay): one hidden gl_scene_width x gl_scene_height window for each test
// suite, current in each test, and the global state that the frame reads put
// back before and after every test: an empty shape table and body field, the
// default settings (flicker off during a test, so that frames read back
// alike), the camera at rest, the buffer and bloom paths off, the run of
// scene_test_run, and the window and pause as at start-up. A suite's SetUp calls this one first
// and returns when it skipped.
struct gl_scene_test : ::testing::Test {
    static GLFWwindow *window;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
};
// The current context's back buffer, width x height from the lower left, as
// rows of RGB bytes from the bottom up, once everything drawn has finished.
std::vector<unsigned char> read_back_frame(int width, int height);
// The view of the frame at rest over the whole scene window, the planes, and
// a cleared background.
void begin_scene_view();
// Shape 0 is a square for ordinary bodies; 1-2, 3-4 and 5-6 are the
// magnifier, glass ball and mirror ball kinds (drawn by the lens passes,
// so their records stay empty).
void build_lens_shapes();
