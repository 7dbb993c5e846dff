// The body field: live counts, lens ranges, frozen slots, recycling and spin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

// Eight plain shapes; tests that need lens kinds name them explicitly.
class BodyFieldTest : public ::testing::Test {
protected:
    // Shape table, settings and body field are globals, so each test starts from a known state.
    // The fixed seed makes the spawned bodies repeat from run to run.
    void SetUp() override {
        shape_table_reset();
        for (int i = 0; i < 8; i++) {
            shape_record *s = &shape_table[shape_append()];
            shape_add_vertex(s, 0, 0, 0);
            shape_add_vertex(s, 1, 0, 0);
            shape_add_edge(s, 0, 1);
        }
        settings = default_settings;
        body_field_reset();
        seed_rand15(7);
        view_flags.paused = 0;
    }
    void TearDown() override {
        shape_table_reset();
        settings = default_settings;
        body_field_reset();
    }

    // With step and approach both 0, update_bodies still sorts and recycles bodies but moves none
    // of them.
    static body_motion motion(float step, float approach, int paused = 0) {
        body_motion m = {step, approach, 0.0f, 0.0f, paused};
        return m;
    }

    static float distance_from_origin(const body &b) {
        return std::sqrt(b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1] + b.pos[2] * b.pos[2]);
    }
};

TEST_F(BodyFieldTest, LiveCountFollowsDensityAndRenderDistance) {
    // The expected counts fit density * render_dist / 140, rounded and held within 1 to 7200. For
    // 50 at 1520 that is 542.86, so 543; 7200 at 1520 would be far above 7200 and is capped, while
    // 1 at 40 gives 0.29 and is raised to 1.
    struct { int density; float render_dist; int live; } cases[] = {
        {  50,  140.0f,   50},
        {  50, 1520.0f,  543},
        {  50,   40.0f,   14},
        {7200, 1520.0f, 7200},
        {   1,   40.0f,    1},
    };
    for (const auto &c : cases) {
        // The third case drops from 543 bodies to 14. Without a reset, slots left from the larger
        // case could still count as initialised.
        body_field_reset();
        settings.density = c.density;
        settings.render_dist = c.render_dist;
        settings.size_min = settings.size_max = 0.4f;
        sync_body_count();
        EXPECT_EQ(body_field.live_count, c.live) << c.density << " at " << c.render_dist;
        EXPECT_EQ(body_field.initialised_count, c.live);
    }
}

TEST_F(BodyFieldTest, FreshBodiesAreVisibleInsideTheSphereWithValidFields) {
    settings.size_min = 2.0f;
    settings.size_max = 3.0f;
    sync_body_count();
    for (int i = 0; i < body_field.live_count; i++) {
        const body &b = body_field.bodies[i];
        // The factor 1.0001 leaves room for float rounding on bodies placed at the very edge of
        // the sphere.
        EXPECT_LE(distance_from_origin(b), settings.render_dist * 1.0001f);
        // Fresh bodies start fully faded in; only recycled ones start at 0.
        EXPECT_EQ(b.fade_in, 1.0f);
        EXPECT_EQ(b.lens_base, -1);
        EXPECT_GE(b.shape, 0);
        EXPECT_LT(b.shape, shape_count);
        EXPECT_GE(b.size, 2.0f);
        EXPECT_LE(b.size, 3.0f);
        float axis_length = std::sqrt(b.axis[0] * b.axis[0] + b.axis[1] * b.axis[1] +
                                      b.axis[2] * b.axis[2]);
        EXPECT_NEAR(axis_length, 1.0f, 1e-5f);
        EXPECT_GE(b.hue_offset, 0.0f);
        EXPECT_LE(b.hue_offset, 360.0f);
    }
}

TEST_F(BodyFieldTest, SizeMinAboveSizeMaxGivesSizeMin) {
    settings.size_min = 6.0f;
    settings.size_max = 2.0f;
    sync_body_count();
    for (int i = 0; i < body_field.live_count; i++) EXPECT_EQ(body_field.bodies[i].size, 6.0f);
}

TEST_F(BodyFieldTest, LensRangesSitAtTheFrontOfTheSlots) {
    // A lens kind covers two shapes, its base and the next one. Bases 0, 2 and 4 therefore take
    // shapes 0 to 5 and leave 6 and 7 as ordinary shapes.
    magnifier_shape = 0;
    glass_ball_shape = 2;
    mirror_ball_shape = 4;
    settings.mag_count = settings.glass_count = settings.mirror_count = 1000;
    settings.density = 7200;
    settings.size_min = settings.size_max = 0.4f;
    // The cap of 7200 covers lens and ordinary bodies together, so 3000 lens slots leave 4200
    // ordinary ones, slots 3000 to 7199.
    sync_body_count();

    ASSERT_EQ(body_field.live_count, 7200);
    struct { int first, last, lens_base; } ranges[] = {
        {   0,  999,  0},
        {1000, 1999,  2},
        {2000, 2999,  4},
        {3000, 7199, -1},
    };
    for (const auto &r : ranges)
        for (int i = r.first; i <= r.last; i++) {
            const body &b = body_field.bodies[i];
            ASSERT_EQ(b.lens_base, r.lens_base) << "slot " << i;
            // A slot with lens_base -1 may hold any shape, even one of a lens kind, so its shape
            // is not checked here.
            if (r.lens_base >= 0) {
                ASSERT_TRUE(shape_is_kind(b.shape, r.lens_base)) << "slot " << i;
            }
        }

    // All lens bodies inside the sphere are listed, none is a draw candidate.
    update_bodies(&body_field, motion(0.0f, 0.0f), settings, field_body_lists);
    // With no motion every body stays inside the sphere, so each must land in exactly one of the
    // four lists.
    EXPECT_EQ(magnifier_list.count + glass_list.count + mirror_list.count +
                  draw_candidates.count,
              7200);
    // These are lower bounds because ordinary slots can also draw a lens shape and are then listed
    // with that kind.
    EXPECT_GE(magnifier_list.count, 1000);
    EXPECT_GE(glass_list.count, 1000);
    EXPECT_GE(mirror_list.count, 1000);
    for (int k = 0; k < draw_candidates.count; k++) {
        int shape = body_field.bodies[draw_candidates.slots[k]].shape;
        EXPECT_GE(shape, 6) << "lens shape offered for drawing";
    }
}

TEST_F(BodyFieldTest, AbsentLensKindAddsNoBodiesAndListsNothing) {
    // Magnifier absent; the glass ball present with one extra body.
    glass_ball_shape = 2;
    settings.mag_count = 1000;
    settings.glass_count = 1;
    // The ends are exclusive and cumulative. An absent kind has an empty range whatever its count
    // says: the 1000 magnifiers add nothing, the one glass ball takes slot 0, and the mirror range
    // ends where the glass range does.
    lens_ranges r = compute_lens_ranges(settings, magnifier_shape, glass_ball_shape,
                                        mirror_ball_shape);
    EXPECT_EQ(r.magnifier_end, 0);
    EXPECT_EQ(r.glass_end, 1);
    EXPECT_EQ(r.mirror_end, 1);

    sync_body_count();
    EXPECT_EQ(body_field.live_count, 51);
    EXPECT_EQ(body_field.bodies[0].lens_base, 2);
    update_bodies(&body_field, motion(0.0f, 0.0f), settings, field_body_lists);
    EXPECT_EQ(magnifier_list.count, 0);
    EXPECT_EQ(mirror_list.count, 0);
}

// The loop lists into the lists it is given and leaves the frame's alone, so
// a second field (a test's, a benchmark's) sorts without touching them.
TEST_F(BodyFieldTest, BodyLoopListsIntoTheGivenListsOnly) {
    mirror_ball_shape = 6;
    sync_body_count();
    // Only the shape changes; the slot stays an ordinary one. Position 0 keeps the body well
    // inside the sphere, so it is not recycled before it is listed.
    body_field.bodies[10].shape = 7;  // a mirror ball
    body_field.bodies[10].pos[0] = body_field.bodies[10].pos[1] = body_field.bodies[10].pos[2] = 0;
    // The value 3 is a marker: if the loop emptied or filled a frame list, its count would no
    // longer be 3.
    magnifier_list.count = glass_list.count = mirror_list.count = draw_candidates.count = 3;
    static slot_list magnifiers, glass_balls, mirror_balls, ordinary;
    mirror_balls.count = 99;  // emptied first
    update_bodies(&body_field, motion(0.0f, 0.0f), settings,
                  {&magnifiers, &glass_balls, &mirror_balls, &ordinary});
    EXPECT_EQ(magnifiers.count + glass_balls.count + mirror_balls.count + ordinary.count,
              body_field.live_count);
    bool listed = false;
    for (int k = 0; k < mirror_balls.count; k++) listed |= mirror_balls.slots[k] == 10;
    EXPECT_TRUE(listed);
    for (const slot_list *frame_list : {&magnifier_list, &glass_list, &mirror_list, &draw_candidates})
        EXPECT_EQ(frame_list->count, 3);
}

TEST_F(BodyFieldTest, OrdinaryBodyWithALensShapeIsListedAsALens) {
    mirror_ball_shape = 6;
    sync_body_count();
    body &b = body_field.bodies[10];
    b.shape = 7;  // the second shape of the mirror kind
    b.pos[0] = b.pos[1] = b.pos[2] = 0.0f;
    update_bodies(&body_field, motion(0.0f, 0.0f), settings, field_body_lists);
    ASSERT_GE(mirror_list.count, 1);
    bool listed = false;
    for (int k = 0; k < mirror_list.count; k++) listed |= mirror_list.slots[k] == 10;
    EXPECT_TRUE(listed);
    // A body listed as a lens must not be offered for ordinary drawing as well.
    for (int k = 0; k < draw_candidates.count; k++) EXPECT_NE(draw_candidates.slots[k], 10);
}

TEST_F(BodyFieldTest, ShrinkingAndGrowingTheDensityBringsBackTheSameBodies) {
    sync_body_count();
    static body before[MAX_BODIES];
    std::memcpy(before, body_field.bodies, sizeof before);

    settings.density = 40;
    sync_body_count();
    EXPECT_EQ(body_field.live_count, 40);
    // Five steps move the 40 live bodies by 5 * 0.02 * 22 = 2.2 in depth. Slots 40 to 49 are
    // frozen meanwhile, which is why they can be compared byte for byte below.
    for (int f = 0; f < 5; f++) update_bodies(&body_field, motion(0.02f, 22.0f), settings, field_body_lists);

    settings.density = 50;
    sync_body_count();
    EXPECT_EQ(body_field.live_count, 50);
    EXPECT_EQ(body_field.initialised_count, 50);
    for (int i = 40; i < 50; i++)
        EXPECT_EQ(std::memcmp(&before[i], &body_field.bodies[i], sizeof(body)), 0) << "slot " << i;
}

TEST_F(BodyFieldTest, ChangingALensCountRespawnsOnlyTheSlotsWhoseKindChanges) {
    magnifier_shape = 0;
    sync_body_count();
    static body before[MAX_BODIES];
    std::memcpy(before, body_field.bodies, sizeof before);

    // The magnifier range grows from empty to slot 0, so only that slot changes kind. The live
    // count rises to 51, and the added slot 50 is an ordinary body.
    settings.mag_count = 1;
    sync_body_count();
    EXPECT_EQ(body_field.live_count, 51);
    EXPECT_EQ(body_field.bodies[0].lens_base, 0);
    for (int i = 1; i < 50; i++)
        EXPECT_EQ(std::memcmp(&before[i], &body_field.bodies[i], sizeof(body)), 0) << "slot " << i;
    EXPECT_EQ(body_field.bodies[50].lens_base, -1);
}

TEST_F(BodyFieldTest, LoweringTheRenderDistanceRecyclesWhilePaused) {
    settings.render_dist = 400.0f;
    sync_body_count();
    int far_before = 0;
    for (int i = 0; i < body_field.live_count; i++)
        far_before += distance_from_origin(body_field.bodies[i]) > 200.0f;
    // Without at least one body beyond 200, the test would pass with nothing recycled.
    ASSERT_GT(far_before, 0);

    settings.render_dist = 200.0f;
    // This gives density 100, and 100 * 200 / 140 rounds to 143, the same count as 50 * 400 / 140.
    settings.density = 50 * 400 / 200;  // keep the live count
    sync_body_count();
    ASSERT_EQ(body_field.live_count, 143);
    update_bodies(&body_field, motion(0.02f, 22.0f, 1), settings, field_body_lists);

    int recycled = 0;
    for (int i = 0; i < body_field.live_count; i++) {
        const body &b = body_field.bodies[i];
        EXPECT_LE(distance_from_origin(b), 200.0f * 1.0001f) << "slot " << i;
        // Fresh bodies have fade_in 1, so a lower value marks a body recycled by this call.
        recycled += b.fade_in < 1.0f;
    }
    EXPECT_EQ(recycled, far_before);
    // A body is not a draw candidate in the call that recycles it.
    EXPECT_EQ(draw_candidates.count, body_field.live_count - recycled);
}

TEST_F(BodyFieldTest, RecycledBodiesEnterOnTheFarCapOfTheFlightDirection) {
    struct { float speed; float sign; } cases[] = {{35.0f, 1.0f}, {-50.0f, -1.0f}};
    for (const auto &c : cases) {
        body_field_reset();
        settings.speed = c.speed;
        sync_body_count();
        float r = settings.render_dist;
        for (int i = 0; i < body_field.live_count; i++) {
            body &b = body_field.bodies[i];
            b.pos[0] = b.pos[1] = 0.0f;
            // Flying with positive speed, bodies leave at negative z and must re-enter at positive
            // z; negative speed swaps the two.
            b.pos[2] = -c.sign * (r + 1.0f);  // just left the sphere behind
        }
        update_bodies(&body_field, motion(0.0f, 0.0f), settings, field_body_lists);
        EXPECT_EQ(draw_candidates.count, 0);
        for (int i = 0; i < body_field.live_count; i++) {
            const body &b = body_field.bodies[i];
            float rho = std::sqrt(b.pos[0] * b.pos[0] + b.pos[1] * b.pos[1]);
            EXPECT_LE(rho, 0.9f * r * 1.0001f);
            // The new position lies on the sphere, pulled in by 0.999 in depth so that the body
            // counts as inside. With r = 100 and rho = 60, z is 0.999 * 80 = 79.92.
            EXPECT_NEAR(b.pos[2], c.sign * 0.999f * std::sqrt(r * r - rho * rho), 1e-3f);
            EXPECT_EQ(b.fade_in, 0.0f);
        }
    }
}

TEST_F(BodyFieldTest, RecycledBodyFadesInOverAboutHalfASecondAlsoWhilePaused) {
    sync_body_count();
    body &b = body_field.bodies[3];
    b.pos[0] = b.pos[1] = b.pos[2] = 0.0f;
    b.fade_in = 0.0f;
    float z = b.pos[2];
    // Each step adds 0.05 * 2.2 = 0.11, so nine steps reach 0.99. The tenth would give 1.1 and is
    // clamped to exactly 1. Depth must not change, since the pause flag is set.
    for (int f = 0; f < 9; f++) update_bodies(&body_field, motion(0.05f, 22.0f, 1), settings, field_body_lists);
    EXPECT_EQ(b.pos[2], z);
    EXPECT_NEAR(b.fade_in, 0.99f, 1e-5f);
    update_bodies(&body_field, motion(0.05f, 22.0f, 1), settings, field_body_lists);
    EXPECT_EQ(b.fade_in, 1.0f);
}

TEST_F(BodyFieldTest, MotionMovesDepthBySpeedAndSpinByTheSpreadMultiplier) {
    sync_body_count();
    // The multipliers fit 4 to the power (tumble_var / 100 * bias): full spread gives 4 or 1/4,
    // and zero spread or zero bias gives 1.
    struct { float tumble_var; float bias; float multiplier; } cases[] = {
        {100.0f,  1.0f, 4.0f},
        {100.0f, -1.0f, 0.25f},
        {100.0f,  0.0f, 1.0f},
        {  0.0f,  1.0f, 1.0f},
        {  0.0f, -1.0f, 1.0f},
    };
    for (const auto &c : cases) {
        settings.tumble_var = c.tumble_var;
        // run_body_loop takes no arguments and works from frame_params, so these must be
        // recomputed after tumble_var changes and before the loop runs.
        frame_params = compute_frame_params(settings, 0.05f, false, 0);
        body &b = body_field.bodies[0];
        b.pos[0] = b.pos[1] = b.pos[2] = 0.0f;
        b.spin_bias = c.bias;
        // A known angle and depth in each case let the change from a single step be read off
        // directly.
        b.angle = 1.0f;
        run_body_loop();
        float expected = frame_params.tumble_rate * c.multiplier * 0.05f;
        EXPECT_NEAR(b.angle - 1.0f, expected, 1e-5f) << c.tumble_var << " " << c.bias;
        EXPECT_NEAR(b.pos[2], -frame_params.approach_speed * 0.05f, 1e-5f);
    }
    // Here full spread is passed as 1.0, where the setting holds 100.
    EXPECT_FLOAT_EQ(spin_multiplier(1.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(spin_multiplier(1.0f, -1.0f), 0.25f);
}

TEST_F(BodyFieldTest, CycleShapesHandsOutShapesInOrder) {
    settings.cycle_shapes = 1;
    settings.density = 10;
    sync_body_count();
    // With eight shapes, ten bodies get 0 to 7 and then 0 and 1, which leaves the counter at 2.
    for (int i = 0; i < 10; i++) EXPECT_EQ(body_field.bodies[i].shape, i % shape_count);
    EXPECT_EQ(body_field.cycle_counter, 10 % shape_count);
}

TEST_F(BodyFieldTest, SpawnedBodiesAvoidEachOtherWhereThereIsRoom) {
    settings.density = 200;
    settings.size_min = settings.size_max = 3.0f;
    sync_body_count();
    int overlaps = 0;
    for (int i = 0; i < body_field.live_count; i++)
        for (int j = 0; j < i; j++) {
            const body &a = body_field.bodies[i], &b = body_field.bodies[j];
            float dx = a.pos[0] - b.pos[0], dy = a.pos[1] - b.pos[1], dz = a.pos[2] - b.pos[2];
            // 6.6 is 1.1 times the sum of two sizes of 3, so a pair needs a tenth more than that
            // sum between centres. Comparing squares avoids a root for each pair.
            overlaps += dx * dx + dy * dy + dz * dz < 6.6f * 6.6f;
        }
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
