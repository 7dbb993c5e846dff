// Lens maths without GL: placement in the window and the rules that skip a
// lens, the radius caps, the distance fade, the radius each image ring reads
// the frame copy at with its texture coordinates, and the rim and mirror
// colours.
#include <gtest/gtest.h>

#include <cmath>

#include "app/settings.h"
#include "base/angles.h"
#include "field/body_field.h"
#include "render/lens_maths.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// The frame's view at rest: 60-degree perspective, near 0.5 (unless given),
// far `far_plane`, identity modelview, full viewport.
lens_view resting_view(double far_plane = 220.0, int w = WIDTH, int h = HEIGHT, double n = 0.5) {
    lens_view v = {};
    double f = 1.0 / std::tan(PI / 6.0);
    v.projection[0] = f / ((double)w / h);
    v.projection[5] = f;
    v.projection[10] = (far_plane + n) / (n - far_plane);
    v.projection[11] = -1.0;
    v.projection[14] = 2.0 * far_plane * n / (n - far_plane);
    v.modelview[0] = v.modelview[5] = v.modelview[10] = v.modelview[15] = 1.0;
    v.viewport[2] = w;
    v.viewport[3] = h;
    return v;
}

body lens_body(float x, float y, float depth, float size) {
    body b = {};
    b.pos[0] = x;
    b.pos[1] = y;
    b.pos[2] = depth;
    b.size = size;
    b.fade_in = 1.0f;
    return b;
}

// Pixels per world unit at depth d in a window 240 high.
double pixels_per_unit(double d) { return HEIGHT / 2.0 / (d * 0.5773502692); }

TEST(LensPlacement, CentreAndRadiusFollowTheBodyAndItsKind) {
    lens_view v = resting_view();
    body b = lens_body(2.0f, -1.0f, 20.0f, 1.5f);
    double ppu = pixels_per_unit(20.0);
    const double factors[3] = {0.82, 0.9, 0.9};
    for (int kind = 0; kind < 3; kind++) {
        lens_placement p = place_lens((lens_kind)kind, b, v, HEIGHT);
        ASSERT_TRUE(p.drawn) << "kind " << kind;
        EXPECT_NEAR(p.sx, 160.0 + 2.0 * ppu, 1e-6);
        EXPECT_NEAR(p.sy, 120.0 - 1.0 * ppu, 1e-6);
        EXPECT_NEAR(p.radius, factors[kind] * 1.5 * ppu, 1e-6) << "kind " << kind;
    }
}

TEST(LensPlacement, SkipsLensesBehindTooNearOffDepthOrTooSmall) {
    // At depth 100 a body of size s has a magnifier radius of 0.82 * s * 2.078 px.
    const double ppu100 = pixels_per_unit(100.0);
    const float just_under = (float)(4.95 / (0.82 * ppu100));
    const float just_over = (float)(5.05 / (0.82 * ppu100));
    // The eye-distance cases use a near plane of 0.1, so that the depth
    // range alone would let them through.
    struct placement_case {
        const char *what;
        float       depth;
        float       size;
        double      near_plane;
        double      far_plane;
        bool        drawn;
    };
    const placement_case cases[] = {
        {"behind the viewer",          -20.0f,  5.0f,       0.5, 220.0, false},
        {"at the eye",                   0.0f,  5.0f,       0.1, 220.0, false},
        {"0.3 in front of the eye",      0.3f,  5.0f,       0.1, 220.0, false},
        {"0.45 in front of the eye",     0.45f, 5.0f,       0.1, 220.0, true},
        {"nearer than the near plane",   0.45f, 5.0f,       0.5, 220.0, false},
        {"beyond the far plane",       100.0f,  5.0f,       0.5,  90.0, false},
        {"just under 5 pixels",        100.0f,  just_under, 0.5, 220.0, false},
        {"just over 5 pixels",         100.0f,  just_over,  0.5, 220.0, true},
    };
    for (const placement_case &c : cases) {
        lens_view v = resting_view(c.far_plane, WIDTH, HEIGHT, c.near_plane);
        lens_placement p = place_lens(LENS_MAGNIFIER, lens_body(0.0f, 0.0f, c.depth, c.size), v,
                                      HEIGHT);
        EXPECT_EQ(p.drawn, c.drawn) << c.what;
    }
}

TEST(LensPlacement, DepthIsTakenInTheTurnedView) {
    // Turned half round about y, the viewer looks along +z of the world: a
    // lens drawn at depth 20 ahead (world z = -20) is then behind, and one
    // with depth -20 (world z = +20) is in front.
    lens_view v = resting_view();
    v.modelview[0] = -1.0;
    v.modelview[10] = -1.0;
    EXPECT_FALSE(place_lens(LENS_GLASS_BALL, lens_body(0, 0, 20.0f, 2.0f), v, HEIGHT).drawn);
    lens_placement p = place_lens(LENS_GLASS_BALL, lens_body(3.0f, 0, -20.0f, 2.0f), v, HEIGHT);
    ASSERT_TRUE(p.drawn);
    EXPECT_NEAR(p.sx, 160.0 - 3.0 * pixels_per_unit(20.0), 1e-6);  // mirrored in x
}

TEST(LensPlacement, RadiusIsCappedByTheWindowHeight) {
    // 760 pixels high: a lens 0.6 ahead and huge would be thousands
    // of pixels across.
    lens_view v = resting_view(220.0, 1100, 760);
    const double caps[3] = {1216.0, 1292.0, 1292.0};
    for (int kind = 0; kind < 3; kind++) {
        lens_placement p = place_lens((lens_kind)kind, lens_body(0, 0, 0.6f, 40.0f), v, 760);
        ASSERT_TRUE(p.drawn);
        EXPECT_NEAR(p.radius, caps[kind], 1e-9) << "kind " << kind;
    }
    // Below the cap the radius is left alone.
    lens_placement p = place_lens(LENS_MAGNIFIER, lens_body(0, 0, 10.0f, 2.0f), v, 760);
    EXPECT_NEAR(p.radius, 0.82 * 2.0 * 380.0 / (10.0 * 0.5773502692), 1e-6);
}

TEST(LensFade, DimsAndFadesWithDistanceLikeTheBodies) {
    struct fade_case {
        float distance;
        float fade_in;
        float u;
        float alpha;
    };
    const fade_case cases[] = {
        {0.0f,   1.0f, 1.0f,                  1.0f},
        {0.0f,   0.5f, 1.0f,                  0.5f},
        {70.0f,  1.0f, 0.625f,                1.0f},
        {126.0f, 1.0f, 0.75f * 0.1f + 0.25f,  0.1f / 0.15f},
        {140.0f, 1.0f, 0.25f,                 0.0f},
        {200.0f, 1.0f, 0.25f,                 0.0f},
    };
    for (const fade_case &c : cases) {
        body b = lens_body(0.6f * c.distance, 0.0f, 0.8f * c.distance, 1.0f);
        b.fade_in = c.fade_in;
        lens_fade f = compute_lens_fade(b, 140.0f);
        EXPECT_NEAR(f.u, c.u, 1e-5) << "distance " << c.distance;
        EXPECT_NEAR(f.alpha, c.alpha, 1e-5) << "distance " << c.distance;
    }
}

TEST(LensImage, SampledRadiiAtCentreMiddleAndRim) {
    const double radius = 90.0;
    struct radius_case {
        lens_kind kind;
        double    rho;
        double    sampled;
    };
    const radius_case cases[] = {
        {LENS_MAGNIFIER,   0.0, 0.0},
        {LENS_MAGNIFIER,   1.0, 90.0 / 2.3},
        {LENS_GLASS_BALL,  0.0, 0.0},
        {LENS_GLASS_BALL,  0.5, -1.55 * std::pow(0.5, 1.7) * 90.0},
        {LENS_GLASS_BALL,  1.0, -1.55 * 90.0},
        {LENS_MIRROR_BALL, 0.0, 0.25 * 90.0},
        {LENS_MIRROR_BALL, 0.5, (2.0 * std::pow(0.5, 1.6) + 0.25) * 90.0},
        {LENS_MIRROR_BALL, 1.0, 2.25 * 90.0},
    };
    for (const radius_case &c : cases)
        EXPECT_NEAR(lens_sampled_radius(c.kind, c.rho, radius), c.sampled, 1e-9)
            << "kind " << c.kind << " at " << c.rho;
}

TEST(LensImage, PointsSampleTheCopyInWindowPixels) {
    const lens_copy_area copy = {1024, 512, 640, 400};
    lens_placement p = {true, 300.0, 200.0, 0.5, 46.0};
    // Magnifier rim at angle 0: drawn 46 px right, reads 20 px right.
    lens_image_point m = lens_point(p, 46.0, lens_sampled_radius(LENS_MAGNIFIER, 1.0, 46.0),
                                    1.0, 0.0, copy);
    EXPECT_NEAR(m.x, 346.0, 1e-9);
    EXPECT_NEAR(m.y, 200.0, 1e-9);
    EXPECT_NEAR(m.s, 320.0 / 1024, 1e-9);
    EXPECT_NEAR(m.t, 200.0 / 512, 1e-9);

    // Glass ball: the bottom of the disc reads the copy above the centre.
    double q = lens_sampled_radius(LENS_GLASS_BALL, 0.8, 46.0);
    lens_image_point g = lens_point(p, 0.8 * 46.0, q, 0.0, -1.0, copy);
    EXPECT_LT(g.y, 200.0);
    EXPECT_NEAR(g.t * 512, 200.0 + 1.55 * std::pow(0.8, 1.7) * 46.0, 1e-9);
    EXPECT_NEAR(g.s * 1024, 300.0, 1e-9);
}

TEST(LensImage, PointsBeyondTheCopiedPartReadItsEdge) {
    // A mirror ball near the top right corner of a 640 x 400 window reads
    // out to 2.25 times its radius; the texture beyond the window is empty.
    const lens_copy_area copy = {1024, 512, 640, 400};
    lens_placement p = {true, 600.0, 380.0, 0.5, 40.0};
    double q = lens_sampled_radius(LENS_MIRROR_BALL, 1.0, 40.0);
    lens_image_point right = lens_point(p, 40.0, q, 1.0, 0.0, copy);
    lens_image_point top = lens_point(p, 40.0, q, 0.0, 1.0, copy);
    lens_image_point left = lens_point(p, 40.0, q, -1.0, 0.0, copy);
    EXPECT_NEAR(right.s * 1024, 639.5, 1e-9);
    EXPECT_NEAR(right.t * 512, 380.0, 1e-9);
    EXPECT_NEAR(top.t * 512, 399.5, 1e-9);
    EXPECT_NEAR(left.s * 1024, 510.0, 1e-9);  // inside: left as it is
    EXPECT_NEAR(right.x, 640.0, 1e-9);        // the disc itself is not moved
}

TEST(LensColours, RimsTakeTheHueAndTheFade) {
    settings_record s = default_settings;
    s.hue = 200.0f;
    body a = lens_body(0, 0, 10, 1), b = lens_body(0, 0, 10, 1);
    a.hue_offset = 40.0f;
    b.hue_offset = 160.0f;
    s.multicolor = 0;
    EXPECT_EQ(lens_hue(a, s), 200.0f);
    EXPECT_EQ(lens_hue(b, s), 200.0f);
    s.multicolor = 1;
    EXPECT_EQ(lens_hue(a, s), 240.0f);
    EXPECT_EQ(lens_hue(b, s), 360.0f);

    rgb_colour m = magnifier_rim_colour(200.0f, 0.5f);  // (0.1, 0.7, 1.0) dimmed
    EXPECT_NEAR(m.r, 0.05f, 1e-6);
    EXPECT_NEAR(m.g, 0.35f, 1e-6);
    EXPECT_NEAR(m.b, 0.5f, 1e-6);
    rgb_colour g = glass_rim_colour(0.0f, 1.0f);  // (1, 0.4, 0.4) lightened
    EXPECT_NEAR(g.r, 1.0f, 1e-6);
    EXPECT_NEAR(g.g, 0.58f, 1e-6);
    EXPECT_NEAR(g.b, 0.58f, 1e-6);
    rgb_colour r = mirror_rim_colour(0.25f);
    EXPECT_NEAR(r.r, 0.105f, 1e-6);
    EXPECT_NEAR(r.b, 0.13f, 1e-6);
}

TEST(LensColours, MirrorIsBrighterAtTheTopAndNeverBlack) {
    EXPECT_NEAR(mirror_shade(0.0, 1.0), 0.55f, 1e-6);
    EXPECT_NEAR(mirror_shade(1.0, PI / 2), 0.95f, 1e-6);
    EXPECT_NEAR(mirror_shade(1.0, -PI / 2), 0.18f, 1e-6);  // 0.15 raised to the floor
    EXPECT_NEAR(mirror_shade(0.5, -PI / 2), 0.35f, 1e-6);

    rgb_colour c = mirror_image_colour(1.0f, 1.0f);
    EXPECT_GT(c.b, 1.0f);  // left for GL to clamp
    rgb_colour top = mirror_sheen_edge_colour(PI / 2, 1.0f);
    rgb_colour bottom = mirror_sheen_edge_colour(-PI / 2, 1.0f);
    EXPECT_NEAR(top.b, 0.19f, 1e-6);
    EXPECT_NEAR(bottom.b, 0.04f, 1e-6);
    EXPECT_NEAR(mirror_sheen_centre_colour(0.5f).b, 0.05f, 1e-6);
}

}  // namespace
