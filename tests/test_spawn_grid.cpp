// The spawn grid against the linear scan: two fields driven through the same
// steps from the same random state, one spawning through the grid and one
// through the scan, must hold the very same bodies after every step.
#include <gtest/gtest.h>

#include <cstring>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "field/spawn_grid.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

body_field_record indexed_field;
body_field_record scanned_field;

// One step of a scenario: settings to apply, then a sync and `frames`
// updates; `teleport` first writes positions straight into the slots, as
// code outside the field may.
struct field_step {
    float render_dist;
    int   density;
    float speed;
    float size_max;
    int   mag_count, glass_count, mirror_count;
    float step;
    int   paused;
    int   frames;
    bool  teleport;
};

class SpawnGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        shape_table_reset();
        for (int i = 0; i < 12; i++) {
            shape_record *s = &shape_table[shape_append()];
            shape_add_vertex(s, 0, 0, 0);
            shape_add_vertex(s, 1, 0, 0);
            shape_add_edge(s, 0, 1);
        }
        magnifier_shape = 6;
        glass_ball_shape = 8;
        mirror_ball_shape = 10;
        std::memset(&indexed_field, 0, sizeof indexed_field);
        std::memset(&scanned_field, 0, sizeof scanned_field);
    }
    void TearDown() override {
        spawn_grid_enabled = true;
        spawn_grid_build_cost = 16;
        shape_table_reset();
        settings = default_settings;
        body_field_reset();
    }

    static void apply(body_field_record *f, const field_step &st, const settings_record &s,
                      unsigned seed) {
        seed_rand15(seed);
        if (st.teleport)
            for (int i = 0; i < f->live_count; i += 3) {
                body &b = f->bodies[i];
                b.pos[0] = (float)(i % 17) - 8.0f;
                b.pos[1] = (float)(i % 11) - 5.0f;
                b.pos[2] = -b.pos[2] * 0.5f;
            }
        sync_bodies(f, s);
        body_motion m = {st.step, s.speed >= 0 ? 120.0f : -120.0f, 0.9f, 0.5f, st.paused};
        m.approach_speed *= s.speed / 100.0f;
        for (int k = 0; k < st.frames; k++) update_bodies(f, m, s, field_body_lists);
    }

    // Runs the steps on both fields and compares them after each step;
    // returns how often the indexed field built its grid.
    static unsigned run_side_by_side(const field_step *steps, int count, unsigned seed) {
        for (int k = 0; k < count; k++) {
            const field_step &st = steps[k];
            settings_record s = default_settings;
            s.render_dist = st.render_dist;
            s.density = st.density;
            s.speed = st.speed;
            s.size_max = st.size_max;
            s.mag_count = st.mag_count;
            s.glass_count = st.glass_count;
            s.mirror_count = st.mirror_count;

            spawn_grid_enabled = true;
            apply(&indexed_field, st, s, seed + k);
            spawn_grid_enabled = false;
            apply(&scanned_field, st, s, seed + k);

            EXPECT_EQ(indexed_field.live_count, scanned_field.live_count) << "step " << k;
            EXPECT_EQ(indexed_field.initialised_count, scanned_field.initialised_count);
            EXPECT_EQ(indexed_field.cycle_counter, scanned_field.cycle_counter);
            for (int i = 0; i < MAX_BODIES; i++)
                if (std::memcmp(&indexed_field.bodies[i], &scanned_field.bodies[i],
                                sizeof(body)) != 0) {
                    ADD_FAILURE() << "step " << k << ": slot " << i << " differs";
                    return indexed_field.grid.builds;
                }
        }
        return indexed_field.grid.builds;
    }
};

// render_dist, density, speed, size_max, lens counts, step, paused, frames, teleport
const field_step crowded_steps[] = {
    {  40.0f, 7200,  100.0f,  4.6f,  0,  0,  0, 0.05f,  0, 6, false},
    {  40.0f, 7200, -100.0f,  4.6f,  0,  0,  0, 0.05f,  0, 6, false},  // reverse flight
    {  40.0f, 7200,  100.0f,  4.6f, 30, 20, 10, 0.05f,  0, 3, false},  // lens ranges appear
    {  40.0f, 7200,  100.0f,  4.6f, 10, 40,  0, 0.05f,  0, 3, false},  // and shift
    {  40.0f, 7200,  100.0f, 12.0f, 10, 40,  0, 0.02f,  0, 3, false},  // larger bodies
    {  40.0f, 7200,  100.0f,  4.6f,  0,  0,  0, 0.05f,  0, 3, true},   // written from outside
    {  40.0f, 5000,   60.0f,  4.6f,  0,  0,  0, 0.05f,  1, 3, false},  // fewer, paused
    {  40.0f, 7200,   60.0f,  4.6f,  0,  0,  0, 0.05f,  0, 3, false},  // frozen slots return
};

TEST_F(SpawnGridTest, CrowdedFieldGetsTheSameBodiesAsTheLinearScan) {
    unsigned builds = run_side_by_side(crowded_steps, sizeof crowded_steps / sizeof crowded_steps[0],
                                  101);
    EXPECT_GT(builds, 10u) << "the crowded field should spawn through the grid";
}

// render_dist, density, speed, size_max, lens counts, step, paused, frames, teleport
const field_step sparse_steps[] = {
    {1520.0f,  400,  100.0f,  4.6f,  0,  0,  0, 0.05f,  0, 4, false},
    { 300.0f,  400,  100.0f,  4.6f,  0,  0,  0, 0.05f,  0, 2, false},  // most bodies leave
    { 300.0f,  400, -100.0f,  4.6f,  5,  5,  5, 0.05f,  0, 4, false},  // reverse, lenses
    { 900.0f, 2000,   35.0f, 30.0f,  0,  9,  0, 0.05f,  0, 4, true},   // grows, large sizes
    { 140.0f,   50,  -35.0f,  4.6f,  1,  0,  1, 0.05f,  0, 4, false},  // the defaults, reversed
};

TEST_F(SpawnGridTest, SparseFieldGetsTheSameBodiesAsTheLinearScan) {
    // Build the grid on the first attempt, so that even single spawns in a
    // nearly empty sphere go through it.
    spawn_grid_build_cost = 0;
    unsigned builds = run_side_by_side(sparse_steps, sizeof sparse_steps / sizeof sparse_steps[0], 7);
    EXPECT_GT(builds, 10u);
}

}  // namespace
