// Symbol catalogue: food, drink and vessels. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

// Only the two slanted sides are joined to the tip here. The rim comes later as a segment of its
// own between the same two corners, (-0.42, 0.05) and (0.42, 0.05), so moving left or right means
// moving the rim too.
void draw_ice_cream_cone(outline_canvas *c) {
    int tip   = canvas_add_point(c, 0, -1.05);
    int left  = canvas_add_point(c, -0.42, 0.05);
    int right = canvas_add_point(c,  0.42, 0.05);
    canvas_add_edge(c, tip, left);
    canvas_add_edge(c, tip, right);
    draw_segment(c, -0.28, -0.28, 0.02, -0.02);   // wafer pattern
    draw_segment(c,  0.0,  -0.5,  0.3,  -0.2);
    draw_segment(c, -0.42, 0.05, 0.42, 0.05);     // rim
    // The scoops rest at y 0.18, a little above the rim at 0.05. The lower two span -0.44 to 0.02
    // and -0.02 to 0.44, so they overlap by 0.04 in the middle.
    arc_deg(c, -0.21, 0.18, 0.23, 0, 180, 6);
    arc_deg(c,  0.21, 0.18, 0.23, 0, 180, 6);
    arc_deg(c,  0.0,  0.34, 0.24, 0, 180, 6);
}

void draw_contour_bottle(outline_canvas *c) {
    static const double profile[] = {
        0.0,   1.0,     // mouth
        0.12,  1.0,
        0.14,  0.5,     // neck
        0.26,  0.32,
        0.34,  0.15,    // shoulder
        0.3,  -0.2,
        0.16, -0.5,     // waist
        0.26, -0.82,    // foot
        0.21, -1.0,
    };
    // The 9 counts x, y pairs, not numbers: the table holds 18 doubles. The count is passed by
    // hand, so a row added or dropped must change it as well.
    draw_mirrored_profile(c, profile, 9);
    draw_segment(c, -0.16, 0.6,  0.16, 0.6);
    draw_segment(c, -0.18, 0.52, 0.18, 0.52);
}

void draw_beer_bottle(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,
        0.32, -1.0,
        0.34, -0.2,     // body
        0.31,  0.04,
        0.12,  0.35,    // shoulder into the neck
        0.12,  0.86,
        0.15,  0.9,     // lip
        0.15,  1.0,
        0.0,   1.0,
    };
    draw_mirrored_profile(c, profile, 9);
    draw_segment(c, -0.34, -0.45, 0.34, -0.45);
    draw_segment(c, -0.34, -0.05, 0.34, -0.05);
}

void draw_pint_glass(outline_canvas *c) {
    static const double right[] = {
        0.3, -1.0,    0.34, -0.5,    0.38, 0.45,    0.47, 0.62,    0.4, 0.74,    0.42, 0.96,
    };
    double glass[24];
    // Fills the 12 points from both ends at once: right point i goes to slot i, its mirror image
    // to slot 11 - i. For i = 5 that is slots 5 and 6, the two rim points, so the loop runs up the
    // right wall and down the left. Copying the left wall in the same order as the right would
    // make the outline cross itself.
    for (int i = 0; i < 6; i++) {
        glass[2 * i]      = right[2 * i];
        glass[2 * i + 1]  = right[2 * i + 1];
        glass[22 - 2 * i] = -right[2 * i];
        glass[23 - 2 * i] = right[2 * i + 1];
    }
    draw_polyline(c, glass, 12, 1);
}

void draw_labelled_bottle(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,
        0.4,  -1.0,
        0.42, -0.92,    // body
        0.42,  0.2,
        0.22,  0.45,    // shoulder
        0.18,  0.74,    // neck
        0.22,  0.8,
        0.2,   0.92,
        0.0,   0.92,
    };
    draw_mirrored_profile(c, profile, 9);
    // The label's four sides keep 0.02 inside the body, whose wall stands at x 0.42 from y -0.92
    // up to 0.2.
    draw_segment(c, -0.4, -0.5,  0.4, -0.5);
    draw_segment(c, -0.4,  0.05, 0.4,  0.05);
    draw_segment(c, -0.4, -0.5, -0.4,  0.05);
    draw_segment(c,  0.4, -0.5,  0.4,  0.05);
}

// The handle's ends lie on the right wall, (0.5, -0.45) to (0.46, 0.5): its
// arc about (0.5, 0.05) runs from where the wall crosses it below to where it
// crosses it above.
void draw_tankard(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -0.6,     0.46, -0.6,     0.5,  -0.45,    0.46,  0.5,     0.4,   0.5,
    };
    draw_mirrored_profile(c, profile, 5);
    // At -91.6 degrees the arc starts at about (0.492, -0.25), and at 96.4 degrees it ends at
    // about (0.467, 0.348), both on the sloping wall. A change to the wall, the centre or the
    // radius needs both angles worked out again.
    arc_deg(c, 0.5, 0.05, 0.3, -91.6, 96.4, 6);
}

void draw_capped_bottle(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,
        0.34, -1.0,
        0.4,  -0.85,    // body
        0.4,   0.45,
        0.34,  0.6,
        0.18,  0.7,     // shoulder
        0.12,  0.76,    // neck
        0.12,  0.84,
        0.15,  0.9,
        0.0,   0.9,     // mouth
    };
    draw_mirrored_profile(c, profile, 10);
    // The cap's circle reaches down to y 0.88 and the mouth is at 0.9, so the two overlap slightly
    // and leave no gap.
    draw_circle(c, 0, 1, 0.12, 8);
}

void draw_vase(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     // foot
        0.34, -0.95,
        0.4,  -0.78,
        0.3,  -0.6,
        0.14, -0.5,
        0.3,  -0.4,     // knot
        0.3,  -0.28,
        0.2,  -0.18,    // neck
        0.26,  0.55,
        0.34,  0.85,
        0.3,   1.0,
    };
    draw_mirrored_profile(c, profile, 11);
}

void draw_pineapple(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     0.25, -0.85,    0.42, -0.5,     0.45,  0.1,     0.34,  0.4,
        0.18,  0.55,
    };
    draw_mirrored_profile(c, profile, 6);
    // The leaves fan out: leaf i starts at 0.1 * i and ends at 0.16 * i, so the outermost lean
    // from 0.2 to 0.32 and the middle one stands upright.
    for (int i = -2; i <= 2; i++) draw_segment(c, 0.1 * i, 0.55, 0.16 * i, 1);
    // Each pass draws one X, 0.18 high, across the skin. Passes are 0.3 apart, which leaves a bare
    // band of 0.12 between one X and the next.
    for (double y0 : {-0.4, -0.1, 0.2}) {
        draw_segment(c, -0.4, y0, 0.4, y0 + 0.18);
        draw_segment(c, -0.4, y0 + 0.18, 0.4, y0);
    }
}

void draw_donut(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 22);
    draw_circle(c, 0, 0, 0.46, 16);
}

void draw_banana(outline_canvas *c) {
    // The count before the arc is the index its first point will get, so it has to be read before
    // arc_deg runs.
    int outer_first = c->point_count;
    arc_deg(c, 0, -0.45, 1.05, 33, 147, 11);
    int outer_last = last_point(c);
    arc_deg(c, 0, -0.45, 0.72, 40, 140, 9);
    // Holds only because the inner arc directly follows the outer one. Anything drawn between them
    // would shift inner_first. Both arcs sweep from right to left, so first pairs with first and
    // last with last, and the two joining edges close the ends without crossing.
    int inner_first = outer_last + 1, inner_last = last_point(c);
    canvas_add_edge(c, outer_first, inner_first);
    canvas_add_edge(c, outer_last, inner_last);
    draw_segment(c, -0.86, 0.12, -0.97, 0.28);
}

void draw_steaming_bowl(outline_canvas *c) {
    arc_deg(c, 0, 0.28, 1.0, 200, 340, 14);
    for (double x : {-0.7, -0.35, 0.0, 0.35, 0.7}) arc_deg(c, x, 0.28, 0.12, 0, 180, 4);
    // The rim's half-width comes from the bowl's arc: at 200 and 340 degrees a radius of 1 gives x
    // of about -0.94 and 0.94.
    draw_segment(c, -0.94, 0, 0.94, 0);
}

void draw_pizza_slice(outline_canvas *c) {
    static const double slice[] = {
        0.0, -1.0,   -0.62, 0.7,    0.62, 0.7,
    };
    draw_polyline(c, slice, 3, 1);
    arc_deg(c, 0, 0, 1.07, 65, 115, 8);
    draw_circle(c, -0.12,  0.2, 0.1,  5);
    draw_circle(c,  0.18,  0.0, 0.1,  5);
    draw_circle(c, -0.02, -0.4, 0.09, 5);
}

// Stadium shape: left cap, right cap, top and bottom sides.
void draw_stadium(outline_canvas *c, double half_length, double r, int n) {
    arc_deg(c, -half_length, 0, r, 90, 270, n);
    arc_deg(c,  half_length, 0, r, -90, 90, n);
    draw_segment(c, -half_length,  r, half_length,  r);
    draw_segment(c, -half_length, -r, half_length, -r);
}

void draw_hot_dog(outline_canvas *c) {
    double mustard[2 * 7];
    for (int k = 0; k <= 6; k++) {
        // Dividing by 6.0 matters: with an integer 6, k / 6 would be 0 for every k below 6. The x
        // values run from -0.5 to 0.5, and the zigzag starts and ends on its low side, -0.06.
        mustard[2 * k]     = -0.5 + k / 6.0;
        mustard[2 * k + 1] = (k % 2 == 0) ? -0.06 : 0.06;
    }
    draw_stadium(c, 0.6, 0.4, 5);    // bun
    draw_stadium(c, 0.55, 0.2, 4);   // sausage
    draw_polyline(c, mustard, 7, 0);
}

void draw_hamburger(outline_canvas *c) {
    static const double seeds[][2] = {
        {-0.30, 0.45},
        { 0.10, 0.55},
        { 0.42, 0.40},
    };
    double lettuce[2 * 9];
    // Nine points, 0.225 apart, span -0.9 to 0.9, the full width of the top bun. The low points at
    // -0.08 dip just past the patty's top edge at -0.07.
    for (int k = 0; k <= 8; k++) {
        lettuce[2 * k]     = -0.9 + 0.225 * k;
        lettuce[2 * k + 1] = (k % 2 == 0) ? -0.08 : 0.04;
    }
    arc_deg(c, 0, 0.12, 0.9, 0, 180, 12);
    draw_segment(c, -0.9, 0.12, 0.9, 0.12);
    for (const auto &s : seeds) draw_circle(c, s[0], s[1], 0.04, 3);
    draw_polyline(c, lettuce, 9, 0);
    draw_box(c, -0.85, -0.07, 0.85, -0.27);         // patty, top edge first
    arc_deg(c, 0, -0.3, 0.85, 180, 360, 10);
    draw_segment(c, -0.85, -0.3, 0.85, -0.3);
}

void draw_grapes(outline_canvas *c) {
    static const double grapes[][2] = {
        {-0.42,  0.25},
        { 0.00,  0.30},
        { 0.42,  0.25},
        {-0.24, -0.10},
        { 0.24, -0.10},
        { 0.00, -0.44},
    };
    static const double stem[] = {
        0.00, 0.60,
        0.00, 0.78,
        0.18, 0.92,
    };
    // Neighbouring grapes overlap, since their centres lie closer than twice the radius (0.48
    // against 0.52 in the middle row). Each stays a full circle, so the outlines cross one
    // another.
    for (const auto &g : grapes) draw_circle(c, g[0], g[1], 0.26, 9);
    draw_segment_chain(c, stem, 3);
}

void draw_cheese_wedge(outline_canvas *c) {
    static const double wedge[4][2] = {
        {-0.9, -0.5}, {0.9, -0.7}, {0.85, 0.5}, {-0.9, 0.3},
    };
    // No count is passed here: the number of corners comes with the array's type, so wedge must
    // stay a true array and not become a pointer.
    polyline(c, wedge, CLOSED);
    struct hole { double x, y, r; int n; };
    static const hole holes[5] = {
        {-0.3,  -0.1,  0.16, 7},
        { 0.3,   0.05, 0.2,  8},
        { 0.4,  -0.45, 0.12, 6},
        {-0.55,  0.1,  0.1,  5},
        { 0,    -0.45, 0.1,  5},
    };
    for (const hole &h : holes) draw_circle(c, h.x, h.y, h.r, h.n);
}

void draw_tin_can(outline_canvas *c) {
    static const double body[4][2] = {
        {-0.55, -0.95}, {0.55, -0.95}, {0.55, 0.8}, {-0.55, 0.8},
    };
    polyline(c, body, CLOSED);
    // The lid shares its centre height and half-width with the body's top edge, so the can's sides
    // run into the ellipse's left and right ends and the top edge crosses the lid through its
    // middle.
    draw_ellipse(c, 0, 0.8, 0.55, 0.16, 0, 16);            // lid
    draw_segment(c, -0.55,  0.45, 0.55,  0.45);            // label
    draw_segment(c, -0.55, -0.6,  0.55, -0.6);
    draw_circle(c, 0, -0.07, 0.3, 12);                     // emblem
}

void draw_popcorn_box(outline_canvas *c) {
    static const double box[4][2] = {
        {-0.55, -0.95}, {0.55, -0.95}, {0.45, 0.15}, {-0.45, 0.15},
    };
    polyline(c, box, CLOSED);
    for (int i = 0; i <= 3; i++) {                         // stripes
        // Gives stripes at -0.4, -0.13, 0.14 and 0.41. They stand upright while the box narrows
        // towards the top, and the outer ones still fit inside the half-width of about 0.45 there.
        double x = 0.27 * i - 0.4;
        draw_segment(c, x, -0.9, x, 0.13);
    }
    static const double kernels[6][2] = {
        {-0.35, 0.3}, {0, 0.45}, {0.35, 0.3}, {-0.18, 0.55}, {0.18, 0.55}, {0, 0.2},
    };
    for (const auto &k : kernels) draw_circle(c, k[0], k[1], 0.16, 5);
}

// The handle's arc ends where it crosses the body's ellipse.
void draw_teapot(outline_canvas *c) {
    draw_ellipse(c, 0, -0.1, 0.65, 0.5, 0, 18);            // body
    draw_segment(c, -0.6,  0.05, -1.05, 0.35);             // spout
    draw_segment(c, -0.55, -0.18, -0.98, 0.12);
    draw_segment(c, -1.05, 0.35, -0.98, 0.12);
    // At 111.9 degrees either way the arc is at about (0.556, -0.1 +- 0.26), which satisfies the
    // body's ellipse: (0.556 / 0.65)^2 + (0.26 / 0.5)^2 is about 1. Resizing the body changes
    // these angles.
    arc_deg(c, 0.66, -0.1, 0.28, -111.9, 111.9, 6);        // handle
    arc_deg(c, 0, 0.38, 0.32, 0, 180, 6);                  // lid
    draw_segment(c, -0.32, 0.38, 0.32, 0.38);
    draw_circle(c, 0, 0.58, 0.08, 5);                      // knob
}

} // namespace

// Rows stand in ascending number order. The gaps are not free slots: several of the numbers
// skipped here belong to the games and home tables.
static const catalogue_row food_rows[] = {
    { 31, "ice_cream_cone",  draw_ice_cream_cone},
    { 35, "contour_bottle",  draw_contour_bottle},
    { 37, "beer_bottle",     draw_beer_bottle},
    { 38, "pint_glass",      draw_pint_glass},
    { 39, "labelled_bottle", draw_labelled_bottle},
    { 51, "tankard",         draw_tankard},
    { 52, "capped_bottle",   draw_capped_bottle},
    { 53, "vase",            draw_vase},
    { 55, "pineapple",       draw_pineapple},
    { 56, "donut",           draw_donut},
    { 60, "banana",          draw_banana},
    { 62, "steaming_bowl",   draw_steaming_bowl},
    { 63, "pizza_slice",     draw_pizza_slice},
    {102, "hot_dog",         draw_hot_dog},
    {103, "hamburger",       draw_hamburger},
    {121, "grapes",          draw_grapes},
    {151, "cheese_wedge",    draw_cheese_wedge},
    {181, "tin_can",         draw_tin_can},
    {189, "popcorn_box",     draw_popcorn_box},
    {190, "teapot",          draw_teapot},
};

const catalogue_theme catalogue_food = theme_of("Food, drink and vessels", food_rows);
