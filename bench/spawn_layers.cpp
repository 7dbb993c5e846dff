// --spawn-layers: what the spawn grid and its scan budget save in spawning.
// The same fields are driven from the same start and random state through
// the grid as the product has it, through the grid built at the first
// attempt of each call (no scan budget), and by the linear scan, the kinds
// interleaved in rounds (every other round in reverse order); each figure
// is the median of its rounds, given as that kind's time over the grid's
// (above 1: the grid as it is pays). Every kind must leave the very same
// bodies (same=1). One line a case:
//   spawn_layers: case= grid_ms= no_scan_budget= linear_scan= same=
// The grid's other layers, the blocker cache and the nearest-first order,
// were measured the same way with switches that only that measurement had
// (docs/performance.md).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "bench/bench_frames.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "field/spawn_grid.h"

namespace {

// One way of spawning.
struct spawn_kind {
    const char *name;
    bool        grid;
    int64_t     build_cost;  // spawn_grid_build_cost: 0 builds at the first attempt
};

const spawn_kind spawn_kinds[] = {
    // name             grid   build cost
    {"grid",           true,  16},
    {"no_scan_budget", true,   0},
    {"linear_scan",    false, 16},
};
constexpr int KIND_COUNT = sizeof spawn_kinds / sizeof spawn_kinds[0];

// One case: a field made by `settle_frames` of flight from a fresh sync,
// then timed over `repeats` runs of a fresh sync (`frames` 0) or of
// `frames` frames of flight from that field.
struct spawn_case {
    const char *name;
    float       render_dist;
    int         density;
    float       speed;
    int         settle_frames;
    int         frames;
    int         repeats;
};

const spawn_case spawn_cases[] = {
    // name                 render_dist density speed settle frames repeats
    {"defaults_flight",      140.0f,     50,    35.0f,  60,  600,  20},
    {"crowded_recycling",     40.0f,   7200,   100.0f,  60,   60,   1},
    {"fresh_7200",          1520.0f,   7200,    35.0f,   0,    0,   4},
    {"full_field_flight",   1520.0f,   7200,   100.0f,   0,   60,   1},
};

body_field_record start_field;
body_field_record work_field;
body_field_record reference_field;

void use_kind(const spawn_kind &k) {
    spawn_grid_enabled = k.grid;
    spawn_grid_build_cost = k.build_cost;
}

void fly(body_field_record *f, const settings_record &s, int frames) {
    frame_params_record p = compute_frame_params(s, 1.0f / 60.0f, false, 0);
    body_motion m = {p.step, p.approach_speed, p.tumble_rate, p.spin_spread, 0};
    for (int i = 0; i < frames; i++) update_bodies(f, m, s, field_body_lists);
}

// Milliseconds of one timed run of the case with the current kind.
double time_case(const spawn_case &c, const settings_record &s) {
    double total = 0.0;
    for (int r = 0; r < c.repeats; r++) {
        work_field = start_field;
        seed_rand15(2);
        auto t0 = std::chrono::steady_clock::now();
        if (c.frames == 0) sync_bodies(&work_field, s);
        else               fly(&work_field, s, c.frames);
        auto t1 = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    return total;
}

bool same_bodies(const body_field_record &a, const body_field_record &b) {
    return a.live_count == b.live_count &&
           std::memcmp(a.bodies, b.bodies, sizeof a.bodies) == 0;
}

}  // namespace

void measure_spawn_layers(int rounds) {
    spawn_kind before = {"before", spawn_grid_enabled, spawn_grid_build_cost};
    for (const spawn_case &c : spawn_cases) {
        settings_record s = default_settings;
        s.render_dist = c.render_dist;
        s.density = c.density;
        s.speed = c.speed;
        s.mag_count = s.glass_count = s.mirror_count = 0;
        use_kind(spawn_kinds[0]);
        std::memset(&start_field, 0, sizeof start_field);
        seed_rand15(1);
        if (c.frames > 0) sync_bodies(&start_field, s);
        fly(&start_field, s, c.settle_frames);

        std::vector<double> ms[KIND_COUNT];
        bool same = true;
        for (int r = 0; r < rounds; r++) {
            for (int i = 0; i < KIND_COUNT; i++) {
                int k = r % 2 ? KIND_COUNT - 1 - i : i;
                use_kind(spawn_kinds[k]);
                ms[k].push_back(time_case(c, s));
                if (k == 0) reference_field = work_field;
                else        same = same && same_bodies(work_field, reference_field);
            }
        }
        double grid = median(ms[0]);
        std::printf("spawn_layers: case=%s grid_ms=%.3f", c.name, grid);
        for (int k = 1; k < KIND_COUNT; k++)
            std::printf(" %s=%.2f", spawn_kinds[k].name, grid > 0 ? median(ms[k]) / grid : 0.0);
        std::printf(" same=%d\n", (int)same);
    }
    use_kind(before);
}
