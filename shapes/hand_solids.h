// Solids given by literal coordinates or small loops: the regular and
// semi-regular polyhedra, a stella octangula, a unicursal hexagram, a thin
// torus, a die with pips, spirals, a square pyramid, the prism pair, the
// 24-cell, and the random convex rocks.
#pragma once

#include "shapes/shape_table.h"

void build_tetrahedron();
void build_icosahedron();
void build_dodecahedron();
void build_cuboctahedron();
void build_truncated_octahedron();
void build_stella_octangula();
void build_unicursal_hexagram();
void build_halo();
void build_truncated_icosahedron();
// Up to five pips as 4-point rings on the die face given by (a, b, c, d).
void die_pips(shape_record *s, double a, double b, double c, double d, int count);
void build_die();
void build_table_icosahedron();
void build_capped_axes();
void build_double_helix();
void build_coil();
void build_helix();
void build_square_pyramid();
// Appends two shapes that keep their coordinates: a triangular prism and its
// cross-section.
void build_prism_pair();
void build_24_cell();
// A random convex lump of 7 to 26 points on a shell; draws from rand15.
void build_rock();
