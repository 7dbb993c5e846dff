// Solids built without arguments: atom models, an armillary sphere, turned
// pieces (chess men, candlestick, tankard, bottle, pineapple), a torus, a
// monolith, planets, a gyroscope, grapes, a spring, spiked balls, a bowling
// ball, and the two shapes of the glass-ball and mirror-ball lens kinds.
#pragma once

#include "shapes/shape_table.h"

// 8 points (cx + r cos t, cy + r sin t, 0), t = 2 pi j / 8, as a closed loop.
void add_flat_octagon(shape_record *s, double cx, double cy, double r);

void build_triple_ring_atom();
void build_armillary();
void build_electron_atom();
void build_rook();
void build_king();
void build_queen();
void build_candlestick();
void build_tankard();
void build_pineapple();
void build_capped_bottle();
void build_torus();
void build_monolith();
void build_double_ringed_planet();
void build_gyroscope();
void build_grapes();
void build_hanging_spring();
void build_capped_spikes();
void build_urchin();
void build_bowling_ball();
// The lens shapes keep their coordinates: a sphere of radius 0.9 and a ring
// of radius 0.95.
void build_lens_sphere();
void build_lens_ring();
