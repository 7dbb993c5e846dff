// Catalogue rows 141–212: the canvas of every row, the shapes its
// registration adds, and the rows whose drawing has a particular property.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogue_cases.h"

namespace {

const catalogue_case row_cases[] = {
    {141, "skull_and_crossbones", FE,  52,  48},
    {142, "fish",                 FE,  30,  28},
    {143, "squid",                FE,  45,  36},
    {144, "pine_cone",            FE,  26,  17},
    {145, "maple_leaf",           FE,  20,  19},
    {146, "rays_over_bowl",       FE,  31,  19},
    {147, "cart_wheel",           FE,  66,  56},
    {148, "submarine",            FE,  34,  28},
    {149, "sailboat",             FE,  18,  14},
    {150, "anchor",               FE,  25,  20},
    {151, "cheese_wedge",         FE,  35,  35},
    {152, "circled_a",            FE,  28,  25},
    {153, "single_hand_dial",     FE,  42,  41},
    {154, "hex_in_circle",        F,   36,  30},
    {155, "die_five_flat",        F,   34,  34},
    {156, "spoked_hexagon",       F,   20,  13},
    {157, "beaded_six_spoke",     F,   36,  33},
    {158, "double_helix",         F,   42,  51},
    {159, "life_buoy",            F,   44,  36},
    {160, "three_by_three_grid",  F,   12,   8},
    {161, "spinning_top_outline", F,    8,   7},
    {162, "dreidel_outline",      F,    9,   7},
    {163, "lighthouse_outline",   F,   23,  17},
    {164, "open_eye",             F,   37,  37},
    {165, "skull",                F,   43,  34},
    {166, "teeth_rows",           F,   36,  18},
    {167, "octopus_outline",      F,   29,  22},
    {168, "jellyfish_outline",    F,   48,  39},
    {169, "cassette_tape",        FE,  52,  47},
    {170, "ripple_rings",         FE, 101, 101},
    {171, "dial_with_pointer",    FE,  62,  61},
    {172, "eye_in_tick_ring",     FE, 118,  88},
    {173, "kite",                 FE,  29,  26},
    {174, "baseball",             FE,  58,  46},
    {175, "police_box",           FE,  28,  24},
    {176, "rose",                 FE,  67,  58},
    {177, "sneaker",              FE,  22,  17},
    {178, "boot",                 FE,  10,   8},
    {179, "keyboard_instrument",  FE,  56,  46},
    {180, "cloud",                FE,  27,  22},
    {181, "tin_can",              FE,  36,  34},
    {182, "iceberg",              FE,  13,  12},
    {183, "bomb",                 FE,  32,  31},
    {184, "comb",                 FE,  48,  26},
    {185, "crossed_sticks",       FE,  22,  17},
    {186, "mailbox",              FE,  27,  18},
    {187, "ships_wheel",          FE, 104,  88},
    {188, "axe",                  FE,  12,   9},
    {189, "popcorn_box",          FE,  42,  38},
    {190, "teapot",               FE,  45,  39},
    {191, "hanging_bell",         FE,  29,  25},
    {192, "anvil",                FE,  15,  15},
    {193, "book_stack",           FE,  18,  15},
    {194, "sulfur_sign",          FE,   7,   5},
    {195, "mercury_sign",         FE,  22,  19},
    {196, "salt_sign",            FE,  20,  19},
    {197, "orb_cross_sign",       FE,  20,  18},
    {198, "pentacle",             FE,  25,  25},
    {199, "venus_sign",           FE,  16,  14},
    {200, "radiant_eye_triangle", FE,  30,  23},
    {201, "tennis_ball",          FE,  28,  26},
    {202, "skeleton_key",         FE,  20,  16},
    {203, "pointed_key",          FE,  18,  15},
    {204, "loose_coil",           F,   49,  48},
    {205, "tight_coil",           F,  105, 104},
    {206, "pyramid_outline",      F,    5,   4},
    {207, "simple_fish",          F,   24,  23},
    {208, "scissors",             F,   28,  22},
    {209, "flame",                F,   22,  22},
    {210, "lighter_outline",      F,   22,  21},
    {211, "gear_pair",            F,   44,  44},
    {212, "four_blade_fan",       F,   38,  38},
};

bool near_point(const outline_canvas &c, int i, double x, double y) {
    return std::fabs(c.x[i] - x) < 1e-5 && std::fabs(c.y[i] - y) < 1e-5;
}

} // namespace

TEST(catalogue_141_212, table_covers_every_row_in_order) {
    ASSERT_EQ(sizeof row_cases / sizeof row_cases[0], 72u);
    for (int i = 0; i < 72; i++) {
        const catalogue_row *row = catalogue_row_at(141 + i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row_cases[i].row, 141 + i);
        EXPECT_STREQ(row->name, row_cases[i].name) << "row " << 141 + i;
        EXPECT_NE(row->draw, nullptr) << row_cases[i].name;
    }
}

TEST(catalogue_141_212, canvas_counts_and_registered_shapes) {
    for (const catalogue_case &rc : row_cases) {
        SCOPED_TRACE(rc.name);
        const catalogue_row *row = catalogue_row_at(rc.row);
        ASSERT_TRUE(row && row->draw);

        const outline_canvas first = draw_row(rc.row);
        EXPECT_EQ(first.point_count, rc.points);
        EXPECT_EQ(first.edge_count, rc.edges);
        // Registration runs the generator twice; both runs must agree.
        EXPECT_TRUE(same_canvas(first, draw_row(rc.row)));
        // Symbols sit about the origin at roughly unit size.
        for (int i = 0; i < first.point_count; i++) {
            EXPECT_LE(std::fabs(first.x[i]), 1.4) << "point " << i;
            EXPECT_LE(std::fabs(first.y[i]), 1.4) << "point " << i;
        }

        shape_table_reset();
        register_catalogue_rows(rc.row, rc.row, rc.mode == F);
        ASSERT_EQ(shape_count, rc.mode == F ? 1 : 2);

        const shape_record &flat = shape_table[0];
        EXPECT_EQ(flat.vertex_count, rc.points);
        EXPECT_EQ(flat.edge_count, rc.edges);
        EXPECT_STREQ(shape_names[0], rc.name);
        EXPECT_EQ(shape_forms[0], FORM_FLAT);
        if (rc.mode == F) continue;

        const shape_record &ext = shape_table[1];
        EXPECT_STREQ(shape_names[1], rc.name);
        EXPECT_EQ(shape_forms[1], FORM_EXTRUDED);
        expect_slab_of_the_row(rc, ext);
    }
    shape_table_reset();
}

// Points whose place in the numbering shows the drawing order: segments add
// their end point first, ± pairs go left first, chains and tails run in the
// order of their construction.
TEST(catalogue_141_212, points_land_where_the_construction_puts_them) {
    struct point_case { int row; int index; double x, y; };
    const double petal_a = 0.3;
    const point_case cases[] = {
        {141, 14, -0.18 + 0.1,            0.32},    // left eye first
        {141, 24,  0.12,                  0.05},    // nose: end point first
        {141, 25, -0.12,                  0.05},
        {145, 10, -0.28,                 -0.55},    // first mirrored leaf point
        {158,  3, -0.5 * std::cos(0.3 * PI),  -0.45},    // strand B, k = 1 (54 degrees)
        {173,  8,  0,                    -0.6},     // tail start
        {173,  9,  0.12,                 -0.76},    // first tail point
        {173, 14, -0.12,                 -0.92},    // second tail point, after a bow
        {176, 25,  0.55 * std::cos(petal_a) + 0.32, 0.55 * std::sin(petal_a) + 0.32},
        {187, 40,  0.7,                   0},       // first spoke, outer end first
        {187, 41,  0.12,                  0},
        {191,  6, -0.63,                 -0.62},    // bell profile, mirrored side
        {191, 10, -0.15,                  0.6},
        {205, 104, 0,                     1},       // tight coil ends at the top
        {210,  8,  0,                     0.1},     // lighter flame starts at its base
        {211, 24,  0.83,                  0},       // second gear starts with a tip
    };
    for (const point_case &pc : cases) {
        const outline_canvas c = draw_row(pc.row);
        EXPECT_TRUE(near_point(c, pc.index, pc.x, pc.y))
            << "row " << pc.row << " point " << pc.index << " is ("
            << c.x[pc.index] << ", " << c.y[pc.index] << ")";
    }
}

// A roof or cap drawn over a box: its corners close into one loop (every
// corner touches exactly two edges that run between corners, wherever the
// points are stored), and no edge of the drawing is drawn twice.
TEST(catalogue_141_212, roofs_and_caps_close_without_repeated_edges) {
    struct loop_case { int row; const char *part; double corners[4][2]; };
    const loop_case cases[] = {
        {175, "police box roof", {{-0.66, 0.7}, {0.66, 0.7}, {0.55, 0.85}, {-0.55, 0.85}}},
        {210, "lighter cap",     {{-0.32, 0.05}, {0.32, 0.05}, {0.28, 0.4}, {-0.28, 0.4}}},
    };
    for (const loop_case &lc : cases) {
        SCOPED_TRACE(lc.part);
        const outline_canvas c = draw_row(lc.row);
        auto corner_of = [&](int p) {
            for (int k = 0; k < 4; k++)
                if (near_point(c, p, lc.corners[k][0], lc.corners[k][1])) return k;
            return -1;
        };
        int touching[4] = {};
        for (int e = 0; e < c.edge_count; e++) {
            int a = corner_of(c.edge_a[e]), b = corner_of(c.edge_b[e]);
            if (a >= 0 && b >= 0) { touching[a]++; touching[b]++; }
        }
        for (int k = 0; k < 4; k++) EXPECT_EQ(touching[k], 2) << "corner " << k;
        for (int e = 0; e < c.edge_count; e++)
            for (int f = e + 1; f < c.edge_count; f++) {
                int a = c.edge_a[e], b = c.edge_b[e], p = c.edge_a[f], q = c.edge_b[f];
                bool same = (near_point(c, a, c.x[p], c.y[p]) && near_point(c, b, c.x[q], c.y[q])) ||
                            (near_point(c, a, c.x[q], c.y[q]) && near_point(c, b, c.x[p], c.y[p]));
                EXPECT_FALSE(same) << "edges " << e << " and " << f;
            }
    }
}

// The hexagon is held twice: six segments (points 18..29) and a six-point
// circle (points 30..35) over the same corners.
TEST(catalogue_141_212, hex_in_circle_holds_its_hexagon_twice) {
    const outline_canvas c = draw_row(154);
    for (int k = 0; k < 6; k++) {
        int seg_end = 18 + 2 * k, seg_start = seg_end + 1;
        int corner = 30 + k, next = 30 + (k + 1) % 6;
        EXPECT_TRUE(near_point(c, seg_start, c.x[corner], c.y[corner])) << "side " << k;
        EXPECT_TRUE(near_point(c, seg_end, c.x[next], c.y[next])) << "side " << k;
        EXPECT_EQ(c.edge_a[18 + k], seg_start);
        EXPECT_EQ(c.edge_b[18 + k], seg_end);
        EXPECT_EQ(c.edge_a[24 + k], corner);
        EXPECT_EQ(c.edge_b[24 + k], next);
    }
}

// Each row's fifth divider lies on its right-hand side.
TEST(catalogue_141_212, teeth_rows_hold_their_right_sides_twice) {
    const outline_canvas c = draw_row(166);
    for (int row = 0; row < 2; row++) {
        int base = 18 * row;
        int side = base + 6, divider = base + 16;   // fourth segment, ninth segment
        EXPECT_TRUE(near_point(c, divider, c.x[side], c.y[side]));
        EXPECT_TRUE(near_point(c, divider + 1, c.x[side + 1], c.y[side + 1]));
        EXPECT_NEAR(c.x[side], 0.7, 1e-6);
    }
}

TEST(catalogue_141_212, die_five_flat_is_the_die_face_of_row_127) {
    outline_canvas die;
    canvas_reset(&die);
    draw_die_five(&die);
    const outline_canvas flat_die = draw_row(155);
    EXPECT_TRUE(same_canvas(flat_die, die));
    const catalogue_row *row_127 = catalogue_row_at(127);
    ASSERT_TRUE(row_127 && row_127->draw);
    EXPECT_TRUE(same_canvas(flat_die, draw_row(127)));
}

// Built with 3.14159 for pi: the tip points (10 and 11) stay apart, so all
// 22 points are stored and the outline closes from point 21 to point 0.
TEST(catalogue_141_212, flame_tip_points_stay_apart) {
    const outline_canvas c = draw_row(209);
    ASSERT_EQ(c.point_count, 22);
    double gap = (double)c.x[10] - (double)c.x[11];
    EXPECT_GT(gap, 1.4e-6);
    EXPECT_LT(gap, 1.8e-6);
    EXPECT_EQ(c.y[10], c.y[11]);
    EXPECT_NEAR(c.y[10], 0.85, 1e-6);
    EXPECT_EQ(c.edge_a[21], 21);
    EXPECT_EQ(c.edge_b[21], 0);
}

// Two strands of 21 points each, 40 strand edges and 11 rungs.
TEST(catalogue_141_212, double_helix_has_more_edges_than_points) {
    const outline_canvas c = draw_row(158);
    ASSERT_EQ(c.point_count, 42);
    ASSERT_EQ(c.edge_count, 51);
    const int first_edges[6][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}};
    for (int e = 0; e < 6; e++) {
        EXPECT_EQ(c.edge_a[e], first_edges[e][0]) << "edge " << e;
        EXPECT_EQ(c.edge_b[e], first_edges[e][1]) << "edge " << e;
    }
    int rungs = 0;
    for (int e = 0; e < c.edge_count; e++)
        if (c.edge_b[e] == c.edge_a[e] + 1) {
            EXPECT_EQ(c.edge_a[e] % 4, 0) << "rung at an odd level, edge " << e;
            EXPECT_EQ(c.y[c.edge_a[e]], c.y[c.edge_b[e]]);
            rungs++;
        }
    EXPECT_EQ(rungs, 11);
}

struct catalogue_141_212_registry : catalogue_registry_test {};

// The registry adds the rows in row order, each in its mode.
TEST_F(catalogue_141_212_registry, rows_come_in_order_and_in_their_modes) {
    expect_rows_registered_in_order(row_cases, sizeof row_cases / sizeof row_cases[0]);
}
