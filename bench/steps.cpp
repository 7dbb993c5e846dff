// --steps N: where a frame's time goes, step by step, over N frames: the
// clear alone, the scene (the frame without its bloom: clear, bodies, lenses),
// the bloom chain and the swap, each finished (glFinish) before the next
// starts, in CPU milliseconds a frame (all the process's threads) and wall
// milliseconds:
//   steps: look= cpu_ms: clear= scene= chain= swap= wall_ms: clear= scene= chain= swap=
#include "render/glfw_headers.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/platform.h"
#include "app/window_system.h"
#include "bench/bench_frames.h"
#include "render/bloom.h"
#include "render/look.h"
#include "render/render_state.h"

namespace {

constexpr int step_count = 4;
const char *const step_names[step_count] = {"clear", "scene", "chain", "swap"};

struct step_clock {
    double cpu, wall;
};

step_clock finished_now() {
    glFinish();
    return {process_cpu_seconds(), glfwGetTime()};
}

}  // namespace

void measure_steps(int frames) {
    double cpu[step_count] = {}, wall[step_count] = {};
    float glow = settings.glow;
    for (int f = 0; f < frames && program_running(); f++) {
        step_clock marks[step_count + 1];
        marks[0] = finished_now();
        glClear(GL_COLOR_BUFFER_BIT);
        marks[1] = finished_now();
        settings.glow = 0.0f;
        draw_frame(glfwGetTime());
        settings.glow = glow;
        marks[2] = finished_now();
        int w = 0, h = 0;
        glfwGetFramebufferSize(app_window, &w, &h);
        if (embed_target.active) {
            w = embed_target.width;
            h = embed_target.height;
        }
        if (bloom_available && view_flags.bloom_mode && glow > 0.1f) bloom_chain(w, h, glow / 100.0f);
        marks[3] = finished_now();
        if (!(embed_target.active && present_embedded_frame())) glfwSwapBuffers(app_window);
        marks[4] = finished_now();
        glfwPollEvents();
        for (int s = 0; s < step_count; s++) {
            cpu[s] += marks[s + 1].cpu - marks[s].cpu;
            wall[s] += marks[s + 1].wall - marks[s].wall;
        }
    }
    double n = frames > 0 ? frames : 1;
    std::printf("steps: look=%s cpu_ms:", look_rows[frame_look].name);
    for (int s = 0; s < step_count; s++) std::printf(" %s=%.2f", step_names[s], cpu[s] * 1000.0 / n);
    std::printf(" wall_ms:");
    for (int s = 0; s < step_count; s++) std::printf(" %s=%.2f", step_names[s], wall[s] * 1000.0 / n);
    std::printf("\n");
}
