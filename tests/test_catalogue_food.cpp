// Catalogue rows of food, drink and vessels: the counts of every row's drawing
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
    { 31, "ice_cream_cone",  FE,  30,  23},
    { 35, "contour_bottle",  FE,  21,  19},
    { 37, "beer_bottle",     FE,  20,  18},
    { 38, "pint_glass",      FE,  12,  12},
    { 39, "labelled_bottle", FE,  24,  20},
    { 51, "tankard",         F,   16,  15},
    { 52, "capped_bottle",   F,   26,  26},
    { 53, "vase",            F,   21,  21},
    { 55, "pineapple",       F,   33,  22},
    { 56, "donut",           F,   38,  38},
    { 60, "banana",          FE,  24,  23},
    { 62, "steaming_bowl",   FE,  42,  35},
    { 63, "pizza_slice",     FE,  27,  26},
    {102, "hot_dog",         FE,  37,  28},
    {103, "hamburger",       FE,  50,  45},
    {121, "grapes",          F,   58,  56},
    {151, "cheese_wedge",    FE,  35,  35},
    {181, "tin_can",         FE,  36,  34},
    {189, "popcorn_box",     FE,  42,  38},
    {190, "teapot",          FE,  45,  39},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(food, rows)

// Corners whose order the drawing keeps: the hamburger's patty runs along
// its top edge first, then down the right side.
TEST(catalogue_food, hamburger_patty_starts_on_its_top_edge) {
    const outline_canvas c = draw_row(103);
    const int patty = 33;   // after bun, seeds and lettuce
    const float corners[4][2] = {{-0.85f, -0.07f}, {0.85f, -0.07f}, {0.85f, -0.27f},
                                 {-0.85f, -0.27f}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(c.x[patty + k], corners[k][0], 1e-6) << "corner " << k;
        EXPECT_NEAR(c.y[patty + k], corners[k][1], 1e-6) << "corner " << k;
    }
}
