// Catalogue rows of creatures, plants and weather: the counts of every row's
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
    // row  name                mode points edges
    { 27, "tadpole",           FE,  21,  18},
    {112, "palm_tree",         FE,  38,  19},
    {113, "cactus",            FE,  22,  16},
    {142, "fish",              FE,  30,  28},
    {143, "squid",             FE,  45,  36},
    {144, "pine_cone",         FE,  26,  17},
    {145, "maple_leaf",        FE,  20,  19},
    {167, "octopus_outline",   F,   29,  22},
    {168, "jellyfish_outline", F,   48,  39},
    {176, "rose",              FE,  67,  58},
    {180, "cloud",             FE,  27,  22},
    {182, "iceberg",           FE,  13,  12},
    {207, "simple_fish",       F,   24,  23},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(nature, rows)
