// The outline canvas: a fixed-size 2-D scratch surface on which symbols are
// drawn with a few primitives, then turned into flat or extruded shapes.
#pragma once

#include "shapes/shape_table.h"

constexpr int MAX_CANVAS_POINTS = 128;
constexpr int MAX_CANVAS_EDGES  = 512;

struct outline_canvas {
    float   x[MAX_CANVAS_POINTS];
    float   y[MAX_CANVAS_POINTS];
    int32_t edge_a[MAX_CANVAS_EDGES];
    int32_t edge_b[MAX_CANVAS_EDGES];
    int32_t point_count;
    int32_t edge_count;
};

// Draws one symbol onto the canvas; must draw the same outline every call.
using outline_generator = void (*)(outline_canvas *c);

// Depth of the extruded form of every registered outline.
constexpr float extrusion_depth = 0.5f;

inline void canvas_reset(outline_canvas *c) { c->point_count = 0; c->edge_count = 0; }

// Stores a point and returns its index; on a full canvas returns 127.
int  canvas_add_point(outline_canvas *c, double x, double y);
// Stores (a, b) when there is room and both are distinct, valid indexes.
void canvas_add_edge(outline_canvas *c, int a, int b);

// Primitives; angles in radians, counter-clockwise from +x.
void draw_segment(outline_canvas *c, double x1, double y1, double x2, double y2);
void draw_arc(outline_canvas *c, double cx, double cy, double r, double a0, double a1, int n);
void draw_circle(outline_canvas *c, double cx, double cy, double r, int n);
void draw_ellipse(outline_canvas *c, double cx, double cy, double rx, double ry, double rot, int n);
// `xy` holds x then y for each of `count` entries.
void draw_polyline(outline_canvas *c, const double *xy, int count, int closed);
// Right half of a left-right symmetric outline; mirrored and closed.
void draw_mirrored_profile(outline_canvas *c, const double *xy, int count);
void draw_star(outline_canvas *c, int n, double alt_radius, double inner_radius);

// Rebuilds `s` from the canvas: flat for depth <= 0, extruded otherwise; then
// normalises it.
void outline_to_shape(shape_record *s, const outline_canvas *c, float depth);
// Appends a new shape built from the canvas; returns its index.
int  add_outline_shape(const outline_canvas *c, float depth);
// Two shapes: flat, then extruded to `extrusion_depth`.
void register_outline(outline_generator g);
// Two shapes as register_outline, the extruded one drawn by `extruded`: a
// lighter drawing of the same symbol for outlines of more than 64 points.
void register_outline_forms(outline_generator flat, outline_generator extruded);
// One flat shape.
void register_outline_flat(outline_generator g);
