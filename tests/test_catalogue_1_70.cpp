// Symbol catalogue rows 1-70: every row's canvas counts, its flat and
// extruded shapes, a few exact points that pin the drawing order, and the
// registration modes.
#include "shapes/catalogue.h"
#include "shapes/shape_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "catalogue_cases.h"
#include "shapes/shapes_state.h"

namespace {

// clang-format off
const catalogue_case rows[] = {
    { 1, "four_point_star",        FE,  8,  8}, { 2, "eight_point_star",       FE, 16, 16},
    { 3, "beaded_starburst",       FE, 43, 42}, { 4, "twenty_ray_burst",       FE, 21, 20},
    { 5, "double_four_point_star", FE, 16, 16}, { 6, "rainbow_arch",           FE, 18, 18},
    { 7, "lumpy_blob",             FE, 18, 18}, { 8, "atom",                   F,  55, 55},
    { 9, "dartboard",              F,  49, 45}, {10, "spoked_sunburst",        F,  35, 34},
    {11, "smiley_face",            FE, 39, 38}, {12, "biohazard",              FE, 38, 35},
    {13, "peace_sign",             FE, 23, 22}, {14, "latin_cross",            FE, 12, 12},
    {15, "question_mark",          FE, 19, 18}, {16, "exclamation_mark",       FE, 10, 10},
    {17, "hash_sign",              FE,  8,  4}, {18, "dollar_sign",            FE, 12, 10},
    {19, "pound_sign",             FE, 15, 13}, {20, "angry_face",             FE, 43, 40},
    {21, "sad_face",               FE, 39, 38}, {22, "at_sign",                FE, 35, 33},
    {23, "space_invader",          FE, 32, 32}, {24, "flying_saucer",          FE, 54, 53},
    {25, "chomper_with_pellet",    FE, 37, 37}, {26, "alien_head",             FE, 40, 40},
    {27, "tadpole",                FE, 21, 18}, {28, "umbrella",               FE, 54, 42},
    {29, "raised_hand",            FE, 18, 18}, {30, "ghost",                  FE, 47, 47},
    {31, "ice_cream_cone",         FE, 30, 23}, {32, "light_bulb",             FE, 31, 26},
    {33, "toothy_mouth",           FE, 53, 46}, {34, "window",                 FE, 14, 11},
    {35, "contour_bottle",         FE, 21, 19}, {36, "baseball_bat",           FE, 18, 17},
    {37, "beer_bottle",            FE, 20, 18}, {38, "pint_glass",             FE, 12, 12},
    {39, "labelled_bottle",        FE, 24, 20}, {40, "handbag",                FE, 37, 36},
    {41, "phone_booth",            FE, 20, 15}, {42, "radio_mast",             FE, 49, 29},
    {43, "atom_with_electrons",    F,  57, 57}, {44, "bowling_ball",           F,  58, 58},
    {45, "chess_pawn",             F,  22, 22}, {46, "chess_rook",             F,  32, 23},
    {47, "chess_bishop",           F,  27, 26}, {48, "chess_king",             F,  26, 24},
    {49, "chess_queen",            F,  49, 44}, {50, "candlestick",            F,  26, 22},
    {51, "tankard",                F,  16, 15}, {52, "capped_bottle",          F,  26, 26},
    {53, "vase",                   F,  21, 21}, {54, "hexagonal_crystal",      F,  14, 12},
    {55, "pineapple",              F,  33, 22}, {56, "donut",                  F,  38, 38},
    {57, "chess_knight",           FE, 23, 23}, {58, "padlock",                FE, 27, 23},
    {59, "key",                    FE, 26, 24}, {60, "banana",                 FE, 24, 23},
    {61, "banjo",                  FE, 38, 31}, {62, "steaming_bowl",          FE, 42, 35},
    {63, "pizza_slice",            FE, 27, 26}, {64, "hammer",                 FE, 14, 13},
    {65, "wrench",                 FE, 33, 32}, {66, "compass_rose",           FE, 52, 50},
    {67, "drawing_compass",        FE, 14, 10}, {68, "set_square",             FE,  6,  6},
    {69, "fountain",               FE, 24, 19}, {70, "joystick",               FE, 22, 21},
};
// clang-format on

TEST(catalogue_1_70, every_row_draws_its_points_and_edges) {
    // The registration test below finds a row's entry as rows[r - 1], so the table must run from
    // row 1 to row 70 in order, without gaps. This assert checks the count only; an entry placed
    // out of order still compiles.
    static_assert(sizeof rows / sizeof rows[0] == 70, "one entry per row");
    for (const catalogue_case &want : rows) {
        SCOPED_TRACE(want.name);
        const catalogue_row *row = catalogue_row_at(want.row);
        // A failed ASSERT leaves the whole test, which is needed here because the next lines
        // dereference row and draw_row relies on its draw function.
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->draw, nullptr);
        EXPECT_STREQ(row->name, want.name);
        const outline_canvas c = draw_row(want.row);
        EXPECT_EQ(c.point_count, want.points);
        EXPECT_EQ(c.edge_count, want.edges);
        // Edges store point indices, so the largest one allowed is point_count - 1: 7 for the
        // eight points of row 1.
        for (int j = 0; j < c.edge_count; j++) {
            EXPECT_LT(c.edge_a[j], c.point_count);
            EXPECT_LT(c.edge_b[j], c.point_count);
        }
        // Registration draws every symbol twice; both runs must agree.
        const outline_canvas again = draw_row(want.row);
        // The memcmp lengths below come from c, so both runs must have equal counts before the
        // arrays are compared.
        ASSERT_EQ(again.point_count, c.point_count);
        ASSERT_EQ(again.edge_count, c.edge_count);
        // memcmp compares bits, which is stricter than a float comparison: 0.0 and -0.0 would
        // count as different. Only the used front part of each array is compared, so whatever lies
        // beyond the counts does not matter.
        EXPECT_EQ(std::memcmp(again.x, c.x, sizeof(float) * c.point_count), 0);
        EXPECT_EQ(std::memcmp(again.y, c.y, sizeof(float) * c.point_count), 0);
        EXPECT_EQ(std::memcmp(again.edge_a, c.edge_a, sizeof(int32_t) * c.edge_count), 0);
        EXPECT_EQ(std::memcmp(again.edge_b, c.edge_b, sizeof(int32_t) * c.edge_count), 0);
    }
}

// Calls register_outline directly, so the rows marked F get an extruded shape here too, and the
// size formulas are checked for all 70 drawings.
TEST(catalogue_1_70, flat_and_extruded_shapes_carry_the_row_counts) {
    for (const catalogue_case &want : rows) {
        SCOPED_TRACE(want.name);
        // Emptying the table for every row puts the flat shape at index 0 and the extruded one at
        // index 1.
        shape_table_reset();
        register_outline(catalogue_row_at(want.row)->draw);
        ASSERT_EQ(shape_count, 2);
        const shape_record &flat = shape_table[0], &slab = shape_table[1];
        EXPECT_EQ(flat.vertex_count, want.points);
        EXPECT_EQ(flat.edge_count, want.edges);
        // The slab holds each point twice, front and back. Its edges are both copies of the
        // outline plus one depth edge per point: row 17 with 8 points and 4 edges gives 16
        // vertices and 2 * 4 + 8 = 16 edges.
        EXPECT_EQ(slab.vertex_count, 2 * want.points);
        EXPECT_EQ(slab.edge_count, 2 * want.edges + want.points);
    }
    // The shape table is shared between tests, so it is left empty. A failed ASSERT returns before
    // this line, which is why the tests that use the table also reset it before registering.
    shape_table_reset();
}

// Exact points that fix where each primitive starts and which side comes first.
struct spot_point {
    int    row;
    // Zero-based position in drawing order, unlike the row, which counts from 1.
    int    index;
    double x, y;
};

// Coordinates are rounded to six decimals. The star's inner point, for example, lies 0.13 from the
// centre at 135 degrees: 0.13 * cos 45 = 0.091924, with x negative. That also fixes the direction,
// counterclockwise from the top tip.
const spot_point spots[] = {
    { 1,  0,  0.0,       1.0      },   // star: first tip straight up
    { 1,  1, -0.091924,  0.091924 },   //       then its inner point
    { 4,  2,  0.741824,  0.241033 },   // second ray, short, at 18 degrees
    { 7,  0,  0.820077,  0.0      },   // about (0.82, 0)
    {11, 30, -0.516831, -0.088111 },   // the smile starts at 200 degrees
    {12,  8,  0.270891,  0.233275 },   // first ring starts 218 degrees past 90
    {17,  0, -0.2,      -0.85     },   // a segment stores its end first
    {17,  1, -0.32,      0.85     },
    {20, 18, -0.22,      0.26     },   // left eye before the right one
    {30, 22, -0.78,     -0.7      },   // the ghost's hem ends on its first point
    {43, 42,  0.946025,  0.18     },   // electron on the first ellipse at 30 degrees
    {43, 47, -0.091736,  0.398011 },   // on the second, at 75 degrees, turned 60
    {45, 12, -0.1,       0.27     },   // the mirrored half walks back from the top
    {35,  4,  0.34,      0.15     },   // bottle shoulder, then its mirror image
    {35, 13, -0.34,      0.15     },
};

TEST(catalogue_1_70, drawing_order_spot_points) {
    for (const spot_point &s : spots) {
        SCOPED_TRACE(catalogue_row_at(s.row)->name);
        SCOPED_TRACE(s.index);
        const outline_canvas c = draw_row(s.row);
        ASSERT_LT(s.index, c.point_count);
        // The canvas keeps floats and the table rounded decimals, so the tolerance of 1e-5 absorbs
        // both roundings while still telling neighbouring points apart.
        EXPECT_NEAR(c.x[s.index], s.x, 1e-5);
        EXPECT_NEAR(c.y[s.index], s.y, 1e-5);
    }
}

// The hooks of the question mark and the pound sign run on into their stems
// from the arc's last point, as one unbroken stroke.
TEST(catalogue_1_70, question_mark_and_pound_sign_strokes_are_unbroken) {
    // arc_last serves as a point index and as an edge index. That works because the arc opens the
    // drawing: points 0 to 10 of row 15 use edges 0 to 9, so edge 10 is the first one to leave the
    // arc.
    struct stroke { int row, arc_last; double x, y; };
    const stroke strokes[] = {
        {15, 10,  0.363731, 0.21     },   // hook ends at -30 degrees
        {19,  9, -0.344671, 0.306352 },   // arc ends at 200 degrees
    };
    for (const stroke &s : strokes) {
        SCOPED_TRACE(catalogue_row_at(s.row)->name);
        const outline_canvas c = draw_row(s.row);
        EXPECT_NEAR(c.x[s.arc_last], s.x, 1e-5);
        EXPECT_NEAR(c.y[s.arc_last], s.y, 1e-5);
        // For row 15 edges 10 and 11 must join 10-11 and 11-12. If the stem began with a point of
        // its own, edge 10 would not start at point 10 and the stroke would have a gap.
        EXPECT_EQ(c.edge_a[s.arc_last], s.arc_last);
        EXPECT_EQ(c.edge_b[s.arc_last], s.arc_last + 1);
        EXPECT_EQ(c.edge_a[s.arc_last + 1], s.arc_last + 1);
        EXPECT_EQ(c.edge_b[s.arc_last + 1], s.arc_last + 2);
    }
}

TEST(catalogue_1_70, knight_eye_gains_side_edges_when_extruded) {
    shape_table_reset();
    register_outline(catalogue_row_at(57)->draw);
    const shape_record &slab = shape_table[1];
    // Point and edge counts of row 57, which must follow its entry in the table. They locate the
    // depth edges: the slab lists 2 * m outline edges first, then one depth edge per point in
    // point order.
    const int n = 23, m = 23;
    // The eye is the last four points, 19 to 22. For i = 19 the depth edge is number 2 * 23 + 19 =
    // 65 and joins vertex 19 to its back copy, vertex 42.
    for (int i = 19; i < 23; i++) {
        EXPECT_EQ(slab.edges[2 * m + i][0], i);
        EXPECT_EQ(slab.edges[2 * m + i][1], i + n);
        EXPECT_FLOAT_EQ(slab.vertices[i][0], slab.vertices[i + n][0]);
        // Opposite depths put the two faces at equal distances on either side of z = 0.
        EXPECT_FLOAT_EQ(slab.vertices[i][2], -slab.vertices[i + n][2]);
    }
    shape_table_reset();
}

TEST(catalogue_1_70, flat_rows_add_one_shape_and_the_others_two) {
    // The runs the registry registers, each in the mode of its rows.
    struct block { int first, last; };
    const block blocks[] = {
        { 1,  7}, { 8, 10}, {11, 19}, {20, 29}, {30, 42}, {43, 43}, {44, 44}, {45, 56}, {57, 70},
    };
    shape_table_reset();
    int expected = 0;
    for (const block &b : blocks) {
        bool flat_only = rows[b.first - 1].mode == F;
        // The mode is taken from the first row of the run and applied to all of it, so a run that
        // mixed modes would make the index arithmetic below wrong.
        for (int r = b.first; r <= b.last; r++) ASSERT_EQ(rows[r - 1].mode == F, flat_only) << r;
        int start = shape_count;
        register_catalogue_rows(b.first, b.last, flat_only);
        int per_row = flat_only ? 1 : 2;
        expected += per_row * (b.last - b.first + 1);
        // Stops at the first wrong count, since every later index is computed from start.
        ASSERT_EQ(shape_count, expected);
        for (int r = b.first; r <= b.last; r++) {
            // Rows that add two shapes take two slots each, flat first. Row 12 is in the run that
            // starts at shape 17 (7 * 2 + 3), so its flat shape is 17 + 2 * 1 = 19 and its
            // extruded one 20.
            int flat = start + per_row * (r - b.first);
            EXPECT_STREQ(shape_names[flat], catalogue_row_at(r)->name);
            EXPECT_EQ(shape_forms[flat], FORM_FLAT);
            EXPECT_EQ(shape_table[flat].vertex_count, rows[r - 1].points);
            if (!flat_only) {
                EXPECT_STREQ(shape_names[flat + 1], catalogue_row_at(r)->name);
                EXPECT_EQ(shape_forms[flat + 1], FORM_EXTRUDED);
                EXPECT_EQ(shape_table[flat + 1].vertex_count, 2 * rows[r - 1].points);
            }
        }
    }
    // 53 rows are marked FE and 17 are marked F (8 to 10 and 43 to 56), which makes 123 shapes.
    // Changing a row's mode changes this sum and may split a run above.
    EXPECT_EQ(shape_count, 2 * 53 + 17);
    shape_table_reset();
}

}  // namespace
