// Frame benchmark: the app's real start-up and frames in its 1100 x 760
// window with vsync off, from the default settings changed only by the
// key=value arguments (settings-file keys; values clamped to their ranges).
// The settings file is never read or written. The last line printed is
//   frames=N fps=F ms_per_frame=M drawn=D batches=B verts=V bodies=L
// with the averages over the measured frames.
//
// Usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] [--immediate]
//                         [--legacy-glow]
//   --frames N   frames measured (default 300)
//   --warmup N   frames run before measuring (default 30)
//   --immediate  draw every shape without buffer objects
//   --legacy-glow  glow by the multi-pass line glow instead of bloom (F3)
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/wireframe.h"

static void print_usage() {
    std::fprintf(stderr,
                 "usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] "
                 "[--immediate] [--legacy-glow]\n");
}

// Reads the count after a flag; false when it is missing or not a number >= 0.
static bool read_count(int argc, char **argv, int *i, int *out) {
    if (*i + 1 >= argc) return false;
    char *end = nullptr;
    long v = std::strtol(argv[*i + 1], &end, 10);
    if (end == argv[*i + 1] || *end != '\0' || v < 0 || v > 1000000000L) return false;
    *out = (int)v;
    *i += 1;
    return true;
}

int main(int argc, char **argv) {
    int  frames = 300;
    int  warmup = 30;
    bool immediate = false;

    settings = default_settings;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        bool ok = true;
        if (std::strcmp(arg, "--frames") == 0)         ok = read_count(argc, argv, &i, &frames);
        else if (std::strcmp(arg, "--warmup") == 0)    ok = read_count(argc, argv, &i, &warmup);
        else if (std::strcmp(arg, "--immediate") == 0) immediate = true;
        else if (std::strcmp(arg, "--legacy-glow") == 0) view_flags.bloom_mode = 0;
        else                                           ok = apply_settings_line(&settings, arg);
        if (!ok) {
            std::fprintf(stderr, "tessaviron_bench: bad argument \"%s\"\n", arg);
            print_usage();
            return 2;
        }
    }
    clamp_settings(&settings);

    use_settings_file = false;
    view_flags.vsync = 0;
    if (program_startup() != 0) return 1;
    if (immediate) vbo_available = false;

    for (int i = 0; i < warmup && program_running(); i++) run_frame(glfwGetTime());
    glFinish();

    double drawn = 0, batches = 0, verts = 0, bodies = 0;
    int measured = 0;
    double start = glfwGetTime();
    while (measured < frames && program_running()) {
        run_frame(glfwGetTime());
        drawn += frame_counters.drawn;
        batches += frame_counters.batches;
        verts += frame_counters.verts;
        bodies += body_field.live_count;
        measured++;
    }
    glFinish();
    double elapsed = glfwGetTime() - start;
    program_shutdown();

    double n = measured > 0 ? measured : 1;
    double fps = elapsed > 0 ? measured / elapsed : 0;
    double ms = measured > 0 ? elapsed * 1000.0 / measured : 0;
    std::printf("frames=%d fps=%.2f ms_per_frame=%.3f drawn=%.1f batches=%.1f verts=%.0f "
                "bodies=%.0f\n",
                measured, fps, ms, drawn / n, batches / n, verts / n, bodies / n);
    return 0;
}
