// The list of the catalogue's themes, row lookup and registration, and the
// outline and ring helpers the rows share.
#include "shapes/catalogue.h"

#include <cmath>

#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"
#include "shapes/shapes_state.h"

void arc_deg(outline_canvas *c, double cx, double cy, double r, double a0, double a1, int n) {
    draw_arc(c, cx, cy, r, rad(a0), rad(a1), n);
}

void ellipse_deg(outline_canvas *c, double cx, double cy, double rx, double ry, double rot,
                 int n) {
    draw_ellipse(c, cx, cy, rx, ry, rad(rot), n);
}

// `a` is in degrees and the radii count from (cx, cy): with a = 90, r0 = 0.5 and r1 = 1 the
// segment runs from 0.5 to 1 above the centre.
void radial_segment(outline_canvas *c, double cx, double cy, double a, double r0, double r1) {
    double ca = std::cos(rad(a)), sa = std::sin(rad(a));
    draw_segment(c, cx + r0 * ca, cy + r0 * sa, cx + r1 * ca, cy + r1 * sa);
}

// The distance d is measured from the canvas origin, with `a` in degrees.
void circle_along(outline_canvas *c, double a, double d, double r, int n) {
    draw_circle(c, d * std::cos(rad(a)), d * std::sin(rad(a)), r, n);
}

// `count` is points, not numbers: xy holds 2 * count values, and four points give three segments.
// Fewer than two draw nothing.
void draw_segment_chain(outline_canvas *c, const double *xy, int count) {
    for (int i = 1; i < count; i++)
        draw_segment(c, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
}

void draw_segments(outline_canvas *c, const double (*s)[4], int count) {
    for (int i = 0; i < count; i++) draw_segment(c, s[i][0], s[i][1], s[i][2], s[i][3]);
}

void draw_box(outline_canvas *c, double x0, double y0, double x1, double y1) {
    const double xy[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    draw_polyline(c, xy, 4, 1);
}

// `from` must be the index of a point already on the canvas; xy holds only the points after it.
void chain_from(outline_canvas *c, int from, const double *xy, int count) {
    int prev = from;
    for (int i = 0; i < count; i++) {
        int p = canvas_add_point(c, xy[2 * i], xy[2 * i + 1]);
        canvas_add_edge(c, prev, p);
        prev = p;
    }
}

int draw_ring(outline_canvas *c, double cx, double cy, double r, int n) {
    // Read before drawing, when the count is still the index the circle's first point will get;
    // callers pass it to join_ring_points.
    int first = c->point_count;
    draw_circle(c, cx, cy, r, n);
    return first;
}

// Indices do not wrap, so step * (count - 1) must stay inside each ring. Steps 2 and 1 with count
// 6 join every second point of a 12-point ring to a 6-point one.
void join_ring_points(outline_canvas *c, int first_a, int step_a, int first_b, int step_b,
                      int count) {
    for (int k = 0; k < count; k++) canvas_add_edge(c, first_a + step_a * k, first_b + step_b * k);
}

const catalogue_theme *const catalogue_themes[] = {
    &catalogue_patterns, &catalogue_signs, &catalogue_people, &catalogue_games,
    &catalogue_science,  &catalogue_food,  &catalogue_home,   &catalogue_tools,
    &catalogue_places,   &catalogue_nature,
};
const int catalogue_theme_count = sizeof catalogue_themes / sizeof catalogue_themes[0];

// Registration asks for each row once, so a walk through the themes does.
const catalogue_row *catalogue_row_at(int r) {
    for (int t = 0; t < catalogue_theme_count; t++) {
        const catalogue_theme &theme = *catalogue_themes[t];
        for (int k = 0; k < theme.count; k++)
            if (theme.rows[k].row == r) return &theme.rows[k];
    }
    return nullptr;
}

void register_catalogue_rows(int first, int last, bool flat_only) {
    for (int r = first; r <= last; r++) {
        const catalogue_row *row = catalogue_row_at(r);
        // Numbers without a row or a generator are skipped, so a range may contain gaps.
        if (!row || !row->draw) continue;
        int start = shape_count;
        if (flat_only) {
            register_outline_flat(row->draw);
            name_shapes_from(start, row->name, FORM_FLAT);
        } else {
            register_outline_forms(row->draw, row->draw_extruded ? row->draw_extruded : row->draw);
            // The flat form takes index `start` and the extruded one the next, so the second call
            // gives the slab its own form tag.
            name_shapes_from(start, row->name, FORM_FLAT);
            name_shapes_from(start + 1, row->name, FORM_EXTRUDED);
        }
    }
}
