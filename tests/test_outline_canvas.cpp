// Outline canvas: the primitives' point and edge order, their behaviour at
// the canvas limits, and the flat, extruded and reduced shape forms.
#include "base/angles.h"
#include "shapes/outline_canvas.h"
#include "shapes/shapes_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives each test a freshly reset canvas and helpers that compare one stored point or edge by its
// index. The index is the point of most checks: the order in which primitives store points and
// edges is fixed here, not just the resulting figure.
struct canvas_fixture : ::testing::Test {
    outline_canvas c;
    void SetUp() override { canvas_reset(&c); }

    // Point i lands at (0.01 i, -0.01 i), so no two filler points coincide. With 128 of them the
    // last is (1.27, -1.27), and a later write over that slot shows up at once.
    void fill_points(int count) {
        for (int i = 0; i < count; i++) canvas_add_point(&c, i * 0.01, -i * 0.01);
    }
    void expect_point(int i, double x, double y) {
        EXPECT_NEAR(c.x[i], x, 1e-6) << "point " << i;
        EXPECT_NEAR(c.y[i], y, 1e-6) << "point " << i;
    }
    // Direction counts: an edge stored as b to a fails even though it would draw the same line.
    void expect_edge(int j, int a, int b) {
        EXPECT_EQ(c.edge_a[j], a) << "edge " << j;
        EXPECT_EQ(c.edge_b[j], b) << "edge " << j;
    }
};

// The record keeps each edge as a pair, where the canvas keeps two parallel arrays, edge_a and
// edge_b.
void expect_shape_edge(const shape_record &s, int j, int a, int b) {
    EXPECT_EQ(s.edges[j][0], a) << "edge " << j;
    EXPECT_EQ(s.edges[j][1], b) << "edge " << j;
}

// Every edge of the record names a stored vertex.
void expect_edges_valid(const shape_record &s) {
    for (int j = 0; j < s.edge_count; j++) {
        // An ASSERT in a helper returns from the helper only. The calling test carries on after a
        // bad edge, so it must not rely on the edges being valid from there on.
        ASSERT_GE(s.edges[j][0], 0) << "edge " << j;
        ASSERT_GE(s.edges[j][1], 0) << "edge " << j;
        ASSERT_LT(s.edges[j][0], s.vertex_count) << "edge " << j;
        ASSERT_LT(s.edges[j][1], s.vertex_count) << "edge " << j;
    }
}

TEST_F(canvas_fixture, add_point_on_full_canvas_returns_last_index) {
    fill_points(128);
    // On a full canvas the answer is 127, the index of the last stored point, not an error value.
    // The point (5, 5) is lost and point 127 keeps its old place, so a caller can't tell from the
    // index alone that nothing was stored.
    EXPECT_EQ(canvas_add_point(&c, 5, 5), 127);
    EXPECT_EQ(c.point_count, 128);
    expect_point(127, 1.27, -1.27);
}

TEST_F(canvas_fixture, add_edge_rejects_equal_negative_and_overflow) {
    fill_points(3);
    // An edge from a point to itself and an edge with a negative end, on either side, are dropped
    // silently and leave the count alone.
    const int rejected[][2] = {{1, 1}, {-1, 2}, {2, -1}};
    for (const auto &e : rejected) canvas_add_edge(&c, e[0], e[1]);
    EXPECT_EQ(c.edge_count, 0);
    canvas_add_edge(&c, 2, 0);
    expect_edge(0, 2, 0);
    // With the edge 2-0 already stored, these 511 bring the count to exactly 512. They are all
    // copies of 0-1, so the canvas doesn't remove duplicates. The edge 1-2 that follows finds no
    // room, and slot 511 still holds 0-1.
    for (int j = 1; j < 512; j++) canvas_add_edge(&c, 0, 1);
    canvas_add_edge(&c, 1, 2);
    EXPECT_EQ(c.edge_count, 512);
    expect_edge(511, 0, 1);
}

// The end (3, 4) becomes point 0 and the start (1, 2) point 1, while the edge runs from 1 to 0,
// that is from start to end.
TEST_F(canvas_fixture, segment_stores_end_then_start) {
    draw_segment(&c, 1, 2, 3, 4);
    ASSERT_EQ(c.point_count, 2);
    ASSERT_EQ(c.edge_count, 1);
    expect_point(0, 3, 4);
    expect_point(1, 1, 2);
    expect_edge(0, 1, 0);
}

// One slot is left and the end takes it as point 127. The start then finds the canvas full, where
// adding a point answers 127 again; an edge between the two would join a point to itself, which
// the canvas refuses. So no edge appears.
TEST_F(canvas_fixture, segment_at_127_points_stores_only_its_end) {
    fill_points(127);
    draw_segment(&c, 1, 2, 3, 4);
    EXPECT_EQ(c.point_count, 128);
    EXPECT_EQ(c.edge_count, 0);
    expect_point(127, 3, 4);
}

TEST_F(canvas_fixture, full_canvas_takes_nothing_from_any_primitive) {
    fill_points(128);
    // Coordinates lie flat as x, y pairs, so these eight numbers are four entries, and the count
    // passed along with the table is in entries, not numbers.
    const double table[] = {0, 1, 0.5, 0, 0, -1, 0.3, 0.3};
    draw_segment(&c, 0, 0, 1, 1);
    draw_arc(&c, 0, 0, 1, 0, PI, 6);
    draw_circle(&c, 0, 0, 1, 8);
    draw_ellipse(&c, 0, 0, 1, 0.5, 0.3, 8);
    draw_polyline(&c, table, 4, 1);
    draw_polyline(&c, table, 4, 0);
    draw_mirrored_profile(&c, table, 4);
    draw_star(&c, 5, 0.5, 0.2);
    EXPECT_EQ(c.point_count, 128);
    EXPECT_EQ(c.edge_count, 0);
    expect_point(127, 1.27, -1.27);
}

TEST_F(canvas_fixture, circle_cut_at_the_limit_closes_onto_its_first_point) {
    fill_points(125);
    // Seven corners are asked for but only three slots remain, so corners 0 to 2 become points 125
    // to 127. The closing edge must start at the last corner that was stored and return to 125,
    // which gives three edges instead of seven.
    draw_circle(&c, 0, 0, 1, 7);
    EXPECT_EQ(c.point_count, 128);
    ASSERT_EQ(c.edge_count, 3);
    expect_edge(0, 125, 126);
    expect_edge(1, 126, 127);
    expect_edge(2, 127, 125);
    expect_point(125, 1, 0);
    expect_point(126, std::cos(2 * PI / 7), std::sin(2 * PI / 7));
}

TEST_F(canvas_fixture, circle_and_ellipse_start_on_the_rotated_x_axis) {
    // Corner 0 lies at angle 0, centre plus radius: (1 + 0.5, 2). Corner 1 is a quarter turn
    // counterclockwise at (1, 2.5).
    draw_circle(&c, 1, 2, 0.5, 4);
    // The rotation of PI / 2 turns the first corner (2, 0) into (0, 2) and the second (0, 1) into
    // (-1, 0). Its edges count from point 4, the first free index, so the closing edge is 7-4.
    draw_ellipse(&c, 0, 0, 2, 1, PI / 2, 4);
    ASSERT_EQ(c.point_count, 8);
    ASSERT_EQ(c.edge_count, 8);
    expect_point(0, 1.5, 2);
    expect_point(1, 1, 2.5);
    expect_edge(3, 3, 0);
    expect_point(4, 0, 2);    // rx along the rotated axis
    expect_point(5, -1, 0);
    expect_edge(7, 7, 4);
}

TEST_F(canvas_fixture, polyline_of_one_entry_adds_one_point_and_no_edge) {
    const double one[] = {0.4, -0.2};
    // Closing a single entry would join the point to itself, so the closed form adds no edge
    // either.
    draw_polyline(&c, one, 1, 1);
    draw_polyline(&c, one, 1, 0);
    EXPECT_EQ(c.point_count, 2);
    EXPECT_EQ(c.edge_count, 0);
}

TEST_F(canvas_fixture, polyline_closes_only_when_asked) {
    const double tri[] = {0, 0, 1, 0, 0, 1};
    // Three entries left open give the edges 0-1 and 1-2. The closed copy starts at point 3 and
    // gives 3-4, 4-5 and 5-3, five edges in all.
    draw_polyline(&c, tri, 3, 0);
    draw_polyline(&c, tri, 3, 1);
    ASSERT_EQ(c.edge_count, 5);
    expect_edge(1, 1, 2);
    expect_edge(4, 5, 3);
}

// The entries are walked down one side, then back up the other with x negated. Entries with x = 0
// are their own mirror image and are not stored twice: three entries give four points, and only
// (0.5, 0) gets a twin.
TEST_F(canvas_fixture, mirrored_profile_shares_points_on_the_axis) {
    const double diamond[] = {0, 1, 0.5, 0, 0, -1};
    draw_mirrored_profile(&c, diamond, 3);
    ASSERT_EQ(c.point_count, 4);
    ASSERT_EQ(c.edge_count, 4);
    expect_point(0, 0, 1);
    expect_point(1, 0.5, 0);
    expect_point(2, 0, -1);
    expect_point(3, -0.5, 0);
    const int edges[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (int j = 0; j < 4; j++) expect_edge(j, edges[j][0], edges[j][1]);
}

// Neither end is on the axis, so both entries get a twin: the way back starts at the last entry,
// mirrored to (-0.4, 1), then (-0.2, -1). The closing edge 3-0 spans the gap at the bottom.
TEST_F(canvas_fixture, mirrored_profile_off_the_axis_walks_back_mirrored) {
    const double cup[] = {0.2, -1, 0.4, 1};
    draw_mirrored_profile(&c, cup, 2);
    ASSERT_EQ(c.point_count, 4);
    expect_point(2, -0.4, 1);
    expect_point(3, -0.2, -1);
    expect_edge(3, 3, 0);
}

// Four tips make eight points, 45 degrees apart counterclockwise from the top. Point 1 is at 135
// degrees on the inner radius 0.13. A second radius of 0 means no shortened tips: point 2, the
// second tip, still reaches radius 1 at (-1, 0).
TEST_F(canvas_fixture, star_alternates_tips_and_inner_points) {
    draw_star(&c, 4, 0.0, 0.13);
    ASSERT_EQ(c.point_count, 8);
    ASSERT_EQ(c.edge_count, 8);
    expect_point(0, 0, 1);
    expect_point(1, 0.13 * std::cos(0.75 * PI), 0.13 * std::sin(0.75 * PI));
    expect_point(2, -1, 0);
    expect_edge(0, 0, 1);
    expect_edge(1, 1, 2);
    expect_edge(7, 7, 0);
}

// Eight tips make 16 points, 22.5 degrees apart. Point 2 is the second tip, at 135 degrees, and
// takes the alternate radius 0.62; point 4 is the third, at 180 degrees, and is back at radius 1.
TEST_F(canvas_fixture, star_with_alt_radius_shortens_odd_tips) {
    draw_star(&c, 8, 0.62, 0.12);
    expect_point(0, 0, 1);
    expect_point(2, 0.62 * std::cos(0.75 * PI), 0.62 * std::sin(0.75 * PI));
    expect_point(4, -1, 0);
}

// The last argument counts segments, so 8 of them need 9 points, both ends included, and no edge
// closes the arc. The sweep goes from the first angle to the second, and a smaller second angle
// makes it run clockwise: PI to 0 in two steps passes PI / 2, the point (0, 2).
TEST_F(canvas_fixture, arc_is_open_and_runs_either_way) {
    draw_arc(&c, 0, 0, 1, 200 * PI / 180, 340 * PI / 180, 8);
    ASSERT_EQ(c.point_count, 9);
    ASSERT_EQ(c.edge_count, 8);
    expect_point(0, std::cos(200 * PI / 180), std::sin(200 * PI / 180));
    expect_point(8, std::cos(340 * PI / 180), std::sin(340 * PI / 180));
    expect_edge(7, 7, 8);
    draw_arc(&c, 0, 0, 2, PI, 0, 2);   // clockwise, over the top
    expect_point(9, -2, 0);
    expect_point(10, 0, 2);
    expect_point(11, 2, 0);
}

// 5 points, 5 edges.
void draw_pentagon(outline_canvas *c) { draw_circle(c, 0, 0, 1, 5); }

// The flat form keeps the indices of the canvas, so its edges can be compared one for one. It has
// dim 3 all the same, with z held at 0. The pentagon is already centred with unit radius, so
// normalising leaves its radius at 1.
TEST(outline_to_shape, flat_form_copies_points_and_edges) {
    outline_canvas c;
    canvas_reset(&c);
    draw_pentagon(&c);
    canvas_add_edge(&c, 1, 0);   // duplicates survive
    shape_record s;
    outline_to_shape(&s, &c, 0.0f);
    EXPECT_EQ(s.dim, 3);
    ASSERT_EQ(s.vertex_count, 5);
    ASSERT_EQ(s.edge_count, 6);
    for (int j = 0; j < 6; j++) expect_shape_edge(s, j, c.edge_a[j], c.edge_b[j]);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(s.vertices[i][2], 0.0f);
        EXPECT_NEAR(std::hypot(s.vertices[i][0], s.vertices[i][1]), 1.0, 1e-6);
    }
}

TEST(outline_to_shape, depth_zero_and_negative_give_the_flat_form) {
    outline_canvas c;
    canvas_reset(&c);
    draw_pentagon(&c);
    shape_record flat, negative;
    outline_to_shape(&flat, &c, 0.0f);
    // A depth below zero isn't mirrored into an extrusion, which would give 10 vertices; it is
    // treated like zero.
    outline_to_shape(&negative, &c, -0.5f);
    ASSERT_EQ(negative.vertex_count, 5);
    ASSERT_EQ(negative.edge_count, 5);
    for (int i = 0; i < 5; i++)
        for (int k = 0; k < MAX_SHAPE_DIM; k++)
            EXPECT_EQ(negative.vertices[i][k], flat.vertices[i][k]);
}

// With n = 5 points, vertices 0 to 4 are the front and 5 to 9 the back. Outline edge j becomes
// edge 2j on the front and 2j + 1 on the back, and the sides i to i + n follow after all of these,
// from edge 10: 2 * 5 + 5 = 15.
TEST(outline_to_shape, extruded_form_alternates_front_and_back_then_sides) {
    outline_canvas c;
    canvas_reset(&c);
    draw_pentagon(&c);
    shape_record s;
    outline_to_shape(&s, &c, 0.5f);
    ASSERT_EQ(s.vertex_count, 10);
    ASSERT_EQ(s.edge_count, 15);
    for (int j = 0; j < 5; j++) {
        expect_shape_edge(s, 2 * j, c.edge_a[j], c.edge_b[j]);
        expect_shape_edge(s, 2 * j + 1, c.edge_a[j] + 5, c.edge_b[j] + 5);
        expect_shape_edge(s, 10 + j, j, j + 5);
    }
    // Twins share x and y and sit at opposite depths; depth 0.5 against a
    // unit radius scales as sqrt(1 + 0.25).
    double scale = 1.0 / std::sqrt(1.25);
    for (int i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(s.vertices[i][0], s.vertices[i + 5][0]);
        EXPECT_FLOAT_EQ(s.vertices[i][1], s.vertices[i + 5][1]);
        // The front is on the positive side: 0.5 / sqrt(1.25) is about 0.447. The scale counts
        // depth as part of the radius, so x and y shrink with it.
        EXPECT_NEAR(s.vertices[i][2], 0.5 * scale, 1e-6);
        EXPECT_NEAR(s.vertices[i + 5][2], -0.5 * scale, 1e-6);
    }
}

// 300 outline edges would need 600 for front and back alone. The 512 slots hold 256 full pairs,
// outline edges 0 to 255, so the last two slots are the pair of edge 255 and no side edge fits at
// all.
TEST(outline_to_shape, extruded_edges_stop_at_512_keeping_the_first_pairs) {
    outline_canvas c;
    canvas_reset(&c);
    draw_circle(&c, 0, 0, 1, 10);
    while (c.edge_count < 300) canvas_add_edge(&c, c.edge_count % 10, (c.edge_count + 3) % 10);
    shape_record s;
    outline_to_shape(&s, &c, 0.5f);
    ASSERT_EQ(s.vertex_count, 20);
    ASSERT_EQ(s.edge_count, 512);
    expect_shape_edge(s, 510, c.edge_a[255], c.edge_b[255]);
    expect_shape_edge(s, 511, c.edge_a[255] + 10, c.edge_b[255] + 10);
}

// The extruded form stores two vertices for each point and holds 128, so an outline of more than
// 64 points is reduced first. These 65 need one merge. Ring neighbours are about 0.098 apart and
// the extra point only 0.001 from point 0, so that pair goes.
TEST(outline_to_shape, reduced_form_merges_the_closest_points) {
    outline_canvas c;
    canvas_reset(&c);
    draw_circle(&c, 0, 0, 1, 64);
    int near = canvas_add_point(&c, 1.0, 0.001);   // next to point 0
    canvas_add_edge(&c, 0, near);                   // collapses with the merge
    canvas_add_edge(&c, near, 1);                   // becomes a copy of edge 0
    shape_record s;
    outline_to_shape(&s, &c, 0.5f);
    ASSERT_EQ(s.vertex_count, 128);
    // Of the 66 outline edges, one collapses to a point and one becomes a copy, and both are
    // dropped. That leaves the ring's 64 on front and back, plus 64 sides.
    ASSERT_EQ(s.edge_count, 2 * 64 + 64);
    expect_edges_valid(s);
    for (int i = 0; i < 64; i++) expect_shape_edge(s, 128 + i, i, i + 64);
    EXPECT_NEAR(s.vertices[0][1], s.vertices[64][1], 1e-7);
    EXPECT_GT(s.vertices[0][1], 0.0f);   // the merged point lies between the two
}

// Two rings closer to each other than their own points are: a reduction
// that merged across them would weld the rings into one zigzag.
TEST(outline_to_shape, reduced_form_keeps_close_rings_apart) {
    outline_canvas c;
    canvas_reset(&c);
    // Neighbours on this ring are about 0.157 apart and on the inner one about 0.141, while the
    // rings are 0.1 apart. Distance alone would thus pick pairs across the gap first when 80
    // points are brought down to 64.
    draw_circle(&c, 0, 0, 1.0, 40);
    draw_circle(&c, 0, 0, 0.9, 40);
    shape_record s;
    outline_to_shape(&s, &c, 0.5f);
    ASSERT_EQ(s.vertex_count, 128);
    expect_edges_valid(s);
    auto radius = [&](int v) { return std::hypot(s.vertices[v][0], s.vertices[v][1]); };
    double gap = 0.1 / std::sqrt(1.25);   // ring gap after normalising
    int outer = 0, inner = 0;
    // Vertex 0 serves as the outer ring's radius, and the boundary lies halfway across the gap.
    // Only the front half, vertices 0 to 63, is counted, since the back repeats it.
    for (int v = 0; v < 64; v++) (radius(v) > radius(0) - gap / 2 ? outer : inner)++;
    EXPECT_GE(outer, 16);
    EXPECT_GE(inner, 16);
    for (int j = 0; j < s.edge_count; j++) {
        int a = s.edges[j][0], b = s.edges[j][1];
        // Only front edges are compared; back and side edges have an end at 64 or above. Merging
        // ring neighbours pulls a point inwards only slightly, far less than a quarter of the gap,
        // whereas an edge between the rings would differ by about the whole gap.
        if (a < 64 && b < 64) {
            EXPECT_LT(std::fabs(radius(a) - radius(b)), gap / 4) << "edge " << j;
        }
    }
}

TEST(outline_to_shape, reduced_form_of_a_large_outline_names_only_stored_vertices) {
    // Three rings and 28 ticks: 118 points, as dense as any symbol gets.
    outline_canvas c;
    canvas_reset(&c);
    draw_circle(&c, 0, 0, 1, 24);
    draw_circle(&c, 0, 0, 0.85, 22);
    for (int k = 0; k < 28; k++) {
        double a = 2 * PI * k / 28;
        // Each tick stores two points of its own, even where it starts on a corner of the outer
        // ring, as at k = 0. Such pairs lie at practically no distance from each other.
        draw_segment(&c, std::cos(a), std::sin(a), 0.91 * std::cos(a), 0.91 * std::sin(a));
    }
    draw_circle(&c, 0, 0.05, 0.18, 8);
    draw_segment(&c, -0.3, -0.15, 0.3, -0.15);
    // Above 64 points the extruded form must reduce; without this the checks below would pass
    // without touching the reduction.
    ASSERT_GT(c.point_count, 64);
    shape_record s;
    outline_to_shape(&s, &c, 0.5f);
    EXPECT_EQ(s.vertex_count, 128);
    expect_edges_valid(s);
    for (int j = 0; j < s.edge_count; j++) EXPECT_NE(s.edges[j][0], s.edges[j][1]);
    // The sides are found by their ends, v and v + 64, because the number of outline edges left
    // after merging, and so the first side's index, isn't known here. All 64 must be there, which
    // also shows that the edge limit cut none off.
    int sides = 0;
    for (int j = 0; j < s.edge_count; j++)
        if (s.edges[j][1] == s.edges[j][0] + 64 && s.edges[j][0] < 64) sides++;
    EXPECT_EQ(sides, 64);
}

TEST(outline_to_shape, finished_shape_is_centred_with_unit_radius) {
    outline_canvas c;
    canvas_reset(&c);
    // A hexagon of radius 2 around (3, 4) must be moved to the origin and halved. The sums check
    // the move, the farthest vertex the scale.
    draw_circle(&c, 3, 4, 2, 6);
    shape_record s;
    outline_to_shape(&s, &c, 0.0f);
    double far = 0, sx = 0, sy = 0;
    for (int i = 0; i < s.vertex_count; i++) {
        sx += s.vertices[i][0];
        sy += s.vertices[i][1];
        far = std::fmax(far, std::hypot(s.vertices[i][0], s.vertices[i][1]));
    }
    EXPECT_NEAR(sx, 0, 1e-6);
    EXPECT_NEAR(sy, 0, 1e-6);
    EXPECT_NEAR(far, 1, 1e-6);
}

// Lives for the whole test program, so a test must zero it before it counts.
int generator_calls = 0;
void counting_pentagon(outline_canvas *c) {
    generator_calls++;
    draw_pentagon(c);
}

TEST(register_outline, adds_flat_then_extruded_shape) {
    shape_table_reset();
    generator_calls = 0;
    // The generator runs once for each form, so it must draw the same outline on every call. The
    // flat shape gets the lower index.
    register_outline(counting_pentagon);
    EXPECT_EQ(generator_calls, 2);
    ASSERT_EQ(shape_count, 2);
    EXPECT_EQ(shape_table[0].vertex_count, 5);
    EXPECT_EQ(shape_table[0].edge_count, 5);
    EXPECT_EQ(shape_table[1].vertex_count, 10);
    EXPECT_EQ(shape_table[1].edge_count, 15);
    outline_canvas empty;
    canvas_reset(&empty);
    // The return value is the new shape's index, 2 after the pair above. An empty canvas isn't
    // refused: it takes a table entry with no vertices, which shape users must be able to meet.
    EXPECT_EQ(add_outline_shape(&empty, 0.0f), 2);
    EXPECT_EQ(shape_table[2].vertex_count, 0);
    register_outline_flat(counting_pentagon);
    EXPECT_EQ(generator_calls, 3);
    ASSERT_EQ(shape_count, 4);
    EXPECT_EQ(shape_table[3].vertex_count, 5);
    // The shape table is shared by the whole program, so it is emptied again for whatever test
    // runs next.
    shape_table_reset();
}

}  // namespace
