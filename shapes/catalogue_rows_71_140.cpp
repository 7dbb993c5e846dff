// Symbol catalogue rows 71–140: the drawings of the symbols from the spiral to
// the office chair, and the die face shared with a later row.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>

// Square face, then the five pips: two top corners, centre, two bottom corners.
void draw_die_five(outline_canvas *c) {
    static const double face[] = {
        -0.85, -0.85,
         0.85, -0.85,
         0.85,  0.85,
        -0.85,  0.85,
    };
    static const double pips[5][2] = {
        {-0.45,  0.45},
        { 0.45,  0.45},
        { 0.00,  0.00},
        {-0.45, -0.45},
        { 0.45, -0.45},
    };
    draw_polyline(c, face, 4, 1);
    for (const auto &p : pips) draw_circle(c, p[0], p[1], 0.13, 6);
}

const catalogue_row catalogue_rows_71_140[70] = {};
