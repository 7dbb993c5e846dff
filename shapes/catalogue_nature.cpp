// Symbol catalogue: creatures, plants and weather. The drawings of these rows and
// their table. Each drawing adds its parts in a fixed order, which fixes the
// point and edge numbering (and so the edge order of the extruded form); a
// row's number is its place in the registration order.
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"

#include <cmath>
#include <initializer_list>

namespace {

// Body and tail are separate parts that only look joined: the tail's first point, (-0.28, -0.22),
// lies about 0.35 from the body's centre, right at the rim of radius 0.34. Moving or resizing the
// body means shifting the tail by hand.
void draw_tadpole(outline_canvas *c) {
    static const double tail[] = {
        -0.28, -0.22,    0.2, -0.32,    0.7, -0.3,    0.98, -0.18,
    };
    // Stops 18 degrees either side of the +x axis, which leaves the body open by 36 degrees on the
    // tail's side.
    arc_deg(c, -0.55, 0, 0.34, 18, 342, 14);
    draw_polyline(c, tail, 4, 0);
    draw_segment(c, 0.98, -0.18, 1.04, -0.04);
}

void draw_palm_tree(outline_canvas *c) {
    static const double trunk[][4] = {
        {-0.10, -1.0, 0.00, 0.42},
        { 0.12, -1.0, 0.16, 0.42},
        {-0.10, -1.0, 0.12, -1.0},
    };
    const double crown_x = 0.08, crown_y = 0.42;
    draw_segments(c, trunk, 3);
    // Trunk rings at y = -0.8, -0.5, -0.2 and 0.1. Their ends drift right with height to follow
    // the lean: the lowest spans x = -0.07 to 0.12, the highest 0.05 to 0.21.
    for (int i = 0; i < 4; i++) {
        double y = 0.3 * i - 0.8;
        draw_segment(c, 0.04 * i - 0.07, y, 0.03 * i + 0.12, y);
    }
    // Angles run from 20 to 160 degrees in steps of 28, so the fan is symmetric about the vertical
    // through the crown.
    for (int k = 0; k < 6; k++) {
        double a = rad(20.0 + 28.0 * k);
        double mx = crown_x + 0.3 * std::cos(a), my = crown_y + 0.34 * std::sin(a);
        draw_segment(c, crown_x, crown_y, mx, my);
        // The tip falls below the elbow by 0.16 - 0.08 * sin(a), at least 0.08, so each frond
        // droops. The 0.26 is a literal that sits 0.16 below crown_y; change the two together.
        draw_segment(c, mx, my, crown_x + 0.55 * std::cos(a), 0.26 + 0.42 * std::sin(a));
    }
}

// The left arm leaves the body, turns up in one rounded corner and ends in a
// rounded tip; the right arm is a plain bend.
void draw_cactus(outline_canvas *c) {
    // Both arms start on the straight sides at x = -0.2 and 0.2, so a wider body needs new first
    // points in the arm tables.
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
    // Runs clockwise from (-0.4, -0.1), the end of the lower segment, to (-0.5, 0), the start of
    // the upright. The radius equals the offset between those ends, so neither can change alone.
    arc_deg(c, -0.4, 0.0, 0.1, 270, 180, 3);
    arc_deg(c, -0.4, 0.45, 0.1, 90, 180, 3);
    draw_segment_chain(c, right_arm, 3);
}

void draw_fish(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 0.7, 0.45, 0, 16);               // body
    static const double tail[4][2] = {
        {0.6, 0}, {1, 0.4}, {0.85, 0}, {1, -0.4},
    };
    // The path goes from inside the body to the upper tip, the notch and the lower tip; OPEN adds
    // no edge back to the root.
    polyline(c, tail, OPEN);
    draw_circle(c, -0.35, 0.1, 0.08, 5);                   // eye
    arc_deg(c, 0.2, 0.45, 0.2, 200, 340, 4);               // fin
}

void draw_squid(outline_canvas *c) {
    draw_ellipse(c, 0, 0.45, 0.4, 0.55, 0, 14);            // head
    arc_deg(c, 0, 0.95, 0.4, 0, 180, 6);                   // hood
    draw_circle(c, -0.16, 0.4, 0.07, 4);                   // eyes
    draw_circle(c,  0.16, 0.4, 0.07, 4);
    static const double tentacle_x[6] = {-0.35, -0.21, -0.07, 0.07, 0.21, 0.35};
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
    // Each scale is a shallow chevron rising 0.12 at the middle. A half-width of 0.35 just fits
    // the top row, where the outline is about 0.35 wide at y = 0.35.
    for (const auto &scale : scales) {
        double y0 = scale[0], w = scale[1];
        draw_segment(c, -w, y0, 0, y0 + 0.12);
        draw_segment(c, 0, y0 + 0.12, w, y0);
    }
    draw_segment(c, 0, 0.7, 0, 0.95);                      // stalk
}

void draw_maple_leaf(outline_canvas *c) {
    // Mirrored about x = 0: corner i pairs with corner 18 - i, while corners 0 and 9 lie on the
    // axis. Edit corners in pairs; the stem starts at corner 9.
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

void draw_octopus_outline(outline_canvas *c) {
    arc_deg(c, 0, 0.3, 0.55, 0, 180, 8);                   // head
    draw_circle(c, -0.2, 0.4, 0.08, 4);                    // eyes
    draw_circle(c,  0.2, 0.4, 0.08, 4);
    static const double tentacle_x[6] = {-0.5, -0.3, -0.1, 0.1, 0.3, 0.5};
    for (double x : tentacle_x) draw_segment(c, x, 0.3, 1.3 * x, -0.9);
}

void draw_jellyfish_outline(outline_canvas *c) {
    arc_deg(c, 0, 0.3, 0.6, 0, 180, 10);                   // dome
    draw_segment(c, -0.6, 0.3, 0.6, 0.3);                  // rim
    for (int i = 0; i <= 6; i++) {
        // Seven roots from x = -0.5 to 0.496. With the zigzag of 0.08 either way the tentacles
        // stay within the rim's ends at -0.6 and 0.6.
        double x0 = 0.166 * i - 0.5;
        const double tentacle[5][2] = {
            {x0,        0.3}, {x0 + 0.08,  0  }, {x0 - 0.08, -0.3},
            {x0 + 0.08, -0.6}, {x0 - 0.08, -0.9},
        };
        polyline(c, tentacle, OPEN);
    }
}

// A rose whose spiral bud of two turns has `bud_steps` + 1 points (at most 25).
void draw_rose_with_bud(outline_canvas *c, int bud_steps) {
    // Fixed room for 25 points, and the loop writes bud_steps + 1 of them unchecked, so bud_steps
    // must lie between 1 and 24; zero would divide by zero.
    double bud[25 * 2];
    for (int i = 0; i <= bud_steps; i++) {
        double d = 0.1 + 0.45 * i / bud_steps;
        double a = rad(720.0 * i / bud_steps);
        bud[2 * i]     = d * std::cos(a);
        bud[2 * i + 1] = d * std::sin(a) + 0.32;
    }
    draw_polyline(c, bud, bud_steps + 1, OPEN);
    for (int j = 0; j < 5; j++) {                          // petals
        // Only the petal's centre turns with j; its arc keeps the same 0 to 200 degrees, so the
        // petals are shifted copies and not rotated ones.
        double a = 0.3 + rad(72.0 * j);
        arc_deg(c, 0.55 * std::cos(a), 0.55 * std::sin(a) + 0.32, 0.32, 0, 200, 5);
    }
    // Starts at 0.32 - 0.55 = -0.23, the bud's centre less its final radius.
    draw_segment(c, 0, -0.23, 0, -1);                      // stem
    arc_deg(c, -0.22, -0.5,  0.22, -20, 140, 4);           // leaves
    // The mirror image of the left leaf, set 0.22 lower: an angle t becomes 180 - t, which turns
    // -20 to 140 into 40 to 200.
    arc_deg(c,  0.22, -0.72, 0.22,  40, 200, 4);
}

void draw_rose(outline_canvas *c) { draw_rose_with_bud(c, 24); }

// Extruded: the bud in 22 points (steps of 34 degrees instead of 30), 64 in all.
void draw_rose_slab(outline_canvas *c) { draw_rose_with_bud(c, 21); }

void draw_cloud(outline_canvas *c) {
    arc_deg(c, -0.55, -0.1, 0.4,   90, 270, 5);
    arc_deg(c, -0.2,   0.2, 0.45,  20, 180, 6);
    arc_deg(c,  0.35,  0.18, 0.42,  0, 160, 5);
    arc_deg(c,  0.65, -0.1, 0.35, -90,  90, 5);
    // Joins the first arc's end at (-0.55, -0.5) to the last arc's start at (0.65, -0.45). The
    // slight slope comes from their radii, 0.4 and 0.35.
    draw_segment(c, -0.55, -0.5, 0.65, -0.45);             // base
}

void draw_iceberg(outline_canvas *c) {
    static const double ice[11][2] = {
        {-0.5,   0.05}, {-0.2,   0.78}, { 0.15,  0.45}, { 0.45,  0.95},
        { 0.62,  0.3 }, { 0.55,  0.05}, { 0.9,  -0.2 }, { 0.6,  -0.82},
        { 0,    -1   }, {-0.7,  -0.7 }, {-0.85, -0.1 },
    };
    polyline(c, ice, CLOSED);
    // Level with the outline's corners at (-0.5, 0.05) and (0.55, 0.05), so it parts the ice
    // exactly where the outline crosses the water.
    draw_segment(c, -0.95, 0.05, 0.95, 0.05);              // waterline
}

void draw_simple_fish(outline_canvas *c) {
    draw_ellipse(c, 0, 0, 0.7, 0.42, 0, 16);               // body
    static const double tail[4][2] = {
        {0.6, 0}, {1, 0.38}, {0.85, 0}, {1, -0.38},
    };
    polyline(c, tail, OPEN);
    draw_circle(c, -0.4, 0.1, 0.07, 4);                    // eye
}

} // namespace

// Numbers ascend with gaps, and the other themes' tables use some of the numbers between, such as
// 177 for the sneaker; check those before adding a row. Rose alone names a second drawing, the
// lighter one for the extruded form.
static const catalogue_row nature_rows[] = {
    { 27, "tadpole",           draw_tadpole},
    {112, "palm_tree",         draw_palm_tree},
    {113, "cactus",            draw_cactus},
    {142, "fish",              draw_fish},
    {143, "squid",             draw_squid},
    {144, "pine_cone",         draw_pine_cone},
    {145, "maple_leaf",        draw_maple_leaf},
    {167, "octopus_outline",   draw_octopus_outline},
    {168, "jellyfish_outline", draw_jellyfish_outline},
    {176, "rose",              draw_rose, draw_rose_slab},
    {180, "cloud",             draw_cloud},
    {182, "iceberg",           draw_iceberg},
    {207, "simple_fish",       draw_simple_fish},
};

const catalogue_theme catalogue_nature = theme_of("Creatures, plants and weather", nature_rows);
