// CPU-side benchmarks without GL: building the shape table, populating 7200
// fresh bodies, the per-frame body update at 7200 bodies with recycling, and
// a second of recycling in a crowded sphere.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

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
// fresh with its overlap test against the slots before it.
static void sync_7200_fresh(benchmark::State &state) {
    build_shape_table();
    seed_rand15(1);
    settings = full_field_settings();
    for (auto _ : state) {
        body_field_reset();
        sync_body_count();
        benchmark::DoNotOptimize(body_field.live_count);
    }
}
BENCHMARK(sync_7200_fresh)->Unit(benchmark::kMillisecond);

// One body-loop update of 7200 bodies at full speed, 60 frames a second:
// bodies leave the sphere and are recycled onto the far cap as they go.
static void body_update_7200(benchmark::State &state) {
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
}
BENCHMARK(body_update_7200)->Unit(benchmark::kMicrosecond);

// One second (60 frames) of flight at full speed in the smallest sphere at
// the highest density: 2057 bodies in a ball of radius 40, where thousands
// recycle every second and most placement attempts overlap a neighbour.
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
    for (auto _ : state) {
        for (int f = 0; f < 60; f++) run_body_loop();
        benchmark::DoNotOptimize(draw_candidates.count);
    }
}
BENCHMARK(crowded_recycling_second)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
