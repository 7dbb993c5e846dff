// Outline canvas primitives and the conversion of a canvas into flat and
// extruded shapes.
#include "shapes/outline_canvas.h"

#include <cmath>

#include "base/angles.h"
#include "shapes/shapes_state.h"

int canvas_add_point(outline_canvas *c, double x, double y) {
    if (c->point_count >= MAX_CANVAS_POINTS) return c->point_count - 1;
    int i = c->point_count++;
    c->x[i] = (float)x;
    c->y[i] = (float)y;
    return i;
}

void canvas_add_edge(outline_canvas *c, int a, int b) {
    if (c->edge_count >= MAX_CANVAS_EDGES || a < 0 || b < 0 || a == b) return;
    c->edge_a[c->edge_count] = a;
    c->edge_b[c->edge_count] = b;
    c->edge_count++;
}

void draw_segment(outline_canvas *c, double x1, double y1, double x2, double y2) {
    int end   = canvas_add_point(c, x2, y2);
    int start = canvas_add_point(c, x1, y1);
    canvas_add_edge(c, start, end);
}

void draw_arc(outline_canvas *c, double cx, double cy, double r, double a0, double a1, int n) {
    int prev = -1;
    for (int i = 0; i <= n; i++) {
        double t = i * (a1 - a0) / n + a0;
        int p = canvas_add_point(c, cx + r * std::cos(t), cy + r * std::sin(t));
        if (i > 0) canvas_add_edge(c, prev, p);
        prev = p;
    }
}

void draw_circle(outline_canvas *c, double cx, double cy, double r, int n) {
    draw_ellipse(c, cx, cy, r, r, 0.0, n);
}

void draw_ellipse(outline_canvas *c, double cx, double cy, double rx, double ry, double rot, int n) {
    double cr = std::cos(rot), sr = std::sin(rot);
    int first = -1, prev = -1;
    for (int i = 0; i < n; i++) {
        double t = i * TWO_PI / n;
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        int p = canvas_add_point(c, cx + ex * cr - ey * sr, cy + ex * sr + ey * cr);
        if (i == 0) first = p;
        else canvas_add_edge(c, prev, p);
        prev = p;
    }
    canvas_add_edge(c, prev, first);
}

void draw_polyline(outline_canvas *c, const double *xy, int count, int closed) {
    int first = -1, prev = -1;
    for (int i = 0; i < count; i++) {
        int p = canvas_add_point(c, xy[2 * i], xy[2 * i + 1]);
        if (i == 0) first = p;
        else canvas_add_edge(c, prev, p);
        prev = p;
    }
    if (closed) canvas_add_edge(c, prev, first);
}

void draw_mirrored_profile(outline_canvas *c, const double *xy, int count) {
    int first = -1, prev = -1;
    for (int i = 0; i < count; i++) {
        int p = canvas_add_point(c, xy[2 * i], xy[2 * i + 1]);
        if (i == 0) first = p;
        else canvas_add_edge(c, prev, p);
        prev = p;
    }
    for (int i = count - 1; i >= 0; i--) {
        if (xy[2 * i] == 0.0) continue;
        int p = canvas_add_point(c, -xy[2 * i], xy[2 * i + 1]);
        canvas_add_edge(c, prev, p);
        prev = p;
    }
    canvas_add_edge(c, prev, first);
}

void draw_star(outline_canvas *c, int n, double alt_radius, double inner_radius) {
    int first_tip = -1, prev_inner = -1;
    for (int i = 0; i < n; i++) {
        double t = i * TWO_PI / n + PI / 2;
        double r = (alt_radius > 0 && (i & 1)) ? alt_radius : 1.0;
        int tip = canvas_add_point(c, r * std::cos(t), r * std::sin(t));
        int inner = canvas_add_point(c, inner_radius * std::cos(t + PI / n),
                                     inner_radius * std::sin(t + PI / n));
        if (i == 0) first_tip = tip;
        else canvas_add_edge(c, prev_inner, tip);
        canvas_add_edge(c, tip, inner);
        prev_inner = inner;
    }
    canvas_add_edge(c, prev_inner, first_tip);
}

// An outline of more than 64 points cannot be extruded whole within 128
// vertices. The catalogue's big symbols register a lighter drawing for their
// extruded form (register_outline_forms), made by hand part by part; this
// merge is the fallback for any other such canvas, so that no shape ever
// names a vertex it lacks. It merges points into their mean until 64 remain,
// remaps the edges onto the merged points and drops the edges that collapse
// or repeat; the simplified outline is then extruded whole, so every edge
// names a stored vertex and the slab keeps both faces and all its sides.
//
// Each step merges the closest pair that changes the look least: two ends of
// an edge (a ring loses resolution evenly), a free stroke end and any point
// (it snaps onto what it nearly touches), or two coincident points; two
// points in the middle of different rings or strokes never fuse. Only when no
// such pair is left (lone points and collapsed loops) do the closest merge.
static void reduce_outline(const outline_canvas *src, outline_canvas *dst) {
    const int    limit      = MAX_SHAPE_VERTICES / 2;
    const double coincident = 1e-12;   // squared distance
    int n = src->point_count;
    double px[MAX_CANVAS_POINTS], py[MAX_CANVAS_POINTS], weight[MAX_CANVAS_POINTS];
    int owner[MAX_CANVAS_POINTS];   // point each original point was merged into
    int degree[MAX_CANVAS_POINTS];  // edges at a merged point, repeats included
    bool alive[MAX_CANVAS_POINTS];
    for (int i = 0; i < n; i++) {
        px[i] = src->x[i]; py[i] = src->y[i]; weight[i] = 1.0;
        owner[i] = i; alive[i] = true;
    }
    auto dist2 = [&](int a, int b) {
        double dx = px[a] - px[b], dy = py[a] - py[b];
        return dx * dx + dy * dy;
    };
    for (int points = n; points > limit; points--) {
        int best_a = -1, best_b = -1;
        double best = 1e300;
        for (int i = 0; i < n; i++) degree[i] = 0;
        for (int e = 0; e < src->edge_count; e++) {
            int a = owner[src->edge_a[e]], b = owner[src->edge_b[e]];
            if (a == b) continue;
            degree[a]++;
            degree[b]++;
            if (dist2(a, b) < best) { best = dist2(a, b); best_a = a; best_b = b; }
        }
        for (int a = 0; a < n; a++) {
            if (!alive[a]) continue;
            for (int b = a + 1; b < n; b++) {
                if (!alive[b]) continue;
                double d2 = dist2(a, b);
                bool mergeable = d2 <= coincident || degree[a] == 1 || degree[b] == 1;
                if (mergeable && d2 < best) { best = d2; best_a = a; best_b = b; }
            }
        }
        bool closest_of_all = best_a < 0;
        for (int a = 0; a < n && closest_of_all; a++) {
            if (!alive[a]) continue;
            for (int b = a + 1; b < n; b++)
                if (alive[b] && dist2(a, b) < best) { best = dist2(a, b); best_a = a; best_b = b; }
        }
        if (best_a > best_b) { int t = best_a; best_a = best_b; best_b = t; }
        double w = weight[best_a] + weight[best_b];
        px[best_a] = (px[best_a] * weight[best_a] + px[best_b] * weight[best_b]) / w;
        py[best_a] = (py[best_a] * weight[best_a] + py[best_b] * weight[best_b]) / w;
        weight[best_a] = w;
        alive[best_b] = false;
        for (int i = 0; i < n; i++)
            if (owner[i] == best_b) owner[i] = best_a;
    }
    int new_index[MAX_CANVAS_POINTS];
    canvas_reset(dst);
    for (int i = 0; i < n; i++)
        if (alive[i]) new_index[i] = canvas_add_point(dst, px[i], py[i]);
    for (int e = 0; e < src->edge_count; e++) {
        int a = new_index[owner[src->edge_a[e]]];
        int b = new_index[owner[src->edge_b[e]]];
        if (a == b) continue;
        bool repeated = false;
        for (int k = 0; k < dst->edge_count && !repeated; k++)
            repeated = (dst->edge_a[k] == a && dst->edge_b[k] == b) ||
                       (dst->edge_a[k] == b && dst->edge_b[k] == a);
        if (!repeated) canvas_add_edge(dst, a, b);
    }
}

void outline_to_shape(shape_record *s, const outline_canvas *c, float depth) {
    s->dim = 3;
    s->vertex_count = 0;
    s->edge_count = 0;
    if (depth <= 0.0f) {
        for (int i = 0; i < c->point_count; i++) shape_add_vertex(s, c->x[i], c->y[i], 0.0);
        for (int e = 0; e < c->edge_count; e++) shape_add_edge(s, c->edge_a[e], c->edge_b[e]);
        shape_normalise(s);
        return;
    }
    outline_canvas reduced;
    if (c->point_count > MAX_SHAPE_VERTICES / 2) {
        reduce_outline(c, &reduced);
        c = &reduced;
    }
    int n = c->point_count;
    for (int i = 0; i < n; i++) shape_add_vertex(s, c->x[i], c->y[i], depth);
    for (int i = 0; i < n; i++) shape_add_vertex(s, c->x[i], c->y[i], -(double)depth);
    for (int e = 0; e < c->edge_count; e++) {
        shape_add_edge(s, c->edge_a[e], c->edge_b[e]);
        shape_add_edge(s, c->edge_a[e] + n, c->edge_b[e] + n);
    }
    for (int i = 0; i < n; i++) shape_add_edge(s, i, i + n);
    shape_normalise(s);
}

int add_outline_shape(const outline_canvas *c, float depth) {
    int i = shape_append();
    outline_to_shape(&shape_table[i], c, depth);
    return i;
}

void register_outline(outline_generator g) { register_outline_forms(g, g); }

void register_outline_forms(outline_generator flat, outline_generator extruded) {
    outline_canvas c;
    canvas_reset(&c);
    flat(&c);
    add_outline_shape(&c, 0.0f);
    canvas_reset(&c);
    extruded(&c);
    add_outline_shape(&c, extrusion_depth);
}

void register_outline_flat(outline_generator g) {
    outline_canvas c;
    canvas_reset(&c);
    g(&c);
    add_outline_shape(&c, 0.0f);
}
