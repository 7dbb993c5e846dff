// CPU-side benchmarks without GL: building the shape table, populating 7200
// fresh bodies, the per-frame body update at 7200 bodies with recycling, and
// a second of recycling in a crowded sphere.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "field/spawn_grid.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

static void build_shape_table() {
    shape_table_reset();
    shape_registry();
}

static settings_record full_field_settings() {
    settings_record s = default_settings;
    s.density = 7200;
    s.render_dist = 1520.0f;
    return s;
}

static void registry_build(benchmark::State &state) {
    for (auto _ : state) {
        build_shape_table();
        benchmark::DoNotOptimize(shape_count);
    }
}
BENCHMARK(registry_build)->Unit(benchmark::kMillisecond);

// sync_body_count on an empty field: every one of the 7200 slots is spawned
// fresh with its overlap test against the slots before it. Argument 1
// spawns through the spawn grid, 0 through the linear scan.
static void sync_7200_fresh(benchmark::State &state) {
    spawn_grid_enabled = state.range(0) != 0;
    build_shape_table();
    seed_rand15(1);
    settings = full_field_settings();
    for (auto _ : state) {
        body_field_reset();
        sync_body_count();
        benchmark::DoNotOptimize(body_field.live_count);
    }
    spawn_grid_enabled = true;
}
BENCHMARK(sync_7200_fresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One body-loop update of 7200 bodies at full speed, 60 frames a second:
// bodies leave the sphere and are recycled onto the far cap as they go.
// Argument 1 spawns through the spawn grid, 0 through the linear scan.
static void body_update_7200(benchmark::State &state) {
    spawn_grid_enabled = state.range(0) != 0;
    build_shape_table();
    seed_rand15(1);
    settings = full_field_settings();
    settings.speed = 100.0f;
    body_field_reset();
    sync_body_count();
    frame_params = compute_frame_params(settings, 1.0f / 60.0f, false, 0);
    view_flags.paused = 0;
    for (auto _ : state) {
        run_body_loop();
        benchmark::DoNotOptimize(draw_candidates.count);
    }
    spawn_grid_enabled = true;
}
BENCHMARK(body_update_7200)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One second (60 frames) of flight at full speed in the smallest sphere at
// the highest density: 2057 bodies in a ball of radius 40, where thousands
// recycle every second and most placement attempts overlap a neighbour.
// Every iteration starts from the same field, taken after a second of
// flight, and the same random state. Argument 1 spawns through the spawn
// grid, 0 through the linear scan.
static void crowded_recycling_second(benchmark::State &state) {
    build_shape_table();
    seed_rand15(1);
    settings = default_settings;
    settings.density = 7200;
    settings.render_dist = 40.0f;
    settings.speed = 100.0f;
    body_field_reset();
    sync_body_count();
    frame_params = compute_frame_params(settings, 1.0f / 60.0f, false, 0);
    view_flags.paused = 0;
    for (int f = 0; f < 60; f++) run_body_loop();
    static body_field_record start;
    start = body_field;

    spawn_grid_enabled = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        body_field = start;
        seed_rand15(2);
        state.ResumeTiming();
        for (int f = 0; f < 60; f++) run_body_loop();
        benchmark::DoNotOptimize(draw_candidates.count);
    }
    spawn_grid_enabled = true;
}
BENCHMARK(crowded_recycling_second)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
