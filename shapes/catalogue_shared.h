// What the catalogue rows share: outline helpers with their angles in
// degrees, small drawing shorthands, and drawings used by more than one row.
#pragma once

#include "base/angles.h"
#include "shapes/outline_canvas.h"

// Arc and ellipse with their angles given in degrees.
void arc_deg(outline_canvas *c, double cx, double cy, double r, double a0, double a1, int n);
void ellipse_deg(outline_canvas *c, double cx, double cy, double rx, double ry, double rot, int n);
// A segment along direction `a` (degrees) about (cx, cy), from radius r0 out
// to radius r1.
void radial_segment(outline_canvas *c, double cx, double cy, double a, double r0, double r1);
// A circle centred at radius `d` along direction `a` (degrees) from the origin.
void circle_along(outline_canvas *c, double a, double d, double r, int n);

// A chain of segments a→b→c…, one draw_segment per step (no shared points).
void draw_segment_chain(outline_canvas *c, const double *xy, int count);
// One draw_segment per row of {x1, y1, x2, y2}.
void draw_segments(outline_canvas *c, const double (*s)[4], int count);
// Axis-aligned rectangle as a closed polyline from its lower-left corner,
// counter-clockwise.
void draw_box(outline_canvas *c, double x0, double y0, double x1, double y1);
// Open chain of new points continuing from the stored point `from`.
void chain_from(outline_canvas *c, int from, const double *xy, int count);
inline int last_point(const outline_canvas *c) { return c->point_count - 1; }

// draw_polyline over a table of {x, y} rows.
constexpr int OPEN = 0, CLOSED = 1;
template <int N>
void polyline(outline_canvas *c, const double (&xy)[N][2], int closed) {
    draw_polyline(c, &xy[0][0], N, closed);
}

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
