// The frame benchmark's shared harness: timed frame runs, the bare window's
// frame, medians, and one frame at rest read back through the frame copy.
#include "bench/bench_frames.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/frame_pacing.h"
#include "field/body_field.h"
#include "render/frame_copy.h"
#include "render/look.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Times runs of full frames and of bare ones, and captures a still picture as RGB rows that
// write_ppm can save. Both timers call glFinish before reading the clock at either end, so earlier
// queued drawing stays out and the run's own drawing is counted. A full run can stop early, so its
// average divides by the frames that ran. The functions work on app_window and its context, except
// measure_bare_startup, which opens its own window and shuts GLFW down afterwards.
double time_frames(int frames, frame_totals *totals) {
    glFinish();
    double start = glfwGetTime();
    int run = 0;
    while (run < frames && program_running()) {
        run_frame(glfwGetTime());
        if (totals) {
            totals->drawn += frame_counters.drawn;
            totals->batches += frame_counters.batches;
            totals->verts += frame_counters.verts;
            totals->bodies += body_field.live_count;
            totals->frames++;
        }
        run++;
    }
    glFinish();
    double elapsed = glfwGetTime() - start;
    return run > 0 ? elapsed * 1000.0 / run : 0.0;
}

void run_bare_frame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(app_window);
    pace_frame(app_window);
    glfwPollEvents();
}

double time_bare_frames(int frames) {
    glFinish();
    double start = glfwGetTime();
    for (int i = 0; i < frames; i++) run_bare_frame();
    glFinish();
    return frames > 0 ? (glfwGetTime() - start) * 1000.0 / frames : 0.0;
}

// Sorts its own copy, so the caller's order is kept. 4, 1, 3, 2 gives 0.5 * (2 + 3) = 2.5, and 5,
// 1, 3 gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The back buffer's lower-left w x h pixels, resolved through the frame
// copy, as 8-bit RGB rows bottom-up.
static std::vector<unsigned char> read_back_frame(int w, int h) {
    copy_frame_to_texture(w, h);
    std::vector<unsigned char> texels((size_t)frame_copy.width * frame_copy.height * 3);
    // With the default alignment of 4, a row 5 pixels wide would take 16 bytes, not 15, and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    std::vector<unsigned char> rgb((size_t)w * h * 3);
    // The texture can be wider than the frame: with w 3 and texture width 4, row 1 moves from byte
    // 12 to byte 9.
    for (int y = 0; y < h; y++)
        std::memcpy(&rgb[(size_t)y * w * 3], &texels[(size_t)y * frame_copy.width * 3],
                    (size_t)w * 3);
    return rgb;
}

bool write_ppm(const char *path, const std::vector<unsigned char> &rgb, int w, int h) {
    FILE *out = std::fopen(path, "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    // PPM stores the top row first, while the rows in memory run bottom-up.
    for (int y = h - 1; y >= 0; y--) std::fwrite(&rgb[(size_t)y * w * 3], 1, (size_t)w * 3, out);
    // Closing flushes buffered bytes, so a full disk may only show here.
    return std::fclose(out) == 0;
}

std::vector<unsigned char> frame_at_rest(unsigned seed, int *w, int *h) {
    build_clock_shapes(10, 10, 30);
    int first_clock = clock_slots[0];
    clock_slots[0] = -1;
    // Seeding comes before the field is refilled, so the same seed starts from the same random
    // sequence.
    seed_rand15(seed);
    body_field_reset();
    sync_body_count();
    frame_timing = {};
    // These view settings stay changed after the return; only the clock slot is put back.
    view_flags.paused = 1;
    view_flags.perf_hud = 0;
    last_activity_time = -1000.0;
    draw_frame(0.0);
    clock_slots[0] = first_clock;
    glFinish();
    glfwGetFramebufferSize(app_window, w, h);
    if (*h < 1) *h = 1;
    // Read before the swap, since the back buffer's contents are undefined after it.
    std::vector<unsigned char> rgb = read_back_frame(*w, *h);
    glfwSwapBuffers(app_window);
    return rgb;
}

// `started` must come from steady_seconds, because GLFW's own timer only starts at glfwInit.
void measure_bare_startup(double started) {
    if (!glfwInit()) return;
    glfwWindowHint(GLFW_SAMPLES, look_rows[LOOK_FULL].samples);
    GLFWwindow *window = glfwCreateWindow(1100, 760, "Tessaviron", nullptr, nullptr);
    if (window) {
        glfwMakeContextCurrent(window);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        glFinish();
        std::printf("startup: ms=%.1f\n", (steady_seconds() - started) * 1000.0);
        glfwDestroyWindow(window);
    }
    glfwTerminate();
}

double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
