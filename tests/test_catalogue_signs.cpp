// Catalogue rows of signs, marks and emblems: the counts of every row's
// drawing and of its registered shapes, the order and modes in which the
// registry adds them, and what particular drawings keep.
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
    // row  name                   mode points edges
    { 12, "biohazard",            FE,  38,  35},
    { 13, "peace_sign",           FE,  23,  22},
    { 14, "latin_cross",          FE,  12,  12},
    { 15, "question_mark",        FE,  19,  18},
    { 16, "exclamation_mark",     FE,  10,  10},
    { 17, "hash_sign",            FE,   8,   4},
    { 18, "dollar_sign",          FE,  12,  10},
    { 19, "pound_sign",           FE,  15,  13},
    { 22, "at_sign",              FE,  35,  33},
    { 66, "compass_rose",         FE,  52,  50},
    { 95, "c_shape",              FE,  28,  24},
    { 96, "t_and_i_panel",        FE,  14,   9},
    {116, "lightning_bolt",       FE,   6,   6},
    {139, "stop_sign",            FE,  20,  10},
    {141, "skull_and_crossbones", FE,  52,  48},
    {152, "circled_a",            FE,  28,  25},
    {172, "eye_in_tick_ring",     FE, 118,  88},
    {194, "sulfur_sign",          FE,   7,   5},
    {195, "mercury_sign",         FE,  22,  19},
    {196, "salt_sign",            FE,  20,  19},
    {197, "orb_cross_sign",       FE,  20,  18},
    {198, "pentacle",             FE,  25,  25},
    {199, "venus_sign",           FE,  16,  14},
    {200, "radiant_eye_triangle", FE,  30,  23},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(signs, rows)

// The hooks of the question mark and the pound sign run on into their stems
// from the arc's last point, as one unbroken stroke.
TEST(catalogue_signs, question_mark_and_pound_sign_strokes_are_unbroken) {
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
        EXPECT_EQ(c.edge_a[s.arc_last], s.arc_last);
        EXPECT_EQ(c.edge_b[s.arc_last], s.arc_last + 1);
        EXPECT_EQ(c.edge_a[s.arc_last + 1], s.arc_last + 1);
        EXPECT_EQ(c.edge_b[s.arc_last + 1], s.arc_last + 2);
    }
}

// Bolt heads are lone points: nothing in the flat shape, a depth line each in
// the extruded one.
TEST(catalogue_signs, stop_sign_bolts_are_lone_points) {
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
