// Symbol catalogue: stars, bursts, rings and plain figures. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

void draw_four_point_star(outline_canvas *c) { draw_star(c, 4, 0.0, 0.13); }

void draw_eight_point_star(outline_canvas *c) { draw_star(c, 8, 0.62, 0.12); }

// The hub is one point whose index every ray reuses, so the rays are truly connected there. Even
// rays reach 1.0 and carry a bead, odd ones stop at 0.55.
void draw_beaded_starburst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 12; k++) {
        double r = (k % 2 == 0) ? 1.0 : 0.55;
        double x = r * std::cos(rad(30.0 * k)), y = r * std::sin(rad(30.0 * k));
        canvas_add_edge(c, centre, canvas_add_point(c, x, y));
        if (k % 2 == 0) draw_circle(c, x, y, 0.08, 5);
    }
}

void draw_twenty_ray_burst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 20; k++) {
        // Long and short rays alternate, which closes evenly only because 20 is even; with an odd
        // count two long rays would be neighbours.
        double r = (k % 2 == 0) ? 1.0 : 0.78;
        int p = canvas_add_point(c, r * std::cos(rad(18.0 * k)), r * std::sin(rad(18.0 * k)));
        canvas_add_edge(c, centre, p);
    }
}

void draw_double_four_point_star(outline_canvas *c) {
    draw_star(c, 4, 0.0, 0.12);
    // Four tips and four inner corners, two numbers each. The tips sit at 135, 225, 315 and 405
    // degrees with radius 0.5, and the corners lie halfway between at radius 0.07, so the array is
    // filled exactly.
    double small[16];
    for (int k = 0; k < 4; k++) {
        small[4 * k + 0] = 0.5 * std::cos(rad(135.0 + 90.0 * k));
        small[4 * k + 1] = 0.5 * std::sin(rad(135.0 + 90.0 * k));
        small[4 * k + 2] = 0.07 * std::cos(rad(180.0 + 90.0 * k));
        small[4 * k + 3] = 0.07 * std::sin(rad(180.0 + 90.0 * k));
    }
    draw_polyline(c, small, 8, 1);
}

void draw_rainbow_arch(outline_canvas *c) {
    double band[36];
    for (int i = 0; i < 9; i++) {
        band[2 * i]          = 1.0 * std::cos(rad(30.0 + 15.0 * i));
        band[2 * i + 1]      = 1.0 * std::sin(rad(30.0 + 15.0 * i));
        // The inner edge runs backwards, from 150 down to 30 degrees, while the outer one ran from
        // 30 up to 150. Closing the path then gives two short ends; with both edges in the same
        // direction the band would cross itself.
        band[18 + 2 * i]     = 0.6 * std::cos(rad(150.0 - 15.0 * i));
        band[18 + 2 * i + 1] = 0.6 * std::sin(rad(150.0 - 15.0 * i));
    }
    draw_polyline(c, band, 18, 1);
}

void draw_lumpy_blob(outline_canvas *c) {
    double blob[36];
    for (int k = 0; k < 18; k++) {
        double t = rad(20.0 * k);
        // Whole multiples of t make the radius repeat after a full turn, so the closing edge has
        // no jump. The radius stays between 0.34 and 1.10, above zero, so the outline can't fold
        // through the centre.
        double r = 0.72 + 0.26 * std::sin(3 * t + 0.6) + 0.12 * std::sin(2 * t - 0.4);
        blob[2 * k]     = r * std::cos(t);
        blob[2 * k + 1] = 0.82 * r * std::sin(t);
    }
    draw_polyline(c, blob, 18, 1);
}

void draw_dartboard(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, 0, 0, 0.64, 14);
    draw_circle(c, 0, 0, 0.3, 9);
    // The limits 0.3 and 1.0 repeat the radii of the inner and outer rings, which keeps the
    // bull's-eye clear; change them together. Looping over a braced list needs <initializer_list>.
    for (double a : {45.0, 135.0, 225.0, 315.0}) radial_segment(c, 0, 0, a, 0.3, 1.0);
}

void draw_spoked_sunburst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 24; k++) {
        int p = canvas_add_point(c, std::cos(rad(15.0 * k)), std::sin(rad(15.0 * k)));
        canvas_add_edge(c, centre, p);
    }
    // Drawn over the rays, which start at the centre and so pass through this ring, unlike the
    // dartboard's dividers.
    draw_circle(c, 0, 0, 0.3, 10);
}

void draw_spiral(outline_canvas *c) {
    double xy[2 * 23];
    for (int i = 0; i <= 22; i++) {
        // Multiplying by the doubles first keeps i / 22 from being an integer division. The angle
        // goes from 40 to 382 degrees while the radius grows from 0.25 to 0.95.
        double t = rad(40.0 + 0.95 * 360.0 * i / 22);
        double r = 0.25 + 0.7 * i / 22;
        xy[2 * i]     = r * std::cos(t);
        xy[2 * i + 1] = r * std::sin(t);
    }
    draw_polyline(c, xy, 23, 0);
    // Uses the spiral's final radius of 0.95 but isn't joined to it: the spiral ends at 382
    // degrees, that is 22, and this arc covers 60 to 330.
    arc_deg(c, 0, 0, 0.95, 60, 330, 14);
}

// Shared by the plain and the barred triangle, so an edit here changes both symbols.
const double triangle_up[] = {
    -0.8, -0.6,
     0.8, -0.6,
     0.0,  0.85,
};

void draw_triangle_up(outline_canvas *c) { draw_polyline(c, triangle_up, 3, 1); }

// The upward triangle with every y negated and the order of corners kept, so its outline runs
// clockwise where the other runs counterclockwise.
const double triangle_down[] = {
    -0.8,  0.6,
     0.8,  0.6,
     0.0, -0.85,
};

void draw_triangle_down(outline_canvas *c) { draw_polyline(c, triangle_down, 3, 1); }

void draw_barred_triangle_up(outline_canvas *c) {
    draw_polyline(c, triangle_up, 3, 1);
    // The sides are about 0.30 from the axis at this height, so the bar pokes out slightly on
    // both; a new height needs a new half-length.
    draw_segment(c, -0.33, 0.3, 0.33, 0.3);
}

void draw_barred_triangle_down(outline_canvas *c) {
    draw_polyline(c, triangle_down, 3, 1);
    draw_segment(c, -0.33, -0.3, 0.33, -0.3);
}

void draw_squared_circle(outline_canvas *c) {
    static const double triangle[] = {
         0.0,  0.66,
        -0.6, -0.5,
         0.6, -0.5,
    };
    draw_circle(c, 0, 0, 1, 22);
    draw_box(c, -0.72, -0.72, 0.72, 0.72);
    draw_polyline(c, triangle, 3, 1);
    // Fits inside the triangle: its lowest point is -0.16 - 0.32 = -0.48, just above the base at
    // -0.5, and the slanted sides are about 0.38 from its centre.
    draw_circle(c, 0, -0.16, 0.32, 12);
}

void draw_beaded_ten_spoke(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 10; k++) {
        double ux = std::cos(rad(36.0 * k)), uy = std::sin(rad(36.0 * k));
        int tip = canvas_add_point(c, 0.8 * ux, 0.8 * uy);
        canvas_add_edge(c, centre, tip);
        // The bead's inner edge is at 0.92 - 0.1 = 0.82, so the spoke ending at 0.8 stops just
        // short of it.
        draw_circle(c, 0.92 * ux, 0.92 * uy, 0.1, 5);
    }
}

void draw_four_ring_disc(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.95, 18);
    draw_circle(c, 0, 0, 0.74, 16);
    draw_circle(c, 0, 0, 0.32, 8);
    draw_circle(c, 0, 0, 0.14, 5);
}

void draw_target(outline_canvas *c) {
    for (double r : {1.0, 0.76, 0.52, 0.28}) draw_circle(c, 0, 0, r, 16);
}

void draw_rays_over_bowl(outline_canvas *c) {
    arc_deg(c, 0, -0.2, 0.5, 180, 360, 8);                 // bowl
    // Skips 0 and 180 degrees, so the rays fan from 15 to 165 and none lies flat along the bowl's
    // top.
    for (int k = 1; k <= 11; k++) {
        double ca = std::cos(rad(15.0 * k)), sa = std::sin(rad(15.0 * k));
        // Inner ends lie on a circle around (0, -0.12), outer ends on a flatter ellipse around (0,
        // 0.1). For k = 6 the ray climbs straight from y = 0.15 to 1.0.
        draw_segment(c, 0.27 * ca, 0.27 * sa - 0.12, ca, 0.9 * sa + 0.1);
    }
}

// The hexagon is drawn twice (as six segments and as a six-point circle), so
// it shows brighter than the outer circle.
void draw_hex_in_circle(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    for (int k = 0; k < 6; k++) {
        double a0 = rad(60.0 * k), a1 = rad(60.0 * (k + 1));
        draw_segment(c, 0.5 * std::cos(a0), 0.5 * std::sin(a0),
                        0.5 * std::cos(a1), 0.5 * std::sin(a1));
    }
    // Six points are what make this circle coincide with the hexagon above; another count would
    // give a separate ring.
    draw_circle(c, 0, 0, 0.5, 6);
}

void draw_spoked_hexagon(outline_canvas *c) {
    double corner[6][2];
    for (int k = 0; k < 6; k++) {
        corner[k][0] = std::cos(rad(90.0 + 60.0 * k));
        corner[k][1] = std::sin(rad(90.0 + 60.0 * k));
    }
    polyline(c, corner, CLOSED);
    // Each spoke passes its own centre coordinates, where the bursts reuse one hub index.
    for (const auto &k : corner) draw_segment(c, 0, 0, k[0], k[1]);
    draw_segment(c, -0.2, 0.1, 0.2, 0.1);                  // bar
}

void draw_beaded_six_spoke(outline_canvas *c) {
    for (int k = 0; k < 3; k++) {
        double ca = std::cos(rad(60.0 * k)), sa = std::sin(rad(60.0 * k));
        // One segment through the centre makes two opposite spokes, so three turns of the loop
        // give six, each ending at the centre of a bead.
        draw_segment(c, -ca, -sa, ca, sa);
        draw_circle(c,  ca,  sa, 0.16, 5);
        draw_circle(c, -ca, -sa, 0.16, 5);
    }
}

void draw_three_by_three_grid(outline_canvas *c) {
    static const double frame[4][2] = {
        {-0.9, -0.9}, {0.9, -0.9}, {0.9, 0.9}, {-0.9, 0.9},
    };
    polyline(c, frame, CLOSED);
    draw_segment(c, -0.3, -0.9, -0.3,  0.9);
    draw_segment(c, -0.9, -0.3,  0.9, -0.3);
    draw_segment(c,  0.3, -0.9,  0.3,  0.9);
    draw_segment(c, -0.9,  0.3,  0.9,  0.3);
}

// Six rings; `slab` picks the lighter point counts of the extruded form
// (64 points instead of 101): fewer corners on every ring, evenly.
void draw_ripples(outline_canvas *c, bool slab) {
    struct ring { double r; int n, slab_n; };
    // The radii serve both forms, so only the roundness differs between them. The last ring, of
    // radius 0.05, reads as a dot.
    static const ring rings[6] = {
        {1, 24, 16}, {0.84, 20, 14}, {0.68, 20, 12}, {0.52, 20, 10}, {0.32, 12, 8}, {0.05, 5, 4},
    };
    for (const ring &g : rings) draw_circle(c, 0, 0, g.r, slab ? g.slab_n : g.n);
}

// The table's drawings take only a canvas, so this wrapper and the next one fix the flag.
void draw_ripple_rings(outline_canvas *c)      { draw_ripples(c, false); }

void draw_ripple_rings_slab(outline_canvas *c) { draw_ripples(c, true); }

} // namespace

// Numbers must stay unique across the themes' tables: 8 is skipped here, and 11 belongs to the
// smiley face. Only ripple_rings names a second, lighter drawing.
static const catalogue_row patterns_rows[] = {
    {  1, "four_point_star",        draw_four_point_star},
    {  2, "eight_point_star",       draw_eight_point_star},
    {  3, "beaded_starburst",       draw_beaded_starburst},
    {  4, "twenty_ray_burst",       draw_twenty_ray_burst},
    {  5, "double_four_point_star", draw_double_four_point_star},
    {  6, "rainbow_arch",           draw_rainbow_arch},
    {  7, "lumpy_blob",             draw_lumpy_blob},
    {  9, "dartboard",              draw_dartboard},
    { 10, "spoked_sunburst",        draw_spoked_sunburst},
    { 71, "spiral",                 draw_spiral},
    { 76, "triangle_up",            draw_triangle_up},
    { 77, "triangle_down",          draw_triangle_down},
    { 78, "barred_triangle_up",     draw_barred_triangle_up},
    { 79, "barred_triangle_down",   draw_barred_triangle_down},
    { 80, "squared_circle",         draw_squared_circle},
    { 85, "beaded_ten_spoke",       draw_beaded_ten_spoke},
    {114, "four_ring_disc",         draw_four_ring_disc},
    {124, "target",                 draw_target},
    {146, "rays_over_bowl",         draw_rays_over_bowl},
    {154, "hex_in_circle",          draw_hex_in_circle},
    {156, "spoked_hexagon",         draw_spoked_hexagon},
    {157, "beaded_six_spoke",       draw_beaded_six_spoke},
    {160, "three_by_three_grid",    draw_three_by_three_grid},
    {170, "ripple_rings",           draw_ripple_rings, draw_ripple_rings_slab},
};

const catalogue_theme catalogue_patterns = theme_of("Stars, bursts, rings and plain figures", patterns_rows);
