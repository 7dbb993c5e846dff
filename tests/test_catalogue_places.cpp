// Catalogue rows of buildings, vehicles and the sea: the counts of every row's
// drawing and of its registered shapes, the order and modes in which the
// registry adds them.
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
    // row  name                 mode points edges
    { 34, "window",             FE,  14,  11},
    { 41, "phone_booth",        FE,  20,  15},
    { 42, "radio_mast",         FE,  49,  29},
    { 69, "fountain",           FE,  24,  19},
    { 81, "balloon_gondola",    FE,  38,  34},
    {104, "unicycle",           FE,  49,  35},
    {134, "fire_hydrant",       FE,  41,  36},
    {136, "silo",               FE,  17,  12},
    {137, "car",                FE,  34,  32},
    {147, "cart_wheel",         FE,  66,  56},
    {148, "submarine",          FE,  34,  28},
    {149, "sailboat",           FE,  18,  14},
    {150, "anchor",             FE,  25,  20},
    {159, "life_buoy",          F,   44,  36},
    {163, "lighthouse_outline", F,   23,  17},
    {175, "police_box",         FE,  28,  24},
    {187, "ships_wheel",        FE, 104,  88},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(places, rows)
