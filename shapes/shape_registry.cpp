// The registration sequence of all shape types. The order is part of the
// program's behaviour: it fixes the shape indexes, the special indexes and the
// order in which shape cycling shows the shapes.
#include "shapes/shape_registry.h"

#include "shapes/catalogue.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"

void shape_registry() {
    // step 1-10: tetrahedron, cube, octahedron, regular solids, prisms,
    //            antiprisms, bipyramids, star polygons, step 9 mix, hexagram
    //            (solid builders: not registered yet)
    register_catalogue_rows(1, 7, false);        // step 11
    register_catalogue_rows(8, 10, true);        // step 12: drawn flat
    // step 13: capped spikes, triple-ring atom, armillary, urchin
    register_catalogue_rows(11, 19, false);      // step 14
    // step 15-21: spike balls, orbit rings, atoms, ringed planets, molecules,
    //             elongated bipyramids, star bursts
    register_catalogue_rows(20, 29, false);      // step 22
    // step 23: the four clock slots
    register_catalogue_rows(30, 42, false);      // step 24
    register_catalogue_rows(43, 43, true);       // step 25: drawn flat
    // step 26: electron atom
    register_catalogue_rows(44, 44, true);       // step 27: drawn flat
    // step 28-35: bowling ball, chess men, candlestick, tankard, bottle, vase,
    //             crystal, pineapple, torus
    register_catalogue_rows(45, 56, true);       // step 36
    register_catalogue_rows(57, 81, false);      // step 37
    register_catalogue_rows(82, 86, true);       // step 38
    register_catalogue_rows(87, 106, false);     // step 39
    if (catalogue_row_at(107)->draw)             //   the magnifying glass
        magnifier_shape = shape_count;
    register_catalogue_rows(107, 116, false);
    // step 40: monolith, row 117, halo, row 118, double-ringed planet, row 119,
    //          gyroscope, row 120, grapes, row 121, hanging spring, row 122,
    //          battery lathe, row 123 (solids interleaved with flat rows)
    register_catalogue_rows(117, 123, true);
    register_catalogue_rows(124, 153, false);    // step 41
    // step 42: truncated icosahedron, die, table icosahedron, capped axes,
    //          double helix, each followed by one of rows 154-158 flat
    register_catalogue_rows(154, 158, true);
    // step 43: ten animated slots, each followed by one of rows 159-168 flat
    register_catalogue_rows(159, 168, true);
    register_catalogue_rows(169, 203, false);    // step 44
    // step 45: coil, row 204, helix, row 205, square pyramid, row 206
    register_catalogue_rows(204, 206, true);
    // step 46-48: prism pair, glass-ball and mirror-ball lens shapes
    // step 49: six animated slots, each followed by one of rows 207-212 flat
    register_catalogue_rows(207, 212, true);
    // step 50: first pass of the animated shapes at time 0
    // step 51-56: simplex 5, hypercubes 4-6, cross-polytopes 4-6, 24-cell,
    //             simplex 6, 18 rocks
}
