// Symbol catalogue: home, office and devices. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

void draw_umbrella(outline_canvas *c) {
    arc_deg(c, 0, 0, 0.95, 0, 180, 14);
    double feet[5];
    // Five feet at -0.95, -0.475, 0, 0.475 and 0.95. The scallops and the ribs both take their
    // ends from this array, so they keep meeting if the width changes.
    for (int j = 0; j < 5; j++) feet[j] = 1.9 * j / 4 - 0.95;
    for (int j = 0; j < 4; j++)
        arc_deg(c, (feet[j] + feet[j + 1]) / 2, 0, (feet[j + 1] - feet[j]) / 2, 180, 360, 4);
    for (int j = 0; j < 5; j++) draw_segment(c, 0, 0.95, feet[j], 0);
    draw_segment(c, 0, 0, 0, -0.85);
    // Starts at angle 0, at (0, -0.85), the lower end of the shaft. The negative sweep carries the
    // hook underneath and up to the left, to (-0.24, -0.85).
    arc_deg(c, -0.12, -0.85, 0.12, 0, -180, 6);
}

void draw_light_bulb(outline_canvas *c) {
    static const double filament[] = {
        -0.15, 0.18,   -0.05, 0.42,    0.05, 0.18,    0.15, 0.42,
    };
    // Read before the arc is added, so that it names the arc's first point.
    int first = c->point_count;
    // The sweep goes from lower right, about (0.33, -0.16), over the top to the matching point on
    // the left. That is why first is joined to the right side of the neck and last to the left;
    // swapped, the two edges would cross.
    arc_deg(c, 0, 0.32, 0.58, -55, 235, 16);
    int last = last_point(c);
    int neck_r = canvas_add_point(c,  0.24, -0.18);
    int neck_l = canvas_add_point(c, -0.24, -0.18);
    int base_r = canvas_add_point(c,  0.24, -0.42);
    int base_l = canvas_add_point(c, -0.24, -0.42);
    canvas_add_edge(c, first, neck_r);
    canvas_add_edge(c, last, neck_l);
    canvas_add_edge(c, neck_r, base_r);
    canvas_add_edge(c, neck_l, base_l);
    canvas_add_edge(c, base_r, base_l);
    draw_segment(c, -0.24, -0.26, 0.24, -0.26);
    draw_segment(c, -0.24, -0.34, 0.24, -0.34);
    draw_segment_chain(c, filament, 4);
}

void draw_banjo(outline_canvas *c) {
    static const double neck[] = {
        -0.11, -0.15,    0.11, -0.15,    0.09,  0.82,   -0.09,  0.82,
    };
    static const double head[] = {
        -0.13,  0.82,    0.13,  0.82,    0.15,  1.04,   -0.15,  1.04,
    };
    draw_ellipse(c, 0, -0.5, 0.55, 0.42, 0.0, 16);
    draw_polyline(c, neck, 4, 1);
    draw_polyline(c, head, 4, 1);
    // Four frets, 0.18 apart. The neck tapers from a half-width of 0.11 to 0.09, and the fixed 0.1
    // is a middle value that keeps their ends close to its sides.
    for (double y : {0.05, 0.23, 0.41, 0.59}) draw_segment(c, -0.1, y, 0.1, y);
    draw_segment(c, -0.26, -0.5,  0.26, -0.5);
    draw_segment(c, -0.26, -0.3,  0.26, -0.3);
    draw_segment(c, -0.2,  -0.72, 0.2,  -0.72);
}

void draw_keyboard(outline_canvas *c) {
    draw_box(c, -1, -0.45, 1, 0.45);
    for (double y : {-0.225, 0.0, 0.225}) draw_segment(c, -1, y, 1, y);
    // Seven lines make eight keys in each of the upper three rows. They stop at y -0.225, so the
    // bottom row stays clear for the two lines that follow, which leave a bar one unit wide
    // between -0.5 and 0.5.
    for (int k = -3; k <= 3; k++) draw_segment(c, 0.25 * k, -0.225, 0.25 * k, 0.45);
    draw_segment(c, -0.5, -0.45, -0.5, -0.225);
    draw_segment(c,  0.5, -0.45,  0.5, -0.225);
}

void draw_floppy_disk(outline_canvas *c) {
    static const double case_outline[] = {
        -0.85, -0.90,
         0.85, -0.90,
         0.85,  0.72,
         0.55,  0.90,
        -0.85,  0.90,
    };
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
    // The shutter ends at x 0.5 because the case's top edge ends at 0.55, where the cut corner
    // begins.
    draw_polyline(c, shutter, 4, 1);
    draw_segment(c, 0.18, 0.42, 0.18, 0.9);
    draw_polyline(c, label, 4, 1);
}

void draw_bell(outline_canvas *c) {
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
    // The clapper hangs below the mouth: its top is at -0.66 and the bell's edge at -0.6.
    draw_circle(c, 0, -0.78, 0.12, 6);
    draw_circle(c, 0, 1.05, 0.08, 5);
}

void draw_open_book(outline_canvas *c) {
    static const double left_page[] = {
        -1.00,  0.20,
        -0.05,  0.35,
        -0.05, -0.45,
        -1.00, -0.30,
    };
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
    // The right page mirrors the left point by point, outer edge first, so it runs round the
    // opposite way. The text lines are mirrored too and start at the outer edge on both pages.
    draw_polyline(c, right_page, 4, 1);
    draw_segments(c, text, 4);
}

void draw_dip_chip(outline_canvas *c) {
    draw_box(c, -0.9, -0.45, 0.9, 0.45);
    // The notch is centred on the chip's left edge and bulges inward to x -0.78. With the dot near
    // the same end it marks which way round the chip lies.
    arc_deg(c, -0.9, 0, 0.12, -90, 90, 4);
    for (int k = 0; k < 8; k++) {
        // Eight pins need seven gaps, hence the 7: k = 0 gives -0.72 and k = 7 gives 0.72. Each
        // round adds the upper pin and then the lower one, so the numbering alternates between the
        // two sides.
        double x = -0.72 + 1.44 * k / 7;
        draw_segment(c, x,  0.45, x,  0.62);
        draw_segment(c, x, -0.45, x, -0.62);
    }
    draw_circle(c, -0.7, 0.3, 0.05, 4);
}

void draw_two_side_chip(outline_canvas *c) {
    draw_box(c, -0.5, -0.5, 0.5, 0.5);
    // Here the notch sits on the top edge, so the arc takes the lower half of its circle to bulge
    // into the body, down to y 0.38.
    arc_deg(c, 0, 0.5, 0.12, 180, 360, 4);
    for (double y : {-0.3, -0.1, 0.1, 0.3}) {
        draw_segment(c,  0.5, y,  0.7, y);
        draw_segment(c, -0.5, y, -0.7, y);
    }
    draw_circle(c, -0.32, 0.3, 0.05, 4);
}

void draw_quad_chip(outline_canvas *c) {
    draw_box(c, -0.6, -0.6, 0.6, 0.6);
    draw_segment(c, -0.6, 0.45, -0.45, 0.6);
    // The same five offsets serve all four sides: t is an x for the top and bottom leads and a y
    // for the right and left ones. That makes 20 leads, added side by side for each t rather than
    // one side after another.
    for (double t : {-0.4, -0.2, 0.0, 0.2, 0.4}) {
        draw_segment(c,  t,    0.6,  t,     0.76);
        draw_segment(c,  t,   -0.6,  t,    -0.76);
        draw_segment(c,  0.6,  t,    0.76,  t);
        draw_segment(c, -0.6,  t,   -0.76,  t);
    }
}

void draw_grid_array_chip(outline_canvas *c) {
    draw_box(c, -0.7, -0.7, 0.7, 0.7);
    draw_box(c, -0.4, -0.4, 0.4, 0.4);
    draw_segment(c, -0.7, 0.55, -0.55, 0.7);
    // Rows run from bottom to top and, within a row, from left to right. The middle contact falls
    // inside the inner box of half-width 0.4 and the other eight lie between the two boxes.
    for (double y : {-0.5, 0.0, 0.5})
        for (double x : {-0.5, 0.0, 0.5}) draw_circle(c, x, y, 0.05, 3);
}

void draw_windowed_chip(outline_canvas *c) {
    draw_box(c, -0.8, -0.55, 0.8, 0.55);
    draw_box(c, -0.35, -0.25, 0.35, 0.25);
    draw_segment(c, -0.35, 0, 0.35, 0);
    draw_segment(c, 0, -0.25, 0, 0.25);
    for (int k = 0; k < 6; k++) {
        // Six pins, 0.24 apart, from -0.6 to 0.6, so the row is centred on the body.
        double x = -0.6 + 0.24 * k;
        draw_segment(c, x,  0.55, x,  0.68);
        draw_segment(c, x, -0.55, x, -0.68);
    }
    draw_circle(c, -0.65, 0.4, 0.05, 4);
}

void draw_calculator(outline_canvas *c) {
    draw_box(c, -0.6, -0.95, 0.6, 0.95);
    draw_box(c, -0.45, 0.45, 0.45, 0.8);
    // Three vertical and four horizontal lines cut the lower part into four columns and four rows
    // of keys. The top line, at y 0.3, is also the upper edge of the keypad, so the vertical lines
    // stop there, below the display.
    for (double x : {-0.3, 0.0, 0.3}) draw_segment(c, x, -0.9, x, 0.3);
    for (double y : {-0.6, -0.3, 0.0, 0.3}) draw_segment(c, -0.6, y, 0.6, y);
}

void draw_stapler(outline_canvas *c) {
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

// The wire is followed from the outside in, each bend ending where the next straight piece starts.
// The first arc ends at (-0.5, 0.55), the left side drops from there, and the bottom arc of radius
// 0.2 leads from x -0.5 to -0.1. Moving a straight piece means changing the centre and radius of
// the bends next to it.
void draw_paper_clip(outline_canvas *c) {
    arc_deg(c, -0.18, 0.55, 0.32, 0, 180, 6);
    draw_segment(c, -0.5, 0.55, -0.5, -0.5);
    arc_deg(c, -0.3, -0.5, 0.2, 180, 360, 5);
    draw_segment(c, -0.1, -0.5, -0.1, 0.35);
    arc_deg(c, 0.06, 0.35, 0.16, 0, 180, 5);
    draw_segment(c, 0.22, 0.35, 0.22, -0.35);
    draw_segment(c, 0.14, 0.55, 0.14, 0.78);
}

void draw_flashlight(outline_canvas *c) {
    draw_box(c, -0.9, -0.18, 0.5, 0.18);
    // The lens arc ends at (0.6, 0.4) and (0.6, -0.4), the points where the two flaring sides of
    // the head arrive.
    arc_deg(c, 0.6, 0, 0.4, -90, 90, 8);
    draw_segment(c, 0.5,  0.18, 0.6,  0.4);
    draw_segment(c, 0.5, -0.18, 0.6, -0.4);
    arc_deg(c, 0.72, 0, 0.16, 95, 265, 4);
    draw_circle(c, -0.7, 0, 0.1, 6);
}

void draw_battery(outline_canvas *c) {
    static const double marks[][4] = {
        {-0.40,  0.45,  0.40,  0.45},   // band
        { 0.02,  0.62,  0.22,  0.62},   // plus
        { 0.12,  0.52,  0.12,  0.72},
        {-0.22, -0.70, -0.02, -0.70},   // minus
    };
    draw_box(c, -0.4, -1, 0.4, 0.85);
    draw_box(c, -0.15, 0.85, 0.15, 1);
    // The third number in each row is the second end's x, not a length. The two plus strokes cross
    // at (0.12, 0.62), and the band at y 0.45 passes below them.
    draw_segments(c, marks, 4);
}

void draw_sofa(outline_canvas *c) {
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
    static const double seam_and_legs[][4] = {
        { 0.0,  0.50,  0.0, -0.10},
        {-1.2, -0.55, -1.1, -0.90},
        { 1.2, -0.55,  1.1, -0.90},
    };
    // Each part is a closed shape of its own, so the edge between back and seat at y -0.1 is drawn
    // twice. Moving it means changing both tables, and the legs must follow the arms' lower
    // corners at (-1.2, -0.55) and (1.2, -0.55).
    draw_polyline(c, back, 4, 1);
    draw_polyline(c, seat, 4, 1);
    draw_polyline(c, left_arm, 4, 1);
    draw_polyline(c, right_arm, 4, 1);
    draw_segments(c, seam_and_legs, 3);
}

// Seat, back and column, then five legs each with its caster; in side view
// legs 2 and 3, and legs 1 and 4, fall on the same spots.
void draw_office_chair(outline_canvas *c) {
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
        // Side view of five legs spread evenly over a circle: only the cosine counts, giving x of
        // 0.55, 0.17, -0.445, -0.445 and 0.17. Each leg ends at y -0.85, inside its caster, which
        // reaches up to -0.82.
        double x = 0.55 * std::cos(rad(72.0 * k));
        draw_segment(c, 0, -0.55, x, -0.85);
        draw_circle(c, x, -0.88, 0.06, 4);
    }
}

void draw_cassette_tape(outline_canvas *c) {
    static const double shell[4][2]  = {{-0.9,  -0.55}, {0.9,  -0.55}, {0.9,   0.55}, {-0.9,   0.55}};
    static const double window[4][2] = {{-0.5,  -0.04}, {0.5,  -0.04}, {0.5,   0.3 }, {-0.5,   0.3 }};
    static const double label[4][2]  = {{-0.75, -0.5 }, {0.75, -0.5 }, {0.75, -0.14}, {-0.75, -0.14}};
    polyline(c, shell, CLOSED);
    // The reels are taller than the window: they reach from y -0.1 to 0.34 and the window from
    // -0.04 to 0.3, so their outlines cross its upper and lower edges. They stop just above the
    // label's top at -0.14.
    draw_circle(c, -0.35, 0.12, 0.22, 10);                 // reels
    draw_circle(c,  0.35, 0.12, 0.22, 10);
    draw_circle(c, -0.35, 0.12, 0.08, 5);                  // hubs
    draw_circle(c,  0.35, 0.12, 0.08, 5);
    polyline(c, window, CLOSED);
    polyline(c, label, CLOSED);
    static const double tooth_x[5] = {-0.6, -0.3, 0, 0.3, 0.6};
    for (double x : tooth_x) draw_segment(c, x, -0.55, x, -0.62);
}

void draw_keyboard_instrument(outline_canvas *c) {
    static const double case_[4][2]  = {{-0.9,  -1  }, {0.9,  -1  }, {0.9,  0.9 }, {-0.9,  0.9 }};
    static const double keybed[4][2] = {{-0.85, -0.2}, {0.85, -0.2}, {0.85, 0.06}, {-0.85, 0.06}};
    polyline(c, case_, CLOSED);
    polyline(c, keybed, CLOSED);
    for (int k = 0; k <= 8; k++) {                         // white key dividers
        // Nine dividers from -0.68 to 0.68, with the keybed's ends at -0.85 and 0.85, make ten
        // white keys, each 0.17 wide.
        double x = -0.68 + 0.17 * k;
        draw_segment(c, x, -0.2, x, 0.06);
    }
    // Left edges of the black keys. Each key is 0.08 wide and covers one white divider, for
    // example -0.74 to -0.66 over -0.68. The dividers at -0.34 and 0.34 are left bare, which gives
    // groups of two, three and two.
    static const double black_left[7] = {-0.74, -0.57, -0.23, -0.06, 0.11, 0.45, 0.62};
    for (double x : black_left) {
        // Built afresh on each pass because the corners depend on x. Making it static would freeze
        // the first key's position for all seven.
        const double key[4][2] = {
            {x, -0.04}, {x + 0.08, -0.04}, {x + 0.08, 0.06}, {x, 0.06},
        };
        polyline(c, key, CLOSED);
    }
    draw_segment(c, -0.9, 0.5, 0.9, 0.5);                  // lid
}

void draw_crossed_sticks(outline_canvas *c) {
    draw_segment(c, -0.8,  0.85, 0.8,  -0.15);
    // Each stick is two parallel lines, the second shifted by 0.02 in x and -0.05 in y at both
    // ends. The shift has to be the same at both ends or the stick would taper.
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
    // The flag rises along the right wall and goes past the wall's top at y 0.1 to 0.3, then out
    // and down again as an open shape.
    draw_segment(c, 0.5,  -0.1, 0.5,  0.3);                // flag
    draw_segment(c, 0.5,   0.3, 0.72, 0.3);
    draw_segment(c, 0.72,  0.3, 0.72, 0);
    draw_segment(c, 0, -0.4, 0, -1);                       // post
    arc_deg(c, -0.25, 0.1, 0.25, 0, 180, 3);               // door
}

void draw_hanging_bell(outline_canvas *c) {
    static const double profile[6][2] = {
        {0,    0.7 }, {0.15, 0.6 }, {0.26,  0.3 },
        {0.46, -0.2}, {0.6, -0.5 }, {0.63, -0.62},
    };
    // draw_mirrored_profile is given a flat run of x, y pairs, so the table is handed over from
    // its first number. The 6 still counts pairs.
    draw_mirrored_profile(c, &profile[0][0], 6);
    // Repeats the profile's last point, 0.63 at y -0.62, on both sides, so the two must be changed
    // together.
    draw_segment(c, -0.63, -0.62, 0.63, -0.62);            // lip
    draw_circle(c, 0, -0.45, 0.1, 6);                      // window
    draw_segment(c, -0.42, 0.78, 0.42, 0.78);              // beam
    draw_segment(c, 0, 0.7, 0, 0.78);                      // hanger
    arc_deg(c, 0.5, 0.78, 0.18, -90, 200, 5);              // rope
}

void draw_book_stack(outline_canvas *c) {
    // The spine line is held as an x of its own; in all three rows it lies 0.06 to the right of
    // the book's left edge. Books are 0.32 high with gaps of 0.1 between them.
    struct book { double left, right, bottom, top, spine; };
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

void draw_four_blade_fan(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);                           // guard
    draw_circle(c, 0, 0, 0.12, 6);                         // hub
    // Each blade is the one before it turned a quarter turn anticlockwise, (x, y) to (-y, x):
    // (0.9, 0.25) becomes (-0.25, 0.9). The roots sit on the hub's radius of 0.12, and the
    // farthest corners are about 0.93 from the centre, inside the guard. A new blade shape has to
    // be turned the same way in all four rows.
    static const double blades[4][3][2] = {
        {{ 0.12,  0   }, { 0.9,   0.25}, { 0.9,  -0.18}},
        {{ 0,     0.12}, {-0.25,  0.9 }, { 0.18,  0.9 }},
        {{-0.12,  0   }, {-0.9,  -0.25}, {-0.9,   0.18}},
        {{ 0,    -0.12}, { 0.25, -0.9 }, {-0.18, -0.9 }},
    };
    for (const auto &blade : blades) polyline(c, blade, CLOSED);
}

} // namespace

static const catalogue_row home_rows[] = {
    { 28, "umbrella",            draw_umbrella},
    { 32, "light_bulb",          draw_light_bulb},
    { 61, "banjo",               draw_banjo},
    { 91, "keyboard",            draw_keyboard},
    { 92, "floppy_disk",         draw_floppy_disk},
    { 93, "bell",                draw_bell},
    { 94, "open_book",           draw_open_book},
    { 97, "dip_chip",            draw_dip_chip},
    { 98, "two_side_chip",       draw_two_side_chip},
    { 99, "quad_chip",           draw_quad_chip},
    {100, "grid_array_chip",     draw_grid_array_chip},
    {101, "windowed_chip",       draw_windowed_chip},
    {109, "calculator",          draw_calculator},
    {110, "stapler",             draw_stapler},
    {111, "paper_clip",          draw_paper_clip},
    {115, "flashlight",          draw_flashlight},
    {123, "battery",             draw_battery},
    {138, "sofa",                draw_sofa},
    {140, "office_chair",        draw_office_chair},
    {169, "cassette_tape",       draw_cassette_tape},
    {179, "keyboard_instrument", draw_keyboard_instrument},
    {185, "crossed_sticks",      draw_crossed_sticks},
    {186, "mailbox",             draw_mailbox},
    {191, "hanging_bell",        draw_hanging_bell},
    {193, "book_stack",          draw_book_stack},
    {212, "four_blade_fan",      draw_four_blade_fan},
};

// The table is static, so it lives as long as the program and a pointer kept to its rows stays
// valid. It is passed without a count, so adding a row needs no other change here.
const catalogue_theme catalogue_home = theme_of("Home, office and devices", home_rows);
