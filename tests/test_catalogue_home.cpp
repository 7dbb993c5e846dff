// Catalogue rows of home, office and devices: the counts of every row's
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
    // row  name                  mode points edges
    { 28, "umbrella",            FE,  54,  42},
    { 32, "light_bulb",          FE,  31,  26},
    { 61, "banjo",               FE,  38,  31},
    { 91, "keyboard",            FE,  28,  16},
    { 92, "floppy_disk",         FE,  15,  14},
    { 93, "bell",                FE,  24,  24},
    { 94, "open_book",           FE,  16,  12},
    { 97, "dip_chip",            FE,  45,  28},
    { 98, "two_side_chip",       FE,  29,  20},
    { 99, "quad_chip",           FE,  46,  25},
    {100, "grid_array_chip",     FE,  37,  36},
    {101, "windowed_chip",       FE,  40,  26},
    {109, "calculator",          FE,  22,  15},
    {110, "stapler",             FE,  15,  15},
    {111, "paper_clip",          FE,  27,  20},
    {115, "flashlight",          FE,  28,  24},
    {123, "battery",             F,   16,  12},
    {138, "sofa",                FE,  22,  19},
    {140, "office_chair",        FE,  40,  34},
    {169, "cassette_tape",       FE,  52,  47},
    {179, "keyboard_instrument", FE,  56,  46},
    {185, "crossed_sticks",      FE,  22,  17},
    {186, "mailbox",             FE,  27,  18},
    {191, "hanging_bell",        FE,  29,  25},
    {193, "book_stack",          FE,  18,  15},
    {212, "four_blade_fan",      F,   38,  38},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(home, rows)
