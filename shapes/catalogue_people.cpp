// Symbol catalogue: faces, bodies and what they wear. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

void draw_smiley_face(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.35, 0.32, 0.13, 6);
    draw_circle(c,  0.35, 0.32, 0.13, 6);
    // The lower part of a circle, sagging to y = -0.45, gives the smile. The sad and angry faces
    // use the upper part, 20 to 160 degrees, around a lower centre.
    arc_deg(c, 0, 0.1, 0.55, 200, 340, 8);
}

void draw_angry_face(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.33, 0.26, 0.11, 6);
    draw_circle(c,  0.33, 0.26, 0.11, 6);
    // The brows drop from 0.62 at the outer end to 0.42 near the nose; that slope, together with
    // the downturned mouth, sets this face apart from the sad one.
    draw_segment(c, -0.58, 0.62, -0.14, 0.42);
    draw_segment(c,  0.58, 0.62,  0.14, 0.42);
    arc_deg(c, 0, -0.58, 0.48, 20, 160, 8);
}

void draw_sad_face(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 18);
    draw_circle(c, -0.35, 0.32, 0.12, 6);
    draw_circle(c,  0.35, 0.32, 0.12, 6);
    arc_deg(c, 0, -0.55, 0.5, 20, 160, 8);
}

void draw_alien_head(outline_canvas *c) {
    double head[44];
    for (int i = 0; i < 22; i++) {
        double t = rad(i * 360.0 / 22);
        double s = std::sin(t);
        // Below the middle the width shrinks by up to 42 percent, which tapers the face towards
        // the chin. The factor is 1 at s = 0, so both halves meet without a step.
        head[2 * i]     = 0.62 * std::cos(t) * (s < 0 ? 1 + 0.42 * s : 1.0);
        // The lower half is stretched more than the upper. No sample falls at exactly 270 degrees,
        // so the chin is a short flat edge at about y = -1.27.
        head[2 * i + 1] = (s > 0 ? 0.95 : 1.28) * s;
    }
    draw_polyline(c, head, 22, 1);
    ellipse_deg(c, -0.26, 0.05, 0.22, 0.1,  28, 9);
    ellipse_deg(c,  0.26, 0.05, 0.22, 0.1, -28, 9);
}

void draw_raised_hand(outline_canvas *c) {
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
    // The count is given by hand for this flat array, so adding or removing a corner means
    // changing 18 too.
    draw_polyline(c, hand, 18, 1);
}

void draw_ghost(outline_canvas *c) {
    // Room for exactly 23 points: the left foot, 13 on the dome, the right foot and two for each
    // of the four teeth. Changing either loop means resizing this and the count passed below.
    double body[46];
    int k = 0;
    body[k++] = -0.78; body[k++] = -0.7;
    // Goes from 180 down to 0 degrees, so the dome leads from the left foot to the right one and
    // the path doesn't cross itself.
    for (int i = 0; i <= 12; i++) {
        body[k++] = 0.78 * std::cos(rad(180.0 - 15.0 * i));
        body[k++] = 0.18 + 0.78 * std::sin(rad(180.0 - 15.0 * i));
    }
    body[k++] = 0.78; body[k++] = -0.7;
    for (int l = 1; l <= 4; l++) {              // the hem's four teeth
        // The hem runs back from right to left in teeth 0.39 wide, a quarter of 1.56. The first
        // rises to y = -0.5 at x = 0.585 and returns to -0.7 at x = 0.39.
        body[k++] = 0.78 - (l - 0.5) * 0.39; body[k++] = -0.5;
        body[k++] = 0.78 - l * 0.39;         body[k++] = -0.7;
    }
    draw_polyline(c, body, 23, 1);
    draw_circle(c, -0.27, 0.18, 0.19, 8);
    draw_circle(c,  0.27, 0.18, 0.19, 8);
    // Both pupils sit 0.08 to the right of their eye's centre, so the ghost glances sideways. With
    // radius 0.07 they stay inside the eye's 0.19.
    draw_circle(c, -0.19, 0.18, 0.07, 4);
    draw_circle(c,  0.35, 0.18, 0.07, 4);
}

void draw_toothy_mouth(outline_canvas *c) {
    double lips[36];
    for (int i = 0; i < 18; i++) {
        double t = rad(20.0 * i);
        double r = 1 + 0.05 * std::sin(2 * t);
        lips[2 * i]     = r * std::cos(t);
        lips[2 * i + 1] = 0.6 * r * std::sin(t);
    }
    draw_polyline(c, lips, 18, 1);
    // A negative sweep makes the upper teeth hang down from y = 0.24 to 0.07. The lower three rise
    // to -0.07 and are centred between them, so the rows interlock without touching.
    for (double x : {-0.6, -0.2, 0.2, 0.6}) arc_deg(c, x,  0.24, 0.17, 0, -180, 4);
    for (double x : {-0.4,  0.0, 0.4})      arc_deg(c, x, -0.24, 0.17, 0,  180, 4);
}

void draw_handbag(outline_canvas *c) {
    static const double bag[] = {
        -0.7, -0.55,    0.7, -0.55,    0.62, -0.05,   -0.62, -0.05,
    };
    draw_polyline(c, bag, 4, 1);
    draw_circle(c, 0, -0.3, 0.17, 8);
    // The handle hangs as a lower arc whose ends come to about (-0.6, 0.5) and (0.6, 0.5), the
    // centres of the two rings drawn next. Changing its radius or angles means moving the rings.
    arc_deg(c, 0, 0.78, 0.66, 205, 335, 10);
    draw_circle(c, -0.6, 0.5, 0.15, 7);
    draw_circle(c,  0.6, 0.5, 0.15, 7);
}

void draw_spectacles(outline_canvas *c) {
    static const double temples[][4] = {
        {-0.86, 0.10, -1.00, 0.25},
        { 0.86, 0.10,  1.00, 0.25},
    };
    draw_circle(c, -0.5, 0, 0.36, 12);
    draw_circle(c,  0.5, 0, 0.36, 12);
    // Bridges the gap between the lenses, whose inner edges are at -0.14 and 0.14; its ends, near
    // x = 0.17 either side, fall just inside the rims.
    arc_deg(c, 0, 0, 0.18, 20, 160, 5);
    draw_segments(c, temples, 2);
}

void draw_top_hat(outline_canvas *c) {
    static const double crown[] = {
        -0.40, -0.2,
         0.40, -0.2,
         0.44,  0.9,
        -0.44,  0.9,
    };
    static const double band[][4] = {
        {-0.40, 0.02, 0.40, 0.02},
        {-0.42, 0.16, 0.42, 0.16},
    };
    draw_polyline(c, crown, 4, 1);
    // Centred on the crown's bottom edge at y = -0.2 and drawn whole, so the far side of the brim
    // shows through the crown.
    draw_ellipse(c, 0, -0.2, 0.86, 0.18, 0, 18);
    draw_segments(c, band, 2);
}

void draw_baseball_cap(outline_canvas *c) {
    static const double peak[] = {
        0.65, -0.06,
        1.22, -0.20,
        1.20, -0.32,
        0.60, -0.18,
    };
    // Stops 5 degrees short of level at both ends, so the dome finishes about 0.06 above the
    // straight edge drawn next.
    arc_deg(c, -0.05, -0.1, 0.72, 5, 175, 12);
    draw_segment(c, -0.77, -0.1, 0.66, -0.1);
    draw_polyline(c, peak, 4, 1);
    // Straddles the top of the dome, which is at -0.1 + 0.72 = 0.62.
    draw_circle(c, -0.05, 0.6, 0.05, 4);
}

// Side view: bridge, tip and underside, then the nostril.
void draw_nose(outline_canvas *c) {
    static const double profile[] = {
        -0.35,  0.95,
         0.05,  0.45,
         0.38,  0.00,
         0.50, -0.40,
         0.32, -0.60,
        -0.02, -0.55,
        -0.18, -0.38,
    };
    // The final 0 leaves the path open, so no edge runs from the underside back to the bridge.
    draw_polyline(c, profile, 7, 0);
    arc_deg(c, 0.08, -0.46, 0.12, 170, 360, 5);
}

// Two legs that mirror each other; the fly runs from the crotch up to the
// middle of the waist.
void draw_trousers(outline_canvas *c) {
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
    // Ends on the waist's middle corner, (0, 0.95), which adds nothing to the outline's shape but
    // gives the waist a point there.
    draw_segment(c, 0, -0.1, 0, 0.95);
}

void draw_robe(outline_canvas *c) {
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
    // Closing adds the robe's left side, from the hem at (-0.40, -0.95) up to the armpit at
    // (-0.35, 0.85).
    draw_polyline(c, outline, 10, 1);
    arc_deg(c, 0, 0.95, 0.2, 200, 340, 5);
}

void draw_brain(outline_canvas *c) {
    double outline[2 * 20];
    for (int i = 0; i < 20; i++) {
        double t = rad(18.0 * i);
        // Five broad lobes with finer ripples on top. Both terms repeat after a full turn, so the
        // outline closes smoothly, and the factor stays between 0.66 and 1.04.
        double e = 0.85 + 0.13 * std::sin(5 * t) + 0.06 * std::sin(8 * t);
        outline[2 * i]     = 1.05 * e * std::cos(t);
        outline[2 * i + 1] = 0.85 * e * std::sin(t);
    }
    draw_polyline(c, outline, 20, 1);
    draw_segment(c, 0, 0.7, 0, -0.7);
    for (double y : {0.45, 0.15, -0.15, -0.45}) {
        // The sweeps mirror each other: t becomes 180 - t, so -60 to 180 on the left turns into 0
        // to 240 on the right. Change them as a pair.
        arc_deg(c, -0.4, y, 0.2, -60, 180, 3);
        arc_deg(c,  0.4, y, 0.2, 0, 240, 3);
    }
}

void draw_open_eye(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 18);
    draw_circle(c, 0, 0, 0.4, 12);
    draw_circle(c, 0, 0, 0.16, 7);
}

void draw_skull(outline_canvas *c) {
    // Ends at (0.7, 0.1) and (-0.7, 0.1), where the two jaw lines begin.
    arc_deg(c, 0, 0.1, 0.7, 0, 180, 12);                   // cranium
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
    // Each pair is a row's inner edge, then its outer edge; the rows mirror each other about y = 0
    // with a gap of 0.36 between.
    static const double rows[2][2] = {{-0.18, -0.53}, {0.18, 0.53}};
    for (const auto &row : rows) {
        double a = row[0], b = row[1];
        draw_segment(c, -0.7, a,  0.7, a);
        draw_segment(c, -0.7, b,  0.7, b);
        draw_segment(c, -0.7, a, -0.7, b);
        draw_segment(c,  0.7, a,  0.7, b);
        for (int i = 1; i <= 5; i++) {
            // A fifth of the 1.4 width per step: x = -0.42 for i = 1 and 0.7 for i = 5.
            double x = -0.7 + 0.28 * i;
            draw_segment(c, x, a, x, b);
        }
    }
}

void draw_sneaker(outline_canvas *c) {
    static const double shoe[9][2] = {
        {-1,    -0.45}, {-0.95, -0.65}, { 0.85, -0.65}, { 1,    -0.35},
        { 0.92, -0.08}, { 0.4,   0.05}, { 0,     0.3 }, {-0.7,   0.3 },
        {-0.95, -0.05},
    };
    polyline(c, shoe, CLOSED);
    draw_segment(c, -0.95, -0.45, 1, -0.45);               // sole
    // Rises to 0.18 + 0.4 = 0.58, above the shoe's top edge at 0.3, so the ankle opening stands
    // clear of the outline.
    arc_deg(c, -0.2, 0.18, 0.4, 0, 180, 4);                // collar
    draw_segment(c, -0.35, 0, -0.2, 0.2);                  // laces
    draw_segment(c, -0.15, 0,  0,   0.2);
    draw_segment(c,  0.05, 0,  0.2, 0.2);
}

void draw_boot(outline_canvas *c) {
    static const double boot[6][2] = {
        {-0.5, -0.65}, {-0.45, 0.9}, {0, 0.9}, {0.05, -0.25}, {1, -0.35}, {1, -0.65},
    };
    // The closing edge is the bottom of the sole, from the toe at (1, -0.65) back to the heel at
    // (-0.5, -0.65).
    polyline(c, boot, CLOSED);
    draw_segment(c, -0.5,  -0.5, 1, -0.5);
    draw_segment(c, -0.45,  0.5, 0,  0.5);
}

} // namespace

// None of these rows names a second drawing. Their order follows the numbers, which have gaps
// partly filled by the other themes.
static const catalogue_row people_rows[] = {
    { 11, "smiley_face",  draw_smiley_face},
    { 20, "angry_face",   draw_angry_face},
    { 21, "sad_face",     draw_sad_face},
    { 26, "alien_head",   draw_alien_head},
    { 29, "raised_hand",  draw_raised_hand},
    { 30, "ghost",        draw_ghost},
    { 33, "toothy_mouth", draw_toothy_mouth},
    { 40, "handbag",      draw_handbag},
    { 72, "spectacles",   draw_spectacles},
    { 87, "top_hat",      draw_top_hat},
    { 88, "baseball_cap", draw_baseball_cap},
    { 89, "nose",         draw_nose},
    {125, "trousers",     draw_trousers},
    {126, "robe",         draw_robe},
    {135, "brain",        draw_brain},
    {164, "open_eye",     draw_open_eye},
    {165, "skull",        draw_skull},
    {166, "teeth_rows",   draw_teeth_rows},
    {177, "sneaker",      draw_sneaker},
    {178, "boot",         draw_boot},
};

// A const at namespace scope is private to its file unless an extern declaration came first, so
// the name is reachable from elsewhere only with such a declaration in view here.
const catalogue_theme catalogue_people = theme_of("Faces, bodies and what they wear", people_rows);
