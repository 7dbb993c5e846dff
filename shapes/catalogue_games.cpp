// Symbol catalogue: games, toys and sport. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

void draw_space_invader(outline_canvas *c) {
    static const double body[] = {
        -0.25, -0.5,   -0.25, -0.2,    0.25, -0.2,    0.25, -0.5,    0.5,  -0.5,
         0.5,  -0.2,    0.7,  -0.2,    0.7,   0.2,    0.4,   0.5,    0.2,   0.5,
         0.2,   0.78,   0.05,  0.78,   0.05,  0.5,   -0.05,  0.5,   -0.05,  0.78,
        -0.2,   0.78,  -0.2,   0.5,   -0.4,   0.5,   -0.7,   0.2,   -0.7,  -0.2,
        -0.5,  -0.2,   -0.5,  -0.5,
    };
    // The outline starts at the inner corner of the left foot, goes up and over the gap between
    // the feet, then round the right side and the two horns. The closing edge from (-0.5, -0.5) to
    // (-0.25, -0.5) is the sole of the left foot, so the flag must stay 1.
    draw_polyline(c, body, 22, 1);
    draw_circle(c, -0.25, 0.12, 0.08, 5);
    draw_circle(c,  0.25, 0.12, 0.08, 5);
}

void draw_flying_saucer(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 1.0, 0.3, 0.0, 22);
    arc_deg(c, 0, 0.06, 0.46, 0, 180, 11);
    // The row of lights follows no curve: all sit at y -0.22. The hull's lower edge is at -0.3 in
    // the middle but near -0.23 at x 0.64, so the outer two straddle it.
    for (double x : {-0.64, -0.32, 0.0, 0.32, 0.64}) draw_circle(c, x, -0.22, 0.05, 4);
}

void draw_chomper_with_pellet(outline_canvas *c) {
    // Index that the arc's first point will receive, read before the arc is added. The arc leaves
    // 72 degrees open on the right, from 324 round to 36, and the edges last to centre to first
    // form the two lips.
    int first = c->point_count;
    arc_deg(c, 0, 0, 1.0, 36, 324, 24);
    int last = last_point(c);
    int centre = canvas_add_point(c, 0, 0);
    canvas_add_edge(c, last, centre);
    canvas_add_edge(c, centre, first);
    draw_circle(c, 0.05, 0.45, 0.09, 5);
    // The pellet lies outside the body's radius of 1 and reaches x 1.47, so this drawing is wider
    // on the right than on the left.
    draw_circle(c, 1.35, 0, 0.12, 6);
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
    draw_segment(c, -0.1, -0.7, 0.1, -0.7);
}

void draw_bowling_ball(outline_canvas *c) {
    draw_circle(c, 0, 0, 1.0, 22);
    draw_circle(c, -0.2, 0.25,  0.12, 6);
    draw_circle(c,  0.2, 0.25,  0.12, 6);
    draw_circle(c,  0.0, -0.05, 0.12, 6);
    // The band has the ball's own half-width of 1, so it touches the rim at the far left and
    // right.
    draw_ellipse(c, 0, 0, 1.0, 0.34, 0.0, 18);
}

void draw_chess_pawn(outline_canvas *c) {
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
    // Each merlon gets a left side, a right side and a top. Its foot needs no line because it
    // stands on the rook's top edge at y 0.82. All are 0.14 wide with gaps of 0.08.
    for (const auto &m : merlons) {
        draw_segment(c, m[0], 0.82, m[0], 0.95);
        draw_segment(c, m[1], 0.82, m[1], 0.95);
        draw_segment(c, m[0], 0.95, m[1], 0.95);
    }
}

void draw_chess_bishop(outline_canvas *c) {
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
    // The profile returns to the axis before its end, at (0, 0.71). Both halves meet there, which
    // pinches the outline and sets the knob apart from the mitre.
    draw_mirrored_profile(c, profile, 14);
    // The slit is not mirrored. It starts inside the mitre and ends at x 0.12, just past the right
    // wall, which is at about 0.104 for y 0.5, so it cuts through that edge.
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
    for (int i = -2; i <= 2; i++) {
        // Spike i leans outward, its tip 1.2 times as far from the axis as its foot: the outermost
        // goes from 0.26 to 0.312. The ball's centre is 0.02 above the tip and its radius is 0.04,
        // so the spike ends inside the ball.
        draw_segment(c, 0.13 * i, 0.52, 1.2 * 0.13 * i, 0.74);
        draw_circle(c, 1.2 * 0.13 * i, 0.76, 0.04, 4);
    }
}

void draw_chess_knight(outline_canvas *c) {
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
    // The horse's head has no symmetry, so this is the full outline in one closed loop, base first
    // and then up the back, rather than a half for draw_mirrored_profile.
    draw_polyline(c, head, 19, 1);
    draw_circle(c, -0.06, 0.46, 0.045, 4);
}

void draw_joystick(outline_canvas *c) {
    static const double base[] = {
        -0.7, -0.8,    0.7, -0.8,    0.55, -0.2,   -0.55, -0.2,
    };
    draw_polyline(c, base, 4, 1);
    // The stick ends at y 0.55, inside the ball, whose lower edge is at 0.4.
    draw_segment(c, 0, -0.2, 0, 0.55);
    draw_circle(c, 0, 0.62, 0.22, 10);
    draw_circle(c, -0.35, -0.5, 0.1, 6);
}

// Classic heart curve with `steps` steps; its first and last points coincide
// at the top notch and the closing edge still joins them.
void draw_heart_curve(outline_canvas *c, int steps, double x_scale,
                             double y_scale, double y_shift) {
    // Room for 32 points. The loop below writes steps + 1 of them, so steps may be at most 31, and
    // it must be at least 1 because the angle is divided by it. The callers pass 24 and 14.
    double xy[2 * 32];
    for (int i = 0; i <= steps; i++) {
        double t = rad(i * 360.0 / steps);
        double s = std::sin(t);
        // The curve's usual factor of 16 is folded into x_scale, so x_scale is directly the
        // half-width: 16 / 17 gives about 0.94. In y the notch (t = 0) has the raw value 13 - 5 -
        // 2 - 1 = 5 and the bottom tip (t = 180) has -17, before scale and shift.
        xy[2 * i]     = s * s * s * x_scale;
        xy[2 * i + 1] = (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) -
                         std::cos(4 * t)) * y_scale + y_shift;
    }
    draw_polyline(c, xy, steps + 1, 1);
}

void draw_heart(outline_canvas *c) { draw_heart_curve(c, 24, 16.0 / 17, 1.0 / 15, 0.0); }

// Card outline, the corner letter of the variant (0 K, 1 Q, 2 J, 3 A) and a
// heart in the middle.
void draw_playing_card(outline_canvas *c, int variant) {
    static const double letter_k[][4] = {
        {-0.50, 0.32, -0.50, 0.66},
        {-0.50, 0.49, -0.28, 0.66},
        {-0.50, 0.49, -0.28, 0.32},
    };
    static const double letter_a[][4] = {
        {-0.50,  0.32, -0.39,  0.66},
        {-0.39,  0.66, -0.28,  0.32},
        {-0.456, 0.49, -0.324, 0.49},
    };
    draw_box(c, -0.62, -0.92, 0.62, 0.92);
    // The letter is drawn between the card's box and the heart, and the variants add different
    // parts, so the heart's point numbers differ from card to card. Any variant other than 0, 1 or
    // 2 is drawn as the ace.
    switch (variant) {
    case 0:
        draw_segments(c, letter_k, 3);
        break;
    case 1:
        draw_circle(c, -0.39, 0.49, 0.153, 8);
        draw_segment(c, -0.368, 0.422, -0.28, 0.32);
        break;
    case 2:
        draw_segment(c, -0.28, 0.66, -0.28, 0.422);
        // The hook begins at angle 0, at (-0.28, 0.422), exactly where the stem ends. The negative
        // sweep takes it downwards first; a positive one would curl it over the top.
        arc_deg(c, -0.39, 0.422, 0.11, 0, -200, 4);   // hook curls under the stem
        break;
    default:
        draw_segments(c, letter_a, 3);
        break;
    }
    // Both scales are 0.55 times those of draw_heart (8.8 = 0.55 * 16), so the shape is the same.
    // The shift puts the notch at about y 0.13 and the tip at about -0.67, inside the card's 0.92.
    draw_heart_curve(c, 14, 8.8 / 17, 0.55 / 15, -0.05);
}

void draw_king_card(outline_canvas *c)  { draw_playing_card(c, 0); }

void draw_queen_card(outline_canvas *c) { draw_playing_card(c, 1); }

void draw_jack_card(outline_canvas *c)  { draw_playing_card(c, 2); }

void draw_ace_card(outline_canvas *c)   { draw_playing_card(c, 3); }

void draw_roulette_wheel(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 24);
    draw_circle(c, 0, 0, 0.78, 20);
    draw_circle(c, 0, 0, 0.35, 12);
    // Sixteen dividers, 22.5 degrees apart. The circles they run between have 20 and 12 points,
    // which do not line up with the dividers, so every divider brings its own two end points.
    for (int k = 0; k < 16; k++) {
        double ux = std::cos(rad(22.5 * k)), uy = std::sin(rad(22.5 * k));
        draw_segment(c, 0.35 * ux, 0.35 * uy, 0.78 * ux, 0.78 * uy);
    }
    draw_circle(c, 0, 0, 0.1, 6);
}

// The extruded roulette wheel in 62 points: the pocket ring and the inner ring
// get one point per divider (16 each) and every divider runs between them,
// so the dividers need no points of their own; rim and hub stay as drawn.
void draw_roulette_wheel_slab(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 24);
    int pockets = draw_ring(c, 0, 0, 0.78, 16);
    int inner = draw_ring(c, 0, 0, 0.35, 16);
    // Point k of one ring is paired with point k of the other, which works only while both rings
    // have the same count and start angle. The 62 points are 24 + 16 + 16 + 6.
    join_ring_points(c, inner, 1, pockets, 1, 16);
    draw_circle(c, 0, 0, 0.1, 6);
}

void draw_slot_machine(outline_canvas *c) {
    static const double top[] = {
        -0.70, 0.70,
        -0.55, 0.95,
         0.55, 0.95,
         0.70, 0.70,
    };
    draw_box(c, -0.7, -1, 0.7, 0.7);
    // Left open because its ends are the box's upper corners, (-0.7, 0.7) and (0.7, 0.7), and the
    // box's top edge already runs between them.
    draw_polyline(c, top, 4, 0);
    for (double x0 : {-0.56, -0.16, 0.24}) draw_box(c, x0, -0.1, x0 + 0.32, 0.45);
    draw_segment(c, 0.7, 0.3, 0.95, 0.3);
    draw_circle(c, 1, 0.3, 0.1, 6);
    draw_box(c, -0.45, -0.85, 0.45, -0.45);
}

// Rows 127 and 155 show the same face. draw_die_five is defined further down, so this call depends
// on a declaration from the headers above.
void draw_die_five_flat(outline_canvas *c) { draw_die_five(c); }

void draw_spinning_top_outline(outline_canvas *c) {
    static const double body[6][2] = {
        { 0,    -1  }, { 0.55, -0.1 }, { 0.35, 0.35},
        { 0,     0.7}, {-0.35,  0.35}, {-0.55, -0.1},
    };
    polyline(c, body, CLOSED);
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

// The tail is a chain of points hanging from the bottom corner, with a small
// bow on every link.
void draw_kite(outline_canvas *c) {
    static const double sail[4][2] = {
        {0, 1}, {0.55, 0.1}, {0, -0.6}, {-0.55, 0.1},
    };
    polyline(c, sail, CLOSED);
    draw_segment(c, 0, 1, 0, -0.6);                        // spars
    draw_segment(c, -0.55, 0.1, 0.55, 0.1);
    // A new point on top of the sail's bottom corner, so the tail has its own start and does not
    // rely on how polyline numbers the sail.
    int prev = canvas_add_point(c, 0, -0.6);
    for (int k = 1; k <= 4; k++) {
        double x = (k % 2 == 1) ? 0.12 : -0.12;
        double y = -0.6 - 0.16 * k;
        // The index is kept in p because the bow adds points of its own before the next round;
        // counting back from the end would hit the bow instead of the link. Links swing from side
        // to side as they drop by 0.16: (0.12, -0.76), (-0.12, -0.92) and so on down to y -1.24.
        int p = canvas_add_point(c, x, y);
        canvas_add_edge(c, prev, p);
        draw_circle(c, x, y, 0.05, 4);                     // bow
        prev = p;
    }
}

void draw_baseball(outline_canvas *c) {
    draw_circle(c, 0, 0, 1, 22);
    arc_deg(c, -1.35, 0, 0.95, -42,  42, 7);               // seams
    // Mirror image of the left seam: 180 - 42 = 138 and 180 + 42 = 222. Both seams come within 0.4
    // of the centre and end inside the ball.
    arc_deg(c,  1.35, 0, 0.95, 138, 222, 7);
    for (int k = 0; k <= 4; k++) {
        double y = -0.45 + 0.22 * k;
        draw_segment(c, -0.72, y, -0.62, y + 0.06);        // stitches
        draw_segment(c,  0.62, y,  0.72, y + 0.06);
    }
}

void draw_tennis_ball(outline_canvas *c) {
    draw_circle(c, 0, 0, 0.5, 14);
    // Seams: arcs about (-+0.6, 0) that end where they meet the ball, about
    // 54.6 degrees either side of their axis, instead of running on past it.
    arc_deg(c, -0.6, 0, 0.45, -54,  54, 6);
    // The same mirroring as in the other ball: 180 - 54 = 126 and 180 + 54 = 234. At 54 degrees
    // the seam ends about 0.495 from the ball's centre, just within its radius of 0.5.
    arc_deg(c,  0.6, 0, 0.45, 126, 234, 6);
}

} // namespace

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

// Row 132 is the one row here with a second drawing, used for the extruded form. A new row needs a
// number that none of the catalogue's tables has taken.
static const catalogue_row games_rows[] = {
    { 23, "space_invader",        draw_space_invader},
    { 24, "flying_saucer",        draw_flying_saucer},
    { 25, "chomper_with_pellet",  draw_chomper_with_pellet},
    { 36, "baseball_bat",         draw_baseball_bat},
    { 44, "bowling_ball",         draw_bowling_ball},
    { 45, "chess_pawn",           draw_chess_pawn},
    { 46, "chess_rook",           draw_chess_rook},
    { 47, "chess_bishop",         draw_chess_bishop},
    { 48, "chess_king",           draw_chess_king},
    { 49, "chess_queen",          draw_chess_queen},
    { 57, "chess_knight",         draw_chess_knight},
    { 70, "joystick",             draw_joystick},
    { 90, "heart",                draw_heart},
    {127, "die_five",             draw_die_five},
    {128, "king_card",            draw_king_card},
    {129, "queen_card",           draw_queen_card},
    {130, "jack_card",            draw_jack_card},
    {131, "ace_card",             draw_ace_card},
    {132, "roulette_wheel",       draw_roulette_wheel, draw_roulette_wheel_slab},
    {133, "slot_machine",         draw_slot_machine},
    {155, "die_five_flat",        draw_die_five_flat},
    {161, "spinning_top_outline", draw_spinning_top_outline},
    {162, "dreidel_outline",      draw_dreidel_outline},
    {173, "kite",                 draw_kite},
    {174, "baseball",             draw_baseball},
    {201, "tennis_ball",          draw_tennis_ball},
};

const catalogue_theme catalogue_games = theme_of("Games, toys and sport", games_rows);
