// Tests of the animated shapes: per-frame sizes, vertex and edge order
// landmarks, the per-frame pass over the slots and the motions that must
// agree with each other (dreidel tilt, gear mesh, eye lids, cube layer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/angles.h"
#include "shapes/animated_shapes.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

// One scratch record serves the whole test file. pose() returns a reference to it, so every call
// overwrites what earlier references show. Read or copy the values you need before posing again.
shape_record pose_record;

// Builds the pose of one figure at time t into a scratch record.
const shape_record &pose(animated_update update, float t) {
    // The counts must go back to zero because the update adds its vertices and edges to whatever
    // the record already holds. The arrays themselves are not cleared, so entries past the new
    // counts may still hold an earlier figure.
    pose_record.dim = 3;
    pose_record.vertex_count = 0;
    pose_record.edge_count = 0;
    update(&pose_record, t);
    return pose_record;
}

// Expected counts for one figure at one time. The time matters because some figures add or drop
// parts as they move.
struct size_case {
    const char     *name;
    animated_update update;
    float           time;
    int             vertices;
    int             edges;
};

// The twisting cube has 27 points and 54 edges; at pi/2 it loses 8 of the 9 links between its
// middle and top layers, leaving 46. The closing eye gains two lids of 9 points and 8 edges each:
// 78 + 18 = 96 vertices and 78 + 16 = 94 edges.
const size_case size_cases[] = {
    {"pulsing_icosahedron", pulsing_icosahedron, 0.7f,   13,  42},
    {"twisting_cube t=0",   twisting_cube,       0.0f,   27,  54},
    {"twisting_cube t=pi/2",twisting_cube,       1.5707964f, 27, 46},
    {"twisting_cube t=pi",  twisting_cube,       3.1415927f, 27, 54},
    {"spinning_top",        spinning_top,        0.7f,   27,  49},
    {"dreidel",             dreidel,             0.7f,   11,  17},
    {"lighthouse",          lighthouse,          0.7f,   28,  47},
    {"blinking_eye open",   blinking_eye,        1.0f,   78,  78},
    {"blinking_eye p=0.3",  blinking_eye,        0.3f,   78,  78},
    {"blinking_eye closing",blinking_eye,        0.1f,   96,  94},
    {"blinking_eye shut",   blinking_eye,        3.35f,  96,  94},
    {"chewing_head",        chewing_head,        0.7f,   44,  48},
    {"chattering_teeth",    chattering_teeth,    0.7f,   36,  38},
    {"octopus",             octopus,             0.7f,   77,  73},
    {"jellyfish",           jellyfish,           0.7f,  107, 102},
    {"swimming_fish",       swimming_fish,       0.7f,   56,  96},
    {"snipping_scissors",   snipping_scissors,   0.7f,   23,  24},
    {"flickering_flame",    flickering_flame,    0.7f,   36,  36},
    {"lighter",             lighter,             0.7f,   26,  29},
    {"meshing_gears",       meshing_gears,       0.7f,   46,  55},
    {"spinning_fan",        spinning_fan,        0.7f,   33,  36},
};

TEST(AnimatedShapes, SizesPerFrame) {
    for (const size_case &c : size_cases) {
        const shape_record &s = pose(c.update, c.time);
        EXPECT_EQ(s.vertex_count, c.vertices) << c.name;
        EXPECT_EQ(s.edge_count, c.edges) << c.name;
    }
}

// Every pose over a span of times is a well-formed 3-D record: edges name
// stored, distinct vertices and the coordinates past z are zero.
TEST(AnimatedShapes, PosesAreWellFormed) {
    for (const animated_figure &f : animated_figures) {
        // Forty steps of 0.173 cover 0 to about 6.75 seconds. That takes in poses with the eye
        // lids present, such as t = 0.173 and t = 3.287, as well as open ones.
        for (int step = 0; step < 40; step++) {
            float t = 0.173f * step;
            const shape_record &s = pose(f.update, t);
            // pose() sets dim to 3 before the update runs, so this checks that the update leaves
            // it alone.
            ASSERT_EQ(s.dim, 3) << f.name;
            for (int e = 0; e < s.edge_count; e++) {
                ASSERT_GE(s.edges[e][0], 0) << f.name << " t=" << t;
                ASSERT_LT(s.edges[e][0], s.vertex_count) << f.name << " t=" << t;
                ASSERT_GE(s.edges[e][1], 0) << f.name << " t=" << t;
                ASSERT_LT(s.edges[e][1], s.vertex_count) << f.name << " t=" << t;
                // This compares indices, not positions: two different vertices may share a point,
                // as the lids do when they meet.
                ASSERT_NE(s.edges[e][0], s.edges[e][1]) << f.name << " t=" << t;
            }
            for (int v = 0; v < s.vertex_count; v++)
                for (int k = 3; k < MAX_SHAPE_DIM; k++)
                    ASSERT_EQ(s.vertices[v][k], 0.0f) << f.name;
        }
    }
}

// A vertex index with its expected position. For the twisting cube the index is 9a + 3b + c with
// each digit from 0 to 2: 23 is 9*2 + 3*1 + 2, and the middle digit 1 gives the 0.0 in z.
struct vertex_landmark {
    const char     *name;
    animated_update update;
    int             index;
    double          x, y, z;
};

// Points whose index and position at t = 0 pin down the vertex order.
const vertex_landmark vertex_landmarks[] = {
    {"twisting_cube first",  twisting_cube,      0,  -0.6,  -0.6,  -0.6},
    {"twisting_cube 9a+3b+c",twisting_cube,     23,   0.6,   0.6,   0.0},
    {"lighthouse gallery",   lighthouse,         8,   0.16,  0.35,  0.0},
    {"lighthouse lantern",   lighthouse,        16,   0.22,  0.55,  0.0},
    {"lighthouse apex",      lighthouse,        24,   0.0,   0.7,   0.0},
    {"lighthouse lamp",      lighthouse,        25,   0.0,   0.55,  0.0},
    {"blinking_eye iris",    blinking_eye,      60,   0.32,  0.0,   0.85},
    {"blinking_eye pupil",   blinking_eye,      72,   0.13,  0.0,   0.92},
    {"chewing_head eye",     chewing_head,      24,  -0.12,  0.25,  0.55},
    {"chattering_teeth tip", chattering_teeth,   6,  -0.7,  -0.57,  0.15},
    {"chattering_teeth back",chattering_teeth,  12,  -0.7,  -0.27, -0.15},
    {"chattering_teeth top", chattering_teeth,  18,  -0.7,   0.27,  0.15},
    {"octopus apex",         octopus,           10,   0.0,   0.9,   0.0},
    {"octopus eye",          octopus,           11,  -0.12,  0.55,  0.4},
    {"jellyfish apex",       jellyfish,         12,   0.0,   0.75,  0.0},
    {"jellyfish ring 1",     jellyfish,         13,   0.6 * 0.8775825618903728, 0.25, 0.0},
    {"swimming_fish tail",   swimming_fish,     48,   0.45,  0.0,   0.0},
    {"swimming_fish eye",    swimming_fish,     52,  -0.49,  0.12,  0.22},
    {"snipping_scissors H",  snipping_scissors, 11,   0.45, -0.48,  0.0},
    {"snipping_scissors 2nd",snipping_scissors, 14,  -0.23, -0.7,   0.0},
    {"lighter lid",          lighter,           10,   0.32,  0.45, -0.38},
    {"lighter flame foot",   lighter,           12,   0.0,   0.1,   0.054},
    {"meshing_gears centre", meshing_gears,     18,  -0.39,  0.0,   0.0},
    {"meshing_gears hub",    meshing_gears,     19,  -0.29,  0.0,   0.0},
    {"meshing_gears 2nd",    meshing_gears,     39,   0.47,  0.0,   0.0},
    {"spinning_fan hub",     spinning_fan,      20,   0.0,   0.0,   0.0},
    {"spinning_fan tip F",   spinning_fan,      22,   0.9,   0.25,  0.0},
};

TEST(AnimatedShapes, VertexOrderLandmarks) {
    for (const vertex_landmark &l : vertex_landmarks) {
        const shape_record &s = pose(l.update, 0.0f);
        // The bound is asserted before the vertex is read, since an index past the count would
        // find leftovers of an earlier pose and could match or fail by chance.
        ASSERT_LT(l.index, s.vertex_count) << l.name;
        const float *v = s.vertices[l.index];
        EXPECT_NEAR(v[0], l.x, 1e-6) << l.name;
        EXPECT_NEAR(v[1], l.y, 1e-6) << l.name;
        EXPECT_NEAR(v[2], l.z, 1e-6) << l.name;
    }
}

// An edge index with its two ends in stored order. The time is a field because some edges exist
// only in certain poses: edge 86 of the eye belongs to the lower lid, while the open eye has just
// 78 edges.
struct edge_landmark {
    const char     *name;
    animated_update update;
    float           time;
    int             index;
    int             a, b;
};

// Edges whose position in the list pins down the edge order.
const edge_landmark edge_landmarks[] = {
    {"pulsing_icosahedron centre", pulsing_icosahedron, 0.0f, 30,  12,   0},
    {"spinning_top foot",          spinning_top,        0.0f,  0,   0,   1},
    {"spinning_top ring A",        spinning_top,        0.0f, 23,  12,   1},
    {"spinning_top A to B",        spinning_top,        0.0f, 24,   1,  13},
    {"spinning_top stem",          spinning_top,        0.0f, 48,  25,  26},
    {"dreidel square B close",     dreidel,             0.0f, 15,   8,   5},
    {"lighthouse base to gallery", lighthouse,          0.0f,  2,   0,   8},
    {"lighthouse to lantern",      lighthouse,          0.0f, 24,   8,  16},
    {"lighthouse roof",            lighthouse,          0.0f, 41,  18,  24},
    {"lighthouse beam end",        lighthouse,          0.0f, 46,  26,  27},
    {"blinking_eye lower lid",     blinking_eye,        0.1f, 86,  87,  88},
    {"chewing_head jaw twice",     chewing_head,        0.0f, 46,  40,  36},
    {"chattering_teeth repeat",    chattering_teeth,    0.0f, 12,   5,  11},
    {"chattering_teeth back",      chattering_teeth,    0.0f, 18,   5,  17},
    {"octopus apex",               octopus,             0.0f, 14,   8,  10},
    {"jellyfish apex",             jellyfish,           0.0f, 12,   0,  12},
    {"swimming_fish rings",        swimming_fish,       0.0f, 16,   0,   8},
    {"swimming_fish eye close",    swimming_fish,       0.0f, 95,  55,  52},
    {"snipping_scissors handle",   snipping_scissors,   0.0f, 11,   0,  11},
    {"flickering_flame turn",      flickering_flame,    0.0f,  8,   8,   9},
    {"flickering_flame close",     flickering_flame,    0.0f, 17,  17,   0},
    {"lighter lid close",          lighter,             0.0f, 15,  11,   8},
    {"lighter flame turn",         lighter,             0.0f, 22,  18,  19},
    {"meshing_gears spoke",        meshing_gears,       0.0f, 19,  18,   3},
    {"meshing_gears hub close",    meshing_gears,       0.0f, 29,  24,  19},
    {"spinning_fan hub",           spinning_fan,        0.0f, 23,  20,  21},
};

TEST(AnimatedShapes, EdgeOrderLandmarks) {
    for (const edge_landmark &l : edge_landmarks) {
        const shape_record &s = pose(l.update, l.time);
        ASSERT_LT(l.index, s.edge_count) << l.name;
        // The ends are compared one by one, so an edge stored as b, a fails even though it would
        // draw the same line.
        EXPECT_EQ(s.edges[l.index][0], l.a) << l.name;
        EXPECT_EQ(s.edges[l.index][1], l.b) << l.name;
    }
}

TEST(AnimatedShapes, PassRebuildsEverySlotReproducibly) {
    // The shape table is global. It has to start empty so that figure i lands in slot i, which the
    // comparisons with animated_figures[i] below rely on.
    shape_table_reset();
    for (int i = 0; i < ANIMATED_FIGURE_COUNT; i++) reserve_animated_figure(i);
    // These are assertions because the loops and the snapshot array below are sized with the
    // literal 16. Adding a figure means changing every 16 in this test.
    ASSERT_EQ(animated_slot_count, 16);
    ASSERT_EQ(shape_count, 16);
    EXPECT_STREQ(shape_names[4], "lighthouse");
    EXPECT_STREQ(shape_names[15], "spinning_fan");

    // Stale contents must not survive: the pass empties each record first.
    for (int i = 0; i < 16; i++) {
        // If the pass appended instead of starting over, these counts would show it: the fan's 33
        // vertices would come out as 133.
        shape_table[i].vertex_count = 100;
        shape_table[i].edge_count = 300;
    }
    update_animated_shapes(2.5f);
    static shape_record first[16];
    for (int i = 0; i < 16; i++) {
        const shape_record &alone = pose(animated_figures[i].update, 2.5f);
        EXPECT_EQ(shape_table[i].vertex_count, alone.vertex_count) << animated_figures[i].name;
        EXPECT_EQ(shape_table[i].edge_count, alone.edge_count) << animated_figures[i].name;
        // A snapshot is kept because the two later passes rebuild the table in place.
        first[i] = shape_table[i];
    }
    // A pass at another time must change the fan's points; otherwise the match after returning to
    // 2.5 would also hold for a pass that did nothing.
    update_animated_shapes(7.0f);
    EXPECT_NE(std::memcmp(first[15].vertices, shape_table[15].vertices,
                          sizeof(float) * 6 * first[15].vertex_count), 0);
    // Going back to an earlier time must give the same bytes, so a pose may depend on the time
    // alone and not on motion accumulated from pass to pass.
    update_animated_shapes(2.5f);
    for (int i = 0; i < 16; i++) {
        const shape_record &a = first[i], &b = shape_table[i];
        // Equal counts come first because they set the length of the byte comparisons. Those cover
        // only the used entries, at six floats per vertex and two ints per edge, as anything
        // beyond may be stale.
        ASSERT_EQ(a.vertex_count, b.vertex_count);
        ASSERT_EQ(a.edge_count, b.edge_count);
        EXPECT_EQ(std::memcmp(a.vertices, b.vertices, sizeof(float) * 6 * a.vertex_count), 0)
            << animated_figures[i].name;
        EXPECT_EQ(std::memcmp(a.edges, b.edges, sizeof(int32_t) * 2 * a.edge_count), 0)
            << animated_figures[i].name;
    }
    // Empties the global table again so that later tests don't find these figures in it.
    shape_table_reset();
}

TEST(AnimatedShapes, TwistingCubeKeepsOnlyTheAxisLinkHalfTurned) {
    const shape_record &s = pose(twisting_cube, 1.5707964f);
    int middle_to_top = 0, axis_link = 0;
    for (int e = 0; e < s.edge_count; e++) {
        int a = s.edges[e][0], b = s.edges[e][1];
        // Dividing by 9 gives the layer: vertices 9 to 17 are the middle one and 18 to 26 the top
        // one. The lower layer is expected as the first end.
        if (a / 9 == 1 && b / 9 == 2) middle_to_top++;
        // 13 = 9 + 4 and 22 = 18 + 4 are the centres of their layers, the points on the twist
        // axis. With both counts at 1, the one surviving link must be this one.
        if (a == 13 && b == 22) axis_link++;
    }
    EXPECT_EQ(middle_to_top, 1);
    EXPECT_EQ(axis_link, 1);
}

TEST(AnimatedShapes, DreidelStemTopFollowsTiltThenSpin) {
    for (float t : {0.0f, 0.3f, 1.1f}) {
        const shape_record &s = pose(dreidel, t);
        const float *top = s.vertices[10];
        // Tilting (0, 0.8, 0) by 0.2 rad about x gives y = 0.784 and z = 0.159; the spin about y
        // then shares that z between x and z. In the reverse order the spin would leave the point
        // on its axis, and x would stay 0.
        double z1 = 0.8 * std::sin(0.2), spin = 5.0 * t;
        EXPECT_NEAR(top[0], z1 * std::sin(spin), 1e-6) << t;
        EXPECT_NEAR(top[1], 0.8 * std::cos(0.2), 1e-6) << t;
        EXPECT_NEAR(top[2], z1 * std::cos(spin), 1e-6) << t;
    }
}

TEST(AnimatedShapes, EyeLidsMeetWhenShutAndVanishAfterTheBlink) {
    // 0.15 is the middle of a blink, and blinks repeat every 3.2 seconds, so the lids must be shut
    // at 0.15, 3.35 and 6.55.
    for (float t : {0.15f, 0.15f + 3.2f, 0.15f + 6.4f}) {
        const shape_record &s = pose(blinking_eye, t);
        ASSERT_EQ(s.vertex_count, 96) << t;
        for (int v = 78; v < 96; v++) EXPECT_NEAR(s.vertices[v][1], 0.0, 1e-5) << t;
    }
    // Vertex 78 starts the upper lid and 87 the lower one. Both are read before the pose() calls
    // below replace the record behind this reference.
    const shape_record &half = pose(blinking_eye, 0.075f);   // half closed
    EXPECT_NEAR(half.vertices[78][1], 0.45, 1e-5);
    EXPECT_NEAR(half.vertices[87][1], -0.45, 1e-5);
    // The lids are gone just after 0.3 seconds and have not yet returned just before the next
    // blink at 3.2.
    EXPECT_EQ(pose(blinking_eye, 0.31f).vertex_count, 78);
    EXPECT_EQ(pose(blinking_eye, 3.19f).vertex_count, 78);
}

// Angle of vertex v about the point (cx, 0).
double angle_about(const shape_record &s, int v, double cx) {
    // atan2 returns angles from -pi to pi, so subtracting two of them gives the turn only if the
    // vertex did not pass that seam in between.
    return std::atan2(s.vertices[v][1], s.vertices[v][0] - cx);
}

// The meshing gears: the big rim's 18 points, its centre (18), its hub
// (19..24), then the small rim's 14 points from 25, its centre (39) and hub.
const int BIG_RIM = 0, BIG_RIM_POINTS = 18, BIG_CENTRE = 18;
// The small gear starts after 18 rim points, one centre and 6 hub points: 18 + 1 + 6 = 25. Its
// centre follows 14 rim points at 39, and 6 hub points bring the total to the 46 in size_cases.
const int SMALL_RIM = 25, SMALL_RIM_POINTS = 14, SMALL_CENTRE = 39;

TEST(AnimatedShapes, GearRimsMoveTeethAtTheSameRate) {
    const float t0 = 1.0f, t1 = 1.2f;
    // The centres are taken once at time 0 and used for the later angles, which requires that they
    // stay put while the gears turn.
    const double big_cx = pose(meshing_gears, 0).vertices[BIG_CENTRE][0];
    const double small_cx = pose(meshing_gears, 0).vertices[SMALL_CENTRE][0];
    double big0 = angle_about(pose(meshing_gears, t0), BIG_RIM, big_cx);
    double small0 = angle_about(pose(meshing_gears, t0), SMALL_RIM, small_cx);
    double big1 = angle_about(pose(meshing_gears, t1), BIG_RIM, big_cx);
    double small1 = angle_about(pose(meshing_gears, t1), SMALL_RIM, small_cx);
    // The interval comes from the float times actually passed to the update, not from the decimal
    // 0.2.
    double dt = (double)t1 - (double)t0;
    // The signs differ because meshed gears turn opposite ways. Over 0.2 seconds the big rim turns
    // 0.28 rad and the small one -0.36, and 9 * 0.28 = 7 * 0.36 = 2.52.
    EXPECT_NEAR((big1 - big0) / dt, 1.4, 1e-4);
    EXPECT_NEAR((small1 - small0) / dt, -1.8, 1e-4);
    // Teeth per second: 9 teeth at 1.4 rad/s against 7 at 1.8 rad/s.
    EXPECT_NEAR(9 * (big1 - big0), -7 * (small1 - small0), 1e-4);
}

// Proper crossing of the segments pq and uv in the xy-plane.
bool segments_cross(const float *p, const float *q, const float *u, const float *v) {
    // The cross product of b - a and c - a: positive when c lies to the left of the line from a to
    // b, negative to the right, zero on it. For a = (0,0), b = (1,0), c = (0,1) it is 1.
    auto side = [](const float *a, const float *b, const float *c) {
        return ((double)b[0] - a[0]) * ((double)c[1] - a[1]) -
               ((double)b[1] - a[1]) * ((double)c[0] - a[0]);
    };
    // Each segment must have its ends strictly on opposite sides of the other. Segments that
    // merely touch, or lie on one line, give a zero product and don't count.
    return side(p, q, u) * side(p, q, v) < 0 && side(u, v, p) * side(u, v, q) < 0;
}

// Whether point p lies inside the closed rim of `count` points from `first`.
bool inside_rim(const shape_record &s, int first, int count, const float *p) {
    // Even-odd rule: a ray from p towards +x flips the answer at each rim edge it meets, so an odd
    // number of hits means inside.
    bool in = false;
    for (int i = 0; i < count; i++) {
        const float *a = s.vertices[first + i], *b = s.vertices[first + (i + 1) % count];
        // An end exactly at p's height counts as below, so a corner shared by two edges isn't
        // counted twice when the rim passes through that height. Level edges fail this test, which
        // also keeps the division below from having a zero divisor.
        if ((a[1] > p[1]) != (b[1] > p[1]) &&
            p[0] < a[0] + ((double)p[1] - a[1]) * (b[0] - a[0]) / ((double)b[1] - a[1]))
            in = !in;
    }
    return in;
}

// The teeth interleave: the centres are closer than the two tip radii
// together, yet over a whole turn of the big gear no rim edge crosses an edge
// of the other rim and no tooth tip pokes into the other gear.
TEST(AnimatedShapes, GearTeethInterleaveWithoutCrossing) {
    const shape_record &rest = pose(meshing_gears, 0.0f);
    // These pointers lead into the shared scratch record, so they are used up before the loop
    // poses the gears again.
    const float *big_c = rest.vertices[BIG_CENTRE], *small_c = rest.vertices[SMALL_CENTRE];
    // The first rim point is taken as a tooth tip. Its y needs no subtraction because the centres
    // lie on y = 0.
    double big_tip = std::hypot(rest.vertices[BIG_RIM][0] - big_c[0], rest.vertices[BIG_RIM][1]);
    double small_tip =
        std::hypot(rest.vertices[SMALL_RIM][0] - small_c[0], rest.vertices[SMALL_RIM][1]);
    // The centres are 0.47 + 0.39 = 0.86 apart. If the tip radii did not add up to more than that,
    // the teeth would never overlap and the checks below would pass trivially.
    EXPECT_LT(small_c[0] - big_c[0], big_tip + small_tip);

    // One turn of the big gear takes about 4.49 seconds. In 1800 steps it moves 0.2 degrees at a
    // time, or 200 steps for each of its 9 teeth.
    const double turn = 2 * PI / 1.4;
    const int steps = 1800;
    int crossings = 0, tips_inside = 0;
    for (int k = 0; k < steps; k++) {
        const shape_record &s = pose(meshing_gears, (float)(turn * k / steps));
        for (int i = 0; i < BIG_RIM_POINTS; i++) {
            const float *p = s.vertices[BIG_RIM + i];
            const float *q = s.vertices[BIG_RIM + (i + 1) % BIG_RIM_POINTS];
            for (int j = 0; j < SMALL_RIM_POINTS; j++)
                if (segments_cross(p, q, s.vertices[SMALL_RIM + j],
                                   s.vertices[SMALL_RIM + (j + 1) % SMALL_RIM_POINTS]))
                    crossings++;
            // The point tests back up the crossing count, which ignores edges that pass exactly
            // through a corner. All rim points are tried, in both directions.
            if (inside_rim(s, SMALL_RIM, SMALL_RIM_POINTS, p)) tips_inside++;
        }
        for (int j = 0; j < SMALL_RIM_POINTS; j++)
            if (inside_rim(s, BIG_RIM, BIG_RIM_POINTS, s.vertices[SMALL_RIM + j])) tips_inside++;
    }
    EXPECT_EQ(crossings, 0);
    EXPECT_EQ(tips_inside, 0);
}

TEST(AnimatedShapes, IcosahedronRadiusPulsesBetweenItsBounds) {
    // The times where sin(1.3 t) is 1 and -1, about 1.21 and 3.62 seconds. The expected radii 0.97
    // and 0.55 are 0.76 plus and minus 0.21.
    double peak = PI / 2 / 1.3, trough = 3 * PI / 2 / 1.3;
    const shape_record &hi = pose(pulsing_icosahedron, (float)peak);
    // Only y and z enter, so this is the full radius as long as vertex 0 has x = 0.
    EXPECT_NEAR(std::hypot(hi.vertices[0][1], hi.vertices[0][2]), 0.97, 1e-5);
    const shape_record &lo = pose(pulsing_icosahedron, (float)trough);
    EXPECT_NEAR(std::hypot(lo.vertices[0][1], lo.vertices[0][2]), 0.55, 1e-5);
}

TEST(AnimatedShapes, TiltAndSpinOrder) {
    // Quarter turns about x, then about y, on the three axes: +x -> -z,
    // +y -> +z -> +x, +z -> -y.
    const double axes[3][3]     = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double expected[3][3] = {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}};
    shape_record &s = pose_record;
    // Vertices are appended at the count, so it must be zero for the three axes to become vertices
    // 0 to 2 and line up with the rows of expected.
    s.vertex_count = 0;
    for (const auto &a : axes) shape_add_vertex(&s, a[0], a[1], a[2]);
    // The x axis reveals the order: the tilt leaves it alone and the spin takes it to -z. Spinning
    // first would send it to -z and the tilt would then carry it on to +y.
    tilt_and_spin(&s, PI / 2, PI / 2);
    for (int v = 0; v < 3; v++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(s.vertices[v][k], expected[v][k], 1e-6) << v;
}

}  // namespace
