// Catalogue rows 71–140: the counts of every drawing and of its registered
// shapes, the shared card and die drawings, the stop sign's bolts and the
// closing of the hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalogue_cases.h"
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

namespace {

// clang-format off
const catalogue_case rows[] = {
    // row  name                    mode points edges
    { 71, "spiral",               FE,  38,  36},
    { 72, "spectacles",           FE,  34,  31},
    { 73, "fork",                 FE,  14,   9},
    { 74, "spoon",                FE,  16,  16},
    { 75, "pen",                  FE,  13,  10},
    { 76, "triangle_up",          FE,   3,   3},
    { 77, "triangle_down",        FE,   3,   3},
    { 78, "barred_triangle_up",   FE,   5,   4},
    { 79, "barred_triangle_down", FE,   5,   4},
    { 80, "squared_circle",       FE,  41,  41},
    { 81, "balloon_gondola",      FE,  38,  34},
    { 82, "ringed_planet",        F,   36,  36},
    { 83, "molecule",             F,   35,  32},
    { 84, "hourglass",            F,    8,   6},
    { 85, "beaded_ten_spoke",     F,   61,  60},
    { 86, "atom_flat",            F,   60,  60},
    { 87, "top_hat",              FE,  26,  24},
    { 88, "baseball_cap",         FE,  23,  21},
    { 89, "nose",                 FE,  13,  11},
    { 90, "heart",                FE,  25,  25},
    { 91, "keyboard",             FE,  28,  16},
    { 92, "floppy_disk",          FE,  15,  14},
    { 93, "bell",                 FE,  24,  24},
    { 94, "open_book",            FE,  16,  12},
    { 95, "c_shape",              FE,  28,  24},
    { 96, "t_and_i_panel",        FE,  14,   9},
    { 97, "dip_chip",             FE,  45,  28},
    { 98, "two_side_chip",        FE,  29,  20},
    { 99, "quad_chip",            FE,  46,  25},
    {100, "grid_array_chip",      FE,  37,  36},
    {101, "windowed_chip",        FE,  40,  26},
    {102, "hot_dog",              FE,  37,  28},
    {103, "hamburger",            FE,  50,  45},
    {104, "unicycle",             FE,  49,  35},
    {105, "microscope",           FE,  20,  14},
    {106, "telescope",            FE,  14,   9},
    {107, "magnifying_glass",     FE,  39,  36},
    {108, "thermometer",          FE,  35,  27},
    {109, "calculator",           FE,  22,  15},
    {110, "stapler",              FE,  15,  15},
    {111, "paper_clip",           FE,  27,  20},
    {112, "palm_tree",            FE,  38,  19},
    {113, "cactus",               FE,  22,  16},
    {114, "four_ring_disc",       FE,  47,  47},
    {115, "flashlight",           FE,  28,  24},
    {116, "lightning_bolt",       FE,   6,   6},
    {117, "monolith",             F,    4,   4},
    {118, "halo",                 F,   46,  46},
    {119, "double_ringed_planet", F,   54,  54},
    {120, "gyroscope_outline",    F,   49,  42},
    {121, "grapes",               F,   58,  56},
    {122, "hanging_spring",       F,   15,  12},
    {123, "battery",              F,   16,  12},
    {124, "target",               FE,  64,  64},
    {125, "trousers",             FE,  10,   9},
    {126, "robe",                 FE,  16,  15},
    {127, "die_five",             FE,  34,  34},
    {128, "king_card",            FE,  25,  22},
    {129, "queen_card",           FE,  29,  28},
    {130, "jack_card",            FE,  26,  24},
    {131, "ace_card",             FE,  25,  22},
    {132, "roulette_wheel",       FE,  94,  78},  // lighter slab drawing
    {133, "slot_machine",         FE,  32,  30},
    {134, "fire_hydrant",         FE,  41,  36},
    {135, "brain",                FE,  54,  45},
    {136, "silo",                 FE,  17,  12},
    {137, "car",                  FE,  34,  32},
    {138, "sofa",                 FE,  22,  19},
    {139, "stop_sign",            FE,  20,  10},
    {140, "office_chair",         FE,  40,  34},
};
// clang-format on

// Edges of the canvas that touch point p.
int edges_at(const outline_canvas &c, int p) {
    int n = 0;
    for (int e = 0; e < c.edge_count; e++) n += (c.edge_a[e] == p) + (c.edge_b[e] == p);
    return n;
}

struct catalogue_71_140_registry : catalogue_registry_test {};

}  // namespace

TEST(catalogue_71_140, every_row_draws_its_points_and_edges) {
    ASSERT_EQ(sizeof rows / sizeof rows[0], 70u);
    for (const catalogue_case &r : rows) {
        SCOPED_TRACE(r.name);
        const catalogue_row *row = catalogue_row_at(r.row);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->draw, nullptr);
        EXPECT_STREQ(row->name, r.name);
        const outline_canvas c = draw_row(r.row);
        EXPECT_EQ(c.point_count, r.points);
        EXPECT_EQ(c.edge_count, r.edges);
        EXPECT_TRUE(same_canvas(c, draw_row(r.row))) << "drawing differs between runs";
    }
}

TEST_F(catalogue_71_140_registry, rows_are_registered_in_order_in_their_modes) {
    expect_rows_registered_in_order(rows, sizeof rows / sizeof rows[0]);
    // The roulette wheel's slab extrudes its lighter drawing.
    int wheel = 0;
    while (wheel < shape_count && !is_shape(wheel, "roulette_wheel", FORM_FLAT)) wheel++;
    ASSERT_TRUE(is_shape(wheel + 1, "roulette_wheel", FORM_EXTRUDED));
    EXPECT_EQ(shape_table[wheel + 1].vertex_count, 124);
    EXPECT_EQ(shape_table[wheel + 1].edge_count, 218);
}

TEST_F(catalogue_71_140_registry, magnifier_kind_is_the_magnifying_glass) {
    EXPECT_TRUE(is_shape(magnifier_shape, "magnifying_glass", FORM_FLAT));
    EXPECT_TRUE(is_shape(magnifier_shape + 1, "magnifying_glass", FORM_EXTRUDED));
}

// The four cards share the outline and the heart; only the corner letter,
// drawn in the top-left corner, differs.
TEST(catalogue_71_140, cards_differ_only_in_the_corner_letter) {
    const int heart_points = 15, card_points = 4;
    const outline_canvas king = draw_row(128);
    int letter_sizes[4];
    for (int v = 0; v < 4; v++) {
        SCOPED_TRACE(128 + v);
        const outline_canvas c = draw_row(128 + v);
        for (int i = 0; i < card_points; i++) {
            EXPECT_EQ(c.x[i], king.x[i]);
            EXPECT_EQ(c.y[i], king.y[i]);
            EXPECT_EQ(c.edge_a[i], king.edge_a[i]);
            EXPECT_EQ(c.edge_b[i], king.edge_b[i]);
        }
        int h = c.point_count - heart_points, hk = king.point_count - heart_points;
        int he = c.edge_count - heart_points, hke = king.edge_count - heart_points;
        for (int i = 0; i < heart_points; i++) {
            EXPECT_EQ(c.x[h + i], king.x[hk + i]);
            EXPECT_EQ(c.y[h + i], king.y[hk + i]);
            EXPECT_EQ(c.edge_a[he + i] - h, king.edge_a[hke + i] - hk);
            EXPECT_EQ(c.edge_b[he + i] - h, king.edge_b[hke + i] - hk);
        }
        letter_sizes[v] = h - card_points;
        for (int i = card_points; i < h; i++) {
            EXPECT_TRUE(c.x[i] > -0.62f && c.x[i] < -0.2f) << "point " << i;
            EXPECT_TRUE(c.y[i] > 0.25f && c.y[i] < 0.92f) << "point " << i;
        }
    }
    EXPECT_EQ(letter_sizes[0], 6);   // K: three strokes
    EXPECT_EQ(letter_sizes[1], 10);  // Q: ring and tail
    EXPECT_EQ(letter_sizes[2], 7);   // J: stem and hook
    EXPECT_EQ(letter_sizes[3], 6);   // A: two legs and the bar
}

// The J of the jack card: the stem (points 4, 5: foot first) and the hook
// (points 6..10) that starts at the foot. The hook hangs under the stem: it
// reaches a whole radius below the foot and stays in the lower half of the
// letter, so the J does not read upside down.
TEST(catalogue_71_140, jack_hook_curls_under_the_stem) {
    const outline_canvas c = draw_row(130);
    const int foot = 4, top = 5, hook = 6, hook_points = 5;
    ASSERT_EQ(c.point_count, 4 + 2 + hook_points + 15);
    EXPECT_TRUE(c.x[foot] == c.x[top] && c.y[foot] < c.y[top]);
    EXPECT_EQ(c.x[hook], c.x[foot]);
    EXPECT_EQ(c.y[hook], c.y[foot]);
    float lowest = c.y[hook], highest = c.y[hook];
    for (int i = hook; i < hook + hook_points; i++) {
        lowest = std::min(lowest, c.y[i]);
        highest = std::max(highest, c.y[i]);
    }
    EXPECT_LT(lowest, c.y[foot] - 0.1f);
    EXPECT_LT(highest, (lowest + c.y[top]) / 2);
}

// Corners whose order the drawing keeps: the hamburger's patty runs along
// its top edge first, then down the right side.
TEST(catalogue_71_140, hamburger_patty_starts_on_its_top_edge) {
    const outline_canvas c = draw_row(103);
    const int patty = 33;   // after bun, seeds and lettuce
    const float corners[4][2] = {{-0.85f, -0.07f}, {0.85f, -0.07f}, {0.85f, -0.27f},
                                 {-0.85f, -0.27f}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(c.x[patty + k], corners[k][0], 1e-6) << "corner " << k;
        EXPECT_NEAR(c.y[patty + k], corners[k][1], 1e-6) << "corner " << k;
    }
}

TEST(catalogue_71_140, die_five_is_one_drawing_for_both_rows) {
    outline_canvas direct;
    canvas_reset(&direct);
    draw_die_five(&direct);
    EXPECT_TRUE(same_canvas(direct, draw_row(127)));

    // Pips after the face, in reading order of a five.
    const float pips[5][2] = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0, 0},
                              {-0.45f, -0.45f}, {0.45f, -0.45f}};
    for (int p = 0; p < 5; p++) {
        double sx = 0, sy = 0;
        for (int i = 0; i < 6; i++) {
            sx += direct.x[4 + 6 * p + i];
            sy += direct.y[4 + 6 * p + i];
        }
        EXPECT_NEAR(sx / 6, pips[p][0], 1e-6) << "pip " << p;
        EXPECT_NEAR(sy / 6, pips[p][1], 1e-6) << "pip " << p;
    }

    EXPECT_TRUE(same_canvas(direct, draw_row(155)));
}

// Bolt heads are lone points: nothing in the flat shape, a depth line each in
// the extruded one.
TEST(catalogue_71_140, stop_sign_bolts_are_lone_points) {
    const outline_canvas c = draw_row(139);
    const int n = c.point_count;
    for (int p = 0; p < n; p++) {
        bool bolt = p >= 8 && p < 16;
        EXPECT_EQ(edges_at(c, p) == 0, bolt) << "point " << p;
    }
    static shape_record flat, ext;
    outline_to_shape(&flat, &c, 0.0f);
    outline_to_shape(&ext, &c, extrusion_depth);
    for (int p = 8; p < 16; p++) {
        SCOPED_TRACE(p);
        for (int e = 0; e < flat.edge_count; e++) {
            EXPECT_NE(flat.edges[e][0], p);
            EXPECT_NE(flat.edges[e][1], p);
        }
        int touching = 0, side = 0;
        for (int e = 0; e < ext.edge_count; e++) {
            int a = ext.edges[e][0], b = ext.edges[e][1];
            if (a == p || b == p || a == p + n || b == p + n) touching++;
            if (a == p && b == p + n) side++;
        }
        EXPECT_EQ(touching, 1);
        EXPECT_EQ(side, 1);
    }
}

// The heart curve starts and ends on the top notch; the closing edge still
// joins the two coincident points.
TEST(catalogue_71_140, hearts_repeat_their_first_point_and_close) {
    struct heart_case {
        int   row;
        int   points;
        float notch_y;
        float tip_y;   // halfway round the curve
    };
    const heart_case cases[] = {
        {90, 25, 1.0f / 3, -17.0f / 15},
        {128, 15, 2.0f / 15, -17.0f * 0.55f / 15 - 0.05f},
        {131, 15, 2.0f / 15, -17.0f * 0.55f / 15 - 0.05f},
    };
    for (const heart_case &h : cases) {
        SCOPED_TRACE(h.row);
        const outline_canvas c = draw_row(h.row);
        int first = c.point_count - h.points, last = c.point_count - 1;
        EXPECT_EQ(c.x[first], c.x[last]);
        EXPECT_EQ(c.y[first], c.y[last]);
        EXPECT_NEAR(c.x[first], 0.0f, 1e-6);
        EXPECT_NEAR(c.y[first], h.notch_y, 1e-6);
        EXPECT_NEAR(c.y[first + (h.points - 1) / 2], h.tip_y, 1e-6);  // bottom tip
        int e = c.edge_count - 1;
        EXPECT_EQ(c.edge_a[e], last);
        EXPECT_EQ(c.edge_b[e], first);
        EXPECT_EQ(c.edge_a[e - 1], last - 1);
        EXPECT_EQ(c.edge_b[e - 1], last);
    }
}
