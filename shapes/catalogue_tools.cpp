// Symbol catalogue: tools, keys and fire. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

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
    static const double flame[] = {
        0.0, 0.62,    0.06, 0.74,    0.0, 0.92,   -0.06, 0.74,    0.0, 0.62,
    };
    draw_mirrored_profile(c, profile, 10);
    draw_segment_chain(c, flame, 5);
}

void draw_padlock(outline_canvas *c) {
    static const double body[] = {
        -0.55, -0.7,    0.55, -0.7,    0.55,  0.22,   -0.55,  0.22,
    };
    draw_polyline(c, body, 4, 1);
    arc_deg(c, 0, 0.22, 0.34, 0, 180, 10);
    draw_segment(c, -0.34, 0.22, -0.34, 0.05);
    draw_segment(c,  0.34, 0.22,  0.34, 0.05);
    draw_circle(c, 0, -0.12, 0.1, 6);
    draw_segment(c, 0, -0.12, 0, -0.45);
}

void draw_key(outline_canvas *c) {
    static const double bit[] = {
        0.9,  0.0,     0.9,  -0.26,    0.74, -0.26,    0.74, -0.12,    0.62, -0.12,
        0.62, 0.0,
    };
    draw_circle(c, -0.7, 0, 0.27, 12);
    draw_circle(c, -0.7, 0, 0.11, 6);
    draw_segment(c, -0.43, 0, 0.9, 0);
    draw_polyline(c, bit, 6, 0);
}

void draw_hammer(outline_canvas *c) {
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
    arc_deg(c, 0, 0.62, 0.28, -40, 220, 12);
    draw_circle(c, 0, -0.78, 0.22, 10);
    draw_circle(c, 0, -0.78, 0.12, 6);
}

void draw_fork(outline_canvas *c) {
    static const double handle[] = {
        -0.08, -1.0,
         0.08, -1.0,
         0.10,  0.3,
        -0.10,  0.3,
    };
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

void draw_spoon(outline_canvas *c) {
    static const double handle[] = {
        -0.08, -1.0,
         0.08, -1.0,
         0.10,  0.25,
        -0.10,  0.25,
    };
    draw_polyline(c, handle, 4, 1);
    draw_ellipse(c, 0, 0.55, 0.26, 0.42, 0, 12);
}

void draw_pen(outline_canvas *c) {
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
    static const double clip[] = {
        0.12, 0.1,
        0.20, 0.1,
        0.20, 0.4,
    };
    draw_polyline(c, barrel, 4, 1);
    draw_polyline(c, nib, 3, 1);
    draw_segment(c, 0, 0.62, 0, 0.95);
    draw_segment_chain(c, clip, 3);
}

void draw_bomb(outline_canvas *c) {
    draw_circle(c, 0, -0.2, 0.7, 18);                      // body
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
    for (int k = 0; k <= 21; k++) {
        double x = -0.9 + 1.8 * k / 21;
        draw_segment(c, x, 0.3, x, -0.8);
    }
}

void draw_axe(outline_canvas *c) {
    draw_segment(c, -0.16, -1, 0.08, 0.6);                 // handle
    draw_segment(c, -0.04, -1, 0.2,  0.6);
    draw_segment(c, -0.16, -1, -0.04, -1);
    static const double head[6][2] = {
        {0.08, 0.35}, {0.6, 0.55}, {0.78, 0.32}, {0.78, 0.05}, {0.6, -0.12}, {0.14, 0.12},
    };
    polyline(c, head, CLOSED);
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

void draw_skeleton_key(outline_canvas *c) {
    draw_circle(c, -0.75, 0, 0.25, 12);                    // bow
    draw_segment(c, -0.5, 0, 0.9, 0);                      // shaft
    draw_segment(c, 0.9,  0, 0.9,  -0.3);                  // teeth
    draw_segment(c, 0.68, 0, 0.68, -0.25);
    draw_segment(c, 0.5,  0, 0.5,  -0.15);
}

void draw_pointed_key(outline_canvas *c) {
    static const double bow[6][2] = {
        {-0.95, 0}, {-0.7, 0.32}, {-0.4, 0.32}, {-0.5, 0}, {-0.4, -0.32}, {-0.7, -0.32},
    };
    polyline(c, bow, CLOSED);
    draw_segment(c, -0.4, 0, 0.95, 0);                     // shaft
    draw_circle(c, 0.6, 0, 0.12, 6);                       // collar
    draw_segment(c, 0.9,  0, 0.9,  -0.28);                 // teeth
    draw_segment(c, 0.74, 0, 0.74, -0.2);
}

void draw_scissors(outline_canvas *c) {
    draw_segment(c,  0,    0,     0.55, 0.9);              // blades
    draw_segment(c,  0.05, 0.05,  0.5,  0.85);
    draw_segment(c,  0,    0,    -0.55, 0.9);
    draw_segment(c, -0.05, 0.05, -0.5,  0.85);
    draw_circle(c, -0.4, -0.6, 0.25, 8);                   // rings
    draw_circle(c,  0.4, -0.6, 0.25, 8);
    draw_segment(c, 0, 0, -0.4, -0.4);                     // handles
    draw_segment(c, 0, 0,  0.4, -0.4);
}

// A tongue of flame: the right side rises from the base to the tip, the
// left side comes back down. The constant 3.14159 stands for pi, so the two
// tip points stay a hair apart.
void draw_flame(outline_canvas *c) {
    double xy[22][2];
    for (int k = 0; k <= 10; k++) {
        double x = 0.42 * (1.3 - 0.06 * k) * std::sin(3.14159 * k / 10);
        double y = 1.7 * k / 10 - 0.85;
        xy[k][0] = x;          xy[k][1] = y;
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
    double xy[18][2];
    for (int i = 0; i < points; i++) {
        double a = rad(360.0 * i / points);
        double r = (i % 2 == 0) ? tip : root;
        xy[i][0] = cx + r * std::cos(a);
        xy[i][1] = cy + r * std::sin(a);
    }
    draw_polyline(c, &xy[0][0], points, CLOSED);
}

// The centres are 0.86 apart, between the sum of the root radii (0.754) and
// of the tip radii (0.92), so the teeth interleave: the big gear's tip on +x
// points at the small gear's root at 180 degrees.
void draw_gear_pair(outline_canvas *c) {
    draw_gear(c, -0.45, 0, 18, 0.5, 0.41);
    draw_circle(c, -0.45, 0, 0.1, 6);                      // hub
    draw_gear(c, 0.41, 0, 14, 0.42, 0.42 * 0.82);
    draw_circle(c, 0.41, 0, 0.084, 6);
}

} // namespace

static const catalogue_row tools_rows[] = {
    { 50, "candlestick",     draw_candlestick},
    { 58, "padlock",         draw_padlock},
    { 59, "key",             draw_key},
    { 64, "hammer",          draw_hammer},
    { 65, "wrench",          draw_wrench},
    { 73, "fork",            draw_fork},
    { 74, "spoon",           draw_spoon},
    { 75, "pen",             draw_pen},
    {183, "bomb",            draw_bomb},
    {184, "comb",            draw_comb},
    {188, "axe",             draw_axe},
    {192, "anvil",           draw_anvil},
    {202, "skeleton_key",    draw_skeleton_key},
    {203, "pointed_key",     draw_pointed_key},
    {208, "scissors",        draw_scissors},
    {209, "flame",           draw_flame},
    {210, "lighter_outline", draw_lighter_outline},
    {211, "gear_pair",       draw_gear_pair},
};

const catalogue_theme catalogue_tools = theme_of("Tools, keys and fire", tools_rows);
