// Catalogue rows of science, space and measuring: the counts of every row's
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
    {  8, "atom",                 F,   55,  55},
    { 43, "atom_with_electrons",  F,   57,  57},
    { 54, "hexagonal_crystal",    F,   14,  12},
    { 67, "drawing_compass",      FE,  14,  10},
    { 68, "set_square",           FE,   6,   6},
    { 82, "ringed_planet",        F,   36,  36},
    { 83, "molecule",             F,   35,  32},
    { 84, "hourglass",            F,    8,   6},
    { 86, "atom_flat",            F,   60,  60},
    {105, "microscope",           FE,  20,  14},
    {106, "telescope",            FE,  14,   9},
    {107, "magnifying_glass",     FE,  39,  36},
    {108, "thermometer",          FE,  35,  27},
    {117, "monolith",             F,    4,   4},
    {118, "halo",                 F,   46,  46},
    {119, "double_ringed_planet", F,   54,  54},
    {120, "gyroscope_outline",    F,   49,  42},
    {122, "hanging_spring",       F,   15,  12},
    {153, "single_hand_dial",     FE,  42,  41},
    {158, "double_helix",         F,   42,  51},
    {171, "dial_with_pointer",    FE,  62,  61},
    {204, "loose_coil",           F,   49,  48},
    {205, "tight_coil",           F,  105, 104},
    {206, "pyramid_outline",      F,    5,   4},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(science, rows)

TEST_F(catalogue_science_registry, magnifier_kind_is_the_magnifying_glass) {
    EXPECT_TRUE(is_shape(magnifier_shape, "magnifying_glass", FORM_FLAT));
    EXPECT_TRUE(is_shape(magnifier_shape + 1, "magnifying_glass", FORM_EXTRUDED));
}

// Two strands of 21 points each, 40 strand edges and 11 rungs.
TEST(catalogue_science, double_helix_has_more_edges_than_points) {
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
