// Catalogue rows of tools, keys and fire: the counts of every row's drawing
// and of its registered shapes, the order and modes in which the registry adds
// them, and what particular drawings keep.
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
    // row  name              mode points edges
    { 50, "candlestick",     F,   26,  22},
    { 58, "padlock",         FE,  27,  23},
    { 59, "key",             FE,  26,  24},
    { 64, "hammer",          FE,  14,  13},
    { 65, "wrench",          FE,  33,  32},
    { 73, "fork",            FE,  14,   9},
    { 74, "spoon",           FE,  16,  16},
    { 75, "pen",             FE,  13,  10},
    {183, "bomb",            FE,  32,  31},
    {184, "comb",            FE,  48,  26},
    {188, "axe",             FE,  12,   9},
    {192, "anvil",           FE,  15,  15},
    {202, "skeleton_key",    FE,  20,  16},
    {203, "pointed_key",     FE,  18,  15},
    {208, "scissors",        F,   28,  22},
    {209, "flame",           F,   22,  22},
    {210, "lighter_outline", F,   22,  21},
    {211, "gear_pair",       F,   44,  44},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(tools, rows)

// Built with 3.14159 for pi: the tip points (10 and 11) stay apart, so all
// 22 points are stored and the outline closes from point 21 to point 0.
TEST(catalogue_tools, flame_tip_points_stay_apart) {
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
