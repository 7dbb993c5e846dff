// Drawings shared by more than one catalogue row.
#pragma once

#include "shapes/outline_canvas.h"

// The die face with five pips (rows 127 and 155).
void draw_die_five(outline_canvas *c);

// The helpers of the lighter drawings that extruded wheels use: a spoke that
// ends on a ring ends at one of the ring's points instead of a point of its
// own. Both assume the canvas has room for every point they name.

// draw_circle, returning the index of the circle's first point (on +x).
int draw_ring(outline_canvas *c, double cx, double cy, double r, int n);
// Edges (first_a + step_a * k, first_b + step_b * k) for k = 0..count-1.
void join_ring_points(outline_canvas *c, int first_a, int step_a, int first_b, int step_b,
                      int count);
