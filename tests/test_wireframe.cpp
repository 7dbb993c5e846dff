// Wireframe drawing maths without GL: colour, alpha and width of a body, the
// flicker's use of the random source, hue to colour, and the projection of
// higher-dimensional shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/wireframe_maths.h"
#include "shapes/shape_table.h"

namespace {

// Everything not set here is zero, the hue offset included. With fade_in at 1 the alpha of such a
// body depends on its distance alone, so tests can change one field and see only its effect.
body body_at(float x, float y, float z) {
    body b = {};
    b.pos[0] = x;
    b.pos[1] = y;
    b.pos[2] = z;
    b.size = 1.0f;
    b.axis[0] = 1.0f;
    b.fade_in = 1.0f;
    b.lens_base = -1;
    return b;
}

TEST(BodyLook, BrightnessAlphaAndWidthFollowTheDistance) {
    settings_record s = default_settings;
    // The rows follow from the share t = depth / 140 of the render distance: brightness is 1 -
    // 0.75 t, width is 3 - 2 t, and alpha is (1 - t) / 0.15 held to at most 1. At depth 126, t is
    // 0.9, which gives 0.325, 1.2 and 0.667.
    struct { float depth; float brightness; float alpha; float width; } cases[] = {
        {  0.0f, 1.0f,           1.0f,         3.0f},
        {140.0f, 0.25f,          0.0f,         1.0f},
        { 70.0f, 0.625f,         1.0f,         2.0f},
        {126.0f, 0.25f + 0.075f, 0.1f / 0.15f, 1.2f},  // inside the last 15 %
        {300.0f, 0.25f,          0.0f,         1.0f},  // beyond: clamped
    };
    for (const auto &c : cases) {
        body b = body_at(0.0f, 0.0f, c.depth);
        body_look look = compute_body_look(b, s, 0.0f);
        EXPECT_NEAR(look.brightness, c.brightness, 1e-5f) << c.depth;
        EXPECT_NEAR(look.alpha, c.alpha, 1e-5f) << c.depth;
        EXPECT_NEAR(look.width, c.width, 1e-5f) << c.depth;
    }
    // Distance is taken from the origin in all directions, behind the viewer too.
    body behind = body_at(0.0f, -84.0f, -112.0f);  // distance 140
    // 84 and 112 are the legs of a right triangle with hypotenuse 140. Depth alone would be 112,
    // or 80 % of the range, where alpha is still 1, so this fails if only z is used.
    EXPECT_NEAR(compute_body_look(behind, s, 0.0f).alpha, 0.0f, 1e-5f);
}

TEST(BodyLook, ColourIsTheHueTimesBrightnessAndAlphaCarriesTheFadeIn) {
    settings_record s = default_settings;  // hue 200
    body b = body_at(0.0f, 0.0f, 70.0f);
    b.fade_in = 0.5f;
    b.hue_offset = 100.0f;
    body_look look = compute_body_look(b, s, 0.0f);
    // Hue 200 at saturation 0.9 is (0.1, 0.7, 1.0), and depth 70 scales it by 0.625. The body's
    // offset of 100 must have no effect while multicolour is off.
    EXPECT_NEAR(look.r, 0.1f * 0.625f, 1e-5f);
    EXPECT_NEAR(look.g, 0.7f * 0.625f, 1e-5f);
    EXPECT_NEAR(look.b, 1.0f * 0.625f, 1e-5f);
    // At depth 70 the distance leaves alpha at 1, so what remains is fade_in. It does not darken
    // the colour, as the three checks above show.
    EXPECT_NEAR(look.alpha, 0.5f, 1e-6f);

    // Multicolour adds the body's hue offset; offsets 360 apart look the same.
    s.multicolor = 1;
    // 200 from the settings plus the body's 100.
    rgb_colour expected = hsv_to_rgb(300.0f, 0.9f);
    look = compute_body_look(b, s, 0.0f);
    EXPECT_NEAR(look.r, expected.r * 0.625f, 1e-5f);
    EXPECT_NEAR(look.b, expected.b * 0.625f, 1e-5f);
    body turned = b;
    // 460 + 200 = 660, which wraps to the same 300.
    turned.hue_offset = 460.0f;
    body_look same = compute_body_look(turned, s, 0.0f);
    EXPECT_NEAR(same.r, look.r, 1e-5f);
    EXPECT_NEAR(same.g, look.g, 1e-5f);
    EXPECT_NEAR(same.b, look.b, 1e-5f);
}

TEST(BodyLook, FlickerDrawsOneRandomNumberOnlyWhenOn) {
    settings_record s = default_settings;
    body b = body_at(0.0f, 0.0f, 0.0f);

    // Learns the first number of this seed, then seeds again. If the call draws nothing, the next
    // number after it is still the first one.
    seed_rand15(99);
    int first = rand15();
    seed_rand15(99);
    // An amount this small counts as off: brightness stays at 1 and the random sequence does not
    // move.
    body_look steady = compute_body_look(b, s, 0.001f);
    EXPECT_EQ(rand15(), first) << "a random number was drawn with flicker off";
    EXPECT_FLOAT_EQ(steady.brightness, 1.0f);

    seed_rand15(99);
    // Repeats the draw the call is expected to make, so u is the value it will see and second is
    // the number that must follow. Drawing twice, or not at all, would shift the sequence and
    // break the comparison.
    float u = unit_random();
    int second = rand15();
    seed_rand15(99);
    body_look flickered = compute_body_look(b, s, 1.0f);
    EXPECT_EQ(rand15(), second) << "flicker must draw exactly one number";
    // Full flicker takes away up to 0.6 of the brightness; u = 0.5 would leave 0.7.
    EXPECT_NEAR(flickered.brightness, 1.0f - u * 0.6f, 1e-6f);
    EXPECT_EQ(flickered.alpha, 1.0f) << "flicker changes colour only";
}

TEST(HsvToRgb, SextantsAndWrapping) {
    // Value is fixed at 1, so the lowest channel is 1 - saturation. For hue 200, a third of the
    // way through its sextant, green is 1 - 0.9 / 3 = 0.7. The rows for -30 and 330 must agree, as
    // negative hues wrap as well.
    struct { float hue, saturation, r, g, b; } cases[] = {
        { 200.0f, 0.9f, 0.1f,  0.7f, 1.0f },
        { -30.0f, 0.9f, 1.0f,  0.1f, 0.55f},
        { 330.0f, 0.9f, 1.0f,  0.1f, 0.55f},
        {   0.0f, 1.0f, 1.0f,  0.0f, 0.0f },
        { 120.0f, 1.0f, 0.0f,  1.0f, 0.0f },
        { 240.0f, 1.0f, 0.0f,  0.0f, 1.0f },
        { 420.0f, 1.0f, 1.0f,  1.0f, 0.0f },  // 60
        {  90.0f, 0.0f, 1.0f,  1.0f, 1.0f },  // no saturation: white
    };
    for (const auto &c : cases) {
        rgb_colour k = hsv_to_rgb(c.hue, c.saturation);
        EXPECT_NEAR(k.r, c.r, 1e-5f) << c.hue;
        EXPECT_NEAR(k.g, c.g, 1e-5f) << c.hue;
        EXPECT_NEAR(k.b, c.b, 1e-5f) << c.hue;
    }
}

// Each test gets a new fixture, so the shape starts without vertices. The output array is not
// initialised: only entries for vertices that were added may be read.
class ProjectionTest : public ::testing::Test {
protected:
    shape_record shape = {};
    float out[MAX_SHAPE_VERTICES][3];

    void add(double x, double y, double z, double w = 0, double v = 0, double u = 0) {
        shape_add_vertex(&shape, x, y, z, w, v, u);
    }
};

TEST_F(ProjectionTest, ThreeDimensionalShapesAreCopiedAsStored) {
    shape.dim = 3;
    add(0.25, -0.5, 2.0);
    add(3.0, 0.0, 0.0);
    // Neither the angle nor the hue offset may matter in three dimensions, so both are given
    // values that would show. The coordinates used are exact in float, which allows comparing for
    // equality.
    project_shape_vertices(shape, 1.3f, 77.0f, out);
    EXPECT_EQ(out[0][0], 0.25f);
    EXPECT_EQ(out[0][1], -0.5f);
    EXPECT_EQ(out[0][2], 2.0f);
    EXPECT_EQ(out[1][0], 3.0f);  // not rescaled
}

TEST_F(ProjectionTest, FourDimensionalShapeAtAngleZeroDividesOutW) {
    shape.dim = 4;
    add(0.5, 0.0, 0.0, 2.0);   // factor 4 / (4 - 2) = 2: (1, 0, 0)
    add(0.0, 0.5, 0.0, 0.0);   // factor 1: (0, 0.5, 0)
    add(0.0, 0.0, 0.25, -4.0); // factor 4 / 8: (0, 0, 0.125)
    add(0.2, 0.0, 0.0, 3.9);   // denominator held at 0.5: factor 8, (1.6, 0, 0)
    project_shape_vertices(shape, 0.0f, 0.0f, out);
    // Normalised so the farthest vertex, (1.6, 0, 0), lies at radius 1.
    const float expected[4][3] = {
        {1.0f / 1.6f, 0.0f,        0.0f},
        {0.0f,        0.5f / 1.6f, 0.0f},
        {0.0f,        0.0f,        0.125f / 1.6f},
        {1.0f,        0.0f,        0.0f},
    };
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(out[i][k], expected[i][k], 1e-6f) << i << "," << k;
}

TEST_F(ProjectionTest, HueOffsetTurnsTheExtraDimensionsSoTwoBodiesDiffer) {
    for (int dim = 4; dim <= 6; dim++) {
        // Drops the vertices of the previous dimension, which would otherwise stay in front of the
        // new ones.
        shape = {};
        shape.dim = dim;
        add(0.3, 0.1, 0.5, 0.2, -0.3, 0.4);
        add(-0.2, 0.4, -0.1, 0.5, 0.2, -0.3);
        float other[MAX_SHAPE_VERTICES][3];
        project_shape_vertices(shape, 0.7f, 0.0f, out);
        // The angle is the same in both calls, so any difference comes from the hue offset.
        project_shape_vertices(shape, 0.7f, 90.0f, other);
        float difference = 0.0f;
        for (int i = 0; i < 2; i++)
            for (int k = 0; k < 3; k++) difference += std::fabs(out[i][k] - other[i][k]);
        EXPECT_GT(difference, 0.01f) << "dim " << dim;
        // Both views are normalised to radius 1.
        float r0 = std::sqrt(out[0][0] * out[0][0] + out[0][1] * out[0][1] + out[0][2] * out[0][2]);
        float r1 = std::sqrt(out[1][0] * out[1][0] + out[1][1] * out[1][1] + out[1][2] * out[1][2]);
        // Only the farther vertex has to reach radius 1; the other keeps its relative distance,
        // hence the larger of the two.
        EXPECT_NEAR(std::fmax(r0, r1), 1.0f, 1e-5f) << "dim " << dim;
    }
}

}  // namespace
