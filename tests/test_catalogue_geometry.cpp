// The geometry of the drawings whose parts must meet: a part drawn inside a
// symbol stays inside its outline, a part that belongs to another ends on it,
// two gears mesh, a garment mirrors. Each check allows a line's width (0.01).
#include "shapes/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue_cases.h"

namespace {

const double SLACK = 0.01;

// Distance from (x, y) to the segment from point i to point j of the canvas.
double segment_distance(const outline_canvas &c, int i, int j, double x, double y) {
    double xi = c.x[i], yi = c.y[i], dx = c.x[j] - xi, dy = c.y[j] - yi;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - xi) * dx + (y - yi) * dy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(x - (xi + t * dx), y - (yi + t * dy));
}

// A run of consecutive canvas points, taken as a closed loop or an open chain.
struct run {
    int  first, count;
    bool closed;
};

double run_distance(const outline_canvas &c, run r, double x, double y) {
    double nearest = 1e9;
    int segments = r.closed ? r.count : r.count - 1;
    for (int k = 0; k < segments; k++)
        nearest = std::fmin(nearest, segment_distance(c, r.first + k,
                                                      r.first + (k + 1) % r.count, x, y));
    return nearest;
}

// Inside the closed loop (even-odd, so a bow tie counts both its triangles).
bool inside_loop(const outline_canvas &c, run r, double x, double y) {
    bool inside = false;
    for (int k = 0, l = r.count - 1; k < r.count; l = k++) {
        double xi = c.x[r.first + k], yi = c.y[r.first + k];
        double xj = c.x[r.first + l], yj = c.y[r.first + l];
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) inside = !inside;
    }
    return inside;
}

// The least distance between two runs (they do not cross, so the least
// distance from a point of one to the other, either way round).
double runs_distance(const outline_canvas &c, run a, run b) {
    double nearest = 1e9;
    for (int k = 0; k < a.count; k++)
        nearest = std::fmin(nearest, run_distance(c, b, c.x[a.first + k], c.y[a.first + k]));
    for (int k = 0; k < b.count; k++)
        nearest = std::fmin(nearest, run_distance(c, a, c.x[b.first + k], c.y[b.first + k]));
    return nearest;
}

enum part_check {
    WITHIN,    // every point of `part` inside the loop `body`, or on it
    ON,        // every point of `part` on `body`
    IN_BOX,    // every point of `part` within the bounding box of `body`
    RESTS_ON,  // `part` touches the loop `body` and no point of it is inside
};

struct part_case {
    int         row;
    const char *what;
    part_check  check;
    run         part, body;
};

// Point numbers as the drawings store them (a segment stores its end point
// first).
// clang-format off
const part_case PART_CASES[] = {
    { 51, "tankard handle ends on the wall",        ON,       { 9, 1, false}, { 0,  9, true }},
    { 51, "tankard handle ends on the wall (top)",  ON,       {15, 1, false}, { 0,  9, true }},
    { 84, "hourglass sand inside the glass",        WITHIN,   { 4, 4, false}, { 0,  4, true }},
    {113, "cactus arm starts on the body",          ON,       { 7, 1, false}, { 0,  6, true }},
    {113, "cactus bend starts on the arm",          ON,       {10, 1, false}, { 6,  2, false}},
    {113, "cactus bend ends on the upright",        ON,       {13, 1, false}, { 8,  2, false}},
    {113, "cactus bend rounds the corner, no hook", IN_BOX,   {10, 4, false}, { 6,  4, false}},
    {125, "trousers fly inside the outline",        WITHIN,   { 8, 2, false}, { 0,  8, true }},
    {125, "trousers fly's top on the waist",        ON,       { 8, 1, false}, { 0,  3, false}},
    {144, "pine cone scales inside the cone",       WITHIN,   { 8, 16, false}, { 0, 8, true }},
    {150, "anchor flukes start on the arms",        ON,       {22, 1, false}, {12,  9, false}},
    {150, "anchor flukes start on the arms",        ON,       {24, 1, false}, {12,  9, false}},
    {150, "anchor shank reaches the crown",         ON,       { 8, 1, false}, {12,  9, false}},
    {150, "anchor shank hangs from the ring",       ON,       { 9, 1, false}, { 0,  8, true }},
    {190, "teapot handle ends on the body",         ON,       {24, 1, false}, { 0, 18, true }},
    {190, "teapot handle ends on the body (top)",   ON,       {30, 1, false}, { 0, 18, true }},
    {195, "mercury horns rest on the circle",       RESTS_ON, {12, 6, false}, { 0, 12, true }},
};
// clang-format on

} // namespace

TEST(catalogue_geometry, parts_lie_within_or_on_the_part_they_belong_to) {
    for (const part_case &pc : PART_CASES) {
        SCOPED_TRACE(pc.what);
        const outline_canvas c = draw_row(pc.row);
        ASSERT_LE(pc.part.first + pc.part.count, c.point_count);
        ASSERT_LE(pc.body.first + pc.body.count, c.point_count);
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (int k = pc.body.first; k < pc.body.first + pc.body.count; k++) {
            x0 = std::fmin(x0, c.x[k]);
            x1 = std::fmax(x1, c.x[k]);
            y0 = std::fmin(y0, c.y[k]);
            y1 = std::fmax(y1, c.y[k]);
        }
        for (int k = pc.part.first; k < pc.part.first + pc.part.count; k++) {
            double x = c.x[k], y = c.y[k], off = run_distance(c, pc.body, x, y);
            SCOPED_TRACE("point " + std::to_string(k) + " (" + std::to_string(x) + ", " +
                         std::to_string(y) + ")");
            switch (pc.check) {
            case WITHIN:   EXPECT_TRUE(inside_loop(c, pc.body, x, y) || off <= SLACK); break;
            case ON:       EXPECT_LE(off, SLACK); break;
            case IN_BOX:
                EXPECT_TRUE(x >= x0 - SLACK && x <= x1 + SLACK && y >= y0 - SLACK && y <= y1 + SLACK);
                break;
            case RESTS_ON: EXPECT_TRUE(!inside_loop(c, pc.body, x, y) || off <= SLACK); break;
            }
        }
        if (pc.check == RESTS_ON) {
            EXPECT_LE(runs_distance(c, pc.part, pc.body), SLACK);
        }
    }
}

// The tennis ball's seams within the ball, radius 0.5 about the origin (its
// 14-point loop lies inside that circle, the seams reach the circle itself).
TEST(catalogue_geometry, tennis_ball_seams_stay_within_the_ball) {
    const outline_canvas ball = draw_row(201);
    for (int i = 14; i < 28; i++)
        EXPECT_LE(std::hypot(ball.x[i], ball.y[i]), 0.5 + SLACK)
            << "tennis ball seam point " << i << " (" << ball.x[i] << ", " << ball.y[i] << ")";
}

// The gear pair: rims of 18 and 14 points (tips and roots alternating) with
// their hubs. The centres lie between the sum of the root radii and the sum
// of the tip radii, so the teeth reach into each other, and no edge of one
// rim crosses the other.
TEST(catalogue_geometry, gear_pair_teeth_mesh_without_crossing) {
    const outline_canvas c = draw_row(211);
    ASSERT_EQ(c.point_count, 44);
    struct gear { run rim; double cx, cy, tip, root; };
    gear gears[2] = {{{0, 18, true}, 0, 0, 0, 1e9}, {{24, 14, true}, 0, 0, 0, 1e9}};
    for (gear &g : gears) {
        for (int k = 0; k < g.rim.count; k++) {
            g.cx += c.x[g.rim.first + k] / g.rim.count;
            g.cy += c.y[g.rim.first + k] / g.rim.count;
        }
        for (int k = 0; k < g.rim.count; k++) {
            double r = std::hypot(c.x[g.rim.first + k] - g.cx, c.y[g.rim.first + k] - g.cy);
            g.tip = std::fmax(g.tip, r);
            g.root = std::fmin(g.root, r);
        }
    }
    double apart = std::hypot(gears[1].cx - gears[0].cx, gears[1].cy - gears[0].cy);
    EXPECT_GT(apart, gears[0].root + gears[1].root + SLACK);
    EXPECT_LT(apart, gears[0].tip + gears[1].tip - SLACK);
    // Crossing rims would bring a point of one within the other's loop.
    for (int k = 0; k < 14; k++)
        EXPECT_FALSE(inside_loop(c, gears[0].rim, c.x[24 + k], c.y[24 + k])) << "point " << 24 + k;
    for (int k = 0; k < 18; k++)
        EXPECT_FALSE(inside_loop(c, gears[1].rim, c.x[k], c.y[k])) << "point " << k;
    EXPECT_GT(runs_distance(c, gears[0].rim, gears[1].rim), 0.0);
}

// The trousers' outline (points 0..7) is its own mirror image about x = 0,
// edges included; the mercury sign's horns open upward (their two ends above
// every other horn point).
TEST(catalogue_geometry, trousers_mirror_and_mercury_horns_open_upward) {
    const outline_canvas t = draw_row(125);
    auto mirror_of = [&](int i) {
        for (int j = 0; j < 8; j++)
            if (std::fabs(t.x[j] + t.x[i]) < 1e-6 && std::fabs(t.y[j] - t.y[i]) < 1e-6) return j;
        return -1;
    };
    for (int i = 0; i < 8; i++) EXPECT_GE(mirror_of(i), 0) << "outline point " << i;
    for (int e = 0; e < t.edge_count; e++) {
        if (t.edge_a[e] >= 8 || t.edge_b[e] >= 8) continue;
        int a = mirror_of(t.edge_a[e]), b = mirror_of(t.edge_b[e]);
        bool found = false;
        for (int f = 0; f < t.edge_count; f++)
            found |= (t.edge_a[f] == a && t.edge_b[f] == b) || (t.edge_a[f] == b && t.edge_b[f] == a);
        EXPECT_TRUE(found) << "edge " << e << " has no mirror";
    }

    const outline_canvas m = draw_row(195);
    for (int k = 13; k < 17; k++) {
        EXPECT_GT(m.y[12], m.y[k]) << "horn point " << k;
        EXPECT_GT(m.y[17], m.y[k]) << "horn point " << k;
    }
}
