// Symbol catalogue: buildings, vehicles and the sea. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

// The pane is the frame inset by 0.1 on each side, and the two glazing bars end on the pane's
// edges (0.9 and 0.7), so resizing the pane means changing the bars as well. The sill lies along
// the frame's bottom edge and runs past it, from 0.8 out to 0.92 on both sides.
void draw_window(outline_canvas *c) {
    static const double frame[] = {
        -0.8, -1.0,    0.8, -1.0,    0.8,  1.0,   -0.8,  1.0,
    };
    static const double pane[] = {
        -0.7, -0.9,    0.7, -0.9,    0.7,  0.9,   -0.7,  0.9,
    };
    draw_polyline(c, frame, 4, 1);
    draw_polyline(c, pane, 4, 1);
    draw_segment(c, 0, -0.9, 0, 0.9);
    draw_segment(c, -0.7, 0, 0.7, 0);
    draw_segment(c, -0.92, -1, 0.92, -1);
}

void draw_phone_booth(outline_canvas *c) {
    static const double box[] = {
        -0.5, -1.0,    0.5, -1.0,    0.5,  0.7,   -0.5,  0.7,
    };
    static const double roof[] = {
        -0.5,  0.7,   -0.42, 0.86,   0.42, 0.86,   0.5,  0.7,
    };
    static const double pane[] = {
        -0.4, -0.2,    0.4, -0.2,    0.4,  0.55,  -0.4,  0.55,
    };
    draw_polyline(c, box, 4, 1);
    // Left open because the roof starts and ends on the box's top corners, (-0.5, 0.7) and (0.5,
    // 0.7); closing it would draw the box's top edge a second time.
    draw_polyline(c, roof, 4, 0);
    draw_polyline(c, pane, 4, 1);
    draw_segment(c, -0.45, 0.62, 0.45, 0.62);
    draw_segment(c, -0.4,  0.12, 0.4,  0.12);
    draw_segment(c, -0.4,  0.33, 0.4,  0.33);
    draw_segment(c,  0.0, -0.2,  0.0,  0.55);
}

void draw_radio_mast(outline_canvas *c) {
    draw_segment(c, -0.4, -1, -0.08, 0.7);
    draw_segment(c,  0.4, -1,  0.08, 0.7);
    // Each pass braces one of five bays with a cross and a strut along its top. Height and
    // half-width both change linearly with i, so the bracing stays on the legs: level 1 is at y =
    // -0.66 with half-width 0.336, and level 5 is at y = 0.7 with 0.08, where the legs end. The
    // foot at y = -1 gets no strut. The products start with a double, which keeps the division by
    // 5 from being an integer one.
    for (int i = 0; i < 5; i++) {
        double y0 = -1 + 1.7 * i / 5,      y1 = -1 + 1.7 * (i + 1) / 5;
        double w0 = 0.4 - 0.32 * i / 5,    w1 = 0.4 - 0.32 * (i + 1) / 5;
        draw_segment(c, -w0, y0,  w1, y1);
        draw_segment(c,  w0, y0, -w1, y1);
        draw_segment(c, -w1, y1,  w1, y1);
    }
    draw_segment(c, 0, 0.7, 0, 1);
    arc_deg(c, 0, 1, 0.18, 20, 160, 5);
    arc_deg(c, 0, 1, 0.3,  25, 155, 6);
}

void draw_fountain(outline_canvas *c) {
    draw_segment(c, -0.7, -0.7, 0.7, -0.7);
    draw_segment(c, -0.08, -0.7, -0.08, 0.8);
    draw_segment(c,  0.08, -0.7,  0.08, 0.8);
    // The arc leaves the basin at (-0.1, -0.7), just outside the pipe, and bends outward to about
    // (-0.80, 0.14). The next line is its mirror image: each angle becomes 180 minus itself, so 0
    // to 80 turns into 100 to 180.
    arc_deg(c, -0.95, -0.7, 0.85,   0,  80, 8);
    arc_deg(c,  0.95, -0.7, 0.85, 100, 180, 8);
}

void draw_balloon_gondola(outline_canvas *c) {
    static const double ropes[][4] = {
        {-0.1, 0.3, -0.05, -0.1},
        { 0.1, 0.3,  0.05, -0.1},
    };
    static const double basket[] = {
        -0.28, -0.10,
         0.28, -0.10,
         0.22, -0.45,
        -0.22, -0.45,
    };
    static const double lines[][4] = {
        {-0.22, -0.25, -0.62, -0.55},
        { 0.22, -0.25,  0.62, -0.55},
    };
    static const double left_weight[] = {
        -0.85, -0.50,
        -0.40, -0.50,
        -0.40, -0.66,
        -0.85, -0.66,
    };
    static const double right_weight[] = {
         0.40, -0.50,
         0.85, -0.50,
         0.85, -0.66,
         0.40, -0.66,
    };
    draw_ellipse(c, 0, 0.5, 0.85, 0.3, 0, 18);
    // The ropes start at y = 0.3, about 0.1 inside the envelope, whose underside is at y = 0.2,
    // and end on the basket's top edge. The count 2 is written by hand and has to follow the
    // number of rows in the table.
    draw_segments(c, ropes, 2);
    draw_polyline(c, basket, 4, 1);
    draw_segments(c, lines, 2);
    draw_polyline(c, left_weight, 4, 1);
    draw_polyline(c, right_weight, 4, 1);
}

void draw_unicycle(outline_canvas *c) {
    static const double frame[][4] = {
        { 0.00, -0.32,  0.00,  0.60},   // frame
        {-0.25,  0.62,  0.25,  0.62},   // seat
        { 0.00, -0.40,  0.26, -0.40},   // cranks
        { 0.00, -0.40, -0.26, -0.40},
        { 0.26, -0.40,  0.34, -0.46},   // pedals
        {-0.26, -0.40, -0.34, -0.34},
    };
    // Wheel, hub and spokes all take (0, -0.4) as their centre, and the frame's post starts at y =
    // -0.32, the top of the hub. Moving the wheel means shifting the frame table too. The pedals
    // are half-turn images of each other about that centre: offsets (0.34, -0.06) and (-0.34,
    // 0.06).
    draw_circle(c, 0, -0.4, 0.5, 16);
    draw_circle(c, 0, -0.4, 0.08, 5);
    for (int k = 0; k < 8; k++) {
        double ux = std::cos(rad(45.0 * k)), uy = std::sin(rad(45.0 * k));
        draw_segment(c, 0.08 * ux, -0.4 + 0.08 * uy, 0.5 * ux, -0.4 + 0.5 * uy);
    }
    draw_segments(c, frame, 6);
}

void draw_fire_hydrant(outline_canvas *c) {
    static const double body[] = {
        -0.32, -1.00,
         0.32, -1.00,
         0.34,  0.45,
        -0.34,  0.45,
    };
    draw_polyline(c, body, 4, 1);
    // The dome has radius 0.34 about the middle of the body's top edge, so it ends on the two top
    // corners. The circle below it, from y = 0.46 to 0.78, fits between that edge and the dome's
    // crown at 0.79.
    arc_deg(c, 0, 0.45, 0.34, 0, 180, 8);
    draw_circle(c, 0, 0.62, 0.16, 8);
    draw_segment(c, -0.34, 0, -0.55, 0);
    draw_circle(c, -0.55, 0, 0.12, 6);
    draw_segment(c, 0.34, 0, 0.55, 0);
    draw_circle(c, 0.55, 0, 0.12, 6);
    draw_segment(c, -0.4, -1, 0.4, -1);
    draw_segment(c, -0.4, -0.85, 0.4, -0.85);
}

void draw_silo(outline_canvas *c) {
    static const double outline[] = {
         0.42, -1.00,
         0.42,  0.40,
         0.34,  0.75,
         0.00,  0.92,
        -0.34,  0.75,
        -0.42,  0.40,
        -0.42, -1.00,
    };
    draw_polyline(c, outline, 7, 1);
    // Looping over a braced list is what needs the initializer_list header. The bands stop at 0.4,
    // 0.02 short of the walls.
    for (double y : {-0.7, -0.35, 0.0, 0.35}) draw_segment(c, -0.4, y, 0.4, y);
    draw_segment(c, -0.42, -1, 0.42, -1);
}

void draw_car(outline_canvas *c) {
    static const double body[] = {
        -1.00, -0.30,
        -0.80, -0.30,
        -0.65,  0.05,
        -0.40,  0.25,
         0.35,  0.25,
         0.60,  0.05,
         0.85,  0.00,
         1.00, -0.05,
         1.00, -0.30,
         0.80, -0.30,
    };
    static const double pillars[][4] = {
        {-0.35, 0.25, -0.25, 0.0},
        { 0.05, 0.25,  0.15, 0.0},
    };
    // Closing the outline adds the underside, from (0.8, -0.3) back to (-1, -0.3). It runs
    // straight through both wheels, whose tops reach y = -0.13.
    draw_polyline(c, body, 10, 1);
    draw_circle(c, -0.6, -0.35, 0.22, 10);
    draw_circle(c,  0.6, -0.35, 0.22, 10);
    draw_segments(c, pillars, 2);
}

void draw_cart_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // tyre
    draw_circle(c, 0, 0, 0.85, 18);                        // felloe
    draw_circle(c, 0, 0, 0.18, 8);                         // hub
    // Spokes step by 36 degrees and the 18-point felloe by 20, so they cannot all end on its
    // corners. That does no harm in line work, but the slab form picks ring sizes whose corners do
    // match.
    for (int k = 0; k < 10; k++) radial_segment(c, 0, 0, 36.0 * k, 0.18, 0.85);
}

// The extruded cart wheel in 50 points: the ten spokes run from the points of
// a 10-point hub to every other point of a 20-point felloe.
void draw_cart_wheel_slab(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // tyre
    int felloe = draw_ring(c, 0, 0, 0.85, 20);
    int hub = draw_ring(c, 0, 0, 0.18, 10);
    // Hub point i is joined to felloe point 2i, which lies at the same angle: hub point 3 is at 3
    // * 36 = 108 degrees and felloe point 6 at 6 * 18 = 108. The felloe must keep twice as many
    // points as the hub, or the spokes slant.
    join_ring_points(c, hub, 1, felloe, 2, 10);            // spokes
}

void draw_submarine(outline_canvas *c) {
    arc_deg(c, -0.55, 0, 0.4,  90, 270, 6);                // hull
    // The span starts at -90 so that it passes through 0 and bulges to the right. Both caps end at
    // y = 0.4 and -0.4, where the two straight hull lines pick up.
    arc_deg(c,  0.55, 0, 0.4, -90,  90, 6);
    draw_segment(c, -0.55,  0.4, 0.55,  0.4);
    draw_segment(c, -0.55, -0.4, 0.55, -0.4);
    static const double tower[4][2] = {
        {-0.18, 0.4}, {-0.14, 0.78}, {0.14, 0.78}, {0.18, 0.4},
    };
    polyline(c, tower, OPEN);
    draw_segment(c, 0, 0.78, 0, 1);                        // periscope
    draw_circle(c, -0.2, 0, 0.1, 5);                       // portholes
    draw_circle(c,  0.2, 0, 0.1, 5);
}

void draw_sailboat(outline_canvas *c) {
    static const double hull[4][2] = {
        {-0.85, -0.4}, {0.85, -0.4}, {0.6, -0.75}, {-0.6, -0.75},
    };
    polyline(c, hull, CLOSED);
    draw_segment(c,  0,    -0.4,  0,    0.95);             // masts
    draw_segment(c, -0.45, -0.4, -0.45, 0.6);
    draw_segment(c,  0.45, -0.4,  0.45, 0.55);
    static const double main_sail[3][2] = {{ 0.05, 0.85}, { 0.5,  0  }, { 0.05,  0  }};
    static const double fore_sail[3][2] = {{-0.05, 0.7 }, {-0.5, -0.1}, {-0.05, -0.1}};
    polyline(c, main_sail, CLOSED);
    polyline(c, fore_sail, CLOSED);
    // Lies on top of the left end of the deck, an edge the closed hull already has.
    draw_segment(c, -0.85, -0.4, -0.6, -0.4);
}

// The shank runs from the ring down to the crown, the arms' lowest point; the
// flukes start on the arms' ends, (-+0.5638, -0.6052).
void draw_anchor(outline_canvas *c) {
    draw_circle(c, 0, 0.85, 0.16, 8);                      // ring
    draw_segment(c, 0, 0.7, 0, -1.0);                      // shank
    draw_segment(c, -0.35, 0.45, 0.35, 0.45);              // stock
    // With 8 steps of 17.5 degrees the fourth corner falls exactly at 270 degrees, (0, -1), which
    // is the foot of the shank. An odd step count would put a flat chord there, above the shank's
    // end.
    arc_deg(c, 0, -0.4, 0.6, 200, 340, 8);                 // arms
    draw_segment(c, -0.5638, -0.6052, -0.7, -0.3);         // flukes
    draw_segment(c,  0.5638, -0.6052,  0.7, -0.3);
}

void draw_life_buoy(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 16);
    draw_circle(c, 0, 0, 0.55, 12);
    // The inner ring has a corner every 30 degrees, so a band at 45 degrees meets it between two
    // corners rather than on one.
    for (int k = 0; k < 8; k++) radial_segment(c, 0, 0, 45.0 * k, 0.55, 1);
}

void draw_lighthouse_outline(outline_canvas *c) {
    static const double tower[4][2] = {
        {-0.32, -1   }, {0.32, -1   }, {0.16, 0.35}, {-0.16, 0.35},
    };
    static const double lantern[4][2] = {
        {-0.22,  0.35}, {0.22,  0.35}, {0.22, 0.6 }, {-0.22, 0.6 },
    };
    polyline(c, tower, CLOSED);
    polyline(c, lantern, CLOSED);
    arc_deg(c, 0, 0.6, 0.22, 0, 180, 4);                   // dome
    // The stripes narrow with the tower and stay just inside it: at y = -0.7 the wall is at about
    // 0.284 and the stripe ends at 0.28; at y = 0 they are at about 0.20 and 0.18.
    draw_segment(c, -0.28, -0.7,  0.28, -0.7);             // stripes
    draw_segment(c, -0.23, -0.35, 0.23, -0.35);
    draw_segment(c, -0.18,  0,    0.18,  0);
    draw_segment(c, 0.2, 0.48, 0.9, 0.62);                 // beams
    draw_segment(c, 0.2, 0.48, 0.9, 0.34);
}

void draw_police_box(outline_canvas *c) {
    static const double body[4][2] = {
        {-0.6,  -1  }, {0.6,  -1  }, {0.6,  0.7 }, {-0.6,  0.7 },
    };
    static const double roof[4][2] = {
        {-0.66,  0.7}, {0.66,  0.7}, {0.55, 0.85}, {-0.55, 0.85},
    };
    static const double left_window[4][2] = {
        {-0.43, 0.28}, {-0.17, 0.28}, {-0.17, 0.55}, {-0.43, 0.55},
    };
    static const double right_window[4][2] = {
        { 0.17, 0.28}, { 0.43, 0.28}, { 0.43, 0.55}, { 0.17, 0.55},
    };
    polyline(c, body, CLOSED);
    polyline(c, roof, OPEN);
    draw_segment(c, -0.55, 0.85, -0.66, 0.7);              // left slope closes the roof
    // The lamp's lowest point is y = 0.88, which leaves a gap of 0.03 above the roof's flat top at
    // 0.85.
    draw_circle(c, 0, 0.95, 0.07, 6);                      // lamp
    draw_segment(c, 0, -1, 0, 0.5);                        // door
    polyline(c, left_window, CLOSED);
    polyline(c, right_window, CLOSED);
    draw_segment(c, -0.6, 0.62, 0.6, 0.62);                // sign
}

void draw_ships_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.7,  18);                        // rim
    draw_circle(c, 0, 0, 0.55, 16);
    draw_circle(c, 0, 0, 0.12,  6);                        // hub
    for (int k = 0; k < 8; k++) {
        double a = 45.0 * k;
        radial_segment(c, 0, 0, a, 0.12, 0.7);             // spoke
        // The handle runs right through the knob, which spans 0.82 to 0.94 along the arm, and ends
        // a little beyond it at 0.96.
        radial_segment(c, 0, 0, a, 0.7, 0.96);             // handle
        circle_along(c, a, 0.88, 0.06, 4);                 // knob
    }
}

// The extruded ship's wheel in 64 points, all eight arms kept: each spoke runs
// from a point of an 8-point hub through a point of the 8-point inner ring to
// every other point of a 16-point rim; its handle runs on from the rim to the
// inner corner of its knob, a diamond turned to face along the arm, whose
// outer corner ends the handle.
void draw_ships_wheel_slab(outline_canvas *c) {
    int rim = draw_ring(c, 0, 0, 0.7, 16);
    int inner = draw_ring(c, 0, 0, 0.55, 8);
    int hub = draw_ring(c, 0, 0, 0.12, 8);
    join_ring_points(c, hub, 1, inner, 1, 8);              // spokes
    join_ring_points(c, inner, 1, rim, 2, 8);
    for (int k = 0; k < 8; k++) {
        double a = rad(45.0 * k);
        // Must be read before the ellipse adds its four points, since it is the number the first
        // of them will get. The diamond is turned by the arm's angle, so point 0 lies at radius
        // 0.94 and point 2, opposite, at 0.82; the handle ends on the latter.
        int knob = c->point_count;                         // outer corner first
        draw_ellipse(c, 0.88 * std::cos(a), 0.88 * std::sin(a), 0.06, 0.06, a, 4);
        canvas_add_edge(c, rim + 2 * k, knob + 2);         // handle
    }
}

} // namespace

// Each row gives its number, its name, the flat drawing and, for two of the wheels, a separate
// drawing for the extruded form; the other rows leave that last member at its default. The numbers
// rise but have gaps (42 is followed by 69), so a row's index in this array is not its number.
static const catalogue_row places_rows[] = {
    { 34, "window",             draw_window},
    { 41, "phone_booth",        draw_phone_booth},
    { 42, "radio_mast",         draw_radio_mast},
    { 69, "fountain",           draw_fountain},
    { 81, "balloon_gondola",    draw_balloon_gondola},
    {104, "unicycle",           draw_unicycle},
    {134, "fire_hydrant",       draw_fire_hydrant},
    {136, "silo",               draw_silo},
    {137, "car",                draw_car},
    {147, "cart_wheel",         draw_cart_wheel, draw_cart_wheel_slab},
    {148, "submarine",          draw_submarine},
    {149, "sailboat",           draw_sailboat},
    {150, "anchor",             draw_anchor},
    {159, "life_buoy",          draw_life_buoy},
    {163, "lighthouse_outline", draw_lighthouse_outline},
    {175, "police_box",         draw_police_box},
    {187, "ships_wheel",        draw_ships_wheel, draw_ships_wheel_slab},
};

// A const object at namespace scope has internal linkage by default, so other files can refer to
// this one only if an extern declaration comes before it.
const catalogue_theme catalogue_places = theme_of("Buildings, vehicles and the sea", places_rows);
