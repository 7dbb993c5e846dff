// The bloom on Mesa's softpipe, the reference rasteriser some systems fall
// back to, gives the picture llvmpipe gives: a frame of smooth lines in one
// corner, bloomed three times over (the frame each time drawn anew, as in
// the app, so that a glow fed back would grow), keeps the far corner as dark
// on both. Each driver runs in a process of its own, which picks it before
// its first GL context; skipped where one is not there or no window can be
// made.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "render/glfw_headers.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "render/bloom.h"
#include "render/gl_setup.h"
#include "render/render_state.h"

namespace {

const int WIDTH = 160, HEIGHT = 120;

struct driver_report {
    int    window;     // a window could be made
    int    driver;     // and its renderer is the driver asked for
    int    bloom;      // bloom ran
    int    far_max;    // brightest channel in the far corner after the frames
    double far_mean;   // mean of the brightest channels there
    int    near_lit;   // pixels lit around the lines
};

// Background, then bright smooth lines in the lower-left quarter, drawn as
// the frame draws its bodies (additive blending, smooth lines).
void draw_lines_frame() {
    glViewport(0, 0, WIDTH, HEIGHT);
    glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, WIDTH, 0, HEIGHT, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2.0f);
    glColor4f(0.2f, 0.8f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < 6; i++) {
        glVertex2f(10.0f + 5 * i, 10.0f);
        glVertex2f(30.0f + 5 * i, 40.0f);
    }
    glEnd();
}

driver_report run_on(const char *driver) {
    driver_report r = {};
    GLFWwindow *window = open_gl_test_window(WIDTH, HEIGHT, "bloom driver test");
    if (!window) return r;
    r.window = 1;
    const char *renderer = (const char *)glGetString(GL_RENDERER);
    r.driver = renderer && std::strstr(renderer, driver) != nullptr;
    init_gl_extensions();
    r.bloom = bloom_available;
    std::vector<unsigned char> frame;
    for (int n = 0; n < 3 && bloom_available; n++) {
        draw_lines_frame();
        bloom_chain(WIDTH, HEIGHT, 0.45f);
        frame = read_back_frame(WIDTH, HEIGHT);
        glfwSwapBuffers(window);
    }
    r.bloom = r.bloom && bloom_available;
    int far_count = 0;
    for (int y = 0; y < HEIGHT && !frame.empty(); y++)
        for (int x = 0; x < WIDTH; x++) {
            const unsigned char *p = &frame[(y * WIDTH + x) * 3];
            int brightest = p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
            if (x >= WIDTH / 2 && y >= HEIGHT / 2) {
                if (brightest > r.far_max) r.far_max = brightest;
                r.far_mean += brightest;
                far_count++;
            }
            if (x < 60 && y < 50 && brightest > 60) r.near_lit++;
        }
    if (far_count) r.far_mean /= far_count;
    close_gl_test_window(&window);
    return r;
}

// The report of run_on(driver) in a child process that asked Mesa for it.
driver_report report_of(const char *driver) {
    driver_report r = {};
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return r;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_ends[0]);
        setenv("GALLIUM_DRIVER", driver, 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        r = run_on(driver);
        if (write(pipe_ends[1], &r, sizeof r) != (ssize_t)sizeof r) _exit(2);
        _exit(0);
    }
    close(pipe_ends[1]);
    if (read(pipe_ends[0], &r, sizeof r) != (ssize_t)sizeof r) r = {};
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

TEST(gl_softpipe, bloom_of_smooth_lines_gives_llvmpipes_picture_frame_after_frame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: GL tests need an X server";
    driver_report reference = report_of("llvmpipe");
    driver_report soft = report_of("softpipe");
    if (!reference.window || !soft.window) GTEST_SKIP() << "no GL window could be made";
    if (!reference.driver || !soft.driver) GTEST_SKIP() << "llvmpipe or softpipe is not there";
    if (!reference.bloom || !soft.bloom) GTEST_SKIP() << "no bloom on these drivers";
    EXPECT_GT(soft.near_lit, 20) << "the lines and their glow";
    // The background is (2, 3, 9).
    EXPECT_NEAR(soft.far_mean, reference.far_mean, 3.0) << "the bloom washed the frame out";
    EXPECT_NEAR(soft.far_max, reference.far_max, 10) << "the bloom washed the frame out";
}

}  // namespace
