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
//   --frames N      frames measured (default 300; with --ceiling, of each kind)
//   --warmup N      frames run before measuring (default 30)
//   --immediate     draw every shape without buffer objects
//   --legacy-glow   glow by the multi-pass line glow instead of bloom (F3)
//   --ceiling       freeze the motion (as Space does), record one frame's line
//                   work and measure, in rounds, the real frames against
//                   frames drawing the record from one buffer: one draw per
//                   recorded batch, and one draw per distinct line width
//   --rounds N      rounds the --ceiling frames are interleaved in (default 5);
//                   each figure is the median of its rounds
//   --linear-spawn  place bodies with the linear overlap scan, not the grid
//   --default-malloc  keep the C library's default trim threshold
//   --seed N        seed the random source with N instead of the clock (the
//                   rocks and the first bodies then repeat from run to run)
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

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/glow.h"
#include "render/line_replay.h"
#include "render/wireframe.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_table.h"

static void print_usage() {
    std::fprintf(stderr,
                 "usage: tessaviron_bench [key=value ...] [--frames N] [--warmup N] "
                 "[--immediate] [--legacy-glow] [--ceiling] [--rounds N] [--linear-spawn] "
                 "[--seed N] [--dump-frame FILE] [--default-malloc]\n");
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

// Records one frame's line work into heap storage sized from the frame
// before; grows and records again if it did not fit.
static bool record_one_frame(line_record *record, std::vector<float> *positions,
                             std::vector<float> *colours, std::vector<recorded_batch> *batches) {
    size_t vertices = (size_t)frame_counters.verts + 18u * frame_counters.drawn + 4096;
    size_t batch_count = (size_t)frame_counters.batches + 8u * frame_counters.drawn + 1024;
    for (int attempt = 0; attempt < 4; attempt++) {
        vertices += vertices / 4;
        batch_count += batch_count / 4;
        positions->assign(vertices * 3, 0.0f);
        colours->assign(vertices * 4, 0.0f);
        batches->assign(batch_count, recorded_batch{});
        *record = {};
        record->positions = reinterpret_cast<float(*)[3]>(positions->data());
        record->colours = reinterpret_cast<float(*)[4]>(colours->data());
        record->vertex_capacity = (int)vertices;
        record->batches = batches->data();
        record->batch_capacity = (int)batch_count;
        line_recording = record;
        run_frame(glfwGetTime());
        line_recording = nullptr;
        if (!record->overflowed) return true;
        vertices *= 2;
        batch_count *= 2;
    }
    return false;
}

// Writes the back buffer, resolved through the frame copy, as a binary PPM.
static bool write_frame(const char *path, int w, int h) {
    copy_frame_to_texture(w, h);
    std::vector<unsigned char> texels((size_t)frame_copy.width * frame_copy.height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    FILE *out = std::fopen(path, "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    for (int y = h - 1; y >= 0; y--)
        std::fwrite(&texels[(size_t)y * frame_copy.width * 3], 1, (size_t)w * 3, out);
    return std::fclose(out) == 0;
}

// One frame at rest from the restarted field: nothing in it depends on the
// time or on the frames before. The clocks show 10:10:30 and keep it.
static bool dump_frame_at_rest(const char *path, unsigned seed) {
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
    int w = 0, h = 0;
    glfwGetFramebufferSize(app_window, &w, &h);
    bool ok = write_frame(path, w, h < 1 ? 1 : h);
    glfwSwapBuffers(app_window);
    return ok;
}

int main(int argc, char **argv) {
    int         frames = 300;
    int         warmup = 30;
    int         rounds = 5;
    int         seed = -1;
    bool        immediate = false;
    bool        ceiling = false;
    const char *dump_path = nullptr;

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
        if (!record_one_frame(&record, &positions, &colours, &batches)) {
            std::fprintf(stderr, "tessaviron_bench: the frame's lines did not fit the record\n");
            return 1;
        }
        int widths = prepare_line_replay(&record);

        // Real and replayed frames in alternating rounds, so that the load
        // of a shared machine touches all of them alike.
        int per_round = frames / rounds > 0 ? frames / rounds : 1;
        std::vector<double> real_ms, batch_ms, width_ms;
        for (int r = 0; r < rounds && program_running(); r++) {
            real_ms.push_back(time_frames(per_round, &totals));
            line_replay = REPLAY_BATCHES;
            batch_ms.push_back(time_frames(per_round, nullptr));
            line_replay = REPLAY_WIDTHS;
            width_ms.push_back(time_frames(per_round, nullptr));
            line_replay = REPLAY_OFF;
        }
        ms = median(real_ms);
        double by_batch = median(batch_ms), by_width = median(width_ms);
        ceiling_ms = std::min(by_batch, by_width);
        std::printf("recorded: batches=%d segments=%d widths=%d; replay ms: per_batch=%.3f "
                    "per_width=%.3f\n",
                    record.batch_count, record.vertex_count / 2, widths, by_batch, by_width);
    }

    bool dumped = true;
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
