// Catalogue rows of stars, bursts, rings and plain figures: the counts of
// every row's drawing and of its registered shapes, the order and modes in
// which the registry adds them, and what particular drawings keep.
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
    // row  name                     mode points edges
    {  1, "four_point_star",        FE,   8,   8},
    {  2, "eight_point_star",       FE,  16,  16},
    {  3, "beaded_starburst",       FE,  43,  42},
    {  4, "twenty_ray_burst",       FE,  21,  20},
    {  5, "double_four_point_star", FE,  16,  16},
    {  6, "rainbow_arch",           FE,  18,  18},
    {  7, "lumpy_blob",             FE,  18,  18},
    {  9, "dartboard",              F,   49,  45},
    { 10, "spoked_sunburst",        F,   35,  34},
    { 71, "spiral",                 FE,  38,  36},
    { 76, "triangle_up",            FE,   3,   3},
    { 77, "triangle_down",          FE,   3,   3},
    { 78, "barred_triangle_up",     FE,   5,   4},
    { 79, "barred_triangle_down",   FE,   5,   4},
    { 80, "squared_circle",         FE,  41,  41},
    { 85, "beaded_ten_spoke",       F,   61,  60},
    {114, "four_ring_disc",         FE,  47,  47},
    {124, "target",                 FE,  64,  64},
    {146, "rays_over_bowl",         FE,  31,  19},
    {154, "hex_in_circle",          F,   36,  30},
    {156, "spoked_hexagon",         F,   20,  13},
    {157, "beaded_six_spoke",       F,   36,  33},
    {160, "three_by_three_grid",    F,   12,   8},
    {170, "ripple_rings",           FE, 101, 101},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(patterns, rows)

// The hexagon is held twice: six segments (points 18..29) and a six-point
// circle (points 30..35) over the same corners.
TEST(catalogue_patterns, hex_in_circle_holds_its_hexagon_twice) {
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
