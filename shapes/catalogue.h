// The symbol catalogue: 212 outline symbols, numbered 1..212 in registration
// order. Each row is a name and the generator that draws it.
#pragma once

#include "shapes/outline_canvas.h"

struct catalogue_row {
    const char       *name;   // symbol name, e.g. "smiley"
    outline_generator draw;   // draws the symbol
    // The extruded form's drawing where `draw` holds more than 64 points (a
    // slab doubles them and a shape holds 128 vertices): every part of the
    // symbol in fewer points. Null: the slab extrudes `draw` itself.
    outline_generator draw_extruded = nullptr;
};

constexpr int CATALOGUE_ROWS = 212;

extern const catalogue_row catalogue_rows_1_70[70];
extern const catalogue_row catalogue_rows_71_140[70];
extern const catalogue_row catalogue_rows_141_212[72];

// Row r (1..212); null outside that range.
const catalogue_row *catalogue_row_at(int r);

// Registers rows first..last: two shapes each (flat, then extruded), or one
// flat shape when `flat_only`. Names the new shapes after the row.
void register_catalogue_rows(int first, int last, bool flat_only);
