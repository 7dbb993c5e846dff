// The program's GL fall-backs, taken when framebuffer and buffer objects are
// not there: forced off, the whole frame draws by immediate mode and the
// legacy glow the same picture as the buffer path with the legacy glow; and
// a driver that says it has neither (Mesa told so by its override variables,
// in a process of its own) gets neither, whatever pointers the entry-point
// lookup would hand out. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/bloom.h"
#include "render/gl_entry_points.h"
#include "render/gl_setup.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;

// Pixels clearly of the green body hue, and the pixels two frames differ in.
int lit_green_pixels(const std::vector<unsigned char> &rgb) {
    int n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        n += rgb[i + 1] > 60 && rgb[i + 1] > 2 * rgb[i] && rgb[i + 1] > 2 * rgb[i + 2];
    return n;
}

int differing_pixels(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) {
        bool differs = false;
        for (int c = 0; c < 3; c++) differs |= std::abs(a[i + c] - b[i + c]) > 8;
        n += differs;
    }
    return n;
}

// Sets up the context's features for a table of one square shape, then draws
// one whole frame of the program at rest: 50 green squares in a grid,
// glowing, with bloom preferred when `bloom_mode`. Returns the frame.
std::vector<unsigned char> draw_scene_frame(GLFWwindow *window, int bloom_mode) {
    shape_table_reset();
    body_field_reset();
    shape_record *square = &shape_table[shape_append()];
    for (int i = 0; i < 4; i++) shape_add_vertex(square, i % 3 ? 1 : -1, i < 2 ? -1 : 1, 0);
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);
    init_gl_extensions();

    settings = default_settings;
    settings.speed = 0.0f;
    settings.tumble = 0.0f;
    settings.flicker = 0.0f;
    settings.hue = 120.0f;  // green, far from the dark blue background
    camera = {0, 0, 0, 0};
    sync_body_count();
    for (int i = 0; i < body_field.live_count; i++) {
        body &b = body_field.bodies[i];
        b.pos[0] = (float)(i % 10) * 6.0f - 27.0f;
        b.pos[1] = (float)(i / 10) * 6.0f - 12.0f;
        b.pos[2] = 45.0f;
        b.size = 2.0f;
        b.angle = 0.0f;
        b.fade_in = 1.0f;
    }
    app_window = window;
    current_run = scene_test_run();  // no camera keys, no overlays
    view_flags.bloom_mode = bloom_mode;
    max_line_width = 10.0f;
    frame_timing = {0.0, 0, 0.0};
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_DEPTH_TEST);
    draw_frame(1.0);
    return read_back_frame(WIDTH, HEIGHT);
}

struct gl_fallbacks : gl_scene_test {
    void TearDown() override {
        gl_fallbacks_forced = false;
        unsetenv("TESSAVIRON_GL_FALLBACKS");
        init_gl_extensions();
        view_flags.bloom_mode = 1;
        gl_scene_test::TearDown();
    }
};

TEST_F(gl_fallbacks, forced_off_the_frame_draws_the_same_picture_without_buffers_or_bloom) {
    // The buffer path, with the legacy glow (bloom switched off).
    std::vector<unsigned char> normal = draw_scene_frame(window, 0);
    if (!vbo_available) GTEST_SKIP() << "this driver has no buffer objects to fall back from";
    ASSERT_GT(lit_green_pixels(normal), 500);

    // Forced off by the flag and by the environment variable alike; bloom is
    // preferred, but there is none.
    for (int by_environment = 0; by_environment < 2; by_environment++) {
        SCOPED_TRACE(by_environment ? "TESSAVIRON_GL_FALLBACKS=1" : "gl_fallbacks_forced");
        gl_fallbacks_forced = !by_environment;
        if (by_environment) setenv("TESSAVIRON_GL_FALLBACKS", "1", 1);
        std::vector<unsigned char> fallback = draw_scene_frame(window, 1);
        EXPECT_FALSE(vbo_available);
        EXPECT_FALSE(bloom_available);
        EXPECT_FALSE(framebuffer_entry_points_found());
        EXPECT_FALSE(buffer_entry_points_found());
        EXPECT_EQ(gl_ext.blit_framebuffer, nullptr);
        EXPECT_EQ(frame_counters.drawn, 50u);
        EXPECT_GT(lit_green_pixels(fallback), 500);
        EXPECT_LT(differing_pixels(normal, fallback), 20) << "the fall-back paths draw another picture";
    }
}

// What a child process reports about a context Mesa was told has OpenGL 1.4
// and neither framebuffer nor buffer objects.
struct limited_driver_report {
    int  override_taken;  // the context says so (else Mesa was set up before)
    int  vbo, bloom, framebuffer_points, buffer_points;
    unsigned drawn;
    int  lit;
};

TEST(gl_fallbacks_driver, without_framebuffer_and_buffer_objects_neither_is_used) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: GL tests need an X server";
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_ends[0]);
        setenv("MESA_GL_VERSION_OVERRIDE", "1.4", 1);
        setenv("MESA_EXTENSION_OVERRIDE",
               "-GL_ARB_framebuffer_object -GL_EXT_framebuffer_object -GL_EXT_framebuffer_blit "
               "-GL_ARB_vertex_buffer_object", 1);
        limited_driver_report r = {};
        GLFWwindow *window = open_gl_test_window(WIDTH, HEIGHT, "limited driver test");
        if (window) {
            const char *version = (const char *)glGetString(GL_VERSION);
            r.override_taken = version && std::strncmp(version, "1.4", 3) == 0 &&
                               !glfwExtensionSupported("GL_ARB_framebuffer_object");
            std::vector<unsigned char> frame = draw_scene_frame(window, 1);
            r.vbo = vbo_available;
            r.bloom = bloom_available;
            r.framebuffer_points = framebuffer_entry_points_found();
            r.buffer_points = buffer_entry_points_found();
            r.drawn = frame_counters.drawn;
            r.lit = lit_green_pixels(frame);
        }
        if (write(pipe_ends[1], &r, sizeof r) != (ssize_t)sizeof r) _exit(2);
        _exit(window ? 0 : 3);
    }
    close(pipe_ends[1]);
    limited_driver_report r = {};
    ssize_t got = read(pipe_ends[0], &r, sizeof r);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(got, (ssize_t)sizeof r) << "the child process ended early, status " << status;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no GL window could be created";
    if (!r.override_taken)
        GTEST_SKIP() << "the GL library did not take the override (it reads it once per process)";
    EXPECT_FALSE(r.framebuffer_points) << "framebuffer entry points on a driver without them";
    EXPECT_FALSE(r.buffer_points) << "buffer entry points on a driver without them";
    EXPECT_FALSE(r.vbo);
    EXPECT_FALSE(r.bloom);
    EXPECT_EQ(r.drawn, 50u);
    EXPECT_GT(r.lit, 500) << "the fall-back paths drew the frame";
}

}  // namespace
