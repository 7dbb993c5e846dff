// Frame benchmark: the app's real start-up and frames in its 1100 x 760
// window with vsync off, from the default settings changed only by the
// key=value arguments (settings-file keys; values clamped to their ranges).
// The settings file is never read or written. The last line printed is
//   frames=N fps=F ms_per_frame=M drawn=D batches=B verts=V bodies=L
// with the averages over the measured frames (with --ceiling followed by
// ceiling_ms=C ratio=R). Each further mode lives in the bench file named
// after it, whose header says what it measures and prints.
//
// Usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] [--immediate]
//                         [--legacy-glow] [--ceiling] [--rounds N] [--linear-spawn]
//                         [--seed N] [--dump-frame FILE] [--default-malloc]
//                         [--bloom-cost] [--cpu S] [--bloom-criterion] [--spawn-layers]
//                         [--full-look | --light-look] [--saver-root] [--cores S]
//                         [--startup] [--bare-startup] [--looks S [--peer CMD ...]]
//   --frames N      frames measured (default 300; with --ceiling, of each kind)
//   --warmup N      frames run before measuring (default 30)
//   --immediate     draw every shape without buffer objects
//   --legacy-glow   glow by the multi-pass line glow instead of bloom (F3)
//   --linear-spawn  place bodies with the linear overlap scan, not the grid
//   --default-malloc  keep the C library's default trim threshold
//   --seed N        seed the random source with N instead of the clock (the
//                   rocks and the first bodies then repeat from run to run)
//   --rounds N      rounds that the compared kinds of frame of a mode are
//                   interleaved in (default 5); each figure is the median
//   --ceiling       the measured frames against their lines drawn the
//                   cheapest way (ceiling.cpp)
//   --bloom-cost    then bloom, glow-0 and bare-window frames (bloom_cost.cpp)
//   --cpu S         then cores busy at the paced refresh rate, S seconds a
//                   round each (cpu_cores.cpp)
//   --bloom-criterion  then frames at rest against the chain's model
//                   (bloom_criterion.cpp)
//   --dump-frame F  then one frame at rest written to F (frame_dump.cpp)
//   --spawn-layers  first, spawning with each layer of the spawn grid on and
//                   off, GL-free (spawn_layers.cpp)
//   --full-look, --light-look  force the look, as in the programs (else the
//                   renderer decides, or TESSAVIRON_LOOK)
//   --saver-root    the saver's frames on the root window, at the display's
//                   size, instead of the app's window
//   --cores S       then the cores busy over S seconds of paced frames
//                   (cpu_cores.cpp)
//   --startup       print the milliseconds from the start to the first frame
//                   finished, and the look chosen
//   --bare-startup  only that for a bare window (bench_frames.cpp)
//   --steps N       then N frames timed step by step: clear, scene, bloom
//                   chain, swap (steps.cpp)
//   --looks S       both looks against each other, the peers given by --peer
//                   (shell commands) and the app's glow-0 frames, S seconds a
//                   run, in --rounds rounds of child processes (looks_posix.cpp)
#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/look_choice.h"
#include "app/run_description.h"
#include "app/settings.h"
#include "app/window_system.h"
#include "bench/bench_frames.h"
#include "field/body_field.h"
#include "field/spawn_grid.h"
#include "render/look.h"
#include "render/render_state.h"
#include "render/wireframe.h"

static void print_usage() {
    std::fprintf(stderr,
                 "usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] "
                 "[--immediate] [--legacy-glow] [--ceiling] [--rounds N] [--linear-spawn] "
                 "[--seed N] [--dump-frame FILE] [--default-malloc] [--bloom-cost] [--cpu S] "
                 "[--bloom-criterion] [--spawn-layers] [--full-look | --light-look] "
                 "[--saver-root] [--cores S] [--startup] [--bare-startup] [--steps N] "
                 "[--looks S [--peer CMD ...]]\n");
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
    const double started = steady_seconds();
    int         frames = 300;
    int         warmup = 30;
    int         rounds = 5;
    int         seed = -1;
    bool        immediate = false;
    bool        ceiling = false;
    const char *dump_path = nullptr;
    bool        bloom_cost = false;
    bool        criterion = false;
    int         cpu_seconds_per_round = 0;
    bool        spawn_layers = false;
    bool        saver_root = false;
    bool        startup = false;
    int         cores_seconds = 0;
    int         looks_seconds = 0;
    int         step_frames = 0;
    std::vector<const char *> peers;
    std::string settings_args;
    // The app's run, with the settings it is given instead of the settings
    // file's, and the seed it is given.
    run_description run = app_run();
    run.reads_settings_file = false;
    run.saves_settings = false;

    settings = default_settings;
    for (int i = 1; i < argc; i++) {
        const char *arg = argv[i];
        bool ok = true;
        if (std::strcmp(arg, "--frames") == 0)              ok = read_count(argc, argv, &i, &frames);
        else if (std::strcmp(arg, "--warmup") == 0)         ok = read_count(argc, argv, &i, &warmup);
        else if (std::strcmp(arg, "--rounds") == 0)         ok = read_count(argc, argv, &i, &rounds);
        else if (std::strcmp(arg, "--seed") == 0)           ok = read_count(argc, argv, &i, &seed);
        else if (std::strcmp(arg, "--immediate") == 0)      immediate = true;
        else if (std::strcmp(arg, "--legacy-glow") == 0)    view_flags.bloom_mode = 0;
        else if (std::strcmp(arg, "--ceiling") == 0)        ceiling = true;
        else if (std::strcmp(arg, "--linear-spawn") == 0)   spawn_grid_enabled = false;
        else if (std::strcmp(arg, "--default-malloc") == 0) run.tune_allocator = false;
        else if (std::strcmp(arg, "--dump-frame") == 0 && i + 1 < argc) dump_path = argv[++i];
        else if (std::strcmp(arg, "--bloom-cost") == 0)     bloom_cost = true;
        else if (std::strcmp(arg, "--bloom-criterion") == 0) criterion = true;
        else if (std::strcmp(arg, "--spawn-layers") == 0)   spawn_layers = true;
        else if (std::strcmp(arg, "--cpu") == 0)            ok = read_count(argc, argv, &i, &cpu_seconds_per_round);
        else if (is_look_option(arg))                      ok = true;
        else if (std::strcmp(arg, "--saver-root") == 0)     saver_root = true;
        else if (std::strcmp(arg, "--startup") == 0)        startup = true;
        else if (std::strcmp(arg, "--cores") == 0)          ok = read_count(argc, argv, &i, &cores_seconds);
        else if (std::strcmp(arg, "--looks") == 0)          ok = read_count(argc, argv, &i, &looks_seconds);
        else if (std::strcmp(arg, "--steps") == 0)          ok = read_count(argc, argv, &i, &step_frames);
        else if (std::strcmp(arg, "--peer") == 0 && i + 1 < argc) peers.push_back(argv[++i]);
        else if (std::strcmp(arg, "--bare-startup") == 0) {
            measure_bare_startup(started);
            return 0;
        } else {
            ok = apply_settings_line(&settings, arg);
            settings_args += std::string("'") + arg + "' ";
        }
        if (!ok) {
            std::fprintf(stderr, "tessaviron_bench: bad argument \"%s\"\n", arg);
            print_usage();
            return 2;
        }
    }
    clamp_settings(&settings);
    if (rounds < 1) rounds = 1;
    if (looks_seconds > 0)
        return measure_looks(argv[0], looks_seconds, rounds, peers.data(), (int)peers.size(),
                             settings_args)
                   ? 0
                   : 1;

    if (saver_root) {
        // The saver's run on the root window, with the settings given.
        if (!prepare_embedding(1, 0)) {
            std::fprintf(stderr, "tessaviron_bench: no root window to draw on\n");
            return 1;
        }
        bool tune_allocator = run.tune_allocator;
        run = saver_run(WINDOW_IN_HOST);
        run.reads_settings_file = false;
        run.tune_allocator = tune_allocator;
    }
    run.look = parse_look_request(argc, argv, std::getenv("TESSAVIRON_LOOK"));
    view_flags.vsync = 0;
    run.seed = seed;
    if (program_startup(run) != 0) return 1;
    if (startup) {
        run_frame(glfwGetTime());
        glFinish();
        std::printf("startup: ms=%.1f look=%s\n", (steady_seconds() - started) * 1000.0,
                    look_rows[frame_look].name);
    }
    if (immediate) vbo_available = false;
    if (ceiling) view_flags.paused = 1;
    if (spawn_layers) measure_spawn_layers(rounds);

    for (int i = 0; i < warmup && program_running(); i++) run_frame(glfwGetTime());

    frame_totals totals = {};
    double ms = 0.0, ceiling_ms = 0.0;
    if (!ceiling) {
        ms = time_frames(frames, &totals);
    } else if (!measure_ceiling(frames, rounds, &totals, &ms, &ceiling_ms)) {
        std::fprintf(stderr, "tessaviron_bench: the frame's lines did not fit the record\n");
        return 1;
    }

    if (bloom_cost) measure_bloom_cost(frames, rounds);
    if (cpu_seconds_per_round > 0) measure_cpu(cpu_seconds_per_round, rounds);
    if (cores_seconds > 0) measure_cores(cores_seconds);
    if (step_frames > 0) measure_steps(step_frames);

    bool dumped = true;
    if (criterion) check_bloom_criterion(seed >= 0 ? (unsigned)seed : 1u);
    if (dump_path) dumped = dump_frame_at_rest(dump_path, seed >= 0 ? (unsigned)seed : 1u);
    program_shutdown();
    if (!dumped) {
        std::fprintf(stderr, "tessaviron_bench: cannot write \"%s\"\n", dump_path);
        return 1;
    }

    double n = totals.frames > 0 ? totals.frames : 1;
    double fps = ms > 0 ? 1000.0 / ms : 0;
    std::printf("frames=%d fps=%.2f ms_per_frame=%.3f drawn=%.1f batches=%.1f verts=%.0f "
                "bodies=%.0f",
                totals.frames, fps, ms, totals.drawn / n, totals.batches / n, totals.verts / n,
                totals.bodies / n);
    if (ceiling) std::printf(" ceiling_ms=%.3f ratio=%.3f", ceiling_ms, ms > 0 ? ceiling_ms / ms : 0);
    std::printf("\n");
    return 0;
}
