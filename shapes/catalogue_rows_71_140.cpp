// Symbol catalogue rows 71–140: the drawings of the symbols from the spiral to
// the office chair, and the die face shared with a later row. Each drawing
// adds its parts in a fixed order, which fixes the point and edge numbering.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

// Classic heart curve with `steps` steps; its first and last points coincide
// at the top notch and the closing edge still joins them.
static void draw_heart_curve(outline_canvas *c, int steps, double x_scale,
                             double y_scale, double y_shift) {
    // Room for 32 points, while the loop writes steps + 1 of them, so steps must not go above 31.
    // The callers in this file pass 24 and 14.
    double xy[2 * 32];
    for (int i = 0; i <= steps; i++) {
        double t = rad(i * 360.0 / steps);
        double s = std::sin(t);
        xy[2 * i]     = s * s * s * x_scale;
        // With i = 0 the cosines sum to 13 - 5 - 2 - 1 = 5, the notch, and at half a turn to -13 -
        // 5 + 2 - 1 = -17, the bottom tip. An even step count is needed for the tip to be hit
        // exactly. The scale is applied before the shift, so y_shift moves the finished curve in
        // canvas units.
        xy[2 * i + 1] = (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) -
                         std::cos(4 * t)) * y_scale + y_shift;
    }
    draw_polyline(c, xy, steps + 1, 1);
}

// ---------------------------------------------------------------- rows 71-86

static void draw_spiral(outline_canvas *c) {
    // 23 points for i = 0 to 22 inclusive. The divisor 22 in the loop, the array size and the
    // count passed to draw_polyline have to change together.
    double xy[2 * 23];
    for (int i = 0; i <= 22; i++) {
        // The angle runs from 40 to 382 degrees, 0.95 of a turn, while the radius grows evenly
        // from 0.25 to 0.95. Half way, at i = 11, the point is at 211 degrees with radius 0.6.
        double t = rad(40.0 + 0.95 * 360.0 * i / 22);
        double r = 0.25 + 0.7 * i / 22;
        xy[2 * i]     = r * std::cos(t);
        xy[2 * i + 1] = r * std::sin(t);
    }
    // The last argument 0 leaves the line open; with 1 an extra edge would run from the outer end
    // back to the inner one.
    draw_polyline(c, xy, 23, 0);
    // The arc has the radius the spiral ends with, 0.95, but leaves out the 90 degrees from 330
    // round to 60. The spiral's end, at 382 - 360 = 22 degrees, falls in that gap and so stays
    // free of the arc.
    arc_deg(c, 0, 0, 0.95, 60, 330, 14);
}

static void draw_spectacles(outline_canvas *c) {
    static const double temples[][4] = {
        {-0.86, 0.10, -1.00, 0.25},
        { 0.86, 0.10,  1.00, 0.25},
    };
    draw_circle(c, -0.5, 0, 0.36, 12);
    draw_circle(c,  0.5, 0, 0.36, 12);
    // The bridge ends at about x = ±0.17, y = 0.06, just inside the lens circles, whose inner
    // edges are at ±0.14. Moving or resizing a lens means adjusting this arc as well as the
    // temples.
    arc_deg(c, 0, 0, 0.18, 20, 160, 5);
    draw_segments(c, temples, 2);
}

static void draw_fork(outline_canvas *c) {
    static const double handle[] = {
        -0.08, -1.0,
         0.08, -1.0,
         0.10,  0.3,
        -0.10,  0.3,
    };
    // The last row is the crossbar. It is wider than the handle top (±0.21 against ±0.10) and
    // carries the feet of all four tines, which stand 0.14 apart.
    static const double tines[][4] = {
        {-0.21, 0.3, -0.21, 0.92},
        {-0.07, 0.3, -0.07, 0.92},
        { 0.07, 0.3,  0.07, 0.92},
        { 0.21, 0.3,  0.21, 0.92},
        {-0.21, 0.3,  0.21, 0.30},
    };
    draw_polyline(c, handle, 4, 1);
    draw_segments(c, tines, 5);
}

static void draw_spoon(outline_canvas *c) {
    static const double handle[] = {
        -0.08, -1.0,
         0.08, -1.0,
         0.10,  0.25,
        -0.10,  0.25,
    };
    draw_polyline(c, handle, 4, 1);
    // The bowl reaches down to 0.55 - 0.42 = 0.13, below the handle top at 0.25, so the two
    // outlines overlap by 0.12 and no gap shows between them.
    draw_ellipse(c, 0, 0.55, 0.26, 0.42, 0, 12);
}

static void draw_pen(outline_canvas *c) {
    static const double barrel[] = {
        -0.12, -1.0,
         0.12, -1.0,
         0.12,  0.55,
        -0.12,  0.55,
    };
    static const double nib[] = {
        -0.12, 0.55,
         0.12, 0.55,
         0.00, 1.00,
    };
    // An open chain: it leaves the right side of the barrel at y = 0.1 and its upper end at y =
    // 0.4 stays free.
    static const double clip[] = {
        0.12, 0.1,
        0.20, 0.1,
        0.20, 0.4,
    };
    draw_polyline(c, barrel, 4, 1);
    draw_polyline(c, nib, 3, 1);
    // The slit lies on the axis inside the nib, which spans y = 0.55 to 1.00, and touches neither
    // its base nor its point.
    draw_segment(c, 0, 0.62, 0, 0.95);
    draw_segment_chain(c, clip, 3);
}

// The plain and the barred triangle both use this table, so a change here also moves the sides
// that the bar has to meet.
static const double triangle_up[] = {
    -0.8, -0.6,
     0.8, -0.6,
     0.0,  0.85,
};
// The upward triangle with every y negated; the two tables have to be kept in step by hand.
static const double triangle_down[] = {
    -0.8,  0.6,
     0.8,  0.6,
     0.0, -0.85,
};

static void draw_triangle_up(outline_canvas *c) { draw_polyline(c, triangle_up, 3, 1); }
static void draw_triangle_down(outline_canvas *c) { draw_polyline(c, triangle_down, 3, 1); }

static void draw_barred_triangle_up(outline_canvas *c) {
    draw_polyline(c, triangle_up, 3, 1);
    // At y = 0.3 the sides are 0.8 * (0.85 - 0.3) / 1.45 = 0.303 from the axis, so a half length
    // of 0.33 takes the bar slightly past both of them.
    draw_segment(c, -0.33, 0.3, 0.33, 0.3);
}

static void draw_barred_triangle_down(outline_canvas *c) {
    draw_polyline(c, triangle_down, 3, 1);
    draw_segment(c, -0.33, -0.3, 0.33, -0.3);
}

static void draw_squared_circle(outline_canvas *c) {
    static const double triangle[] = {
         0.0,  0.66,
        -0.6, -0.5,
         0.6, -0.5,
    };
    draw_circle(c, 0, 0, 1, 22);
    // The half diagonal is 0.72 * 1.414 = 1.018, so the corners of the square lie just outside the
    // unit circle.
    draw_box(c, -0.72, -0.72, 0.72, 0.72);
    draw_polyline(c, triangle, 3, 1);
    // This circle fits wholly inside the triangle: its lowest point is -0.16 - 0.32 = -0.48, above
    // the base at -0.5, and the slanted sides are about 0.377 from its centre.
    draw_circle(c, 0, -0.16, 0.32, 12);
}

static void draw_balloon_gondola(outline_canvas *c) {
    // The ropes start at y = 0.3, a little inside the envelope, whose underside is near 0.2, and
    // end exactly on the basket's top edge at y = -0.1.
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
    // Each line starts inside the basket and ends inside its weight. The left one stops at (-0.62,
    // -0.55), within the box from -0.85 to -0.40 and from -0.66 to -0.50, so moving a weight means
    // moving the line's end too.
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
    draw_segments(c, ropes, 2);
    draw_polyline(c, basket, 4, 1);
    draw_segments(c, lines, 2);
    draw_polyline(c, left_weight, 4, 1);
    draw_polyline(c, right_weight, 4, 1);
}

static void draw_ringed_planet(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.58, 16);
    // The ring is a full ellipse, tilted 12 degrees clockwise, and nothing is hidden, so its near
    // and far halves both cross the disc. The rotation is given in radians, unlike the angles of
    // arc_deg.
    draw_ellipse(c, 0, 0, 1.05, 0.26, rad(-12), 20);
}

// Central atom, then per direction the bond and the outer atom.
static void draw_molecule(outline_canvas *c) {
    static const double directions[] = {90, 210, 330};
    draw_circle(c, 0, 0, 0.22, 8);
    for (double d : directions) {
        double ux = std::cos(rad(d)), uy = std::sin(rad(d));
        // The bond starts on the rim of the central atom at 0.22 and ends at 0.7, just inside the
        // outer atom, whose near edge is at 0.85 - 0.18 = 0.67. Changing a radius or the 0.85 can
        // open a gap.
        draw_segment(c, 0.22 * ux, 0.22 * uy, 0.7 * ux, 0.7 * uy);
        draw_circle(c, 0.85 * ux, 0.85 * uy, 0.18, 7);
    }
}

// Two triangles crossing at the waist, and the two streams of sand, each from
// a corner of its triangle toward the waist and wholly inside the glass (the
// triangle is |x| <= |y| / 2 wide).
static void draw_hourglass(outline_canvas *c) {
    // The corners are listed left to right on both levels instead of going round. That makes the
    // second edge and the closing edge the two diagonals, which cross at the origin; a round order
    // would give a plain rectangle.
    static const double glass[] = {
        -0.5, -1.0,
         0.5, -1.0,
        -0.5,  1.0,
         0.5,  1.0,
    };
    static const double sand[][4] = {
        {-0.5, -1.0, -0.06, -0.3},
        { 0.5,  1.0,  0.06,  0.3},
    };
    draw_polyline(c, glass, 4, 1);
    draw_segments(c, sand, 2);
}

static void draw_beaded_ten_spoke(outline_canvas *c) {
    // The centre is added once and its index kept, so all ten spokes share that one point instead
    // of each bringing its own.
    int centre = canvas_add_point(c, 0, 0);
    for (int k = 0; k < 10; k++) {
        double ux = std::cos(rad(36.0 * k)), uy = std::sin(rad(36.0 * k));
        int tip = canvas_add_point(c, 0.8 * ux, 0.8 * uy);
        canvas_add_edge(c, centre, tip);
        // The bead's near edge is at 0.92 - 0.1 = 0.82, which leaves a gap of 0.02 beyond the
        // spoke tip at 0.8. Each pass adds tip, edge and then bead, so the points of a spoke and
        // its bead are numbered together.
        draw_circle(c, 0.92 * ux, 0.92 * uy, 0.1, 5);
    }
}

static void draw_atom_flat(outline_canvas *c) {
    // An ellipse looks the same after half a turn, so three orbits 60 degrees apart are already
    // spread evenly; 180 would repeat the first.
    for (double rot : {0.0, 60.0, 120.0}) draw_ellipse(c, 0, 0, 1, 0.34, rad(rot), 18);
    draw_circle(c, 0, 0, 0.12, 6);
}

// --------------------------------------------------------------- rows 87-101

static void draw_top_hat(outline_canvas *c) {
    static const double crown[] = {
        -0.40, -0.2,
         0.40, -0.2,
         0.44,  0.9,
        -0.44,  0.9,
    };
    // The crown widens from 0.40 at its base to 0.44 at the top, about 0.408 and 0.413 at the
    // heights of these lines. The ends follow that slant, so changing the crown means recomputing
    // them.
    static const double band[][4] = {
        {-0.40, 0.02, 0.40, 0.02},
        {-0.42, 0.16, 0.42, 0.16},
    };
    draw_polyline(c, crown, 4, 1);
    draw_ellipse(c, 0, -0.2, 0.86, 0.18, 0, 18);
    draw_segments(c, band, 2);
}

static void draw_baseball_cap(outline_canvas *c) {
    static const double peak[] = {
        0.65, -0.06,
        1.22, -0.20,
        1.20, -0.32,
        0.60, -0.18,
    };
    arc_deg(c, -0.05, -0.1, 0.72, 5, 175, 12);
    // The line runs along the diameter of the dome from -0.05 - 0.72 = -0.77 on the left. The dome
    // arc itself stops 5 degrees short at each end, about 0.06 above this line.
    draw_segment(c, -0.77, -0.1, 0.66, -0.1);
    draw_polyline(c, peak, 4, 1);
    draw_circle(c, -0.05, 0.6, 0.05, 4);
}

// Side view: bridge, tip and underside, then the nostril.
static void draw_nose(outline_canvas *c) {
    static const double profile[] = {
        -0.35,  0.95,
         0.05,  0.45,
         0.38,  0.00,
         0.50, -0.40,
         0.32, -0.60,
        -0.02, -0.55,
        -0.18, -0.38,
    };
    draw_polyline(c, profile, 7, 0);
    arc_deg(c, 0.08, -0.46, 0.12, 170, 360, 5);
}

// Exactly 25 points, within the buffer of draw_heart_curve. The curve is ±16/17 = ±0.94 wide, with
// the notch at 5/15 = 0.33 and the tip at -17/15 = -1.13.
static void draw_heart(outline_canvas *c) { draw_heart_curve(c, 24, 16.0 / 17, 1.0 / 15, 0.0); }

static void draw_keyboard(outline_canvas *c) {
    draw_box(c, -1, -0.45, 1, 0.45);
    for (double y : {-0.225, 0.0, 0.225}) draw_segment(c, -1, y, 1, y);
    // Seven dividers make eight keys of width 0.25 in each of the upper three rows. They stop at y
    // = -0.225 because the bottom row is divided differently.
    for (int k = -3; k <= 3; k++) draw_segment(c, 0.25 * k, -0.225, 0.25 * k, 0.45);
    // These two cuts split the bottom row into three keys, 0.5, 1.0 and 0.5 wide, the middle one
    // being the long key.
    draw_segment(c, -0.5, -0.45, -0.5, -0.225);
    draw_segment(c,  0.5, -0.45,  0.5, -0.225);
}

static void draw_floppy_disk(outline_canvas *c) {
    static const double case_outline[] = {
        -0.85, -0.90,
         0.85, -0.90,
         0.85,  0.72,
         0.55,  0.90,
        -0.85,  0.90,
    };
    // The top edge lies on the top edge of the case at y = 0.90, and the right side at 0.5 stays
    // left of 0.55, where the cut corner begins.
    static const double shutter[] = {
        -0.2, 0.42,
         0.5, 0.42,
         0.5, 0.90,
        -0.2, 0.90,
    };
    static const double label[] = {
        -0.6, -0.85,
         0.6, -0.85,
         0.6, -0.05,
        -0.6, -0.05,
    };
    draw_polyline(c, case_outline, 5, 1);
    draw_polyline(c, shutter, 4, 1);
    draw_segment(c, 0.18, 0.42, 0.18, 0.9);
    draw_polyline(c, label, 4, 1);
}

static void draw_bell(outline_canvas *c) {
    // Only the right half is listed, from the apex on the axis down to the lip, so all x values
    // are zero or positive. The count 7 passed to draw_mirrored_profile is the number of rows
    // here, not of the finished outline.
    static const double half[] = {
        0.00,  1.00,
        0.12,  0.92,
        0.18,  0.70,
        0.30,  0.35,
        0.45, -0.10,
        0.60, -0.45,
        0.63, -0.60,
    };
    draw_mirrored_profile(c, half, 7);
    // The clapper's top is at -0.78 + 0.12 = -0.66, so it hangs 0.06 below the lip at -0.60. The
    // knob drawn next reaches down to 0.97 and overlaps the apex at 1.00.
    draw_circle(c, 0, -0.78, 0.12, 6);
    draw_circle(c, 0, 1.05, 0.08, 5);
}

static void draw_open_book(outline_canvas *c) {
    static const double left_page[] = {
        -1.00,  0.20,
        -0.05,  0.35,
        -0.05, -0.45,
        -1.00, -0.30,
    };
    // The left page with every x negated and the points in the same order. The inner edges at
    // ±0.05 leave a gap of 0.1 for the spine.
    static const double right_page[] = {
         1.00,  0.20,
         0.05,  0.35,
         0.05, -0.45,
         1.00, -0.30,
    };
    static const double text[][4] = {
        {-0.9,  0.05, -0.15, 0.18},
        {-0.9, -0.10, -0.15, 0.03},
        { 0.9,  0.05,  0.15, 0.18},
        { 0.9, -0.10,  0.15, 0.03},
    };
    draw_polyline(c, left_page, 4, 1);
    draw_polyline(c, right_page, 4, 1);
    draw_segments(c, text, 4);
}

static void draw_c_shape(outline_canvas *c) {
    // These are the upper ends of the two arcs below: 38 degrees on the outer radius 1 and 44 on
    // the inner radius 0.55. By symmetry the lower ends, 322 and 316 degrees, need only a negated
    // y. Changing an arc's angle or radius without changing these would detach the closing
    // segments.
    double co = std::cos(rad(38)), so = std::sin(rad(38));
    double ci = 0.55 * std::cos(rad(44)), si = 0.55 * std::sin(rad(44));
    arc_deg(c, 0, 0, 1, 38, 322, 12);
    arc_deg(c, 0, 0, 0.55, 44, 316, 10);
    draw_segment(c, co,  so, ci,  si);
    draw_segment(c, co, -so, ci, -si);
}

static void draw_t_and_i_panel(outline_canvas *c) {
    static const double letters[][4] = {
        {-0.72,  0.42, -0.10,  0.42},   // T
        {-0.41,  0.42, -0.41, -0.42},
        { 0.10,  0.42,  0.62,  0.42},   // I
        { 0.36,  0.42,  0.36, -0.42},
        { 0.10, -0.42,  0.62, -0.42},
    };
    draw_box(c, -0.9, -0.7, 0.9, 0.7);
    draw_segments(c, letters, 5);
}

static void draw_dip_chip(outline_canvas *c) {
    draw_box(c, -0.9, -0.45, 0.9, 0.45);
    // The notch is centred on the left edge of the body, and the range from -90 to 90 degrees
    // makes it bulge to the right, into the body.
    arc_deg(c, -0.9, 0, 0.12, -90, 90, 4);
    for (int k = 0; k < 8; k++) {
        // Dividing by 7, one less than the number of pins, puts the first pin at -0.72 and the
        // last at 0.72, with a pitch of about 0.206. Another pin count needs both the loop limit
        // and the divisor changed.
        double x = -0.72 + 1.44 * k / 7;
        draw_segment(c, x,  0.45, x,  0.62);
        draw_segment(c, x, -0.45, x, -0.62);
    }
    draw_circle(c, -0.7, 0.3, 0.05, 4);
}

static void draw_two_side_chip(outline_canvas *c) {
    draw_box(c, -0.5, -0.5, 0.5, 0.5);
    // Here the notch is on the top edge, so the range is 180 to 360 degrees, the lower half of the
    // circle, which again points into the body.
    arc_deg(c, 0, 0.5, 0.12, 180, 360, 4);
    for (double y : {-0.3, -0.1, 0.1, 0.3}) {
        draw_segment(c,  0.5, y,  0.7, y);
        draw_segment(c, -0.5, y, -0.7, y);
    }
    draw_circle(c, -0.32, 0.3, 0.05, 4);
}

static void draw_quad_chip(outline_canvas *c) {
    draw_box(c, -0.6, -0.6, 0.6, 0.6);
    // The corner mark is an extra line across the top left corner; the square keeps its full
    // outline beneath it.
    draw_segment(c, -0.6, 0.45, -0.45, 0.6);
    for (double t : {-0.4, -0.2, 0.0, 0.2, 0.4}) {
        // Each pass adds one pin to the top, bottom, right and left in turn, so the numbering
        // jumps from side to side. Five passes give 20 pins.
        draw_segment(c,  t,    0.6,  t,     0.76);
        draw_segment(c,  t,   -0.6,  t,    -0.76);
        draw_segment(c,  0.6,  t,    0.76,  t);
        draw_segment(c, -0.6,  t,   -0.76,  t);
    }
}

static void draw_grid_array_chip(outline_canvas *c) {
    draw_box(c, -0.7, -0.7, 0.7, 0.7);
    draw_box(c, -0.4, -0.4, 0.4, 0.4);
    draw_segment(c, -0.7, 0.55, -0.55, 0.7);
    // Nine contacts, row by row from the bottom. The centre one is inside the inner box; the other
    // eight, reaching from 0.45 to 0.55, fit between that box at 0.4 and the body edge at 0.7.
    for (double y : {-0.5, 0.0, 0.5})
        for (double x : {-0.5, 0.0, 0.5}) draw_circle(c, x, y, 0.05, 3);
}

static void draw_windowed_chip(outline_canvas *c) {
    draw_box(c, -0.8, -0.55, 0.8, 0.55);
    draw_box(c, -0.35, -0.25, 0.35, 0.25);
    draw_segment(c, -0.35, 0, 0.35, 0);
    draw_segment(c, 0, -0.25, 0, 0.25);
    for (int k = 0; k < 6; k++) {
        // Six pins from -0.6 to -0.6 + 0.24 * 5 = 0.6, symmetric about the middle of the chip.
        double x = -0.6 + 0.24 * k;
        draw_segment(c, x,  0.55, x,  0.68);
        draw_segment(c, x, -0.55, x, -0.68);
    }
    draw_circle(c, -0.65, 0.4, 0.05, 4);
}

// -------------------------------------------------------------- rows 102-116

// Stadium shape: left cap, right cap, top and bottom sides.
static void draw_stadium(outline_canvas *c, double half_length, double r, int n) {
    // The caps lie beyond ±half_length, which measures only half of the straight part: the whole
    // shape reaches half_length + r to each side. The bun, with 0.6 and 0.4, is therefore 2.0
    // wide.
    arc_deg(c, -half_length, 0, r, 90, 270, n);
    arc_deg(c,  half_length, 0, r, -90, 90, n);
    draw_segment(c, -half_length,  r, half_length,  r);
    draw_segment(c, -half_length, -r, half_length, -r);
}

static void draw_hot_dog(outline_canvas *c) {
    double mustard[2 * 7];
    for (int k = 0; k <= 6; k++) {
        mustard[2 * k]     = -0.5 + k / 6.0;
        // Even points are low and odd ones high, so the zigzag starts and ends low at x = ±0.5.
        // Its height of ±0.06 keeps it well inside the sausage, which is ±0.2 high.
        mustard[2 * k + 1] = (k % 2 == 0) ? -0.06 : 0.06;
    }
    draw_stadium(c, 0.6, 0.4, 5);    // bun
    draw_stadium(c, 0.55, 0.2, 4);   // sausage
    draw_polyline(c, mustard, 7, 0);
}

static void draw_hamburger(outline_canvas *c) {
    static const double seeds[][2] = {
        {-0.30, 0.45},
        { 0.10, 0.55},
        { 0.42, 0.40},
    };
    double lettuce[2 * 9];
    for (int k = 0; k <= 8; k++) {
        lettuce[2 * k]     = -0.9 + 0.225 * k;
        // Nine points from -0.9 to 0.9. The peaks at 0.04 stay below the upper bun's flat side at
        // 0.12, and the troughs at -0.08 dip just under the patty's top edge at -0.07.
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

static void draw_unicycle(outline_canvas *c) {
    // The frame starts at -0.32, which is the top of the hub, -0.4 + 0.08. The cranks and pedals
    // are symmetric by half a turn about the hub centre: one pedal ends 0.06 below it and the
    // other 0.06 above.
    static const double frame[][4] = {
        { 0.00, -0.32,  0.00,  0.60},   // frame
        {-0.25,  0.62,  0.25,  0.62},   // seat
        { 0.00, -0.40,  0.26, -0.40},   // cranks
        { 0.00, -0.40, -0.26, -0.40},
        { 0.26, -0.40,  0.34, -0.46},   // pedals
        {-0.26, -0.40, -0.34, -0.34},
    };
    draw_circle(c, 0, -0.4, 0.5, 16);
    draw_circle(c, 0, -0.4, 0.08, 5);
    for (int k = 0; k < 8; k++) {
        double ux = std::cos(rad(45.0 * k)), uy = std::sin(rad(45.0 * k));
        // Each spoke runs from the hub circle to the rim. The 0.08, 0.5 and -0.4 repeat the radii
        // and centre of the two circles above and must be changed with them.
        draw_segment(c, 0.08 * ux, -0.4 + 0.08 * uy, 0.5 * ux, -0.4 + 0.5 * uy);
    }
    draw_segments(c, frame, 6);
}

static void draw_microscope(outline_canvas *c) {
    static const double base[] = {
        -0.5, -1.00,
         0.5, -1.00,
         0.4, -0.78,
        -0.4, -0.78,
    };
    static const double tube[] = {
        -0.06, 0.25,
         0.22, 0.30,
         0.34, 0.85,
         0.06, 0.80,
    };
    // The objective ends at y = 0, leaving 0.12 of clear space above the top of the stage.
    static const double stage_and_objective[][4] = {
        {-0.40,  -0.12,  0.35, -0.12},   // stage
        {-0.40,  -0.24,  0.35, -0.24},
        {-0.06,   0.25, -0.02,  0.00},   // objective
        { 0.10,   0.27,  0.06,  0.00},
    };
    draw_polyline(c, base, 4, 1);
    draw_segment(c, -0.22, -0.78, -0.22, 0.25);
    draw_polyline(c, tube, 4, 1);
    draw_segment(c, 0.2, 0.85, 0.4, 0.95);
    draw_segments(c, stage_and_objective, 4);
}

static void draw_telescope(outline_canvas *c) {
    static const double tube[] = {
        -0.78, -0.18,
         0.72,  0.55,
         0.62,  0.72,
        -0.88,  0.00,
    };
    // The three tripod legs share the start (-0.08, 0.18), just above the lower edge of the tube,
    // and all end at y = -1, so the feet are level.
    static const double stand[][4] = {
        {-0.78, -0.18, -0.95, -0.28},   // eyepiece
        {-0.08,  0.18, -0.32, -1.00},   // tripod
        {-0.08,  0.18,  0.30, -1.00},
        {-0.08,  0.18,  0.00, -1.00},
        {-0.18,  0.10,  0.05,  0.25},   // mount
    };
    draw_polyline(c, tube, 4, 1);
    draw_segments(c, stand, 5);
}

static void draw_magnifying_glass(outline_canvas *c) {
    // Two parallel lines at 45 degrees, then the cap across their outer ends. The lens end is left
    // open and starts just outside the rim, about 0.58 and 0.63 from the lens centre against a
    // radius of 0.56.
    static const double handle[][4] = {
        {-0.18, -0.18, -0.72, -0.72},
        {-0.06, -0.30, -0.60, -0.84},
        {-0.72, -0.72, -0.60, -0.84},
    };
    draw_circle(c, 0.18, 0.28, 0.56, 18);
    draw_circle(c, 0.18, 0.28, 0.46, 15);
    draw_segments(c, handle, 3);
}

static void draw_thermometer(outline_canvas *c) {
    draw_circle(c, 0, -0.8, 0.22, 12);
    // The tube starts at -0.72, inside the bulb, whose top is at -0.58, so the outlines overlap.
    // Its top edge at 0.82 is also the diameter of the rounded cap drawn next, whose radius 0.1
    // has to equal half the tube width.
    draw_box(c, -0.1, -0.72, 0.1, 0.82);
    arc_deg(c, 0, 0.82, 0.1, 0, 180, 4);
    draw_segment(c, 0, -0.8, 0, 0.3);
    for (int k = 0; k < 6; k++) {
        // Six marks from -0.5 to 0.6. They begin on the right wall of the tube at x = 0.1 and
        // point outward.
        double y = -0.5 + 0.22 * k;
        draw_segment(c, 0.1, y, 0.22, y);
    }
}

static void draw_calculator(outline_canvas *c) {
    draw_box(c, -0.6, -0.95, 0.6, 0.95);
    draw_box(c, -0.45, 0.45, 0.45, 0.8);
    // Three inner verticals and the case sides give four columns, and the horizontals give four
    // rows below y = 0.3. The display box starts above that, at 0.45.
    for (double x : {-0.3, 0.0, 0.3}) draw_segment(c, x, -0.9, x, 0.3);
    for (double y : {-0.6, -0.3, 0.0, 0.3}) draw_segment(c, -0.6, y, 0.6, y);
}

static void draw_stapler(outline_canvas *c) {
    static const double arm[] = {
        -0.85, 0.00,
         0.70, 0.06,
         0.92, 0.30,
         0.85, 0.42,
        -0.80, 0.36,
        -0.90, 0.12,
    };
    draw_box(c, -0.9, -0.4, 0.9, -0.12);
    draw_polyline(c, arm, 6, 1);
    draw_circle(c, -0.78, 0.06, 0.08, 5);
}

static void draw_paper_clip(outline_canvas *c) {
    // The wire is drawn piece by piece, each arc's centre and radius chosen to meet the straight
    // parts beside it. This arc ends at x = -0.18 - 0.32 = -0.5, where the next segment goes down;
    // the lower arc then leads from -0.5 to -0.1, and the inner one joins -0.1 to 0.22.
    arc_deg(c, -0.18, 0.55, 0.32, 0, 180, 6);
    draw_segment(c, -0.5, 0.55, -0.5, -0.5);
    arc_deg(c, -0.3, -0.5, 0.2, 180, 360, 5);
    draw_segment(c, -0.1, -0.5, -0.1, 0.35);
    arc_deg(c, 0.06, 0.35, 0.16, 0, 180, 5);
    draw_segment(c, 0.22, 0.35, 0.22, -0.35);
    draw_segment(c, 0.14, 0.55, 0.14, 0.78);
}

static void draw_palm_tree(outline_canvas *c) {
    static const double trunk[][4] = {
        {-0.10, -1.0, 0.00, 0.42},
        { 0.12, -1.0, 0.16, 0.42},
        {-0.10, -1.0, 0.12, -1.0},
    };
    // The crown sits over the middle of the trunk's top, which spans x = 0.00 to 0.16 at this
    // height, so it has to move with the trunk.
    const double crown_x = 0.08, crown_y = 0.42;
    draw_segments(c, trunk, 3);
    for (int i = 0; i < 4; i++) {
        double y = 0.3 * i - 0.8;
        // The rings shift right as they climb with the leaning trunk: from -0.07 to 0.12 at y =
        // -0.8 for i = 0, and from 0.05 to 0.21 at y = 0.1 for i = 3.
        draw_segment(c, 0.04 * i - 0.07, y, 0.03 * i + 0.12, y);
    }
    for (int k = 0; k < 6; k++) {
        double a = rad(20.0 + 28.0 * k);
        // Each frond is two segments with a bend at this middle point. The tip is lower than the
        // bend by 0.16 - 0.08 * sin(a), which is positive for every angle, so all six droop: at 20
        // degrees the bend is at about 0.54 and the tip at 0.40.
        double mx = crown_x + 0.3 * std::cos(a), my = crown_y + 0.34 * std::sin(a);
        draw_segment(c, crown_x, crown_y, mx, my);
        draw_segment(c, mx, my, crown_x + 0.55 * std::cos(a), 0.26 + 0.42 * std::sin(a));
    }
}

// The left arm leaves the body, turns up in one rounded corner and ends in a
// rounded tip; the right arm is a plain bend.
static void draw_cactus(outline_canvas *c) {
    static const double body[] = {
        -0.20, -1.00,
         0.20, -1.00,
         0.20,  0.70,
         0.14,  0.86,
        -0.14,  0.86,
        -0.20,  0.70,
    };
    static const double left_arm[][4] = {
        {-0.2, -0.10, -0.4, -0.10},
        {-0.5,  0.00, -0.5,  0.45},
    };
    static const double right_arm[] = {
        0.20, 0.15,
        0.48, 0.15,
        0.48, 0.60,
    };
    draw_polyline(c, body, 6, 1);
    draw_segments(c, left_arm, 2);
    // The corner runs backwards, from 270 down to 180 degrees, so it starts at (-0.4, -0.1), where
    // the horizontal part ends, and finishes at (-0.5, 0), where the upright begins. The tip arc
    // starts at (-0.4, 0.55) and comes down to the upright's upper end at (-0.5, 0.45).
    arc_deg(c, -0.4, 0.0, 0.1, 270, 180, 3);
    arc_deg(c, -0.4, 0.45, 0.1, 90, 180, 3);
    draw_segment_chain(c, right_arm, 3);
}

static void draw_four_ring_disc(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.95, 18);
    draw_circle(c, 0, 0, 0.74, 16);
    draw_circle(c, 0, 0, 0.32, 8);
    draw_circle(c, 0, 0, 0.14, 5);
}

static void draw_flashlight(outline_canvas *c) {
    draw_box(c, -0.9, -0.18, 0.5, 0.18);
    arc_deg(c, 0.6, 0, 0.4, -90, 90, 8);
    // These two lines flare from the right corners of the body to the ends of the head arc, which
    // are at (0.6, ±0.4). The arc's centre and radius therefore fix their end points.
    draw_segment(c, 0.5,  0.18, 0.6,  0.4);
    draw_segment(c, 0.5, -0.18, 0.6, -0.4);
    arc_deg(c, 0.72, 0, 0.16, 95, 265, 4);
    draw_circle(c, -0.7, 0, 0.1, 6);
}

static void draw_lightning_bolt(outline_canvas *c) {
    // The points go down the left side to the lower tip at (-0.30, -1) and back up the right. The
    // closing edge forms the upper right side, so the order cannot be changed freely.
    static const double bolt[] = {
         0.28,  1.00,
        -0.36,  0.12,
         0.00,  0.12,
        -0.30, -1.00,
         0.42, -0.02,
         0.08, -0.02,
    };
    draw_polyline(c, bolt, 6, 1);
}

// -------------------------------------------------------------- rows 117-127

static void draw_monolith(outline_canvas *c) { draw_box(c, -0.22, -1, 0.22, 1); }

static void draw_halo(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 1, 0.32, 0, 24);
    draw_ellipse(c, 0, 0, 0.9, 0.27, 0, 22);
}

static void draw_double_ringed_planet(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.55, 16);
    // Both rings need the same tilt to look like one flat band. Their long half axes, 1.1 and 0.9,
    // are well beyond the planet's radius of 0.55.
    draw_ellipse(c, 0, 0, 1.1, 0.28, rad(-15), 20);
    draw_ellipse(c, 0, 0, 0.9, 0.23, rad(-15), 18);
}

static void draw_gyroscope_outline(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.5, 12);
    draw_segment(c, -1, 0, 1, 0);
    // Six spokes from the centre to the inner circle; those for k = 0 and k = 3 lie along the
    // horizontal axis line drawn before.
    for (int k = 0; k < 6; k++)
        draw_segment(c, 0, 0, 0.5 * std::cos(rad(60.0 * k)), 0.5 * std::sin(rad(60.0 * k)));
    draw_circle(c, 0, 0, 0.08, 5);
}

static void draw_grapes(outline_canvas *c) {
    // Rows of three, two and one from the top. Neighbours in the top row are 0.42 apart, less than
    // two radii of 0.26, so the circles overlap and show whole, with no hidden parts removed.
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
    for (const auto &g : grapes) draw_circle(c, g[0], g[1], 0.26, 9);
    draw_segment_chain(c, stem, 3);
}

static void draw_hanging_spring(outline_canvas *c) {
    double coil[2 * 11];
    // The first point is on the axis, where the hanger segment ends at (0, 0.5); the two must stay
    // equal for the spring to hang from it.
    coil[0] = 0;
    coil[1] = 0.5;
    for (int k = 1; k <= 10; k++) {
        coil[2 * k]     = (k % 2 == 1) ? 0.18 : -0.18;
        // Each point is 0.13 lower than the one before, on alternating sides: k = 1 gives (0.18,
        // 0.37) and k = 10 gives (-0.18, -0.8), the free end.
        coil[2 * k + 1] = 0.5 - 0.13 * k;
    }
    draw_segment(c, -0.4, 0.85, 0.4, 0.85);
    draw_segment(c, 0, 0.85, 0, 0.5);
    draw_polyline(c, coil, 11, 0);
}

static void draw_battery(outline_canvas *c) {
    static const double marks[][4] = {
        {-0.40,  0.45,  0.40,  0.45},   // band
        { 0.02,  0.62,  0.22,  0.62},   // plus
        { 0.12,  0.52,  0.12,  0.72},
        {-0.22, -0.70, -0.02, -0.70},   // minus
    };
    draw_box(c, -0.4, -1, 0.4, 0.85);
    draw_box(c, -0.15, 0.85, 0.15, 1);
    draw_segments(c, marks, 4);
}

static void draw_target(outline_canvas *c) {
    // The radii fall in equal steps of 0.24, and every ring uses the same count of 16, so their
    // corners line up on common rays.
    for (double r : {1.0, 0.76, 0.52, 0.28}) draw_circle(c, 0, 0, r, 16);
}

// Two legs that mirror each other; the fly runs from the crotch up to the
// middle of the waist.
static void draw_trousers(outline_canvas *c) {
    // The waist's middle (0, 0.95) lies on a straight edge and adds nothing to the shape, but it
    // gives the fly's upper end an outline point at the same position, as the crotch does for its
    // lower end.
    static const double outline[] = {     // mirrored about x = 0
        -0.56,  0.95,
         0.00,  0.95,
         0.56,  0.95,
         0.62, -1.00,
         0.12, -1.00,
         0.00, -0.10,
        -0.12, -1.00,
        -0.62, -1.00,
    };
    draw_polyline(c, outline, 8, 1);
    draw_segment(c, 0, -0.1, 0, 0.95);
}

static void draw_robe(outline_canvas *c) {
    // Goes from the left armpit round the sleeve, over the shoulders, round the right sleeve and
    // down to the hem. The closing edge, from (-0.40, -0.95) back to (-0.35, 0.85), is the left
    // side of the robe.
    static const double outline[] = {
        -0.35,  0.85,
        -0.70,  0.55,
        -0.90,  0.70,
        -0.55,  1.00,
         0.55,  1.00,
         0.90,  0.70,
         0.70,  0.55,
         0.35,  0.85,
         0.40, -0.95,
        -0.40, -0.95,
    };
    draw_polyline(c, outline, 10, 1);
    arc_deg(c, 0, 0.95, 0.2, 200, 340, 5);
}

// Square face, then the five pips: two top corners, centre, two bottom corners.
void draw_die_five(outline_canvas *c) {
    static const double pips[5][2] = {
        {-0.45,  0.45},
        { 0.45,  0.45},
        { 0.00,  0.00},
        {-0.45, -0.45},
        { 0.45, -0.45},
    };
    draw_box(c, -0.85, -0.85, 0.85, 0.85);
    for (const auto &p : pips) draw_circle(c, p[0], p[1], 0.13, 6);
}

// -------------------------------------------------------------- rows 128-140

// Card outline, the corner letter of the variant (0 K, 1 Q, 2 J, 3 A) and a
// heart in the middle.
static void draw_playing_card(outline_canvas *c, int variant) {
    static const double letter_k[][4] = {
        {-0.50, 0.32, -0.50, 0.66},
        {-0.50, 0.49, -0.28, 0.66},
        {-0.50, 0.49, -0.28, 0.32},
    };
    // Both slanted strokes meet at the top, (-0.39, 0.66). Half way up they are at -0.445 and
    // -0.335, so the crossbar, from -0.456 to -0.324, passes each by about 0.01.
    static const double letter_a[][4] = {
        {-0.50,  0.32, -0.39,  0.66},
        {-0.39,  0.66, -0.28,  0.32},
        {-0.456, 0.49, -0.324, 0.49},
    };
    draw_box(c, -0.62, -0.92, 0.62, 0.92);
    switch (variant) {
    case 0:
        draw_segments(c, letter_k, 3);
        break;
    case 1:
        draw_circle(c, -0.39, 0.49, 0.153, 8);
        // The tail starts inside the bowl of the Q and runs out through it to the lower right.
        draw_segment(c, -0.368, 0.422, -0.28, 0.32);
        break;
    case 2:
        draw_segment(c, -0.28, 0.66, -0.28, 0.422);
        // Angle 0 is at (-0.39 + 0.11, 0.422) = (-0.28, 0.422), the foot of the stem. The negative
        // sweep goes under and up the left side, ending 20 degrees past the horizontal.
        arc_deg(c, -0.39, 0.422, 0.11, 0, -200, 4);   // hook curls under the stem
        break;
    // Every value other than 0, 1 or 2 ends up here and draws the A; no variant is rejected.
    default:
        draw_segments(c, letter_a, 3);
        break;
    }
    // 14 steps give 15 points. With the shift of -0.05 the notch is at 5 * 0.55 / 15 - 0.05 = 0.13
    // and the tip at about -0.67, clear of the card's lower edge at -0.92.
    draw_heart_curve(c, 14, 8.8 / 17, 0.55 / 15, -0.05);
}

static void draw_king_card(outline_canvas *c)  { draw_playing_card(c, 0); }
static void draw_queen_card(outline_canvas *c) { draw_playing_card(c, 1); }
static void draw_jack_card(outline_canvas *c)  { draw_playing_card(c, 2); }
static void draw_ace_card(outline_canvas *c)   { draw_playing_card(c, 3); }

static void draw_roulette_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 24);
    draw_circle(c, 0, 0, 0.78, 20);
    draw_circle(c, 0, 0, 0.35, 12);
    for (int k = 0; k < 16; k++) {
        double ux = std::cos(rad(22.5 * k)), uy = std::sin(rad(22.5 * k));
        // The dividers are 22.5 degrees apart while the two rings have 20 and 12 points, so most
        // divider ends do not fall on a ring corner and each divider brings its own end points.
        draw_segment(c, 0.35 * ux, 0.35 * uy, 0.78 * ux, 0.78 * uy);
    }
    draw_circle(c, 0, 0, 0.1, 6);
}

// The extruded roulette wheel in 62 points: the pocket ring and the inner ring
// get one point per divider (16 each) and every divider runs between them,
// so the dividers need no points of their own; rim and hub stay as drawn.
static void draw_roulette_wheel_slab(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 24);
    // The point total is 24 + 16 + 16 + 6 = 62. The value returned for each ring is handed to
    // join_ring_points to identify it, and the count 16 there has to match both rings.
    int pockets = draw_ring(c, 0, 0, 0.78, 16);
    int inner = draw_ring(c, 0, 0, 0.35, 16);
    join_ring_points(c, inner, 1, pockets, 1, 16);
    draw_circle(c, 0, 0, 0.1, 6);
}

static void draw_slot_machine(outline_canvas *c) {
    static const double top[] = {
        -0.70, 0.70,
        -0.55, 0.95,
         0.55, 0.95,
         0.70, 0.70,
    };
    draw_box(c, -0.7, -1, 0.7, 0.7);
    // Left open because its ends, (±0.70, 0.70), are the upper corners of the case, whose top edge
    // already closes the shape.
    draw_polyline(c, top, 4, 0);
    // Three windows 0.32 wide with gaps of 0.08, from -0.56 to 0.24 + 0.32 = 0.56, which centres
    // the group.
    for (double x0 : {-0.56, -0.16, 0.24}) draw_box(c, x0, -0.1, x0 + 0.32, 0.45);
    draw_segment(c, 0.7, 0.3, 0.95, 0.3);
    draw_circle(c, 1, 0.3, 0.1, 6);
    draw_box(c, -0.45, -0.85, 0.45, -0.45);
}

static void draw_fire_hydrant(outline_canvas *c) {
    static const double body[] = {
        -0.32, -1.00,
         0.32, -1.00,
         0.34,  0.45,
        -0.34,  0.45,
    };
    draw_polyline(c, body, 4, 1);
    // The radius equals half the body's top width, 0.34, so the dome springs from its two upper
    // corners and reaches 0.79. The circle drawn next tops out at 0.78, just inside it.
    arc_deg(c, 0, 0.45, 0.34, 0, 180, 8);
    draw_circle(c, 0, 0.62, 0.16, 8);
    draw_segment(c, -0.34, 0, -0.55, 0);
    draw_circle(c, -0.55, 0, 0.12, 6);
    draw_segment(c, 0.34, 0, 0.55, 0);
    draw_circle(c, 0.55, 0, 0.12, 6);
    draw_segment(c, -0.4, -1, 0.4, -1);
    draw_segment(c, -0.4, -0.85, 0.4, -0.85);
}

static void draw_brain(outline_canvas *c) {
    double outline[2 * 20];
    for (int i = 0; i < 20; i++) {
        double t = rad(18.0 * i);
        // The radius factor swings round 0.85 by at most 0.13 + 0.06 = 0.19, so it stays positive
        // and the outline never passes through the centre. For i = 1, t is 18 degrees: 0.85 + 0.13
        // * sin(90) + 0.06 * sin(144) is about 1.015, a bulge.
        double e = 0.85 + 0.13 * std::sin(5 * t) + 0.06 * std::sin(8 * t);
        outline[2 * i]     = 1.05 * e * std::cos(t);
        outline[2 * i + 1] = 0.85 * e * std::sin(t);
    }
    draw_polyline(c, outline, 20, 1);
    draw_segment(c, 0, 0.7, 0, -0.7);
    for (double y : {0.45, 0.15, -0.15, -0.45}) {
        arc_deg(c, -0.4, y, 0.2, -60, 180, 3);
        // The mirror image of the left fold: an angle a becomes 180 - a, so the range from -60 to
        // 180 turns into 240 to 0, written here from its lower end.
        arc_deg(c,  0.4, y, 0.2, 0, 240, 3);
    }
}

static void draw_silo(outline_canvas *c) {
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
    // The bands are ±0.4 wide, a little short of the walls at ±0.42, and the highest, at 0.35,
    // stays below y = 0.40, where the walls turn inward.
    for (double y : {-0.7, -0.35, 0.0, 0.35}) draw_segment(c, -0.4, y, 0.4, y);
    draw_segment(c, -0.42, -1, 0.42, -1);
}

static void draw_car(outline_canvas *c) {
    // The list starts at the rear bumper, goes over the roof and ends at (0.80, -0.30); the
    // closing edge then runs back along the underside. The wheels reach up to -0.13 and so overlap
    // the body.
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
    draw_polyline(c, body, 10, 1);
    draw_circle(c, -0.6, -0.35, 0.22, 10);
    draw_circle(c,  0.6, -0.35, 0.22, 10);
    draw_segments(c, pillars, 2);
}

static void draw_sofa(outline_canvas *c) {
    static const double back[] = {
        -1.0,  0.5,
         1.0,  0.5,
         1.0, -0.1,
        -1.0, -0.1,
    };
    static const double seat[] = {
        -1.00, -0.1,
         1.00, -0.1,
         0.95, -0.5,
        -0.95, -0.5,
    };
    static const double left_arm[] = {
        -1.0,  0.35,
        -1.2,  0.35,
        -1.2, -0.55,
        -1.0, -0.50,
    };
    static const double right_arm[] = {
         1.0,  0.35,
         1.2,  0.35,
         1.2, -0.55,
         1.0, -0.50,
    };
    // The seam splits the back into two halves, and each leg starts at the lower outer corner of
    // its arm, (±1.2, -0.55), so moving an arm means moving its leg.
    static const double seam_and_legs[][4] = {
        { 0.0,  0.50,  0.0, -0.10},
        {-1.2, -0.55, -1.1, -0.90},
        { 1.2, -0.55,  1.1, -0.90},
    };
    draw_polyline(c, back, 4, 1);
    draw_polyline(c, seat, 4, 1);
    draw_polyline(c, left_arm, 4, 1);
    draw_polyline(c, right_arm, 4, 1);
    draw_segments(c, seam_and_legs, 3);
}

// Octagon, eight bolt heads just inside its corners (lone points, no edges),
// and the two bars across the middle.
static void draw_stop_sign(outline_canvas *c) {
    double octagon[2 * 8];
    for (int k = 0; k < 8; k++) {
        // The offset of 22.5 degrees puts the corners on either side of the axes, which gives flat
        // sides at the top, bottom, left and right. Without it a corner would point straight up.
        double t = rad(22.5 + 45.0 * k);
        octagon[2 * k]     = std::cos(t);
        octagon[2 * k + 1] = std::sin(t);
    }
    draw_polyline(c, octagon, 8, 1);
    // A second loop rather than extra work in the first keeps all eight octagon points numbered
    // before the bolts. The angles repeat those of the corners, with the radius reduced to 0.82.
    for (int k = 0; k < 8; k++) {
        double t = rad(22.5 + 45.0 * k);
        canvas_add_point(c, 0.82 * std::cos(t), 0.82 * std::sin(t));
    }
    draw_segment(c, -0.45,  0.12, 0.45,  0.12);
    draw_segment(c, -0.45, -0.12, 0.45, -0.12);
}

// Seat, back and column, then five legs each with its caster; in side view
// legs 2 and 3, and legs 1 and 4, fall on the same spots.
static void draw_office_chair(outline_canvas *c) {
    static const double seat[] = {
        -0.50,  0.00,
         0.50,  0.00,
         0.45, -0.18,
        -0.45, -0.18,
    };
    static const double back[] = {
        -0.42, 0.00,
        -0.38, 0.85,
         0.38, 0.85,
         0.42, 0.00,
    };
    draw_polyline(c, seat, 4, 1);
    draw_polyline(c, back, 4, 1);
    draw_segment(c, 0, -0.18, 0, -0.55);
    for (int k = 0; k < 5; k++) {
        // Only the cosine is used, since depth is dropped in side view. The five positions come to
        // 0.55, 0.17, -0.44, -0.44 and 0.17, so the base is not symmetric about the column.
        double x = 0.55 * std::cos(rad(72.0 * k));
        draw_segment(c, 0, -0.55, x, -0.85);
        // The caster's centre is 0.03 below the end of the leg, less than its radius of 0.06, so
        // the leg ends inside it.
        draw_circle(c, x, -0.88, 0.06, 4);
    }
}

// Rows are found by position: index i holds row 71 + i, so inserting or removing an entry
// renumbers all that follow. With the size fixed at 70, an extra entry does not compile, but a
// missing one leaves an empty row at the end. Only roulette_wheel names a second drawing; in the
// other rows that member is value-initialized. A const array is local to its file unless an extern
// declaration comes first.
const catalogue_row catalogue_rows_71_140[70] = {
    {"spiral",               draw_spiral},                 //  71
    {"spectacles",           draw_spectacles},
    {"fork",                 draw_fork},
    {"spoon",                draw_spoon},
    {"pen",                  draw_pen},                    //  75
    {"triangle_up",          draw_triangle_up},
    {"triangle_down",        draw_triangle_down},
    {"barred_triangle_up",   draw_barred_triangle_up},
    {"barred_triangle_down", draw_barred_triangle_down},
    {"squared_circle",       draw_squared_circle},         //  80
    {"balloon_gondola",      draw_balloon_gondola},
    {"ringed_planet",        draw_ringed_planet},
    {"molecule",             draw_molecule},
    {"hourglass",            draw_hourglass},
    {"beaded_ten_spoke",     draw_beaded_ten_spoke},       //  85
    {"atom_flat",            draw_atom_flat},
    {"top_hat",              draw_top_hat},
    {"baseball_cap",         draw_baseball_cap},
    {"nose",                 draw_nose},
    {"heart",                draw_heart},                  //  90
    {"keyboard",             draw_keyboard},
    {"floppy_disk",          draw_floppy_disk},
    {"bell",                 draw_bell},
    {"open_book",            draw_open_book},
    {"c_shape",              draw_c_shape},                //  95
    {"t_and_i_panel",        draw_t_and_i_panel},
    {"dip_chip",             draw_dip_chip},
    {"two_side_chip",        draw_two_side_chip},
    {"quad_chip",            draw_quad_chip},
    {"grid_array_chip",      draw_grid_array_chip},        // 100
    {"windowed_chip",        draw_windowed_chip},
    {"hot_dog",              draw_hot_dog},
    {"hamburger",            draw_hamburger},
    {"unicycle",             draw_unicycle},
    {"microscope",           draw_microscope},             // 105
    {"telescope",            draw_telescope},
    {"magnifying_glass",     draw_magnifying_glass},
    {"thermometer",          draw_thermometer},
    {"calculator",           draw_calculator},
    {"stapler",              draw_stapler},                // 110
    {"paper_clip",           draw_paper_clip},
    {"palm_tree",            draw_palm_tree},
    {"cactus",               draw_cactus},
    {"four_ring_disc",       draw_four_ring_disc},
    {"flashlight",           draw_flashlight},             // 115
    {"lightning_bolt",       draw_lightning_bolt},
    {"monolith",             draw_monolith},
    {"halo",                 draw_halo},
    {"double_ringed_planet", draw_double_ringed_planet},
    {"gyroscope_outline",    draw_gyroscope_outline},      // 120
    {"grapes",               draw_grapes},
    {"hanging_spring",       draw_hanging_spring},
    {"battery",              draw_battery},
    {"target",               draw_target},
    {"trousers",             draw_trousers},               // 125
    {"robe",                 draw_robe},
    {"die_five",             draw_die_five},
    {"king_card",            draw_king_card},
    {"queen_card",           draw_queen_card},
    {"jack_card",            draw_jack_card},              // 130
    {"ace_card",             draw_ace_card},
    {"roulette_wheel",       draw_roulette_wheel, draw_roulette_wheel_slab},
    {"slot_machine",         draw_slot_machine},
    {"fire_hydrant",         draw_fire_hydrant},
    {"brain",                draw_brain},                  // 135
    {"silo",                 draw_silo},
    {"car",                  draw_car},
    {"sofa",                 draw_sofa},
    {"stop_sign",            draw_stop_sign},
    {"office_chair",         draw_office_chair},           // 140
};
