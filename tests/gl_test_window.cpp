// The shared window of the GL tests and the scene tests' fixture.
#include "gl_test_window.h"

#include "render/glfw_headers.h"

#include <cstdlib>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/bloom.h"
#include "render/frustum.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Opens a hidden GLFW window with a current context and keeps scene tests independent of each
// other by resetting the globals that drawing reads. A suite shares one window, while SetUp and
// TearDown run reset_scene_state around each test. A test can then call begin_scene_view, draw,
// and fetch the pixels with read_back_frame. Closing the window also shuts GLFW down, which would
// destroy other GLFW windows, so keep one open at a time.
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

run_description scene_test_run() {
    run_description run = app_run();
    run.input = INPUT_NONE;
    run.overlays = false;
    run.console_text = false;
    run.reads_settings_file = false;
    run.saves_settings = false;
    run.tune_allocator = false;
    return run;
}

GLFWwindow *gl_scene_test::window = nullptr;

void gl_scene_test::SetUpTestSuite() { window = open_gl_test_window(gl_scene_width, gl_scene_height, "scene test"); }

void gl_scene_test::TearDownTestSuite() { close_gl_test_window(&window); }

static void reset_scene_state() {
    shape_table_reset();
    body_field_reset();
    settings = default_settings;
    camera = {0, 0, 0, 0};
    vbo_available = false;
    bloom_available = false;
    view_flags.paused = 0;
    current_run = scene_test_run();
    app_window = nullptr;
}

void gl_scene_test::SetUp() {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: GL tests need an X server";
    if (!window) GTEST_SKIP() << "no GL window could be created";
    glfwMakeContextCurrent(window);
    reset_scene_state();
    // Must follow the reset, which overwrites all settings with the defaults.
    settings.flicker = 0.0f;
}

void gl_scene_test::TearDown() { reset_scene_state(); }

std::vector<unsigned char> read_back_frame(int width, int height) {
    std::vector<unsigned char> rgb((size_t)width * height * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    // Rows are packed without padding to fit the buffer. At the default alignment of 4, a width of
    // 321 would take 964 bytes a row instead of 963 and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

void begin_scene_view() {
    glViewport(0, 0, gl_scene_width, gl_scene_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The far plane moves with the setting: a render_dist of 140 puts it at 220.
    gluPerspective(60.0, (double)gl_scene_width / gl_scene_height, 0.5, settings.render_dist + 80.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    extract_frustum_planes();
    glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void build_lens_shapes() {
    shape_table_reset();
    shape_record *square = &shape_table[shape_append()];
    // Gives the corners (-1,-1), (1,-1), (1,1), (-1,1) in order around the square, so that joining
    // neighbours draws its outline.
    for (int i = 0; i < 4; i++) shape_add_vertex(square, i % 3 ? 1 : -1, i < 2 ? -1 : 1, 0);
    // The remainder closes the loop: the last edge runs from 3 to 0.
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);
    // Fills indices 1 to 6, which the three kinds below refer to.
    for (int i = 0; i < 6; i++) shape_append();
    magnifier_shape = 1;
    glass_ball_shape = 3;
    mirror_ball_shape = 5;
}
