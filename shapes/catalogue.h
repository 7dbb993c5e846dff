// The symbol catalogue: 212 outline symbols, numbered 1..212 in registration
// order and kept by theme, one file each. Each row is its number, a name and
// the generator that draws it.
#pragma once

#include "shapes/outline_canvas.h"

struct catalogue_row {
    int               row;    // 1..212: the row's place in the registration order
    const char       *name;   // symbol name, e.g. "smiley"
    outline_generator draw;   // draws the symbol
    // The extruded form's drawing where `draw` holds more than 64 points (a
    // slab doubles them and a shape holds 128 vertices): every part of the
    // symbol in fewer points. Null: the slab extrudes `draw` itself.
    outline_generator draw_extruded = nullptr;
};

// The rows of one theme, each file of the catalogue one theme, in row order;
// its extent comes from the size of its table.
struct catalogue_theme {
    const char          *name;
    const catalogue_row *rows;
    int                  count;
};

// A theme over a whole table of rows, its count taken from the table.
template <int N>
constexpr catalogue_theme theme_of(const char *name, const catalogue_row (&rows)[N]) {
    return {name, rows, N};
}

constexpr int CATALOGUE_ROWS = 212;

extern const catalogue_theme catalogue_patterns, catalogue_signs, catalogue_people,
    catalogue_games, catalogue_science, catalogue_food, catalogue_home, catalogue_tools,
    catalogue_places, catalogue_nature;
// Every theme, each once; together they hold rows 1..CATALOGUE_ROWS.
extern const catalogue_theme *const catalogue_themes[];
extern const int catalogue_theme_count;

// Row r (1..212); null outside that range.
const catalogue_row *catalogue_row_at(int r);

// Registers rows first..last: two shapes each (flat, then extruded), or one
// flat shape when `flat_only`. Names the new shapes after the row.
void register_catalogue_rows(int first, int last, bool flat_only);
