// Frame benchmark: the app's real start-up and frames in its 1100 x 760
// window with vsync off, from the default settings changed only by the
// key=value arguments (settings-file keys; values clamped to their ranges).
// The settings file is never read or written. The last line printed is
//   frames=N fps=F ms_per_frame=M drawn=D batches=B verts=V bodies=L
// with the averages over the measured frames; with --ceiling it goes on with
//   ceiling_ms=C ratio=R
// where C is the frame time when the same frame's lines are drawn in the
// cheapest way this driver offers and R = C / M.
//
// Usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] [--immediate]
//                         [--legacy-glow] [--ceiling] [--rounds N] [--linear-spawn]
//                         [--seed N] [--dump-frame FILE] [--default-malloc]
//                         [--bloom-cost] [--cpu S] [--bloom-criterion]
//   --frames N      frames measured (default 300; with --ceiling, of each kind)
//   --warmup N      frames run before measuring (default 30)
//   --immediate     draw every shape without buffer objects
//   --legacy-glow   glow by the multi-pass line glow instead of bloom (F3)
//   --ceiling       freeze the motion (as Space does), record one frame's line
//                   work and measure, in rounds, the real frames, their body
//                   drawing alone and the record drawn from one buffer: one
//                   draw per recorded batch, and one draw per distinct line
//                   width; a frame drawing the record costs the real frame
//                   less its body drawing plus the record's draw
//   --rounds N      rounds the --ceiling frames are interleaved in (default 5);
//                   each figure is the median of its rounds
//   --linear-spawn  place bodies with the linear overlap scan, not the grid
//   --default-malloc  keep the C library's default trim threshold
//   --seed N        seed the random source with N instead of the clock (the
//                   rocks and the first bodies then repeat from run to run)
//   --bloom-cost    after measuring, frames with bloom at the given glow, with
//                   glow 0 and of a bare window (clear and swap), interleaved
//                   in --rounds rounds of --frames / rounds frames each:
//                     bloom_cost: bloom_ms= glow0_ms= bare_ms= chain_ms=
//                     bloom_to_glow0= bloom_to_bare= cpu_ms: bloom= glow0= bare=
//                     passes= quads= ...
//                   (CPU milliseconds a frame, the driver's threads included;
//                   passes and quads are the chain's own, the composite in)
//   --cpu S         then the same three kinds of frame paced to the refresh
//                   rate as the app paces them, S seconds each in --rounds
//                   rounds, with the cores the process kept busy (CPU time
//                   over wall time, the driver's threads included):
//                     cpu: app_cores= glow0_cores= bare_cores= app_to_bare= ...
//   --bloom-criterion  frames at rest of the seed's field (lenses off) at glow
//                   0, 45, 90 and 100, each bloomed one held against the
//                   glow-0 frame plus the floating-point model of the chain:
//                     criterion: glow= p99= mean= lift= model_lift= ...
//                   (per-channel differences in levels of 255)
//   --dump-frame F  after measuring, draw one frame from the seed's field at
//                   rest (time 0, the clocks at a fixed time, no panel or
//                   readout) and write it to F as a PPM, to compare the
//                   pictures of two builds
#include "render/gl_headers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include "app/app_state.h"
#include "app/frame.h"
#include "app/frame_pacing.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/wireframe.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_table.h"
#include "support/bloom_model.h"
#include "support/line_replay.h"

static void print_usage() {
    std::fprintf(stderr,
                 "usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] "
                 "[--immediate] [--legacy-glow] [--ceiling] [--rounds N] [--linear-spawn] "
                 "[--seed N] [--dump-frame FILE] [--default-malloc] [--bloom-cost] [--cpu S] "
                 "[--bloom-criterion]\n");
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

// Sums of the per-frame counters over measured frames.
struct frame_totals {
    double drawn, batches, verts, bodies;
    int    frames;
};

// Runs `frames` frames; returns the milliseconds per frame, with the GL work
// of the frames before and of these frames finished at either end.
static double time_frames(int frames, frame_totals *totals) {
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

static double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Records the lines of the bodies as the last frame left them into heap
// storage sized from that frame; grows and records again if they did not fit.
static bool record_frame(line_record *record, std::vector<float> *positions,
                         std::vector<float> *colours, std::vector<recorded_batch> *batches) {
    size_t vertices = (size_t)frame_counters.verts + 18u * frame_counters.drawn + 4096;
    size_t batch_count = (size_t)frame_counters.batches + 9u * frame_counters.drawn + 1024;
    for (int attempt = 0; attempt < 4; attempt++) {
        positions->assign(vertices * 3, 0.0f);
        colours->assign(vertices * 4, 0.0f);
        batches->assign(batch_count, recorded_batch{});
        *record = {};
        record->positions = reinterpret_cast<float(*)[3]>(positions->data());
        record->colours = reinterpret_cast<float(*)[4]>(colours->data());
        record->vertex_capacity = (int)vertices;
        record->batches = batches->data();
        record->batch_capacity = (int)batch_count;
        record_field_lines(record, settings, frame_params);
        if (!record->overflowed) return true;
        vertices *= 2;
        batch_count *= 2;
    }
    return false;
}

// Milliseconds of one `draw` over the view of the frame just drawn, from
// `count` of them with the GL work finished at either end.
static double time_draws(int count, void (*draw)()) {
    glFinish();
    double start = glfwGetTime();
    for (int i = 0; i < count; i++) draw();
    glFinish();
    return count > 0 ? (glfwGetTime() - start) * 1000.0 / count : 0.0;
}

static void draw_bodies_again() { draw_field_bodies(settings, frame_params); }
static void draw_replay() { draw_line_replay(); }

// The back buffer's lower-left w x h pixels, resolved through the frame
// copy, as 8-bit RGB rows bottom-up.
static std::vector<unsigned char> read_back_frame(int w, int h) {
    copy_frame_to_texture(w, h);
    std::vector<unsigned char> texels((size_t)frame_copy.width * frame_copy.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    std::vector<unsigned char> rgb((size_t)w * h * 3);
    for (int y = 0; y < h; y++)
        std::memcpy(&rgb[(size_t)y * w * 3], &texels[(size_t)y * frame_copy.width * 3],
                    (size_t)w * 3);
    return rgb;
}

// Writes bottom-up RGB rows as a binary PPM.
static bool write_ppm(const char *path, const std::vector<unsigned char> &rgb, int w, int h) {
    FILE *out = std::fopen(path, "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    for (int y = h - 1; y >= 0; y--) std::fwrite(&rgb[(size_t)y * w * 3], 1, (size_t)w * 3, out);
    return std::fclose(out) == 0;
}

// One frame at rest from the restarted field: nothing in it depends on the
// time or on the frames before. The clocks show 10:10:30 and keep it.
// Returns the frame as bottom-up RGB rows and its size.
static std::vector<unsigned char> frame_at_rest(unsigned seed, int *w, int *h) {
    build_clock_shapes(10, 10, 30);
    int first_clock = clock_slots[0];
    clock_slots[0] = -1;
    seed_rand15(seed);
    body_field_reset();
    sync_body_count();
    frame_timing = {};
    view_flags.paused = 1;
    view_flags.perf_hud = 0;
    last_activity_time = -1000.0;
    draw_frame(0.0);
    clock_slots[0] = first_clock;
    glFinish();
    glfwGetFramebufferSize(app_window, w, h);
    if (*h < 1) *h = 1;
    std::vector<unsigned char> rgb = read_back_frame(*w, *h);
    glfwSwapBuffers(app_window);
    return rgb;
}

static bool dump_frame_at_rest(const char *path, unsigned seed) {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb = frame_at_rest(seed, &w, &h);
    return write_ppm(path, rgb, w, h);
}

// Frames at rest at glow 0 and at each glow of the list, lenses off, held
// against the glow-0 frame plus the floating-point model of the chain.
static void check_bloom_criterion(unsigned seed) {
    settings.mag_count = settings.glass_count = settings.mirror_count = 0;
    settings.glow = 0.0f;
    int w = 0, h = 0;
    std::vector<unsigned char> plain = frame_at_rest(seed, &w, &h);
    const float glows[] = {45.0f, 90.0f, 100.0f};
    for (float glow : glows) {
        settings.glow = glow;
        std::vector<unsigned char> bloomed = frame_at_rest(seed, &w, &h);
        bloom_model_difference d =
            bloom_model_compare(plain.data(), bloomed.data(), w, h, glow / 100.0f);
        std::printf("criterion: glow=%.0f p99=%d mean=%.3f lift=%.2f model_lift=%.2f "
                    "level_bits=%d tap_units=%d\n",
                    glow, d.p99, d.mean, d.lift_mean, d.model_lift_mean, bloom_setup.level_bits,
                    bloom_setup.tap_units);
    }
}

// A frame of a bare window: clear and swap, paced as the app's frames are.
static void run_bare_frame() {
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(app_window);
    pace_frame(app_window);
    glfwPollEvents();
}

static double time_bare_frames(int frames) {
    glFinish();
    double start = glfwGetTime();
    for (int i = 0; i < frames; i++) run_bare_frame();
    glFinish();
    return frames > 0 ? (glfwGetTime() - start) * 1000.0 / frames : 0.0;
}

// CPU seconds the process has used, all its threads.
static double cpu_seconds() {
#if defined(_WIN32)
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0.0;
    auto seconds = [](const FILETIME &t) {
        return (((unsigned long long)t.dwHighDateTime << 32) | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
#else
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
#endif
}

// Frames with bloom at the settings' glow, with glow 0 and of a bare window,
// interleaved in rounds; each figure is the median of its rounds, in wall
// milliseconds and in CPU milliseconds (all the process's threads) a frame.
static void measure_bloom_cost(int frames, int rounds) {
    float glow = settings.glow;
    int per_round = frames / rounds > 0 ? frames / rounds : 1;
    std::vector<double> wall[3], cpu[3];
    for (int r = 0; r < rounds && program_running(); r++) {
        for (int kind = 0; kind < 3; kind++) {
            settings.glow = kind == 0 ? glow : 0.0f;
            double start = cpu_seconds();
            wall[kind].push_back(kind == 2 ? time_bare_frames(per_round)
                                           : time_frames(per_round, nullptr));
            cpu[kind].push_back((cpu_seconds() - start) * 1000.0 / per_round);
        }
    }
    settings.glow = glow;
    double bloom = median(wall[0]), plain = median(wall[1]), bare = median(wall[2]);
    std::printf("bloom_cost: bloom_ms=%.3f glow0_ms=%.3f bare_ms=%.3f chain_ms=%.3f "
                "bloom_to_glow0=%.3f bloom_to_bare=%.3f cpu_ms: bloom=%.2f glow0=%.2f bare=%.2f "
                "passes=%d quads=%d level_bits=%d tap_units=%d half_frame_blit=%d\n",
                bloom, plain, bare, bloom - plain, plain > 0 ? bloom / plain : 0,
                bare > 0 ? bloom / bare : 0, median(cpu[0]), median(cpu[1]), median(cpu[2]),
                bloom_work.passes, bloom_work.quads, bloom_setup.level_bits,
                bloom_setup.tap_units, (int)bloom_setup.half_frame_blit);
}

// Cores busy (process CPU time over wall time) and frames per second while
// running `frame` for `seconds`.
static void cores_while(void (*frame)(), double seconds, double *cores, double *fps) {
    double cpu = cpu_seconds(), start = glfwGetTime();
    int frames = 0;
    while (glfwGetTime() - start < seconds && program_running()) {
        frame();
        frames++;
    }
    double wall = glfwGetTime() - start;
    *cores = wall > 0 ? (cpu_seconds() - cpu) / wall : 0;
    *fps = wall > 0 ? frames / wall : 0;
}

static void run_app_frame() { run_frame(glfwGetTime()); }
static void run_glow0_frame() {
    float glow = settings.glow;
    settings.glow = 0.0f;
    run_frame(glfwGetTime());
    settings.glow = glow;
}

// The app's frames with bloom and with glow 0 and a bare window's, paced to
// the refresh rate, interleaved in rounds of `seconds` each.
static void measure_cpu(double seconds, int rounds) {
    view_flags.vsync = 1;
    glfwSwapInterval(1);
    std::vector<double> app, plain, bare;
    double app_fps = 0, plain_fps = 0, bare_fps = 0, cores = 0;
    for (int r = 0; r < rounds && program_running(); r++) {
        cores_while(run_app_frame, seconds, &cores, &app_fps);
        app.push_back(cores);
        cores_while(run_glow0_frame, seconds, &cores, &plain_fps);
        plain.push_back(cores);
        cores_while(run_bare_frame, seconds, &cores, &bare_fps);
        bare.push_back(cores);
    }
    double a = median(app), p = median(plain), b = median(bare);
    std::printf("cpu: app_cores=%.2f glow0_cores=%.2f bare_cores=%.2f app_to_bare=%.2f "
                "fps: app=%.1f glow0=%.1f bare=%.1f\n",
                a, p, b, b > 0 ? a / b : 0, app_fps, plain_fps, bare_fps);
    view_flags.vsync = 0;
    glfwSwapInterval(0);
}

int main(int argc, char **argv) {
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
        else if (std::strcmp(arg, "--default-malloc") == 0) tune_allocator = false;
        else if (std::strcmp(arg, "--dump-frame") == 0 && i + 1 < argc) dump_path = argv[++i];
        else if (std::strcmp(arg, "--bloom-cost") == 0)     bloom_cost = true;
        else if (std::strcmp(arg, "--bloom-criterion") == 0) criterion = true;
        else if (std::strcmp(arg, "--cpu") == 0)            ok = read_count(argc, argv, &i, &cpu_seconds_per_round);
        else                                                ok = apply_settings_line(&settings, arg);
        if (!ok) {
            std::fprintf(stderr, "tessaviron_bench: bad argument \"%s\"\n", arg);
            print_usage();
            return 2;
        }
    }
    clamp_settings(&settings);
    if (rounds < 1) rounds = 1;

    use_settings_file = false;
    view_flags.vsync = 0;
    startup_seed = seed;
    if (program_startup() != 0) return 1;
    if (immediate) vbo_available = false;
    if (ceiling) view_flags.paused = 1;

    for (int i = 0; i < warmup && program_running(); i++) run_frame(glfwGetTime());

    frame_totals totals = {};
    double ms = 0.0, ceiling_ms = 0.0;
    if (!ceiling) {
        ms = time_frames(frames, &totals);
    } else {
        line_record record;
        std::vector<float> positions, colours;
        std::vector<recorded_batch> batches;
        if (!record_frame(&record, &positions, &colours, &batches)) {
            std::fprintf(stderr, "tessaviron_bench: the frame's lines did not fit the record\n");
            return 1;
        }
        int widths = prepare_line_replay(&record);

        // Real frames, their body drawing alone and the replays in
        // alternating rounds, so that the load of a shared machine touches
        // all of them alike. A frame whose lines were drawn from the record
        // costs the real frame less its body drawing plus the replay.
        int per_round = frames / rounds > 0 ? frames / rounds : 1;
        std::vector<double> real_ms, bodies_ms, batch_ms, width_ms;
        for (int r = 0; r < rounds && program_running(); r++) {
            real_ms.push_back(time_frames(per_round, &totals));
            bodies_ms.push_back(time_draws(per_round, draw_bodies_again));
            line_replay = REPLAY_BATCHES;
            batch_ms.push_back(time_draws(per_round, draw_replay));
            line_replay = REPLAY_WIDTHS;
            width_ms.push_back(time_draws(per_round, draw_replay));
            line_replay = REPLAY_OFF;
        }
        ms = median(real_ms);
        double rest = ms - median(bodies_ms);
        double by_batch = rest + median(batch_ms), by_width = rest + median(width_ms);
        ceiling_ms = std::min(by_batch, by_width);
        std::printf("recorded: batches=%d segments=%d widths=%d; bodies_ms=%.3f; replay ms: "
                    "per_batch=%.3f per_width=%.3f\n",
                    record.batch_count, record.vertex_count / 2, widths, median(bodies_ms),
                    by_batch, by_width);
    }

    if (bloom_cost) measure_bloom_cost(frames, rounds);
    if (cpu_seconds_per_round > 0) measure_cpu(cpu_seconds_per_round, rounds);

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
