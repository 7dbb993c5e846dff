// Symbol catalogue rows 141–212: skull and sea creatures, boats, signs,
// dials, the flat-only rows that sit between solids and animated shapes,
// household objects, alchemical signs, keys and coils.
//
// Each generator draws its parts in the order listed in its body; that order
// fixes the point and edge numbering, and so the edge order of the extruded
// form. Angles in the generators are written in degrees and converted here.
#include "shapes/catalogue.h"

#include "shapes/catalogue_shared.h"

#include <cmath>

namespace {

// ---------------------------------------------------------------- 141-153

void draw_skull_and_crossbones(outline_canvas *c) {
    draw_circle(c, 0, 0.3, 0.5, 14);                       // skull
    draw_circle(c, -0.18, 0.32, 0.1, 5);                   // eyes
    draw_circle(c,  0.18, 0.32, 0.1, 5);
    draw_segment(c, -0.12, 0.05, 0.12, 0.05);              // nose
    draw_segment(c, 0, 0.05, 0, -0.05);
    draw_segment(c, -0.7, -0.7, 0.7, -0.3);                // bones
    draw_segment(c, -0.7, -0.3, 0.7, -0.7);
    static const double knobs[4][2] = {
        {-0.7, -0.7}, { 0.7, -0.3}, { 0.7, -0.7}, {-0.7, -0.3},
    };
    // The knobs are centred on the four ends of the two bones, so the table has to be edited
    // together with the bone segments.
    for (const auto &k : knobs) draw_circle(c, k[0], k[1], 0.12, 5);
}

void draw_fish(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 0.7, 0.45, 0, 16);               // body
    // The tail's first point sits 0.1 inside the body, which reaches x = 0.7, so that the two
    // overlap instead of meeting at a single point.
    static const double tail[4][2] = {
        {0.6, 0}, {1, 0.4}, {0.85, 0}, {1, -0.4},
    };
    polyline(c, tail, OPEN);
    draw_circle(c, -0.35, 0.1, 0.08, 5);                   // eye
    // The span passes through 270 degrees, so the arc sags: its ends are at y = 0.38, its lowest
    // point is at 0.25, and it lies within the body.
    arc_deg(c, 0.2, 0.45, 0.2, 200, 340, 4);               // fin
}

void draw_squid(outline_canvas *c) {
    draw_ellipse(c, 0, 0.45, 0.4, 0.55, 0, 14);            // head
    arc_deg(c, 0, 0.95, 0.4, 0, 180, 6);                   // hood
    draw_circle(c, -0.16, 0.4, 0.07, 4);                   // eyes
    draw_circle(c,  0.16, 0.4, 0.07, 4);
    static const double tentacle_x[6] = {-0.35, -0.21, -0.07, 0.07, 0.21, 0.35};
    // Multiplying x by 1.3 fans the tentacles out in proportion to their distance from the middle:
    // 0.07 ends at 0.091, 0.35 at 0.455. As the table is symmetric about 0, so is the fan.
    for (double x : tentacle_x) draw_segment(c, x, -0.05, 1.3 * x, -0.95);
    draw_segment(c, -0.5, -0.1, -0.85, -0.7);              // arms
    draw_segment(c,  0.5, -0.1,  0.85, -0.7);
}

void draw_pine_cone(outline_canvas *c) {
    static const double outline[8][2] = {
        { 0,    -1   }, { 0.3,  -0.6 }, { 0.42, -0.1 }, { 0.34,  0.4 },
        { 0,     0.7 }, {-0.34,  0.4 }, {-0.42, -0.1 }, {-0.3,  -0.6 },
    };
    polyline(c, outline, CLOSED);
    // Scales as {y0, half-width}: the lowest one ends on the narrowing foot
    // (x = 0.225 at y = -0.7) instead of sticking out past it.
    static const double scales[4][2] = {{-0.7, 0.225}, {-0.35, 0.35}, {0, 0.35}, {0.35, 0.35}};
    for (const auto &scale : scales) {
        // Each scale is a flat chevron peaking 0.12 above its ends. Below y = -0.6 the cone's
        // half-width is 0.75 * (y + 1), which gives the 0.225 used at y = -0.7; a scale added down
        // there needs its width worked out the same way.
        double y0 = scale[0], w = scale[1];
        draw_segment(c, -w, y0, 0, y0 + 0.12);
        draw_segment(c, 0, y0 + 0.12, w, y0);
    }
    draw_segment(c, 0, 0.7, 0, 0.95);                      // stalk
}

void draw_maple_leaf(outline_canvas *c) {
    // The points go from the tip down the right side to the notch at (0, -0.35) and back up the
    // left. Point i mirrors point 18 - i, for example 4 and 14 at x = 0.78 and -0.78, so edit them
    // in pairs to keep the leaf symmetric. The stem starts at point 9, the notch.
    static const double leaf[18][2] = {
        { 0,     1   }, { 0.12,  0.55}, { 0.5,   0.62}, { 0.36,  0.36},
        { 0.78,  0.3 }, { 0.5,   0.05}, { 0.62, -0.2 }, { 0.25, -0.1 },
        { 0.28, -0.55}, { 0,    -0.35},
        {-0.28, -0.55}, {-0.25, -0.1 }, {-0.62, -0.2 }, {-0.5,   0.05},
        {-0.78,  0.3 }, {-0.36,  0.36}, {-0.5,   0.62}, {-0.12,  0.55},
    };
    polyline(c, leaf, CLOSED);
    draw_segment(c, 0, -0.35, 0, -0.9);                    // stem
}

void draw_rays_over_bowl(outline_canvas *c) {
    arc_deg(c, 0, -0.2, 0.5, 180, 360, 8);                 // bowl
    // The rays stand at 15 to 165 degrees; 0 and 180 are left out. They do not share one centre:
    // the inner ends lie on a circle of radius 0.27 lowered by 0.12, the outer ends on an ellipse
    // of 1 by 0.9 raised by 0.1. The middle ray (k = 6) therefore runs from (0, 0.15) to (0, 1).
    for (int k = 1; k <= 11; k++) {
        double ca = std::cos(rad(15.0 * k)), sa = std::sin(rad(15.0 * k));
        draw_segment(c, 0.27 * ca, 0.27 * sa - 0.12, ca, 0.9 * sa + 0.1);
    }
}

// The unnamed namespace gives this file its own function, separate from the one of the same name
// in catalogue_places.cpp, so an edit to either leaves the other unchanged. The same holds for the
// other names the two files share.
void draw_cart_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // tyre
    draw_circle(c, 0, 0, 0.85, 18);                        // felloe
    draw_circle(c, 0, 0, 0.18, 8);                         // hub
    for (int k = 0; k < 10; k++) radial_segment(c, 0, 0, 36.0 * k, 0.18, 0.85);
}

// The extruded cart wheel in 50 points: the ten spokes run from the points of
// a 10-point hub to every other point of a 20-point felloe.
void draw_cart_wheel_slab(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // tyre
    // This ring and the hub go through draw_ring because the number of their first point is needed
    // for the join below. Nothing is attached to the tyre, so its number is not kept. The three
    // add 20 + 20 + 10 points.
    int felloe = draw_ring(c, 0, 0, 0.85, 20);
    int hub = draw_ring(c, 0, 0, 0.18, 10);
    join_ring_points(c, hub, 1, felloe, 2, 10);            // spokes
}

void draw_submarine(outline_canvas *c) {
    arc_deg(c, -0.55, 0, 0.4,  90, 270, 6);                // hull
    arc_deg(c,  0.55, 0, 0.4, -90,  90, 6);
    draw_segment(c, -0.55,  0.4, 0.55,  0.4);
    draw_segment(c, -0.55, -0.4, 0.55, -0.4);
    static const double tower[4][2] = {
        {-0.18, 0.4}, {-0.14, 0.78}, {0.14, 0.78}, {0.18, 0.4},
    };
    // The tower's foot lies on the hull's top line at y = 0.4, which closes the shape, so the
    // outline itself stays open.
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
    // Each sail stands 0.05 away from the central mast, the main sail to its right and the fore
    // sail to its left, so no sail edge coincides with the mast line.
    static const double main_sail[3][2] = {{ 0.05, 0.85}, { 0.5,  0  }, { 0.05,  0  }};
    static const double fore_sail[3][2] = {{-0.05, 0.7 }, {-0.5, -0.1}, {-0.05, -0.1}};
    polyline(c, main_sail, CLOSED);
    polyline(c, fore_sail, CLOSED);
    draw_segment(c, -0.85, -0.4, -0.6, -0.4);
}

// The shank runs from the ring down to the crown, the arms' lowest point; the
// flukes start on the arms' ends, (-+0.5638, -0.6052).
void draw_anchor(outline_canvas *c) {
    draw_circle(c, 0, 0.85, 0.16, 8);                      // ring
    draw_segment(c, 0, 0.7, 0, -1.0);                      // shank
    draw_segment(c, -0.35, 0.45, 0.35, 0.45);              // stock
    // The flukes' fixed start points come from this arc: 0.6 * cos 200 = -0.5638 and -0.4 + 0.6 *
    // sin 200 = -0.6052. A new centre, radius or span means working them out again.
    arc_deg(c, 0, -0.4, 0.6, 200, 340, 8);                 // arms
    draw_segment(c, -0.5638, -0.6052, -0.7, -0.3);         // flukes
    draw_segment(c,  0.5638, -0.6052,  0.7, -0.3);
}

void draw_cheese_wedge(outline_canvas *c) {
    static const double wedge[4][2] = {
        {-0.9, -0.5}, {0.9, -0.7}, {0.85, 0.5}, {-0.9, 0.3},
    };
    polyline(c, wedge, CLOSED);
    // Each hole carries its own corner count, so the larger ones look rounder: 8 corners at radius
    // 0.2, but 5 at 0.1. The wedge's lower edge slopes from -0.5 to -0.7, which is why the holes
    // at y = -0.45 still fit: at x = 0.4 the edge is at about -0.64 and the hole reaches down to
    // -0.57.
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

void draw_circled_a(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 22);
    draw_segment(c, -0.55, -0.55, 0,   0.65);
    draw_segment(c,  0,     0.65, 0.6, -0.55);
    // The bar starts on the left stroke, which is at x = -0.298 when y = 0, and runs on past the
    // right stroke at x = 0.325, stopping inside the circle.
    draw_segment(c, -0.3, 0, 0.7, 0);                      // bar
}

void draw_single_hand_dial(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.85, 16);
    draw_circle(c, 0, 0, 0.12, 6);                         // hub
    // The hand starts at the centre, inside the hub, and crosses the 0.85 ring to end on the outer
    // one.
    draw_segment(c, 0, 0, 0, 1);                           // hand
}

// ---------------------------------------------------------------- 154-158

// The hexagon is drawn twice (as six segments and as a six-point circle), so
// it shows brighter than the outer circle.
void draw_hex_in_circle(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    for (int k = 0; k < 6; k++) {
        // Both ends of a side are computed from their own angles, so neighbouring sides repeat a
        // corner instead of sharing it; the last side ends at 360 degrees, back where the first
        // began.
        double a0 = rad(60.0 * k), a1 = rad(60.0 * (k + 1));
        draw_segment(c, 0.5 * std::cos(a0), 0.5 * std::sin(a0),
                        0.5 * std::cos(a1), 0.5 * std::sin(a1));
    }
    draw_circle(c, 0, 0, 0.5, 6);
}

// The picture comes from the shared draw_die_five, so a change there shows up in this row too.
void draw_die_five_flat(outline_canvas *c) { draw_die_five(c); }

void draw_spoked_hexagon(outline_canvas *c) {
    double corner[6][2];
    for (int k = 0; k < 6; k++) {
        // Starting at 90 degrees stands the hexagon on a corner. The corners are stored because
        // they are used twice, for the outline and then for the spokes, which therefore end
        // exactly on them.
        corner[k][0] = std::cos(rad(90.0 + 60.0 * k));
        corner[k][1] = std::sin(rad(90.0 + 60.0 * k));
    }
    polyline(c, corner, CLOSED);
    for (const auto &k : corner) draw_segment(c, 0, 0, k[0], k[1]);
    draw_segment(c, -0.2, 0.1, 0.2, 0.1);                  // bar
}

void draw_beaded_six_spoke(outline_canvas *c) {
    // Three full diameters at 0, 60 and 120 degrees make the six spokes; going on to k = 5 would
    // draw each of them twice. The beads are centred on the tips, so the figure reaches out to
    // 1.16.
    for (int k = 0; k < 3; k++) {
        double ca = std::cos(rad(60.0 * k)), sa = std::sin(rad(60.0 * k));
        draw_segment(c, -ca, -sa, ca, sa);
        draw_circle(c,  ca,  sa, 0.16, 5);
        draw_circle(c, -ca, -sa, 0.16, 5);
    }
}

// Two strands wound in opposite phase, with a rung at every second level.
void draw_double_helix(outline_canvas *c) {
    // Numbers of the previous level's two points. The -1 is a placeholder that the k >= 1 test
    // keeps out of the edges.
    int prev_a = -1, prev_b = -1;
    for (int k = 0; k <= 20; k++) {
        double y = -0.5 + 0.05 * k;
        // Twenty steps of 54 degrees make 1080, three full turns. The second strand takes -x,
        // which is the same wave half a turn on.
        double x = 0.5 * std::cos(rad(54.0 * k));
        int a = canvas_add_point(c, x, y);
        int b = canvas_add_point(c, -x, y);
        if (k >= 1) {
            canvas_add_edge(c, prev_a, a);
            canvas_add_edge(c, prev_b, b);
        }
        // Rungs go on even levels, 11 in all. The strands meet at x = 0 on levels 5 and 15 (270
        // and 810 degrees), both odd, so no rung has zero length. Check this again before changing
        // the 54 degrees or the rung spacing.
        if (k % 2 == 0) canvas_add_edge(c, a, b);
        prev_a = a;
        prev_b = b;
    }
}

// ---------------------------------------------------------------- 159-168
// Flat companions of the animated shapes.

void draw_life_buoy(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 16);
    draw_circle(c, 0, 0, 0.55, 12);
    for (int k = 0; k < 8; k++) radial_segment(c, 0, 0, 45.0 * k, 0.55, 1);
}

void draw_three_by_three_grid(outline_canvas *c) {
    static const double frame[4][2] = {
        {-0.9, -0.9}, {0.9, -0.9}, {0.9, 0.9}, {-0.9, 0.9},
    };
    polyline(c, frame, CLOSED);
    // Lines at -0.3 and 0.3 cut the 1.8-wide frame into three equal cells of 0.6 each way.
    draw_segment(c, -0.3, -0.9, -0.3,  0.9);
    draw_segment(c, -0.9, -0.3,  0.9, -0.3);
    draw_segment(c,  0.3, -0.9,  0.3,  0.9);
    draw_segment(c, -0.9,  0.3,  0.9,  0.3);
}

void draw_spinning_top_outline(outline_canvas *c) {
    static const double body[6][2] = {
        { 0,    -1  }, { 0.55, -0.1 }, { 0.35, 0.35},
        { 0,     0.7}, {-0.35,  0.35}, {-0.55, -0.1},
    };
    polyline(c, body, CLOSED);
    // Runs from the level of the two shoulders up to the top point, so it stays inside the body.
    draw_segment(c, 0, 0.35, 0, 0.7);
}

void draw_dreidel_outline(outline_canvas *c) {
    static const double body[5][2] = {
        {0, -1}, {0.5, -0.2}, {0.5, 0.45}, {-0.5, 0.45}, {-0.5, -0.2},
    };
    polyline(c, body, CLOSED);
    draw_segment(c, 0, 0.45, 0, 0.8);                      // handle
    draw_segment(c, -0.18, 0, 0.18, 0);                    // mark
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
    // The dome is centred on the lantern's top edge with the lantern's half-width, 0.22, as its
    // radius, so it ends on the two upper corners.
    arc_deg(c, 0, 0.6, 0.22, 0, 180, 4);                   // dome
    draw_segment(c, -0.28, -0.7,  0.28, -0.7);             // stripes
    draw_segment(c, -0.23, -0.35, 0.23, -0.35);
    draw_segment(c, -0.18,  0,    0.18,  0);
    draw_segment(c, 0.2, 0.48, 0.9, 0.62);                 // beams
    draw_segment(c, 0.2, 0.48, 0.9, 0.34);
}

void draw_open_eye(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.4, 12);
    draw_circle(c, 0, 0, 0.16, 7);
}

void draw_skull(outline_canvas *c) {
    arc_deg(c, 0, 0.1, 0.7, 0, 180, 12);                   // cranium
    // The jaw lines take over where the cranium's arc ends, at (-0.7, 0.1) and (0.7, 0.1), and
    // lead down to the ends of the chin line.
    draw_segment(c, -0.7, 0.1, -0.4, -0.5);                // jaw
    draw_segment(c,  0.7, 0.1,  0.4, -0.5);
    draw_segment(c, -0.4, -0.5, 0.4, -0.5);
    draw_circle(c, -0.28, 0.2, 0.16, 7);                   // eyes
    draw_circle(c,  0.28, 0.2, 0.16, 7);
    static const double tooth_x[5] = {-0.32, -0.16, 0, 0.16, 0.32};
    for (double x : tooth_x) draw_segment(c, x, -0.5, x, -0.35);
}

// The fifth divider of each row lies on its right side, so that side is held
// twice.
void draw_teeth_rows(outline_canvas *c) {
    // Each pair holds a row's inner edge, then its outer edge. The inner edges at -0.18 and 0.18
    // leave a gap of 0.36 between the rows. In the lower row the first value is the larger one,
    // which is fine because the loop just draws lines between the two.
    static const double rows[2][2] = {{-0.18, -0.53}, {0.18, 0.53}};
    for (const auto &row : rows) {
        double a = row[0], b = row[1];
        draw_segment(c, -0.7, a,  0.7, a);
        draw_segment(c, -0.7, b,  0.7, b);
        draw_segment(c, -0.7, a, -0.7, b);
        draw_segment(c,  0.7, a,  0.7, b);
        for (int i = 1; i <= 5; i++) {
            double x = -0.7 + 0.28 * i;
            draw_segment(c, x, a, x, b);
        }
    }
}

void draw_octopus_outline(outline_canvas *c) {
    arc_deg(c, 0, 0.3, 0.55, 0, 180, 8);                   // head
    draw_circle(c, -0.2, 0.4, 0.08, 4);                    // eyes
    draw_circle(c,  0.2, 0.4, 0.08, 4);
    static const double tentacle_x[6] = {-0.5, -0.3, -0.1, 0.1, 0.3, 0.5};
    // The tentacles hang from y = 0.3, the level at which the head's arc ends, and spread by a
    // factor of 1.3, so the outermost pair goes from 0.5 to 0.65.
    for (double x : tentacle_x) draw_segment(c, x, 0.3, 1.3 * x, -0.9);
}

void draw_jellyfish_outline(outline_canvas *c) {
    arc_deg(c, 0, 0.3, 0.6, 0, 180, 10);                   // dome
    draw_segment(c, -0.6, 0.3, 0.6, 0.3);                  // rim
    for (int i = 0; i <= 6; i++) {
        // Places seven tentacles from x = -0.5 to 0.496. With the 0.08 swing they stay between
        // -0.58 and 0.576, inside the rim's 0.6. The point array depends on x0, so it is rebuilt
        // on each pass and cannot be static like the other tables.
        double x0 = 0.166 * i - 0.5;
        const double tentacle[5][2] = {
            {x0,        0.3}, {x0 + 0.08,  0  }, {x0 - 0.08, -0.3},
            {x0 + 0.08, -0.6}, {x0 - 0.08, -0.9},
        };
        polyline(c, tentacle, OPEN);
    }
}

// ---------------------------------------------------------------- 169-186

void draw_cassette_tape(outline_canvas *c) {
    static const double shell[4][2]  = {{-0.9,  -0.55}, {0.9,  -0.55}, {0.9,   0.55}, {-0.9,   0.55}};
    static const double window[4][2] = {{-0.5,  -0.04}, {0.5,  -0.04}, {0.5,   0.3 }, {-0.5,   0.3 }};
    static const double label[4][2]  = {{-0.75, -0.5 }, {0.75, -0.5 }, {0.75, -0.14}, {-0.75, -0.14}};
    polyline(c, shell, CLOSED);
    draw_circle(c, -0.35, 0.12, 0.22, 10);                 // reels
    draw_circle(c,  0.35, 0.12, 0.22, 10);
    draw_circle(c, -0.35, 0.12, 0.08, 5);                  // hubs
    draw_circle(c,  0.35, 0.12, 0.08, 5);
    polyline(c, window, CLOSED);
    polyline(c, label, CLOSED);
    static const double tooth_x[5] = {-0.6, -0.3, 0, 0.3, 0.6};
    // The teeth start on the shell's lower edge and point outward, making the drawing 0.07 taller
    // than the shell.
    for (double x : tooth_x) draw_segment(c, x, -0.55, x, -0.62);
}

// Six rings; `slab` picks the lighter point counts of the extruded form
// (64 points instead of 101): fewer corners on every ring, evenly.
void draw_ripples(outline_canvas *c, bool slab) {
    struct ring { double r; int n, slab_n; };
    static const ring rings[6] = {
        {1, 24, 16}, {0.84, 20, 14}, {0.68, 20, 12}, {0.52, 20, 10}, {0.32, 12, 8}, {0.05, 5, 4},
    };
    for (const ring &g : rings) draw_circle(c, 0, 0, g.r, slab ? g.slab_n : g.n);
}

// A table row holds a function that takes just the canvas, so these two wrappers fix the flag, one
// for each form.
void draw_ripple_rings(outline_canvas *c)      { draw_ripples(c, false); }
void draw_ripple_rings_slab(outline_canvas *c) { draw_ripples(c, true); }

void draw_dial_with_pointer(outline_canvas *c) {
    draw_circle(c, 0, 0, 1,    24);
    draw_circle(c, 0, 0, 0.85, 20);
    draw_circle(c, 0, 0, 0.22, 10);
    draw_circle(c, 0, 0, 0.1,   6);
    // The pointer lies on the 45-degree diagonal, so its radii are 0.32 * 1.414 = 0.45 and 0.7 *
    // 1.414 = 0.99. It starts clear of the 0.22 ring, crosses the one at 0.85 and stops just
    // inside the outer circle.
    draw_segment(c, 0.32, 0.32, 0.7, 0.7);                 // pointer
}

// The eye, its lid and its iris.
void draw_eye_in_ring(outline_canvas *c) {
    arc_deg(c, 0, -0.15, 0.4, 20, 160, 6);                 // eye
    draw_segment(c, -0.3, -0.15, 0.3, -0.15);              // lid
    // The iris spans y = -0.13 to 0.23 and so fits between the lid at -0.15 and the top of the arc
    // at 0.25. Both the flat and the extruded form call this function, and its 7 + 2 + 7 points
    // are part of the extruded form's total.
    draw_circle(c, 0, 0.05, 0.18, 7);                      // iris
}

void draw_eye_in_tick_ring(outline_canvas *c) {
    draw_circle(c, 0, 0, 1,    24);
    draw_circle(c, 0, 0, 0.85, 22);
    // The ticks point inward and end at 0.91, which leaves 0.06 free before the inner ring.
    for (int k = 0; k < 28; k++) radial_segment(c, 0, 0, 360.0 * k / 28, 1, 0.91);
    draw_eye_in_ring(c);
}

// The extruded form in 58 points: every other tick (14 of 28, evenly round),
// each hanging from a point of a 14-point outer ring, and an inner ring with
// its corners at the same angles, so the gap between the rings stays even;
// the eye as drawn.
void draw_eye_in_tick_ring_slab(outline_canvas *c) {
    int outer = draw_ring(c, 0, 0, 1, 14);
    draw_circle(c, 0, 0, 0.85, 14);
    for (int k = 0; k < 14; k++) {
        double a = rad(360.0 * k / 14);
        // The tick's outer end is the ring's own point k and just its inner end is new, so a tick
        // costs one point instead of two. With 14 ticks that gives 14 + 14 + 14 points for rings
        // and ticks, plus 16 for the eye.
        canvas_add_edge(c, outer + k, canvas_add_point(c, 0.91 * std::cos(a), 0.91 * std::sin(a)));
    }
    draw_eye_in_ring(c);
}

// The tail is a chain of points hanging from the bottom corner, with a small
// bow on every link.
void draw_kite(outline_canvas *c) {
    static const double sail[4][2] = {
        {0, 1}, {0.55, 0.1}, {0, -0.6}, {-0.55, 0.1},
    };
    polyline(c, sail, CLOSED);
    draw_segment(c, 0, 1, 0, -0.6);                        // spars
    draw_segment(c, -0.55, 0.1, 0.55, 0.1);
    // A new point placed on the sail's bottom corner; the tail touches the sail there without
    // sharing its point number.
    int prev = canvas_add_point(c, 0, -0.6);
    for (int k = 1; k <= 4; k++) {
        double x = (k % 2 == 1) ? 0.12 : -0.12;
        double y = -0.6 - 0.16 * k;
        // The links are at y = -0.76, -0.92, -1.08 and -1.24, swinging right and left in turn. The
        // bow drawn after each link adds points of its own, so consecutive links do not have
        // consecutive numbers, and prev has to carry the last one over.
        int p = canvas_add_point(c, x, y);
        canvas_add_edge(c, prev, p);
        draw_circle(c, x, y, 0.05, 4);                     // bow
        prev = p;
    }
}

void draw_baseball(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 22);
    // The seam comes closest to the middle at x = -0.4 and ends near (-0.644, 0.636) and (-0.644,
    // -0.636), about 0.905 from the centre and so inside the ball. The other seam's span is 180
    // minus and plus the same 42 degrees.
    arc_deg(c, -1.35, 0, 0.95, -42,  42, 7);               // seams
    arc_deg(c,  1.35, 0, 0.95, 138, 222, 7);
    for (int k = 0; k <= 4; k++) {
        // Five stitches a side, from y = -0.45 to 0.43. Both sides slant up to the right, so the
        // pairs are shifted copies and not mirror images.
        double y = -0.45 + 0.22 * k;
        draw_segment(c, -0.72, y, -0.62, y + 0.06);        // stitches
        draw_segment(c,  0.62, y,  0.72, y + 0.06);
    }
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
    draw_circle(c, 0, 0.95, 0.07, 6);                      // lamp
    // The door line stops at y = 0.5 and passes through the gap between the windows, whose inner
    // edges are at -0.17 and 0.17.
    draw_segment(c, 0, -1, 0, 0.5);                        // door
    polyline(c, left_window, CLOSED);
    polyline(c, right_window, CLOSED);
    draw_segment(c, -0.6, 0.62, 0.6, 0.62);                // sign
}

// A rose whose spiral bud of two turns has `bud_steps` + 1 points (at most 25).
void draw_rose_with_bud(outline_canvas *c, int bud_steps) {
    // Room for exactly 25 points, the 24 steps of the flat form plus the starting point. Nothing
    // checks the argument, so raising the step count means enlarging this array. A count of 0
    // would divide zero by zero below.
    double bud[25 * 2];
    for (int i = 0; i <= bud_steps; i++) {
        // The radius grows evenly from 0.1 to 0.55 over the two turns, so the bud ends at (0.55,
        // 0.32). That final radius is also the distance of the petals' centres and sets the top of
        // the stem: 0.32 - 0.55 = -0.23.
        double d = 0.1 + 0.45 * i / bud_steps;
        double a = rad(720.0 * i / bud_steps);
        bud[2 * i]     = d * std::cos(a);
        bud[2 * i + 1] = d * std::sin(a) + 0.32;
    }
    draw_polyline(c, bud, bud_steps + 1, OPEN);
    for (int j = 0; j < 5; j++) {                          // petals
        // The 0.3 is already in radians and is added after the conversion, tilting the ring of
        // petals by about 17 degrees. Only the centres go round: each petal arc keeps the span 0
        // to 200, so the petals all face the same way.
        double a = 0.3 + rad(72.0 * j);
        arc_deg(c, 0.55 * std::cos(a), 0.55 * std::sin(a) + 0.32, 0.32, 0, 200, 5);
    }
    draw_segment(c, 0, -0.23, 0, -1);                      // stem
    arc_deg(c, -0.22, -0.5,  0.22, -20, 140, 4);           // leaves
    arc_deg(c,  0.22, -0.72, 0.22,  40, 200, 4);
}

void draw_rose(outline_canvas *c) { draw_rose_with_bud(c, 24); }
// Extruded: the bud in 22 points (steps of 34 degrees instead of 30), 64 in all.
void draw_rose_slab(outline_canvas *c) { draw_rose_with_bud(c, 21); }

void draw_sneaker(outline_canvas *c) {
    static const double shoe[9][2] = {
        {-1,    -0.45}, {-0.95, -0.65}, { 0.85, -0.65}, { 1,    -0.35},
        { 0.92, -0.08}, { 0.4,   0.05}, { 0,     0.3 }, {-0.7,   0.3 },
        {-0.95, -0.05},
    };
    polyline(c, shoe, CLOSED);
    draw_segment(c, -0.95, -0.45, 1, -0.45);               // sole
    // The collar's ends, at x = -0.6 and 0.2, are at y = 0.18, below the shoe's top edge at 0.3,
    // so the arc grows out of the upper.
    arc_deg(c, -0.2, 0.18, 0.4, 0, 180, 4);                // collar
    draw_segment(c, -0.35, 0, -0.2, 0.2);                  // laces
    draw_segment(c, -0.15, 0,  0,   0.2);
    draw_segment(c,  0.05, 0,  0.2, 0.2);
}

void draw_boot(outline_canvas *c) {
    static const double boot[6][2] = {
        {-0.5, -0.65}, {-0.45, 0.9}, {0, 0.9}, {0.05, -0.25}, {1, -0.35}, {1, -0.65},
    };
    // Closing the outline draws the sole, from (1, -0.65) back to (-0.5, -0.65).
    polyline(c, boot, CLOSED);
    draw_segment(c, -0.5,  -0.5, 1, -0.5);
    draw_segment(c, -0.45,  0.5, 0,  0.5);
}

void draw_keyboard_instrument(outline_canvas *c) {
    static const double case_[4][2]  = {{-0.9,  -1  }, {0.9,  -1  }, {0.9,  0.9 }, {-0.9,  0.9 }};
    static const double keybed[4][2] = {{-0.85, -0.2}, {0.85, -0.2}, {0.85, 0.06}, {-0.85, 0.06}};
    polyline(c, case_, CLOSED);
    polyline(c, keybed, CLOSED);
    for (int k = 0; k <= 8; k++) {                         // white key dividers
        // Nine dividers 0.17 apart, from -0.68 to 0.68, split the 1.7-wide keybed into ten white
        // keys.
        double x = -0.68 + 0.17 * k;
        draw_segment(c, x, -0.2, x, 0.06);
    }
    // Each left edge is a divider's x minus 0.06, so the 0.08-wide key straddles that divider:
    // -0.74 belongs to -0.68 and 0.11 to 0.17. The dividers at -0.34 and 0.34 get none, which
    // groups the black keys 2, 3, 2. Changing the white key spacing means recomputing these.
    static const double black_left[7] = {-0.74, -0.57, -0.23, -0.06, 0.11, 0.45, 0.62};
    for (double x : black_left) {
        const double key[4][2] = {
            {x, -0.04}, {x + 0.08, -0.04}, {x + 0.08, 0.06}, {x, 0.06},
        };
        polyline(c, key, CLOSED);
    }
    draw_segment(c, -0.9, 0.5, 0.9, 0.5);                  // lid
}

void draw_cloud(outline_canvas *c) {
    arc_deg(c, -0.55, -0.1, 0.4,   90, 270, 5);
    arc_deg(c, -0.2,   0.2, 0.45,  20, 180, 6);
    arc_deg(c,  0.35,  0.18, 0.42,  0, 160, 5);
    arc_deg(c,  0.65, -0.1, 0.35, -90,  90, 5);
    // The base joins the lowest points of the outer lobes, -0.1 - 0.4 = -0.5 on the left and -0.1
    // - 0.35 = -0.45 on the right, hence the slight slope. It has to follow any change to those
    // two arcs.
    draw_segment(c, -0.55, -0.5, 0.65, -0.45);             // base
}

void draw_tin_can(outline_canvas *c) {
    static const double body[4][2] = {
        {-0.55, -0.95}, {0.55, -0.95}, {0.55, 0.8}, {-0.55, 0.8},
    };
    polyline(c, body, CLOSED);
    // Centred on the body's top edge and equally wide, so that edge runs across the lid as its
    // long axis.
    draw_ellipse(c, 0, 0.8, 0.55, 0.16, 0, 16);            // lid
    draw_segment(c, -0.55,  0.45, 0.55,  0.45);            // label
    draw_segment(c, -0.55, -0.6,  0.55, -0.6);
    draw_circle(c, 0, -0.07, 0.3, 12);                     // emblem
}

void draw_iceberg(outline_canvas *c) {
    static const double ice[11][2] = {
        {-0.5,   0.05}, {-0.2,   0.78}, { 0.15,  0.45}, { 0.45,  0.95},
        { 0.62,  0.3 }, { 0.55,  0.05}, { 0.9,  -0.2 }, { 0.6,  -0.82},
        { 0,    -1   }, {-0.7,  -0.7 }, {-0.85, -0.1 },
    };
    polyline(c, ice, CLOSED);
    // The waterline is level with two outline points, (-0.5, 0.05) and (0.55, 0.05), so it crosses
    // the ice at corners. Move these along with it.
    draw_segment(c, -0.95, 0.05, 0.95, 0.05);              // waterline
}

void draw_bomb(outline_canvas *c) {
    draw_circle(c, 0, -0.2, 0.7, 18);                      // body
    // The cap's lower corners lie slightly inside the body, whose edge is at about y = 0.48 for x
    // = 0.15, so no gap opens under the cap.
    static const double cap[4][2] = {
        {-0.15, 0.45}, {0.15, 0.45}, {0.13, 0.6}, {-0.13, 0.6},
    };
    polyline(c, cap, CLOSED);
    static const double fuse[5][2] = {
        {0, 0.6}, {0.13, 0.72}, {-0.13, 0.84}, {0.13, 0.96}, {-0.13, 1.08},
    };
    polyline(c, fuse, OPEN);
    draw_circle(c, 0.13, 1.12, 0.08, 5);                   // spark
}

void draw_comb(outline_canvas *c) {
    static const double spine[4][2] = {
        {-0.95, 0.3}, {0.95, 0.3}, {0.95, 0.6}, {-0.95, 0.6},
    };
    polyline(c, spine, CLOSED);
    // Twenty-two teeth, 1.8 / 21 = 0.086 apart, with both end teeth 0.05 in from the ends of the
    // spine.
    for (int k = 0; k <= 21; k++) {
        double x = -0.9 + 1.8 * k / 21;
        draw_segment(c, x, 0.3, x, -0.8);
    }
}

void draw_crossed_sticks(outline_canvas *c) {
    draw_segment(c, -0.8,  0.85, 0.8,  -0.15);
    // Each stick is a pair of parallel lines, the second being the first shifted by (0.02, -0.05).
    // The ends are left open.
    draw_segment(c, -0.78, 0.8,  0.82, -0.2);
    draw_segment(c, -0.8,  -0.15, 0.8,  0.85);
    draw_segment(c, -0.78, -0.2,  0.82, 0.8);
    draw_segment(c, 0, -0.2, 0, -1);
    draw_circle(c, -0.5, -0.42, 0.12, 6);
    draw_circle(c,  0.5, -0.42, 0.12, 6);
}

void draw_mailbox(outline_canvas *c) {
    arc_deg(c, 0, 0.1, 0.5, 0, 180, 8);                    // rounded top
    draw_segment(c, -0.5,  0.1, -0.5, -0.4);
    draw_segment(c,  0.5,  0.1,  0.5, -0.4);
    draw_segment(c, -0.5, -0.4,  0.5, -0.4);
    draw_segment(c, 0.5,  -0.1, 0.5,  0.3);                // flag
    draw_segment(c, 0.5,   0.3, 0.72, 0.3);
    draw_segment(c, 0.72,  0.3, 0.72, 0);
    draw_segment(c, 0, -0.4, 0, -1);                       // post
    // The arc spans the left half of the box, from x = -0.5 to 0, along the level where the
    // rounded top meets the sides.
    arc_deg(c, -0.25, 0.1, 0.25, 0, 180, 3);               // door
}

// ---------------------------------------------------------------- 187-203

void draw_ships_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.7,  18);                        // rim
    draw_circle(c, 0, 0, 0.55, 16);
    draw_circle(c, 0, 0, 0.12,  6);                        // hub
    for (int k = 0; k < 8; k++) {
        // Kept in degrees here because radial_segment and circle_along take degrees. The slab form
        // below converts to radians, since the standard cosine and sine and the ellipse's turn
        // need them.
        double a = 45.0 * k;
        radial_segment(c, 0, 0, a, 0.12, 0.7);             // spoke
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
        // Before the knobs come 16 + 8 + 8 = 32 points, so counted from the start of this drawing
        // knob k begins at 32 + 4k and the eighth one ends the 64. Adding a part inside this loop
        // shifts those numbers but not the edge below, which works from the value read here.
        int knob = c->point_count;                         // outer corner first
        draw_ellipse(c, 0.88 * std::cos(a), 0.88 * std::sin(a), 0.06, 0.06, a, 4);
        canvas_add_edge(c, rim + 2 * k, knob + 2);         // handle
    }
}

void draw_axe(outline_canvas *c) {
    draw_segment(c, -0.16, -1, 0.08, 0.6);                 // handle
    draw_segment(c, -0.04, -1, 0.2,  0.6);
    // Just the lower end of the handle is capped; at the top the two long lines stay open.
    draw_segment(c, -0.16, -1, -0.04, -1);
    static const double head[6][2] = {
        {0.08, 0.35}, {0.6, 0.55}, {0.78, 0.32}, {0.78, 0.05}, {0.6, -0.12}, {0.14, 0.12},
    };
    polyline(c, head, CLOSED);
}

void draw_popcorn_box(outline_canvas *c) {
    static const double box[4][2] = {
        {-0.55, -0.95}, {0.55, -0.95}, {0.45, 0.15}, {-0.45, 0.15},
    };
    polyline(c, box, CLOSED);
    for (int i = 0; i <= 3; i++) {                         // stripes
        // The stripes stand at x = -0.4, -0.13, 0.14 and 0.41, all inside the box's narrower top,
        // which is 0.45 to either side. They run straight up and do not follow the slanting walls.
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
    // At 111.9 degrees the arc is at x = 0.66 - 0.104 = 0.556 and 0.26 above the body's centre,
    // which satisfies the ellipse: (0.556 / 0.65)^2 + (0.26 / 0.5)^2 is about 1. Changing the body
    // or the handle's radius means solving for this angle again.
    arc_deg(c, 0.66, -0.1, 0.28, -111.9, 111.9, 6);        // handle
    arc_deg(c, 0, 0.38, 0.32, 0, 180, 6);                  // lid
    draw_segment(c, -0.32, 0.38, 0.32, 0.38);
    draw_circle(c, 0, 0.58, 0.08, 5);                      // knob
}

void draw_hanging_bell(outline_canvas *c) {
    static const double profile[6][2] = {
        {0,    0.7 }, {0.15, 0.6 }, {0.26,  0.3 },
        {0.46, -0.2}, {0.6, -0.5 }, {0.63, -0.62},
    };
    // Just the right half is listed, from the axis outward, and the helper adds the left. It takes
    // a flat run of doubles, hence the address of the first number, while the 6 counts points and
    // not numbers. The lip below joins the profile's last point to its mirror image.
    draw_mirrored_profile(c, &profile[0][0], 6);
    draw_segment(c, -0.63, -0.62, 0.63, -0.62);            // lip
    draw_circle(c, 0, -0.45, 0.1, 6);                      // window
    draw_segment(c, -0.42, 0.78, 0.42, 0.78);              // beam
    draw_segment(c, 0, 0.7, 0, 0.78);                      // hanger
    arc_deg(c, 0.5, 0.78, 0.18, -90, 200, 5);              // rope
}

void draw_anvil(outline_canvas *c) {
    static const double anvil[15][2] = {
        {-0.9,   0.5 }, { 0.55,  0.5 }, { 0.95,  0.28}, { 0.55,  0.18},
        { 0.45,  0.1 }, { 0.45, -0.12}, { 0.28, -0.12}, { 0.28, -0.35},
        { 0.5,  -0.5 }, {-0.55, -0.5 }, {-0.38, -0.35}, {-0.38, -0.12},
        {-0.7,  -0.12}, {-0.7,   0.22}, {-0.9,   0.3 },
    };
    polyline(c, anvil, CLOSED);
}

void draw_book_stack(outline_canvas *c) {
    struct book { double left, right, bottom, top, spine; };
    // All three books are 0.32 thick with 0.1 between them, and each spine line is 0.06 in from
    // the left edge. These values are absolute, so making one book thicker means raising those
    // above it.
    static const book books[3] = {                         // bottom first
        {-0.91, 0.79, -0.65, -0.33, -0.85},
        {-0.67, 0.79, -0.23,  0.09, -0.61},
        {-0.67, 0.55,  0.19,  0.51, -0.61},
    };
    for (const book &b : books) {
        const double cover[4][2] = {
            {b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top},
        };
        polyline(c, cover, CLOSED);
        draw_segment(c, b.spine, b.bottom, b.spine, b.top);
    }
}

void draw_sulfur_sign(outline_canvas *c) {
    static const double triangle[3][2] = {{-0.5, 0.3}, {0.5, 0.3}, {0, 1}};
    polyline(c, triangle, CLOSED);
    draw_segment(c, 0, 0.3, 0, -0.6);
    draw_segment(c, -0.32, -0.15, 0.32, -0.15);
}

// The horns open upward; their lowest chord (at 255 and 285 degrees) rests
// on the circle's top point, (0, 0.48).
void draw_mercury_sign(outline_canvas *c) {
    draw_circle(c, 0, 0.18, 0.3, 12);
    // Five steps of 30 degrees give corners at 195, 225, 255, 285, 315 and 345, so the middle step
    // is the level chord. Its height is 0.7698 - 0.3 * sin 75 = 0.48, which equals the circle's
    // top, 0.18 + 0.3. Another step count or radius needs a new centre height.
    arc_deg(c, 0, 0.7698, 0.3, 195, 345, 5);               // horns
    draw_segment(c, 0, -0.12, 0, -0.7);
    draw_segment(c, -0.26, -0.42, 0.26, -0.42);
}

void draw_salt_sign(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.8, 18);
    draw_segment(c, -0.8, 0, 0.8, 0);
}

void draw_orb_cross_sign(outline_canvas *c) {
    draw_circle(c, 0, -0.2, 0.6, 16);
    // The stem starts on the top of the circle, -0.2 + 0.6 = 0.4, and the crossbar is halfway up
    // it.
    draw_segment(c, 0, 0.4, 0, 1);
    draw_segment(c, -0.3, 0.7, 0.3, 0.7);
}

void draw_pentacle(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);
    // Each angle is 144 degrees on from the one before (234 + 144 = 378, written as 18), and the
    // closing edge from 306 back to 90 is the same step. This order makes the outline a star;
    // sorted by size, the same angles would give a plain pentagon.
    static const double star_angle[5] = {90, 234, 18, 162, 306};
    double star[5][2];
    for (int k = 0; k < 5; k++) {
        star[k][0] = 0.95 * std::cos(rad(star_angle[k]));
        star[k][1] = 0.95 * std::sin(rad(star_angle[k]));
    }
    polyline(c, star, CLOSED);
}

void draw_venus_sign(outline_canvas *c) {
    draw_circle(c, 0, 0.55, 0.3, 12);
    draw_segment(c, 0, 0.25, 0, -1);
    draw_segment(c, -0.4, -0.1, 0.4, -0.1);
}

void draw_radiant_eye_triangle(outline_canvas *c) {
    static const double triangle[3][2] = {{-0.85, -0.6}, {0.85, -0.6}, {0, 0.85}};
    polyline(c, triangle, CLOSED);
    arc_deg(c, 0, -0.1, 0.32,   0, 180, 5);                // eye
    // The two half arcs together make the full outline of the eye, ten sides in all.
    arc_deg(c, 0, -0.1, 0.32, 180, 360, 5);
    draw_circle(c, 0, -0.1, 0.1, 5);                       // pupil
    static const double ray_angle[5] = {50, 70, 90, 110, 130};
    // The rays all start at (0, 0.86), just above the triangle's tip at 0.85, and end on an
    // ellipse of 0.32 by 0.3 about that point; the middle one reaches y = 1.16.
    for (double a : ray_angle)
        draw_segment(c, 0, 0.86, 0.32 * std::cos(rad(a)), 0.86 + 0.3 * std::sin(rad(a)));
}

void draw_tennis_ball(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.5, 14);
    // Seams: arcs about (-+0.6, 0) that end where they meet the ball, about
    // 54.6 degrees either side of their axis, instead of running on past it.
    arc_deg(c, -0.6, 0, 0.45, -54,  54, 6);
    // The 54.6 degrees follow from the cosine rule: (0.45^2 + 0.6^2 - 0.5^2) / (2 * 0.45 * 0.6) =
    // 0.579. Rounding down to 54 keeps the ends just inside the ball. This seam uses 180 minus and
    // plus 54.
    arc_deg(c,  0.6, 0, 0.45, 126, 234, 6);
}

void draw_skeleton_key(outline_canvas *c) {
    draw_circle(c, -0.75, 0, 0.25, 12);                    // bow
    // The shaft starts on the bow's rightmost point, -0.75 + 0.25 = -0.5. The teeth hanging from
    // it get shorter with distance from the tip: 0.3, 0.25, 0.15.
    draw_segment(c, -0.5, 0, 0.9, 0);                      // shaft
    draw_segment(c, 0.9,  0, 0.9,  -0.3);                  // teeth
    draw_segment(c, 0.68, 0, 0.68, -0.25);
    draw_segment(c, 0.5,  0, 0.5,  -0.15);
}

void draw_pointed_key(outline_canvas *c) {
    // Point i mirrors point 6 - i about the shaft's line; the fourth, (-0.5, 0), dents the right
    // side inward.
    static const double bow[6][2] = {
        {-0.95, 0}, {-0.7, 0.32}, {-0.4, 0.32}, {-0.5, 0}, {-0.4, -0.32}, {-0.7, -0.32},
    };
    polyline(c, bow, CLOSED);
    draw_segment(c, -0.4, 0, 0.95, 0);                     // shaft
    draw_circle(c, 0.6, 0, 0.12, 6);                       // collar
    draw_segment(c, 0.9,  0, 0.9,  -0.28);                 // teeth
    draw_segment(c, 0.74, 0, 0.74, -0.2);
}

// ---------------------------------------------------------------- 204-212

// An open zig-zag spring of `turns` turns over `steps` steps, bottom to top.
void draw_coil(outline_canvas *c, int steps, int turns) {
    int prev = -1;
    for (int k = 0; k <= steps; k++) {
        // Sideways the points follow a sine while the height rises evenly from -1 to 1. The step
        // count has to stay well above twice the turns: at exactly twice, each step is 180
        // degrees, the sine is zero throughout and the coil collapses to a straight line. Zero
        // steps would divide zero by zero.
        int p = canvas_add_point(c, 0.5 * std::sin(rad(turns * 360.0 * k / steps)),
                                 2.0 * k / steps - 1);
        if (k > 0) canvas_add_edge(c, prev, p);
        prev = p;
    }
}

// Both coils use 8 steps per turn (48 / 6 and 104 / 13), so their turns have the same shape and
// differ in pitch alone. They take 49 and 105 points.
void draw_loose_coil(outline_canvas *c) { draw_coil(c, 48, 6); }
void draw_tight_coil(outline_canvas *c) { draw_coil(c, 104, 13); }

void draw_pyramid_outline(outline_canvas *c) {
    static const double face[3][2] = {{-0.9, -0.6}, {0.9, -0.6}, {0, 0.9}};
    polyline(c, face, CLOSED);
    draw_segment(c, 0, 0.9, 0, -0.6);                      // pole
}

void draw_simple_fish(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 0.7, 0.42, 0, 16);               // body
    static const double tail[4][2] = {
        {0.6, 0}, {1, 0.38}, {0.85, 0}, {1, -0.38},
    };
    polyline(c, tail, OPEN);
    draw_circle(c, -0.4, 0.1, 0.07, 4);                    // eye
}

void draw_scissors(outline_canvas *c) {
    draw_segment(c,  0,    0,     0.55, 0.9);              // blades
    draw_segment(c,  0.05, 0.05,  0.5,  0.85);
    draw_segment(c,  0,    0,    -0.55, 0.9);
    draw_segment(c, -0.05, 0.05, -0.5,  0.85);
    draw_circle(c, -0.4, -0.6, 0.25, 8);                   // rings
    draw_circle(c,  0.4, -0.6, 0.25, 8);
    // The handles end at y = -0.4, just inside the rings, whose tops are at -0.6 + 0.25 = -0.35.
    draw_segment(c, 0, 0, -0.4, -0.4);                     // handles
    draw_segment(c, 0, 0,  0.4, -0.4);
}

// A tongue of flame: the right side rises from the base to the tip, the
// left side comes back down. The constant 3.14159 stands for pi, so the two
// tip points stay a hair apart.
void draw_flame(outline_canvas *c) {
    double xy[22][2];
    for (int k = 0; k <= 10; k++) {
        // The factor in brackets falls from 1.3 to 0.7 on the way up and pulls the bulge below the
        // middle: the half-width is about 0.423 at k = 4 and 0.42 at k = 5.
        double x = 0.42 * (1.3 - 0.06 * k) * std::sin(3.14159 * k / 10);
        double y = 1.7 * k / 10 - 0.85;
        xy[k][0] = x;          xy[k][1] = y;
        // Level k fills places k and 21 - k, so the loop writes the array from both ends and meets
        // at the tip, places 10 and 11. At k = 0 both base points are at x = 0, so the closing
        // edge has no length.
        xy[21 - k][0] = -x;    xy[21 - k][1] = y;
    }
    polyline(c, xy, CLOSED);
}

void draw_lighter_outline(outline_canvas *c) {
    static const double body[4][2] = {
        {-0.32, -0.9 }, {0.32, -0.9 }, {0.32, 0.05}, {-0.32, 0.05},
    };
    static const double cap[4][2] = {                      // over the top, on the body's top edge
        {0.32,  0.05}, {0.28, 0.4 }, {-0.28, 0.4 }, {-0.32,  0.05},
    };
    polyline(c, body, CLOSED);
    polyline(c, cap, OPEN);
    // Seven levels and two sides make 14 points, paired here as k and 13 - k. The size, the loop's
    // end and the 13 have to change together.
    double flame[14][2];                                   // same scheme as draw_flame
    for (int k = 0; k <= 6; k++) {
        double x = 0.16 * std::sin(3.14159 * k / 6) * (1.3 - 0.1 * k);
        double y = 0.1 + 0.1 * k;
        flame[k][0] = x;       flame[k][1] = y;
        flame[13 - k][0] = -x; flame[13 - k][1] = y;
    }
    polyline(c, flame, CLOSED);
}

// A toothed wheel: `points` corners about (cx, cy), alternating between the
// tip radius and the root radius, starting with a tip on the +x side.
void draw_gear(outline_canvas *c, double cx, double cy, int points, double tip, double root) {
    // Room for 18 corners, the big gear's count; a larger `points` would write past the end. The
    // count also has to be even: with an odd one, the last corner and the first would both be
    // tips, side by side.
    double xy[18][2];
    for (int i = 0; i < points; i++) {
        double a = rad(360.0 * i / points);
        double r = (i % 2 == 0) ? tip : root;
        xy[i][0] = cx + r * std::cos(a);
        xy[i][1] = cy + r * std::sin(a);
    }
    // The array may be only partly filled (the small gear uses 14 of its 18 places), so the count
    // is passed explicitly.
    draw_polyline(c, &xy[0][0], points, CLOSED);
}

// The centres are 0.86 apart, between the sum of the root radii (0.754) and
// of the tip radii (0.92), so the teeth interleave: the big gear's tip on +x
// points at the small gear's root at 180 degrees.
void draw_gear_pair(outline_canvas *c) {
    draw_gear(c, -0.45, 0, 18, 0.5, 0.41);
    draw_circle(c, -0.45, 0, 0.1, 6);                      // hub
    // Corner 7 of 14 is the one at 180 degrees, and being odd it is a root, at x = 0.41 - 0.3444 =
    // 0.0656. The big gear's tip at -0.45 + 0.5 = 0.05 stops just short of it. With 16 corners the
    // one at 180 degrees would be number 8, a tip, and the teeth would collide.
    draw_gear(c, 0.41, 0, 14, 0.42, 0.42 * 0.82);
    draw_circle(c, 0.41, 0, 0.084, 6);
}

void draw_four_blade_fan(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // guard
    draw_circle(c, 0, 0, 0.12, 6);                         // hub
    // Each blade is the previous one turned by 90 degrees, (x, y) becoming (-y, x): (0.9, 0.25)
    // gives (-0.25, 0.9). The first point sits at the hub's radius, and the farthest corner, about
    // 0.93 out, stays inside the guard.
    static const double blades[4][3][2] = {
        {{ 0.12,  0   }, { 0.9,   0.25}, { 0.9,  -0.18}},
        {{ 0,     0.12}, {-0.25,  0.9 }, { 0.18,  0.9 }},
        {{-0.12,  0   }, {-0.9,  -0.25}, {-0.9,   0.18}},
        {{ 0,    -0.12}, { 0.25, -0.9 }, {-0.18, -0.9 }},
    };
    // Taking the blade by reference keeps its array type with three rows. A plain auto would turn
    // it into a pointer and lose the row count, which this call does not pass.
    for (const auto &blade : blades) polyline(c, blade, CLOSED);
}

} // namespace

// These rows hold no number of their own: a row's number is 141 plus its index, so 212 - 141 + 1 =
// 72 entries. Inserting or removing one renumbers all that follow and puts the trailing comments
// out of step. Too many rows do not compile, but too few do, leaving empty rows at the end. Where
// a second function is given, it draws the extruded form.
const catalogue_row catalogue_rows_141_212[72] = {
    {"skull_and_crossbones", draw_skull_and_crossbones},  // 141
    {"fish",                 draw_fish},
    {"squid",                draw_squid},
    {"pine_cone",            draw_pine_cone},
    {"maple_leaf",           draw_maple_leaf},             // 145
    {"rays_over_bowl",       draw_rays_over_bowl},
    {"cart_wheel",           draw_cart_wheel, draw_cart_wheel_slab},
    {"submarine",            draw_submarine},
    {"sailboat",             draw_sailboat},
    {"anchor",               draw_anchor},                 // 150
    {"cheese_wedge",         draw_cheese_wedge},
    {"circled_a",            draw_circled_a},
    {"single_hand_dial",     draw_single_hand_dial},
    {"hex_in_circle",        draw_hex_in_circle},
    {"die_five_flat",        draw_die_five_flat},          // 155
    {"spoked_hexagon",       draw_spoked_hexagon},
    {"beaded_six_spoke",     draw_beaded_six_spoke},
    {"double_helix",         draw_double_helix},
    {"life_buoy",            draw_life_buoy},
    {"three_by_three_grid",  draw_three_by_three_grid},    // 160
    {"spinning_top_outline", draw_spinning_top_outline},
    {"dreidel_outline",      draw_dreidel_outline},
    {"lighthouse_outline",   draw_lighthouse_outline},
    {"open_eye",             draw_open_eye},
    {"skull",                draw_skull},                  // 165
    {"teeth_rows",           draw_teeth_rows},
    {"octopus_outline",      draw_octopus_outline},
    {"jellyfish_outline",    draw_jellyfish_outline},
    {"cassette_tape",        draw_cassette_tape},
    {"ripple_rings",         draw_ripple_rings, draw_ripple_rings_slab},  // 170
    {"dial_with_pointer",    draw_dial_with_pointer},
    {"eye_in_tick_ring",     draw_eye_in_tick_ring, draw_eye_in_tick_ring_slab},
    {"kite",                 draw_kite},
    {"baseball",             draw_baseball},
    {"police_box",           draw_police_box},             // 175
    {"rose",                 draw_rose, draw_rose_slab},
    {"sneaker",              draw_sneaker},
    {"boot",                 draw_boot},
    {"keyboard_instrument",  draw_keyboard_instrument},
    {"cloud",                draw_cloud},                  // 180
    {"tin_can",              draw_tin_can},
    {"iceberg",              draw_iceberg},
    {"bomb",                 draw_bomb},
    {"comb",                 draw_comb},
    {"crossed_sticks",       draw_crossed_sticks},         // 185
    {"mailbox",              draw_mailbox},
    {"ships_wheel",          draw_ships_wheel, draw_ships_wheel_slab},
    {"axe",                  draw_axe},
    {"popcorn_box",          draw_popcorn_box},
    {"teapot",               draw_teapot},                 // 190
    {"hanging_bell",         draw_hanging_bell},
    {"anvil",                draw_anvil},
    {"book_stack",           draw_book_stack},
    {"sulfur_sign",          draw_sulfur_sign},
    {"mercury_sign",         draw_mercury_sign},           // 195
    {"salt_sign",            draw_salt_sign},
    {"orb_cross_sign",       draw_orb_cross_sign},
    {"pentacle",             draw_pentacle},
    {"venus_sign",           draw_venus_sign},
    {"radiant_eye_triangle", draw_radiant_eye_triangle},   // 200
    {"tennis_ball",          draw_tennis_ball},
    {"skeleton_key",         draw_skeleton_key},
    {"pointed_key",          draw_pointed_key},
    {"loose_coil",           draw_loose_coil},
    {"tight_coil",           draw_tight_coil},             // 205
    {"pyramid_outline",      draw_pyramid_outline},
    {"simple_fish",          draw_simple_fish},
    {"scissors",             draw_scissors},
    {"flame",                draw_flame},
    {"lighter_outline",      draw_lighter_outline},        // 210
    {"gear_pair",            draw_gear_pair},
    {"four_blade_fan",       draw_four_blade_fan},         // 212
};
