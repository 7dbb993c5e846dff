// Symbol catalogue rows 1–70: stars and bursts, faces, signs, bottles, chess
// men, food and tools. Each generator draws its symbol about the origin at
// roughly unit size, y up; the drawing order fixes the point and edge order.
#include "shapes/catalogue.h"

#include <cmath>
#include <initializer_list>

#include "shapes/catalogue_shared.h"

namespace {

// ---- rows 1-10: stars and bursts -----------------------------------------

void draw_four_point_star(outline_canvas *c) { draw_star(c, 4, 0.0, 0.13); }

void draw_eight_point_star(outline_canvas *c) { draw_star(c, 8, 0.62, 0.12); }

// Twelve spokes fan out from one shared centre point at 30 degree steps. Even k gives a long spoke
// of radius 1.0 with a bead, odd k a bare one of 0.55, so six beads sit at 0, 60, 120 degrees and
// so on.
void draw_beaded_starburst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 12; k++) {
        double r = (k % 2 == 0) ? 1.0 : 0.55;
        double x = r * std::cos(rad(30.0 * k)), y = r * std::sin(rad(30.0 * k));
        canvas_add_edge(c, centre, canvas_add_point(c, x, y));
        // The bead is centred on the spoke's tip, so the spoke ends in the middle of the bead, not
        // on its rim.
        if (k % 2 == 0) draw_circle(c, x, y, 0.08, 5);
    }
}

// Rays stand 18 degrees apart and alternate between lengths 1.0 and 0.78. The ray count has to
// stay even, or two long rays would end up side by side where the circle closes.
void draw_twenty_ray_burst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 20; k++) {
        double r = (k % 2 == 0) ? 1.0 : 0.78;
        int p = canvas_add_point(c, r * std::cos(rad(18.0 * k)), r * std::sin(rad(18.0 * k)));
        canvas_add_edge(c, centre, p);
    }
}

void draw_double_four_point_star(outline_canvas *c) {
    draw_star(c, 4, 0.0, 0.12);
    // Eight x, y pairs: four tips at radius 0.5, each followed by a notch at radius 0.07.
    double small[16];
    for (int k = 0; k < 4; k++) {
        // The tip comes first and its notch 45 degrees later, so the angles rise steadily through
        // the array. For k = 0 the tip is at 135 degrees, about (-0.354, 0.354), and the notch at
        // 180 degrees, (-0.07, 0).
        small[4 * k + 0] = 0.5 * std::cos(rad(135.0 + 90.0 * k));
        small[4 * k + 1] = 0.5 * std::sin(rad(135.0 + 90.0 * k));
        small[4 * k + 2] = 0.07 * std::cos(rad(180.0 + 90.0 * k));
        small[4 * k + 3] = 0.07 * std::sin(rad(180.0 + 90.0 * k));
    }
    // The last notch lies at 180 + 270 = 450 degrees, the same as 90, so the closing edge runs on
    // to the first tip at 135 degrees.
    draw_polyline(c, small, 8, 1);
}

// The band is a single closed outline: nine points along the outer arc from 30 to 150 degrees,
// then nine along the inner arc back from 150 to 30.
void draw_rainbow_arch(outline_canvas *c) {
    double band[36];
    for (int i = 0; i < 9; i++) {
        band[2 * i]          = 1.0 * std::cos(rad(30.0 + 15.0 * i));
        band[2 * i + 1]      = 1.0 * std::sin(rad(30.0 + 15.0 * i));
        // The inner arc runs backwards so that the two arcs join at the near ends. Were it to run
        // from 30 degrees as well, the joining edges would cut across the band and cross each
        // other.
        band[18 + 2 * i]     = 0.6 * std::cos(rad(150.0 - 15.0 * i));
        band[18 + 2 * i + 1] = 0.6 * std::sin(rad(150.0 - 15.0 * i));
    }
    draw_polyline(c, band, 18, 1);
}

// A closed curve in polar form, sampled at 18 points. Both sine terms have whole-number
// frequencies, 3 and 2, so the radius comes back to its starting value after a full turn and the
// outline closes without a step.
void draw_lumpy_blob(outline_canvas *c) {
    double blob[36];
    for (int k = 0; k < 18; k++) {
        double t = rad(20.0 * k);
        // The radius cannot fall below 0.72 - 0.26 - 0.12 = 0.34, so the outline never passes
        // through the origin or folds over itself. Raising the two amplitudes to a sum above 0.72
        // would lose that guarantee.
        double r = 0.72 + 0.26 * std::sin(3 * t + 0.6) + 0.12 * std::sin(2 * t - 0.4);
        blob[2 * k]     = r * std::cos(t);
        blob[2 * k + 1] = 0.82 * r * std::sin(t);
    }
    draw_polyline(c, blob, 18, 1);
}

void draw_atom(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.16, 7);
    // An ellipse looks the same after half a turn, so three orbits at 60 degree steps already
    // spread evenly; 180 would fall on top of 0.
    for (double rot : {0.0, 60.0, 120.0}) ellipse_deg(c, 0, 0, 1.0, 0.34, rot, 16);
}

void draw_dartboard(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, 0, 0, 0.64, 14);
    draw_circle(c, 0, 0, 0.3, 9);
    // The dividers start at 0.3, the radius of the inner ring, and stop at 1.0, the radius of the
    // outer one, which keeps the bull clear. A change to either ring needs the same change here.
    for (double a : {45.0, 135.0, 225.0, 315.0}) radial_segment(c, 0, 0, a, 0.3, 1.0);
}

// Twenty-four unit spokes, 15 degrees apart, share the centre point. The ring is laid over them
// afterwards, and no edges are made here to tie it to the spokes.
void draw_spoked_sunburst(outline_canvas *c) {
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 24; k++) {
        int p = canvas_add_point(c, std::cos(rad(15.0 * k)), std::sin(rad(15.0 * k)));
        canvas_add_edge(c, centre, p);
    }
    draw_circle(c, 0, 0, 0.3, 10);
}

// ---- rows 11-19: faces and signs ------------------------------------------

void draw_smiley_face(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.35, 0.32, 0.13, 6);
    draw_circle(c,  0.35, 0.32, 0.13, 6);
    // Going from 200 to 340 degrees passes through 270, the bottom of the circle, so the mouth
    // curves up at its ends: the middle is at y = 0.1 - 0.55 = -0.45 and the corners are near
    // -0.09.
    arc_deg(c, 0, 0.1, 0.55, 200, 340, 8);
}

void draw_biohazard(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.24, 8);
    // Each horn is a circle centred 0.58 from the origin with a piece left out. The arc spans 284
    // degrees, which leaves a gap of 76, running from a + 142 to a + 218. Its middle is a + 180,
    // so the opening faces the origin whatever a is. For a = 90 the gap is centred on 270,
    // straight down.
    for (double a : {90.0, 210.0, 330.0})
        arc_deg(c, 0.58 * std::cos(rad(a)), 0.58 * std::sin(rad(a)), 0.44,
                a + 218.0, a + 218.0 + 284.0, 9);
}

void draw_peace_sign(outline_canvas *c) {
    // Ends of the four spokes on the unit circle; 0.707 is the rounded sine and cosine of 45
    // degrees. The vertical bar is made of the first two spokes, which meet at the shared centre.
    static const double ends[] = {
         0.0,    1.0,
         0.0,   -1.0,
        -0.707, -0.707,
         0.707, -0.707,
    };
    draw_circle(c, 0, 0, 1.0, 18);
    int centre = canvas_add_point(c, 0, 0);
    for (int i = 0; i < 4; i++)
        canvas_add_edge(c, centre, canvas_add_point(c, ends[2 * i], ends[2 * i + 1]));
}

void draw_latin_cross(outline_canvas *c) {
    // Twelve corners taken clockwise from the top left. The crossbar fills y from 0 to 0.45, above
    // the middle of the upright, and the upright is 0.44 wide throughout.
    static const double cross[] = {
        -0.22,  1.0,    0.22,  1.0,    0.22,  0.45,   0.6,   0.45,
         0.6,   0.0,    0.22,  0.0,    0.22, -1.0,   -0.22, -1.0,
        -0.22,  0.0,   -0.6,   0.0,   -0.6,   0.45,  -0.22,  0.45,
    };
    draw_polyline(c, cross, 12, 1);
}

void draw_question_mark(outline_canvas *c) {
    static const double stem[] = {
        0.0, -0.05,
        0.0, -0.35,
    };
    arc_deg(c, 0, 0.42, 0.42, 200, -30, 10);   // the hook, clockwise
    // The hook ends at -30 degrees, near (0.36, 0.21), and the stem carries on from that very
    // point. The index has to be taken before anything else is drawn, since last_point would then
    // refer to another shape.
    chain_from(c, last_point(c), stem, 2);
    draw_circle(c, 0, -0.72, 0.12, 6);
}

void draw_exclamation_mark(outline_canvas *c) {
    // The bar tapers from 0.24 wide at the top to 0.12 at the bottom. It stops at y = -0.2, while
    // the top of the dot is at -0.62 + 0.13 = -0.49, which leaves a clear gap of 0.29.
    static const double bar[] = {
        -0.12,  1.0,    0.12,  1.0,    0.06, -0.2,   -0.06, -0.2,
    };
    draw_polyline(c, bar, 4, 1);
    draw_circle(c, 0, -0.62, 0.13, 6);
}

// Both uprights lean by the same 0.12, with the foot to the right of the top, so they stay
// parallel and 0.52 apart; the two bars are level.
void draw_hash_sign(outline_canvas *c) {
    draw_segment(c, -0.32,  0.85, -0.2,  -0.85);
    draw_segment(c,  0.2,   0.85,  0.32, -0.85);
    draw_segment(c, -0.85,  0.32,  0.85,  0.32);
    draw_segment(c, -0.85, -0.32,  0.85, -0.32);
}

void draw_dollar_sign(outline_canvas *c) {
    static const double s_curve[] = {
         0.8,  0.64,    0.4,  0.96,   -0.4,  0.96,   -0.8,  0.64,   -0.4,  0.0,
         0.4,  0.0,     0.8, -0.32,    0.4, -0.96,   -0.4, -0.96,   -0.8, -0.64,
    };
    // The final 0 leaves the curve open. With 1, as for the closed outlines, an edge would run
    // from the lower left end back to the upper right one.
    draw_polyline(c, s_curve, 10, 0);
    // The stroke reaches 1.18, past the curve's 0.96, so that it shows above and below the letter.
    draw_segment(c, 0, 1.18, 0, -1.18);
}

void draw_pound_sign(outline_canvas *c) {
    static const double base[] = {
        -0.33, -0.58,
        -0.52, -0.62,
         0.52, -0.62,
    };
    // The arc runs anticlockwise from the right over the top and ends at 200 degrees, near (-0.34,
    // 0.31). That end is the top of the stem, so the angles must keep this order for the chain
    // that follows.
    arc_deg(c, 0.05, 0.45, 0.42, 8, 200, 9);
    chain_from(c, last_point(c), base, 3);
    draw_segment(c, -0.33, -0.05, 0.42, -0.05);
}

// ---- rows 20-29: faces, games, creatures ----------------------------------

void draw_angry_face(outline_canvas *c) {
    // The expression comes from slopes: the brows fall from y = 0.62 at their outer ends to 0.42
    // at the inner ones, and the mouth is the upper part of its circle, highest in the middle.
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.33, 0.26, 0.11, 6);
    draw_circle(c,  0.33, 0.26, 0.11, 6);
    draw_segment(c, -0.58, 0.62, -0.14, 0.42);
    draw_segment(c,  0.58, 0.62,  0.14, 0.42);
    arc_deg(c, 0, -0.58, 0.48, 20, 160, 8);
}

void draw_sad_face(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.35, 0.32, 0.12, 6);
    draw_circle(c,  0.35, 0.32, 0.12, 6);
    // The arc covers the top of its circle, so the middle, at -0.55 + 0.5 = -0.05, is higher than
    // the corners, at about -0.38, and the mouth turns down.
    arc_deg(c, 0, -0.55, 0.5, 20, 160, 8);
}

void draw_at_sign(outline_canvas *c) {
    // The outer ring spans 320 degrees. The 40 degrees left open lie between 295 and 335, at the
    // lower right.
    arc_deg(c, 0, 0, 1.0, -25, 295, 20);
    draw_circle(c, -0.05, 0, 0.4, 12);
    // The stroke stands at x = 0.35, which is the right edge of the inner ring: -0.05 + 0.4.
    draw_segment(c, 0.35, 0.42, 0.35, -0.55);
}

void draw_space_invader(outline_canvas *c) {
    // The 22 corners are symmetric about x = 0. They start at the inner foot of the left leg,
    // cross the gap between the legs and go round anticlockwise; the closing edge is the sole of
    // the left foot, from x = -0.5 to -0.25.
    static const double body[] = {
        -0.25, -0.5,   -0.25, -0.2,    0.25, -0.2,    0.25, -0.5,    0.5,  -0.5,
         0.5,  -0.2,    0.7,  -0.2,    0.7,   0.2,    0.4,   0.5,    0.2,   0.5,
         0.2,   0.78,   0.05,  0.78,   0.05,  0.5,   -0.05,  0.5,   -0.05,  0.78,
        -0.2,   0.78,  -0.2,   0.5,   -0.4,   0.5,   -0.7,   0.2,   -0.7,  -0.2,
        -0.5,  -0.2,   -0.5,  -0.5,
    };
    draw_polyline(c, body, 22, 1);
    draw_circle(c, -0.25, 0.12, 0.08, 5);
    draw_circle(c,  0.25, 0.12, 0.08, 5);
}

void draw_flying_saucer(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 1.0, 0.3, 0.0, 22);
    // The dome's ends, at (-0.46, 0.06) and (0.46, 0.06), fall inside the hull, whose edge is near
    // y = 0.27 at that x, so the dome rises out of the hull without a gap.
    arc_deg(c, 0, 0.06, 0.46, 0, 180, 11);
    for (double x : {-0.64, -0.32, 0.0, 0.32, 0.64}) draw_circle(c, x, -0.22, 0.05, 4);
}

void draw_chomper_with_pellet(outline_canvas *c) {
    // The point count is the index the next point will get, so reading it before the arc gives the
    // arc's first point.
    int first = c->point_count;
    arc_deg(c, 0, 0, 1.0, 36, 324, 24);
    int last = last_point(c);
    int centre = canvas_add_point(c, 0, 0);
    // Both ends of the arc are joined to one centre point to form the jaws. The arc leaves out 72
    // degrees, from 324 round to 36, so the mouth opens evenly about the positive x axis.
    canvas_add_edge(c, last, centre);
    canvas_add_edge(c, centre, first);
    draw_circle(c, 0.05, 0.45, 0.09, 5);
    // The pellet lies straight ahead of the mouth and outside the body, which stretches the symbol
    // to x = 1.35 + 0.12 = 1.47.
    draw_circle(c, 1.35, 0, 0.12, 6);
}

// The head is an ellipse whose lower half is reshaped: stretched downwards by 1.28 instead of
// 0.95, and narrowed towards the chin. Both rules agree at s = 0, where the width factor is 1 and
// y is 0, so the halves meet without a jog.
void draw_alien_head(outline_canvas *c) {
    double head[44];
    for (int i = 0; i < 22; i++) {
        // With 22 points no sample lands on 90 or 270 degrees, so the crown and the chin end in
        // short level edges. The chin's two points are at about x = -0.05 and 0.05, y = -1.27.
        double t = rad(i * 360.0 / 22);
        double s = std::sin(t);
        head[2 * i]     = 0.62 * std::cos(t) * (s < 0 ? 1 + 0.42 * s : 1.0);
        head[2 * i + 1] = (s > 0 ? 0.95 : 1.28) * s;
    }
    draw_polyline(c, head, 22, 1);
    // Opposite tilts of 28 degrees make the eyes mirror images of each other.
    ellipse_deg(c, -0.26, 0.05, 0.22, 0.1,  28, 9);
    ellipse_deg(c,  0.26, 0.05, 0.22, 0.1, -28, 9);
}

void draw_tadpole(outline_canvas *c) {
    static const double tail[] = {
        -0.28, -0.22,    0.2, -0.32,    0.7, -0.3,    0.98, -0.18,
    };
    // The head is left open for 36 degrees on its right side. The tail's first point, (-0.28,
    // -0.22), is about 0.35 from the head's centre, so it starts practically on the rim of radius
    // 0.34, below the opening.
    arc_deg(c, -0.55, 0, 0.34, 18, 342, 14);
    draw_polyline(c, tail, 4, 0);
    draw_segment(c, 0.98, -0.18, 1.04, -0.04);
}

void draw_umbrella(outline_canvas *c) {
    arc_deg(c, 0, 0, 0.95, 0, 180, 14);
    double feet[5];
    // Five feet spread evenly over the canopy's width: -0.95, -0.475, 0, 0.475 and 0.95. The
    // scallops and the ribs both use them, which is what makes the ribs meet the hem where two
    // scallops touch.
    for (int j = 0; j < 5; j++) feet[j] = 1.9 * j / 4 - 0.95;
    // One scallop between each pair of neighbouring feet, with its centre halfway and a radius of
    // half the spacing, 0.2375. The range 180 to 360 makes it hang below y = 0. Four passes
    // suffice because each reads feet[j + 1].
    for (int j = 0; j < 4; j++)
        arc_deg(c, (feet[j] + feet[j + 1]) / 2, 0, (feet[j + 1] - feet[j]) / 2, 180, 360, 4);
    for (int j = 0; j < 5; j++) draw_segment(c, 0, 0.95, feet[j], 0);
    draw_segment(c, 0, 0, 0, -0.85);
    // The crook begins at angle 0, which is (0, -0.85), the lower end of the shaft, and swings
    // underneath to (-0.24, -0.85).
    arc_deg(c, -0.12, -0.85, 0.12, 0, -180, 6);
}

void draw_raised_hand(outline_canvas *c) {
    // The outline goes anticlockwise from the wrist, with fingertips and the valleys between them
    // in turn. The order of the rows is the order of the edges, so a new point must go between its
    // neighbours on the contour.
    static const double hand[] = {
        -0.45, -0.9,    // wrist
         0.46, -0.9,
         0.6,  -0.25,   // outer edge of the palm
         0.66,  0.3,
         0.62,  0.82,   // little finger
         0.44,  0.4,
         0.34,  1.0,    // ring finger
         0.18,  0.46,
         0.04,  1.06,   // middle finger
        -0.1,   0.46,
        -0.27,  0.98,   // index finger
        -0.4,   0.36,
        -0.44,  0.06,   // crook of the thumb
        -0.78,  0.38,   // thumb
        -0.85,  0.1,
        -0.64, -0.24,
        -0.54, -0.5,    // heel of the palm
        -0.5,  -0.72,
    };
    draw_polyline(c, hand, 18, 1);
}

// ---- rows 30-42: ghosts, food, bottles, buildings -------------------------

void draw_ghost(outline_canvas *c) {
    // Room for exactly 23 points: 1 at the lower left, 13 on the dome, 1 at the lower right and 8
    // on the hem, or 46 numbers. The bounds of both loops, this size and the count given to
    // draw_polyline have to change together.
    double body[46];
    int k = 0;
    body[k++] = -0.78; body[k++] = -0.7;
    for (int i = 0; i <= 12; i++) {
        // The dome goes from 180 degrees down to 0, left to right, so it follows on from the lower
        // left corner and leads to the lower right one.
        body[k++] = 0.78 * std::cos(rad(180.0 - 15.0 * i));
        body[k++] = 0.18 + 0.78 * std::sin(rad(180.0 - 15.0 * i));
    }
    body[k++] = 0.78; body[k++] = -0.7;
    for (int l = 1; l <= 4; l++) {              // the hem's four teeth
        // The hem is 1.56 wide, so a tooth takes 0.39. For l = 1 the notch is at x = 0.78 - 0.195
        // = 0.585, raised to y = -0.5, and the next tip is at x = 0.39, y = -0.7.
        body[k++] = 0.78 - (l - 0.5) * 0.39; body[k++] = -0.5;
        body[k++] = 0.78 - l * 0.39;         body[k++] = -0.7;
    }
    draw_polyline(c, body, 23, 1);
    draw_circle(c, -0.27, 0.18, 0.19, 8);
    draw_circle(c,  0.27, 0.18, 0.19, 8);
    // Both pupils are 0.08 to the right of their eye's centre, so the ghost looks to one side.
    // They reach 0.08 + 0.07 = 0.15 and stay within the eye's radius of 0.19.
    draw_circle(c, -0.19, 0.18, 0.07, 4);
    draw_circle(c,  0.35, 0.18, 0.07, 4);
}

void draw_ice_cream_cone(outline_canvas *c) {
    // The two sides share the tip point, so they meet there in the graph and not just on the
    // drawing.
    int tip   = canvas_add_point(c, 0, -1.05);
    int left  = canvas_add_point(c, -0.42, 0.05);
    int right = canvas_add_point(c,  0.42, 0.05);
    canvas_add_edge(c, tip, left);
    canvas_add_edge(c, tip, right);
    draw_segment(c, -0.28, -0.28, 0.02, -0.02);   // wafer pattern
    draw_segment(c,  0.0,  -0.5,  0.3,  -0.2);
    draw_segment(c, -0.42, 0.05, 0.42, 0.05);     // rim
    // The lower scoops, centred 0.42 apart with radius 0.23, overlap slightly in the middle; the
    // third sits above that overlap.
    arc_deg(c, -0.21, 0.18, 0.23, 0, 180, 6);
    arc_deg(c,  0.21, 0.18, 0.23, 0, 180, 6);
    arc_deg(c,  0.0,  0.34, 0.24, 0, 180, 6);
}

void draw_light_bulb(outline_canvas *c) {
    static const double filament[] = {
        -0.15, 0.18,   -0.05, 0.42,    0.05, 0.18,    0.15, 0.42,
    };
    // The glass is an arc of 290 degrees, open at the bottom, and its end points are kept by index
    // so that the neck can be joined to them.
    int first = c->point_count;
    arc_deg(c, 0, 0.32, 0.58, -55, 235, 16);
    // This has to be read before the neck points are added, as they become the last points
    // themselves.
    int last = last_point(c);
    int neck_r = canvas_add_point(c,  0.24, -0.18);
    int neck_l = canvas_add_point(c, -0.24, -0.18);
    int base_r = canvas_add_point(c,  0.24, -0.42);
    int base_l = canvas_add_point(c, -0.24, -0.42);
    // The arc starts at -55 degrees, on the right, and ends at 235, on the left. So first goes
    // with neck_r and last with neck_l; swapping them would cross the neck.
    canvas_add_edge(c, first, neck_r);
    canvas_add_edge(c, last, neck_l);
    canvas_add_edge(c, neck_r, base_r);
    canvas_add_edge(c, neck_l, base_l);
    canvas_add_edge(c, base_r, base_l);
    draw_segment(c, -0.24, -0.26, 0.24, -0.26);
    draw_segment(c, -0.24, -0.34, 0.24, -0.34);
    draw_segment_chain(c, filament, 4);
}

void draw_toothy_mouth(outline_canvas *c) {
    double lips[36];
    for (int i = 0; i < 18; i++) {
        double t = rad(20.0 * i);
        // The ripple pushes the outline out to 1.05 at 45 and 225 degrees and pulls it in to 0.95
        // at 135 and 315, which makes the lips slightly lopsided.
        double r = 1 + 0.05 * std::sin(2 * t);
        lips[2 * i]     = r * std::cos(t);
        lips[2 * i + 1] = 0.6 * r * std::sin(t);
    }
    draw_polyline(c, lips, 18, 1);
    // The upper teeth hang from y = 0.24 and the lower ones rise from -0.24, which is why the
    // sweeps have opposite signs. The tips stop at 0.07 and -0.07, and the three lower teeth stand
    // midway between the four upper ones.
    for (double x : {-0.6, -0.2, 0.2, 0.6}) arc_deg(c, x,  0.24, 0.17, 0, -180, 4);
    for (double x : {-0.4,  0.0, 0.4})      arc_deg(c, x, -0.24, 0.17, 0,  180, 4);
}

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
    // The sill lies along the bottom of the frame and sticks out 0.12 on either side.
    draw_segment(c, -0.92, -1, 0.92, -1);
}

void draw_contour_bottle(outline_canvas *c) {
    // Only the right half is listed, with x at or above 0; draw_mirrored_profile supplies the
    // left. The points here run from the top down, unlike the other profiles below.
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
    draw_mirrored_profile(c, profile, 9);
    draw_segment(c, -0.16, 0.6,  0.16, 0.6);
    draw_segment(c, -0.18, 0.52, 0.18, 0.52);
}

void draw_baseball_bat(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,
        0.13, -0.97,    // knob
        0.12, -0.91,
        0.05, -0.86,    // handle
        0.06, -0.3,
        0.12,  0.2,
        0.17,  0.82,    // barrel
        0.13,  0.97,
        0.0,   1.0,
    };
    draw_mirrored_profile(c, profile, 9);
    // A band across the grip, wider than the handle there, whose half width is between 0.05 and
    // 0.06.
    draw_segment(c, -0.1, -0.7, 0.1, -0.7);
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

// The glass is mirrored by hand here: six points of the right wall, listed from the base up,
// become one closed outline of twelve.
void draw_pint_glass(outline_canvas *c) {
    static const double right[] = {
        0.3, -1.0,    0.34, -0.5,    0.38, 0.45,    0.47, 0.62,    0.4, 0.74,    0.42, 0.96,
    };
    double glass[24];
    for (int i = 0; i < 6; i++) {
        glass[2 * i]      = right[2 * i];
        glass[2 * i + 1]  = right[2 * i + 1];
        // The left wall is filled from the back of the array, so it is read from the rim down: i =
        // 0 writes slots 22 and 23, i = 5 writes 12 and 13. The outline thus goes up the right and
        // down the left, and the joining edges are the rim and the base.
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
    // The label is a box of half width 0.4, just inside the body's straight wall at 0.42.
    draw_segment(c, -0.4, -0.5,  0.4, -0.5);
    draw_segment(c, -0.4,  0.05, 0.4,  0.05);
    draw_segment(c, -0.4, -0.5, -0.4,  0.05);
    draw_segment(c,  0.4, -0.5,  0.4,  0.05);
}

void draw_handbag(outline_canvas *c) {
    static const double bag[] = {
        -0.7, -0.55,    0.7, -0.55,    0.62, -0.05,   -0.62, -0.05,
    };
    draw_polyline(c, bag, 4, 1);
    draw_circle(c, 0, -0.3, 0.17, 8);
    // The arc sags between the two rings: its ends, near (-0.6, 0.5) and (0.6, 0.5), meet the ring
    // centres, and its lowest point is 0.78 - 0.66 = 0.12.
    arc_deg(c, 0, 0.78, 0.66, 205, 335, 10);
    draw_circle(c, -0.6, 0.5, 0.15, 7);
    draw_circle(c,  0.6, 0.5, 0.15, 7);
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
    // The roof stays open because its ends are the box's top corners, and the box's top edge
    // already closes it.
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
    // Five bays of equal height. A bay rises by 1.7 / 5 = 0.34 and the half width shrinks by
    // 0.064. Bay 0 goes from y = -1 to -0.66 and from 0.4 to 0.336; bay 4 ends at 0.7 and 0.08,
    // where the legs end. The legs and these formulas must agree or the braces miss the legs.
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

void draw_atom_with_electrons(outline_canvas *c) {
    // Entry k of both arrays belongs together: the orbit's turn and the place of the electron on
    // that orbit.
    static const double rotation[3] = {0.0, 60.0, 120.0};
    static const double electron[3] = {30.0, 75.0, 120.0};   // ellipse parameter
    draw_circle(c, 0, 0, 0.14, 6);
    for (double rot : rotation) ellipse_deg(c, 0, 0, 1.0, 0.36, rot, 12);
    for (int k = 0; k < 3; k++) {
        // The electron is placed on the unturned ellipse first and then rotated with it. The 0.36
        // must equal the short half axis used for the orbits. For k = 1, (0.259, 0.348) turned by
        // 60 degrees becomes about (-0.17, 0.40).
        double ex = std::cos(rad(electron[k])), ey = 0.36 * std::sin(rad(electron[k]));
        double cr = std::cos(rad(rotation[k])), sr = std::sin(rad(rotation[k]));
        draw_circle(c, ex * cr - ey * sr, ex * sr + ey * cr, 0.08, 5);
    }
}

void draw_bowling_ball(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 22);
    draw_circle(c, -0.2, 0.25,  0.12, 6);
    draw_circle(c,  0.2, 0.25,  0.12, 6);
    draw_circle(c,  0.0, -0.05, 0.12, 6);
    draw_ellipse(c, 0, 0, 1.0, 0.34, 0.0, 18);
}

// ---- rows 45-56: chess men and turned objects, drawn flat -----------------

void draw_chess_pawn(outline_canvas *c) {
    // Twelve points of the right half, from the base up. The first and last have x = 0, so the two
    // halves meet on the axis at the foot and at the crown.
    static const double profile[] = {
        0.0,  -1.0,     0.36, -1.0,     0.32, -0.86,    0.15, -0.76,
        0.12, -0.45,    0.22, -0.36,    0.11, -0.28,    0.19, -0.12,
        0.25,  0.0,     0.22,  0.13,    0.1,   0.27,    0.0,   0.33,
    };
    draw_mirrored_profile(c, profile, 12);
}

void draw_chess_rook(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     0.4,  -1.0,     0.34, -0.84,    0.19, -0.68,
        0.19,  0.35,    0.33,  0.5,     0.33,  0.82,    0.0,   0.82,
    };
    static const double merlons[][2] = {
        {-0.29, -0.15},
        {-0.07,  0.07},
        { 0.15,  0.29},
    };
    draw_mirrored_profile(c, profile, 8);
    // A merlon needs just two sides and a top, since the profile already draws the tower's upper
    // edge at y = 0.82. The blocks are 0.14 wide with gaps of 0.08.
    for (const auto &m : merlons) {
        draw_segment(c, m[0], 0.82, m[0], 0.95);
        draw_segment(c, m[1], 0.82, m[1], 0.95);
        draw_segment(c, m[0], 0.95, m[1], 0.95);
    }
}

void draw_chess_bishop(outline_canvas *c) {
    // The profile returns to x = 0 at y = 0.71 before widening again, so once mirrored the knob is
    // a separate small diamond touching the mitre at one point.
    static const double profile[] = {
        0.0,  -1.0,     // foot
        0.36, -1.0,
        0.32, -0.86,
        0.16, -0.74,    // stem
        0.13, -0.4,
        0.24, -0.3,     // collar
        0.12, -0.22,
        0.2,   0.0,     // mitre
        0.16,  0.3,
        0.09,  0.55,
        0.03,  0.69,    // neck under the knob
        0.0,   0.71,
        0.05,  0.78,    // knob
        0.0,   0.86,    // tip
    };
    draw_mirrored_profile(c, profile, 14);
    draw_segment(c, -0.1, 0.35, 0.12, 0.5);
}

void draw_chess_king(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     // foot
        0.38, -1.0,
        0.34, -0.86,
        0.17, -0.72,    // stem
        0.14, -0.35,
        0.25, -0.25,    // collar
        0.15, -0.16,
        0.2,   0.05,    // body
        0.27,  0.28,
        0.22,  0.45,
        0.12,  0.56,
        0.0,   0.6,
    };
    draw_mirrored_profile(c, profile, 12);
    // The cross stands on the last point of the profile, (0, 0.6), so a change in body height has
    // to move its foot too.
    draw_segment(c, 0, 0.6, 0, 1);
    draw_segment(c, -0.13, 0.84, 0.13, 0.84);
}

void draw_chess_queen(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     // foot
        0.38, -1.0,
        0.34, -0.86,
        0.17, -0.72,    // stem
        0.14, -0.35,
        0.25, -0.25,    // collar
        0.15, -0.16,
        0.19,  0.05,    // body
        0.24,  0.3,
        0.3,   0.52,    // crown rim
    };
    draw_mirrored_profile(c, profile, 10);
    // Five spikes start on the crown rim 0.13 apart and fan out by a factor of 1.2. For i = 2 the
    // spike goes from x = 0.26 to 0.312. It ends at y = 0.74, inside the bead, which begins at
    // 0.72.
    for (int i = -2; i <= 2; i++) {
        draw_segment(c, 0.13 * i, 0.52, 1.2 * 0.13 * i, 0.74);
        draw_circle(c, 1.2 * 0.13 * i, 0.76, 0.04, 4);
    }
}

void draw_candlestick(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     // base
        0.42, -1.0,
        0.3,  -0.88,
        0.12, -0.8,     // stem
        0.1,  -0.12,
        0.2,  -0.05,    // drip-pan
        0.2,   0.0,
        0.11,  0.02,    // candle
        0.11,  0.62,
        0.0,   0.62,
    };
    // The first point is repeated at the end because the flame is drawn as a chain, which the
    // light bulb's filament uses as an open line; the repeat is what closes it. It starts on the
    // candle's top, y = 0.62.
    static const double flame[] = {
        0.0, 0.62,    0.06, 0.74,    0.0, 0.92,   -0.06, 0.74,    0.0, 0.62,
    };
    draw_mirrored_profile(c, profile, 10);
    draw_segment_chain(c, flame, 5);
}

// The handle's ends lie on the right wall, (0.5, -0.45) to (0.46, 0.5): its
// arc about (0.5, 0.05) runs from where the wall crosses it below to where it
// crosses it above.
void draw_tankard(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -0.6,     0.46, -0.6,     0.5,  -0.45,    0.46,  0.5,     0.4,   0.5,
    };
    draw_mirrored_profile(c, profile, 5);
    // At -91.6 degrees the arc is at about (0.492, -0.25), and at 96.4 at about (0.467, 0.348),
    // both on the sloping wall. These angles were fitted to this wall, so a new wall, centre or
    // radius needs new ones.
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
    // The cap's lowest point is 1 - 0.12 = 0.88, just under the mouth at 0.9, so the two overlap.
    draw_circle(c, 0, 1, 0.12, 8);
}

void draw_vase(outline_canvas *c) {
    // The narrow point at 0.14 between foot and knot gives the vase its waist. The last point is
    // the rim, at half width 0.3, not a point on the axis.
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

void draw_hexagonal_crystal(outline_canvas *c) {
    // Both tips are on the axis at 1.05 and -1.05, and the list is symmetric about y = 0 as well,
    // so an edit at one end needs its twin at the other.
    static const double profile[] = {
        0.0,  -1.05,    0.3,  -0.7,     0.45, -0.5,     0.45,  0.5,     0.3,   0.7,
        0.0,   1.05,
    };
    draw_mirrored_profile(c, profile, 6);
    draw_segment(c, -0.45, -0.5, -0.45, 0.5);
    draw_segment(c,  0.45, -0.5,  0.45, 0.5);
}

void draw_pineapple(outline_canvas *c) {
    static const double profile[] = {
        0.0,  -1.0,     0.25, -0.85,    0.42, -0.5,     0.45,  0.1,     0.34,  0.4,
        0.18,  0.55,
    };
    draw_mirrored_profile(c, profile, 6);
    // The leaves spread as they rise: for i = 2 from x = 0.2 at the top of the fruit to 0.32 at y
    // = 1, while the middle one is upright.
    for (int i = -2; i <= 2; i++) draw_segment(c, 0.1 * i, 0.55, 0.16 * i, 1);
    for (double y0 : {-0.4, -0.1, 0.2}) {
        draw_segment(c, -0.4, y0, 0.4, y0 + 0.18);
        draw_segment(c, -0.4, y0 + 0.18, 0.4, y0);
    }
}

void draw_donut(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 22);
    draw_circle(c, 0, 0, 0.46, 16);
}

// ---- rows 57-70: chess knight, locks, food, tools -------------------------

void draw_chess_knight(outline_canvas *c) {
    // This piece is not symmetric, so the full outline is listed instead of a half profile. It
    // goes anticlockwise from the lower left, up the neck and down the face, with the head towards
    // negative x.
    static const double head[] = {
        -0.45, -1.0,    // base
         0.45, -1.0,
         0.45, -0.82,
         0.3,  -0.74,
         0.42, -0.2,    // back of the neck
         0.36,  0.3,
         0.18,  0.64,   // mane
         0.02,  0.72,
        -0.12,  0.82,   // ear
        -0.2,   0.62,
        -0.5,   0.38,   // face
        -0.62,  0.2,    // muzzle
        -0.58,  0.06,
        -0.42,  0.02,
        -0.24,  0.1,    // jaw
        -0.1,  -0.06,
        -0.26, -0.5,    // chest
        -0.3,  -0.74,
        -0.45, -0.82,
    };
    draw_polyline(c, head, 19, 1);
    draw_circle(c, -0.06, 0.46, 0.045, 4);
}

void draw_padlock(outline_canvas *c) {
    static const double body[] = {
        -0.55, -0.7,    0.55, -0.7,    0.55,  0.22,   -0.55,  0.22,
    };
    draw_polyline(c, body, 4, 1);
    arc_deg(c, 0, 0.22, 0.34, 0, 180, 10);
    // The shackle's ends go on for 0.17 below the body's top edge, so they show inside the body.
    draw_segment(c, -0.34, 0.22, -0.34, 0.05);
    draw_segment(c,  0.34, 0.22,  0.34, 0.05);
    draw_circle(c, 0, -0.12, 0.1, 6);
    // The slot starts at the centre of the keyhole's circle, not on its rim.
    draw_segment(c, 0, -0.12, 0, -0.45);
}

void draw_key(outline_canvas *c) {
    static const double bit[] = {
        0.9,  0.0,     0.9,  -0.26,    0.74, -0.26,    0.74, -0.12,    0.62, -0.12,
        0.62, 0.0,
    };
    draw_circle(c, -0.7, 0, 0.27, 12);
    draw_circle(c, -0.7, 0, 0.11, 6);
    // The shaft starts at x = -0.7 + 0.27 = -0.43, the edge of the bow.
    draw_segment(c, -0.43, 0, 0.9, 0);
    // The bit is left open as both its ends are on the shaft at y = 0, which serves as the closing
    // side.
    draw_polyline(c, bit, 6, 0);
}

void draw_banana(outline_canvas *c) {
    // The crescent is two arcs about one centre, (0, -0.45), with radii 1.05 and 0.72. They are
    // drawn in the same direction and joined by index at their ends.
    int outer_first = c->point_count;
    arc_deg(c, 0, -0.45, 1.05, 33, 147, 11);
    int outer_last = last_point(c);
    arc_deg(c, 0, -0.45, 0.72, 40, 140, 9);
    // The inner arc's points follow directly after the outer arc's, so its first one is outer_last
    // + 1. Nothing may be drawn between the two arcs, or this index would point at the wrong
    // shape.
    int inner_first = outer_last + 1, inner_last = last_point(c);
    // First goes to first and last to last because both arcs run anticlockwise; the pairs are the
    // right and left ends.
    canvas_add_edge(c, outer_first, inner_first);
    canvas_add_edge(c, outer_last, inner_last);
    draw_segment(c, -0.86, 0.12, -0.97, 0.28);
}

void draw_banjo(outline_canvas *c) {
    static const double neck[] = {
        -0.11, -0.15,    0.11, -0.15,    0.09,  0.82,   -0.09,  0.82,
    };
    static const double head[] = {
        -0.13,  0.82,    0.13,  0.82,    0.15,  1.04,   -0.15,  1.04,
    };
    draw_ellipse(c, 0, -0.5, 0.55, 0.42, 0.0, 16);
    // The neck starts at y = -0.15, a little below the body's top at -0.5 + 0.42 = -0.08, so the
    // two overlap. Its upper end at 0.82 is also the bottom of the head.
    draw_polyline(c, neck, 4, 1);
    draw_polyline(c, head, 4, 1);
    for (double y : {0.05, 0.23, 0.41, 0.59}) draw_segment(c, -0.1, y, 0.1, y);
    draw_segment(c, -0.26, -0.5,  0.26, -0.5);
    draw_segment(c, -0.26, -0.3,  0.26, -0.3);
    draw_segment(c, -0.2,  -0.72, 0.2,  -0.72);
}

void draw_steaming_bowl(outline_canvas *c) {
    // The bowl is the lower part of a unit circle raised by 0.28. Its ends are at about x = -0.94
    // and 0.94, the source of the rim's length, and its lowest point is y = -0.72.
    arc_deg(c, 0, 0.28, 1.0, 200, 340, 14);
    for (double x : {-0.7, -0.35, 0.0, 0.35, 0.7}) arc_deg(c, x, 0.28, 0.12, 0, 180, 4);
    draw_segment(c, -0.94, 0, 0.94, 0);
}

void draw_pizza_slice(outline_canvas *c) {
    static const double slice[] = {
        0.0, -1.0,   -0.62, 0.7,    0.62, 0.7,
    };
    draw_polyline(c, slice, 3, 1);
    arc_deg(c, 0, 0, 1.07, 65, 115, 8);
    // The toppings are placed to fit the narrowing slice: at y = 0 its half width is about 0.36,
    // at y = -0.4 only 0.22.
    draw_circle(c, -0.12,  0.2, 0.1,  5);
    draw_circle(c,  0.18,  0.0, 0.1,  5);
    draw_circle(c, -0.02, -0.4, 0.09, 5);
}

void draw_hammer(outline_canvas *c) {
    // The handle's top and the head's underside share y = 0.45; moving one alone opens a gap or an
    // overlap.
    static const double handle[] = {
        -0.08, -1.0,    0.08, -1.0,    0.1,  0.45,   -0.06,  0.45,
    };
    static const double head[] = {
        -0.45,  0.45,    0.5,  0.45,    0.5,  0.72,    0.18,  0.72,
         0.1,   0.95,   -0.1,  0.95,   -0.2,  0.72,   -0.45,  0.72,
    };
    draw_polyline(c, handle, 4, 1);
    draw_polyline(c, head, 8, 1);
    draw_segment(c, -0.45, 0.58, -0.62, 0.5);
}

void draw_wrench(outline_canvas *c) {
    static const double shaft[] = {
        -0.1, -0.7,    0.1, -0.7,    0.12,  0.45,   -0.12,  0.45,
    };
    draw_polyline(c, shaft, 4, 1);
    // The jaw is open for 100 degrees, from 220 to 320, with the gap centred on 270, so it faces
    // the shaft. Its ends are near y = 0.44, level with the shaft's top.
    arc_deg(c, 0, 0.62, 0.28, -40, 220, 12);
    draw_circle(c, 0, -0.78, 0.22, 10);
    draw_circle(c, 0, -0.78, 0.12, 6);
}

void draw_compass_rose(outline_canvas *c) {
    // Tips at 0.8 alternate with waists at 0.12, clockwise from the top. Without a waist between
    // two tips the star would turn into a plain diamond.
    static const double points[] = {
         0.0,   0.8,     0.12,  0.12,    0.8,   0.0,     0.12, -0.12,
         0.0,  -0.8,    -0.12, -0.12,   -0.8,   0.0,    -0.12,  0.12,
    };
    draw_circle(c, 0, 0, 1.0, 22);
    draw_circle(c, 0, 0, 0.85, 18);
    draw_polyline(c, points, 8, 1);
    draw_segment(c, 0, 0.8, 0, -0.8);
    draw_segment(c, -0.8, 0, 0.8, 0);
}

void draw_drawing_compass(outline_canvas *c) {
    // Both legs start from the same coordinates, (0, 0.95), which is also the centre of the hinge
    // circle. The needle reaches y = -1.05, lower than the pencil's leg.
    draw_segment(c, 0, 0.95, -0.45, -0.95);
    draw_segment(c, 0, 0.95,  0.45, -0.95);
    draw_circle(c, 0, 0.95, 0.1, 6);
    draw_segment(c,  0.45, -0.95,  0.45, -0.7);    // pencil
    draw_segment(c, -0.45, -0.95, -0.5,  -1.05);   // needle
}

void draw_set_square(outline_canvas *c) {
    static const double outer[] = {
        -0.85, -0.7,    0.85, -0.7,   -0.85,  0.85,
    };
    // The cut-out has its right angle at the lower left like the outer triangle. Its long side
    // falls at a slope of about 0.90 against 0.91, so the two look parallel.
    static const double inner[] = {
        -0.6,  -0.55,   0.45, -0.55,  -0.6,   0.4,
    };
    draw_polyline(c, outer, 3, 1);
    draw_polyline(c, inner, 3, 1);
}

void draw_fountain(outline_canvas *c) {
    draw_segment(c, -0.7, -0.7, 0.7, -0.7);
    draw_segment(c, -0.08, -0.7, -0.08, 0.8);
    draw_segment(c,  0.08, -0.7,  0.08, 0.8);
    // The left jet leaves the base at angle 0, (-0.1, -0.7), and bends up and outwards. The right
    // one is its mirror image, so its sweep is 180 minus these angles and runs from the far end
    // back to the base.
    arc_deg(c, -0.95, -0.7, 0.85,   0,  80, 8);
    arc_deg(c,  0.95, -0.7, 0.85, 100, 180, 8);
}

void draw_joystick(outline_canvas *c) {
    static const double base[] = {
        -0.7, -0.8,    0.7, -0.8,    0.55, -0.2,   -0.55, -0.2,
    };
    draw_polyline(c, base, 4, 1);
    // The stick ends at y = 0.55, within the ball, whose lowest point is 0.62 - 0.22 = 0.4, so no
    // gap shows between them.
    draw_segment(c, 0, -0.2, 0, 0.55);
    draw_circle(c, 0, 0.62, 0.22, 10);
    draw_circle(c, -0.35, -0.5, 0.1, 6);
}

}  // namespace

// Row n of the catalogue is entry n - 1: the pawn, row 45, is at index 44. The fixed size catches
// an extra row at compile time, but a row too few would compile and leave an empty entry at the
// end. Functions are bound to names by position in the braces alone, so keep each pair together
// when reordering.
const catalogue_row catalogue_rows_1_70[70] = {
    {"four_point_star",        draw_four_point_star},
    {"eight_point_star",       draw_eight_point_star},
    {"beaded_starburst",       draw_beaded_starburst},
    {"twenty_ray_burst",       draw_twenty_ray_burst},
    {"double_four_point_star", draw_double_four_point_star},
    {"rainbow_arch",           draw_rainbow_arch},
    {"lumpy_blob",             draw_lumpy_blob},
    {"atom",                   draw_atom},
    {"dartboard",              draw_dartboard},
    {"spoked_sunburst",        draw_spoked_sunburst},
    {"smiley_face",            draw_smiley_face},
    {"biohazard",              draw_biohazard},
    {"peace_sign",             draw_peace_sign},
    {"latin_cross",            draw_latin_cross},
    {"question_mark",          draw_question_mark},
    {"exclamation_mark",       draw_exclamation_mark},
    {"hash_sign",              draw_hash_sign},
    {"dollar_sign",            draw_dollar_sign},
    {"pound_sign",             draw_pound_sign},
    {"angry_face",             draw_angry_face},
    {"sad_face",               draw_sad_face},
    {"at_sign",                draw_at_sign},
    {"space_invader",          draw_space_invader},
    {"flying_saucer",          draw_flying_saucer},
    {"chomper_with_pellet",    draw_chomper_with_pellet},
    {"alien_head",             draw_alien_head},
    {"tadpole",                draw_tadpole},
    {"umbrella",               draw_umbrella},
    {"raised_hand",            draw_raised_hand},
    {"ghost",                  draw_ghost},
    {"ice_cream_cone",         draw_ice_cream_cone},
    {"light_bulb",             draw_light_bulb},
    {"toothy_mouth",           draw_toothy_mouth},
    {"window",                 draw_window},
    {"contour_bottle",         draw_contour_bottle},
    {"baseball_bat",           draw_baseball_bat},
    {"beer_bottle",            draw_beer_bottle},
    {"pint_glass",             draw_pint_glass},
    {"labelled_bottle",        draw_labelled_bottle},
    {"handbag",                draw_handbag},
    {"phone_booth",            draw_phone_booth},
    {"radio_mast",             draw_radio_mast},
    {"atom_with_electrons",    draw_atom_with_electrons},
    {"bowling_ball",           draw_bowling_ball},
    {"chess_pawn",             draw_chess_pawn},
    {"chess_rook",             draw_chess_rook},
    {"chess_bishop",           draw_chess_bishop},
    {"chess_king",             draw_chess_king},
    {"chess_queen",            draw_chess_queen},
    {"candlestick",            draw_candlestick},
    {"tankard",                draw_tankard},
    {"capped_bottle",          draw_capped_bottle},
    {"vase",                   draw_vase},
    {"hexagonal_crystal",      draw_hexagonal_crystal},
    {"pineapple",              draw_pineapple},
    {"donut",                  draw_donut},
    {"chess_knight",           draw_chess_knight},
    {"padlock",                draw_padlock},
    {"key",                    draw_key},
    {"banana",                 draw_banana},
    {"banjo",                  draw_banjo},
    {"steaming_bowl",          draw_steaming_bowl},
    {"pizza_slice",            draw_pizza_slice},
    {"hammer",                 draw_hammer},
    {"wrench",                 draw_wrench},
    {"compass_rose",           draw_compass_rose},
    {"drawing_compass",        draw_drawing_compass},
    {"set_square",             draw_set_square},
    {"fountain",               draw_fountain},
    {"joystick",               draw_joystick},
};
