// Symbol catalogue: signs, marks and emblems. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

// Draws flat line symbols onto a canvas supplied by the caller, building them from points and the
// edges between them. The functions keep no state of their own: what passes between steps is the
// canvas and, in a few places, a point index. Parts that merely touch or cross keep separate
// points; a joint is shared only where an index is handed on, as with the peace sign's centre, the
// chains that continue an arc, and the ticks of the slab drawing. The table at the end pairs the
// functions with their numbers and names, and catalogue_signs is made from it.
void draw_biohazard(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.24, 8);
    // Each arc covers 284 degrees and leaves a 76 degree gap facing the origin. For a = 90 it runs
    // from 308 to 592 degrees, so the gap lies from 232 to 308, centred on 270, straight down from
    // the arc's centre.
    for (double a : {90.0, 210.0, 330.0})
        arc_deg(c, 0.58 * std::cos(rad(a)), 0.58 * std::sin(rad(a)), 0.44,
                a + 218.0, a + 218.0 + 284.0, 9);
}

void draw_peace_sign(outline_canvas *c) {
    // The 0.707 pairs put the slanted ends on the unit circle at 225 and 315 degrees.
    static const double ends[] = {
         0.0,    1.0,
         0.0,   -1.0,
        -0.707, -0.707,
         0.707, -0.707,
    };
    draw_circle(c, 0, 0, 1.0, 18);
    // The centre is stored once and its index kept, so the four spokes meet in a single point: 18
    // + 1 + 4 points in all.
    int centre = canvas_add_point(c, 0, 0);
    for (int i = 0; i < 4; i++)
        canvas_add_edge(c, centre, canvas_add_point(c, ends[2 * i], ends[2 * i + 1]));
}

void draw_latin_cross(outline_canvas *c) {
    // The corners run clockwise from the top left, and the closing edge joins (-0.22, 0.45) back
    // to (-0.22, 1.0). The count of 12 in the call is pairs, not numbers, and has to follow this
    // table.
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
    // last_point must be read straight after the arc, while it still names the arc's end at -30
    // degrees, about (0.36, 0.21). Anything drawn in between would make the stem grow from the
    // wrong place.
    chain_from(c, last_point(c), stem, 2);
    draw_circle(c, 0, -0.72, 0.12, 6);
}

void draw_exclamation_mark(outline_canvas *c) {
    static const double bar[] = {
        -0.12,  1.0,    0.12,  1.0,    0.06, -0.2,   -0.06, -0.2,
    };
    draw_polyline(c, bar, 4, 1);
    draw_circle(c, 0, -0.62, 0.13, 6);
}

void draw_hash_sign(outline_canvas *c) {
    // Both uprights shift 0.12 to the right on their way down, which gives the sign its slant. The
    // crossings with the bars get no points.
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
    // Left open, because closing it would join the lower left end to the upper right one.
    draw_polyline(c, s_curve, 10, 0);
    draw_segment(c, 0, 1.18, 0, -1.18);
}

void draw_pound_sign(outline_canvas *c) {
    static const double base[] = {
        -0.33, -0.58,
        -0.52, -0.62,
         0.52, -0.62,
    };
    arc_deg(c, 0.05, 0.45, 0.42, 8, 200, 9);
    // The arc ends at 200 degrees, about (-0.34, 0.31), and the chain carries on from there: down
    // the stem, out to the left foot, then right along the base.
    chain_from(c, last_point(c), base, 3);
    draw_segment(c, -0.33, -0.05, 0.42, -0.05);
}

void draw_at_sign(outline_canvas *c) {
    // A sweep of 320 degrees in steps of 16, which leaves the ring open from 295 to 335 degrees,
    // at the lower right.
    arc_deg(c, 0, 0, 1.0, -25, 295, 20);
    draw_circle(c, -0.05, 0, 0.4, 12);
    // The stem stands at x = 0.35, the rightmost reach of the inner circle (-0.05 + 0.4), so the
    // two touch.
    draw_segment(c, 0.35, 0.42, 0.35, -0.55);
}

void draw_compass_rose(outline_canvas *c) {
    // Tips at 0.8 alternate with inner corners at (0.12, 0.12) and its mirror images. The tips
    // stay inside the 0.85 ring.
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

void draw_c_shape(outline_canvas *c) {
    // The ends of the two arcs, worked out again from the same angles and radii. Since 322 is 360
    // - 38 and 316 is 360 - 44, the lower ends are the upper ones with y negated. Changing an
    // arc's angle or radius means changing these values too, or the end caps come loose.
    double co = std::cos(rad(38)), so = std::sin(rad(38));
    double ci = 0.55 * std::cos(rad(44)), si = 0.55 * std::sin(rad(44));
    arc_deg(c, 0, 0, 1, 38, 322, 12);
    arc_deg(c, 0, 0, 0.55, 44, 316, 10);
    draw_segment(c, co,  so, ci,  si);
    draw_segment(c, co, -so, ci, -si);
}

void draw_t_and_i_panel(outline_canvas *c) {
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

void draw_lightning_bolt(outline_canvas *c) {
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

// Octagon, eight bolt heads just inside its corners (lone points, no edges),
// and the two bars across the middle.
void draw_stop_sign(outline_canvas *c) {
    double octagon[2 * 8];
    for (int k = 0; k < 8; k++) {
        // The offset of half a step, 22.5 degrees, gives the octagon flat sides at the top,
        // bottom, left and right instead of corners there.
        double t = rad(22.5 + 45.0 * k);
        octagon[2 * k]     = std::cos(t);
        octagon[2 * k + 1] = std::sin(t);
    }
    draw_polyline(c, octagon, 8, 1);
    for (int k = 0; k < 8; k++) {
        double t = rad(22.5 + 45.0 * k);
        canvas_add_point(c, 0.82 * std::cos(t), 0.82 * std::sin(t));
    }
    draw_segment(c, -0.45,  0.12, 0.45,  0.12);
    draw_segment(c, -0.45, -0.12, 0.45, -0.12);
}

void draw_skull_and_crossbones(outline_canvas *c) {
    draw_circle(c, 0, 0.3, 0.5, 14);                       // skull
    draw_circle(c, -0.18, 0.32, 0.1, 5);                   // eyes
    draw_circle(c,  0.18, 0.32, 0.1, 5);
    draw_segment(c, -0.12, 0.05, 0.12, 0.05);              // nose
    draw_segment(c, 0, 0.05, 0, -0.05);
    draw_segment(c, -0.7, -0.7, 0.7, -0.3);                // bones
    draw_segment(c, -0.7, -0.3, 0.7, -0.7);
    // The centres are the four ends of the two bones, so these must move together with the bone
    // segments.
    static const double knobs[4][2] = {
        {-0.7, -0.7}, { 0.7, -0.3}, { 0.7, -0.7}, {-0.7, -0.3},
    };
    for (const auto &k : knobs) draw_circle(c, k[0], k[1], 0.12, 5);
}

void draw_circled_a(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 22);
    draw_segment(c, -0.55, -0.55, 0,   0.65);
    draw_segment(c,  0,     0.65, 0.6, -0.55);
    // The bar starts on the left leg, which is at x = -0.3 when y = 0, and runs on past the right
    // leg, which is at about 0.33 there.
    draw_segment(c, -0.3, 0, 0.7, 0);                      // bar
}

// The eye, its lid and its iris.
void draw_eye_in_ring(outline_canvas *c) {
    // Both forms of the ringed eye append these parts: 7 points for the arc's 6 steps, 2 for the
    // lid and 7 for the iris, 16 in all.
    arc_deg(c, 0, -0.15, 0.4, 20, 160, 6);                 // eye
    draw_segment(c, -0.3, -0.15, 0.3, -0.15);              // lid
    draw_circle(c, 0, 0.05, 0.18, 7);                      // iris
}

void draw_eye_in_tick_ring(outline_canvas *c) {
    draw_circle(c, 0, 0, 1,    24);
    draw_circle(c, 0, 0, 0.85, 22);
    // The ticks point inward from the outer ring and stop at 0.91, short of the inner ring at
    // 0.85. Each brings two points of its own.
    for (int k = 0; k < 28; k++) radial_segment(c, 0, 0, 360.0 * k / 28, 1, 0.91);
    draw_eye_in_ring(c);
}

// The extruded form in 58 points: every other tick (14 of 28, evenly round),
// each hanging from a point of a 14-point outer ring, and an inner ring with
// its corners at the same angles, so the gap between the rings stays even;
// the eye as drawn.
void draw_eye_in_tick_ring_slab(outline_canvas *c) {
    // The index of the ring's first point is kept because outer + k is the ring point at angle 360
    // * k / 14. The loop below uses the same angle, which keeps the ticks radial; both counts must
    // stay at 14.
    int outer = draw_ring(c, 0, 0, 1, 14);
    draw_circle(c, 0, 0, 0.85, 14);
    for (int k = 0; k < 14; k++) {
        double a = rad(360.0 * k / 14);
        canvas_add_edge(c, outer + k, canvas_add_point(c, 0.91 * std::cos(a), 0.91 * std::sin(a)));
    }
    draw_eye_in_ring(c);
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
    // Five steps of 30 degrees put points at 255 and 285. Their height is 0.7698 - 0.3 * sin(75),
    // about 0.48, so another step count would lift or drop the horns off the circle.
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
    draw_segment(c, 0, 0.4, 0, 1);
    draw_segment(c, -0.3, 0.7, 0.3, 0.7);
}

void draw_pentacle(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 20);
    // Each angle is 144 degrees beyond the one before, modulo 360 (234 + 144 = 378, which is 18).
    // Joining the tips in this order gives the crossing star; in rising order it would give a
    // plain pentagon.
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
    // The two half turns meet at (0.32, -0.1) and (-0.32, -0.1), where each arc has its own point.
    arc_deg(c, 0, -0.1, 0.32,   0, 180, 5);                // eye
    arc_deg(c, 0, -0.1, 0.32, 180, 360, 5);
    draw_circle(c, 0, -0.1, 0.1, 5);                       // pupil
    // The rays fan out from just above the apex, with ends on an ellipse of radii 0.32 and 0.3;
    // the one at 90 degrees ends at (0, 1.16).
    static const double ray_angle[5] = {50, 70, 90, 110, 130};
    for (double a : ray_angle)
        draw_segment(c, 0, 0.86, 0.32 * std::cos(rad(a)), 0.86 + 0.3 * std::sin(rad(a)));
}

} // namespace

// Columns are number, name, drawing and an optional separate drawing for the extruded form, which
// only row 172 fills in. The numbers rise but have gaps, so a row's position here is not its
// number.
static const catalogue_row signs_rows[] = {
    { 12, "biohazard",            draw_biohazard},
    { 13, "peace_sign",           draw_peace_sign},
    { 14, "latin_cross",          draw_latin_cross},
    { 15, "question_mark",        draw_question_mark},
    { 16, "exclamation_mark",     draw_exclamation_mark},
    { 17, "hash_sign",            draw_hash_sign},
    { 18, "dollar_sign",          draw_dollar_sign},
    { 19, "pound_sign",           draw_pound_sign},
    { 22, "at_sign",              draw_at_sign},
    { 66, "compass_rose",         draw_compass_rose},
    { 95, "c_shape",              draw_c_shape},
    { 96, "t_and_i_panel",        draw_t_and_i_panel},
    {116, "lightning_bolt",       draw_lightning_bolt},
    {139, "stop_sign",            draw_stop_sign},
    {141, "skull_and_crossbones", draw_skull_and_crossbones},
    {152, "circled_a",            draw_circled_a},
    {172, "eye_in_tick_ring",     draw_eye_in_tick_ring, draw_eye_in_tick_ring_slab},
    {194, "sulfur_sign",          draw_sulfur_sign},
    {195, "mercury_sign",         draw_mercury_sign},
    {196, "salt_sign",            draw_salt_sign},
    {197, "orb_cross_sign",       draw_orb_cross_sign},
    {198, "pentacle",             draw_pentacle},
    {199, "venus_sign",           draw_venus_sign},
    {200, "radiant_eye_triangle", draw_radiant_eye_triangle},
};

const catalogue_theme catalogue_signs = theme_of("Signs, marks and emblems", signs_rows);
