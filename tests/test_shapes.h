// Small shapes the GL tests draw.
#pragma once

#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Appends a 4-D shape: two unit squares joined along the fourth axis, so it
// takes the streamed buffer path.
inline void append_four_d_square_pair() {
    shape_record *four = &shape_table[shape_append()];
    four->dim = 4;
    for (int w = 0; w < 2; w++)
        for (int i = 0; i < 4; i++)
            shape_add_vertex(four, i == 1 || i == 2 ? 0.5 : -0.5, i >= 2 ? 0.5 : -0.5, 0,
                             w ? 0.5 : -0.5);
    for (int w = 0; w < 2; w++)
        for (int i = 0; i < 4; i++) shape_add_edge(four, 4 * w + i, 4 * w + (i + 1) % 4);
    for (int i = 0; i < 4; i++) shape_add_edge(four, i, i + 4);
}
