// Catalogue rows of faces, bodies and what they wear: the counts of every
// row's drawing and of its registered shapes, the order and modes in which the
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
    // row  name           mode points edges
    { 11, "smiley_face",  FE,  39,  38},
    { 20, "angry_face",   FE,  43,  40},
    { 21, "sad_face",     FE,  39,  38},
    { 26, "alien_head",   FE,  40,  40},
    { 29, "raised_hand",  FE,  18,  18},
    { 30, "ghost",        FE,  47,  47},
    { 33, "toothy_mouth", FE,  53,  46},
    { 40, "handbag",      FE,  37,  36},
    { 72, "spectacles",   FE,  34,  31},
    { 87, "top_hat",      FE,  26,  24},
    { 88, "baseball_cap", FE,  23,  21},
    { 89, "nose",         FE,  13,  11},
    {125, "trousers",     FE,  10,   9},
    {126, "robe",         FE,  16,  15},
    {135, "brain",        FE,  54,  45},
    {164, "open_eye",     F,   37,  37},
    {165, "skull",        F,   43,  34},
    {166, "teeth_rows",   F,   36,  18},
    {177, "sneaker",      FE,  22,  17},
    {178, "boot",         FE,  10,   8},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(people, rows)

// Each row's fifth divider lies on its right-hand side.
TEST(catalogue_people, teeth_rows_hold_their_right_sides_twice) {
    const outline_canvas c = draw_row(166);
    for (int row = 0; row < 2; row++) {
        int base = 18 * row;
        int side = base + 6, divider = base + 16;   // fourth segment, ninth segment
        EXPECT_TRUE(near_point(c, divider, c.x[side], c.y[side]));
        EXPECT_TRUE(near_point(c, divider + 1, c.x[side + 1], c.y[side + 1]));
        EXPECT_NEAR(c.x[side], 0.7, 1e-6);
    }
}
