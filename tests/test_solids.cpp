// Solid builders, shared routines, fixed and hand-built solids and rocks.
#include "app/app_state.h"
#include "shapes/fixed_solids.h"
#include "shapes/hand_solids.h"
#include "shapes/shapes_state.h"
#include "shapes/solid_builders.h"
#include "shapes/shape_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Builds solids into the global shape table and checks their sizes, edge order and geometry. Most
// tests go through build(), which empties the table, runs one builder and returns record 0; the
// helpers then read that record's edges, distances, radii and degrees. Since the record is reused,
// a test must finish with one solid before it builds the next. The lathe and ring tests append a
// record themselves and pass it in, and the rock tests seed the shared random generator first,
// because the rock's shape depends on it.
class solids : public ::testing::Test {
protected:
    void SetUp() override { shape_table_reset(); }
};

using edge_list = std::vector<std::pair<int, int>>;

// Keeps both the order of the edges and the direction of each pair, so comparing with a list also
// fixes which end is stored first.
edge_list edges_of(const shape_record &s) {
    edge_list out;
    for (int e = 0; e < s.edge_count; e++) out.push_back({ s.edges[e][0], s.edges[e][1] });
    return out;
}

// Sums over the record's own dim, so edges of 4-D to 6-D solids are measured in full. The cast
// makes the subtraction run in double instead of float.
double distance(const shape_record &s, int a, int b) {
    double sum = 0;
    for (int k = 0; k < s.dim; k++) {
        double d = (double)s.vertices[a][k] - s.vertices[b][k];
        sum += d * d;
    }
    return std::sqrt(sum);
}

// Measures from the origin, not from the mean of the vertices, so a solid that is off centre shows
// up as unequal radii.
double radius(const shape_record &s, int v) {
    double sum = 0;
    for (int k = 0; k < s.dim; k++) sum += (double)s.vertices[v][k] * s.vertices[v][k];
    return std::sqrt(sum);
}

// An edge counts once at each end, so the degrees add up to twice the edge count.
std::vector<int> degrees(const shape_record &s) {
    std::vector<int> deg(s.vertex_count, 0);
    for (int e = 0; e < s.edge_count; e++) {
        deg[s.edges[e][0]]++;
        deg[s.edges[e][1]]++;
    }
    return deg;
}

// Builds one shape on an empty table and returns it.
const shape_record &build(const std::function<void()> &builder) {
    // Emptying the table first is what puts the builder's shape at index 0, whatever an earlier
    // build left behind.
    shape_table_reset();
    builder();
    // The reference points into the table and is not a copy: the next build changes what it shows.
    return shape_table[0];
}

// One builder call with the dimension and the counts it must produce; the lambda holds the
// arguments, so all builders fit one signature.
struct count_case {
    const char           *name;
    std::function<void()> builder;
    int                   dim;
    int                   vertices;
    int                   edges;
};

} // namespace

TEST_F(solids, every_builder_makes_one_shape_of_the_stated_size) {
    // Many counts can be checked by hand. Prism 5 has two rings of 5 and 5 uprights, so 15 edges;
    // hypercube 5 has 2^5 = 32 corners with 5 edges each, so 32 * 5 / 2 = 80; cross polytope 6 has
    // 12 vertices that each reach 10 others, so 60.
    const count_case cases[] = {
        { "prism 5",               [] { build_prism(5); },                    3,  10,  15 },
        { "antiprism 3",           [] { build_antiprism(3); },                3,   6,  12 },
        { "bipyramid 4",           [] { build_bipyramid(4); },                3,   6,  12 },
        { "star polygon 6,2",      [] { build_star_polygon(6, 2); },          3,   6,   6 },
        { "trapezohedron 5",       [] { build_trapezohedron(5); },            3,  12,  20 },
        { "elongated bipyr. 6",    [] { build_elongated_bipyramid(6); },      3,  14,  30 },
        { "star burst 12",         [] { build_star_burst(12); },              3,  15,  14 },
        { "spike ball 3,0,1",      [] { build_spike_ball(3, 0, 1); },         3, 121, 120 },
        { "spike ball 4,0.6,0",    [] { build_spike_ball(4, 0.6, 0); },       3,  33,  32 },
        { "molecule 2",            [] { build_molecule(2); },                 3,  91,  90 },
        { "orbit rings 3,22",      [] { build_orbit_rings(3, 22); },          3,  66,  66 },
        { "atom 4,20",             [] { build_atom(4, 20); },                 3,  86,  92 },
        { "ringed planet 2",       [] { build_ringed_planet(2, 0.35); },      3, 114, 114 },
        { "hypercube 5",           [] { build_hypercube(5); },                5,  32,  80 },
        { "hypercube 6",           [] { build_hypercube(6); },                6,  64, 192 },
        { "cross polytope 6",      [] { build_cross_polytope(6); },           6,  12,  60 },
        { "simplex 5",             [] { build_simplex(5); },                  5,   5,  10 },
        { "simplex 6",             [] { build_simplex(6); },                  6,   6,  15 },
        { "triple ring atom",      [] { build_triple_ring_atom(); },          3,  66,  72 },
        { "armillary",             [] { build_armillary(); },                 3,  66,  66 },
        { "electron atom",         [] { build_electron_atom(); },             3,  81,  87 },
        { "rook",                  [] { build_rook(); },                      3,  74, 140 },
        { "king",                  [] { build_king(); },                      3,  86, 170 },
        { "queen",                 [] { build_queen(); },                     3, 115, 179 },
        { "candlestick",           [] { build_candlestick(); },               3,  70, 140 },
        { "tankard",               [] { build_tankard(); },                   3,  45,  83 },
        { "pineapple",             [] { build_pineapple(); },                 3,  66, 117 },
        { "capped bottle",         [] { build_capped_bottle(); },             3,  76, 145 },
        { "torus",                 [] { build_torus(); },                     3, 128, 256 },
        { "monolith",              [] { build_monolith(); },                  3,   8,  12 },
        { "double ringed planet",  [] { build_double_ringed_planet(); },      3, 114, 114 },
        { "gyroscope",             [] { build_gyroscope(); },                 3,  55,  65 },
        { "grapes",                [] { build_grapes(); },                    3,  74,  73 },
        { "hanging spring",        [] { build_hanging_spring(); },            3,  45,  42 },
        { "capped spikes",         [] { build_capped_spikes(); },             3,  73,  72 },
        { "urchin",                [] { build_urchin(); },                    3,  21,  20 },
        { "bowling ball",          [] { build_bowling_ball(); },              3, 114, 114 },
        { "lens sphere",           [] { build_lens_sphere(); },               3,  56,  56 },
        { "lens ring",             [] { build_lens_ring(); },                 3,  22,  22 },
        { "tetrahedron",           [] { build_tetrahedron(); },               3,   4,   6 },
        { "icosahedron",           [] { build_icosahedron(); },               3,  12,  30 },
        { "dodecahedron",          [] { build_dodecahedron(); },              3,  20,  30 },
        { "cuboctahedron",         [] { build_cuboctahedron(); },             3,  12,  24 },
        { "truncated octahedron",  [] { build_truncated_octahedron(); },      3,  24,  36 },
        { "unicursal hexagram",    [] { build_unicursal_hexagram(); },        3,   6,   6 },
        { "halo",                  [] { build_halo(); },                      3, 120, 240 },
        { "truncated icosahedron", [] { build_truncated_icosahedron(); },     3,  60,  90 },
        { "die",                   [] { build_die(); },                       3,  60,  64 },
        { "table icosahedron",     [] { build_table_icosahedron(); },         3,  12,  30 },
        { "capped axes",           [] { build_capped_axes(); },               3,  37,  36 },
        { "double helix",          [] { build_double_helix(); },              3,  58,  71 },
        { "coil",                  [] { build_coil(); },                      3,  61,  60 },
        { "helix",                 [] { build_helix(); },                     3, 105, 104 },
        { "square pyramid",        [] { build_square_pyramid(); },            3,   5,   8 },
        { "24-cell",               [] { build_24_cell(); },                   4,  24,  96 },
    };
    for (const count_case &c : cases) {
        SCOPED_TRACE(c.name);
        const shape_record &s = build(c.builder);
        // The builder must leave exactly one record, which is why the prism pair, with its two
        // shapes, is tested elsewhere.
        EXPECT_EQ(shape_count, 1);
        EXPECT_EQ(s.dim, c.dim);
        EXPECT_EQ(s.vertex_count, c.vertices);
        EXPECT_EQ(s.edge_count, c.edges);
    }
}

TEST_F(solids, star_polygon_with_a_common_factor_falls_into_two_triangles) {
    // Vertex i is joined to (i + 2) % 6, so the walks 0-2-4 and 1-3-5 close separately. The
    // wrapping edges keep their start first, as in 4-0.
    const shape_record &s = build([] { build_star_polygon(6, 2); });
    EXPECT_EQ(edges_of(s), (edge_list{ { 0, 2 }, { 1, 3 }, { 2, 4 }, { 3, 5 }, { 4, 0 }, { 5, 1 } }));
}

TEST_F(solids, stella_octangula_joins_corners_of_equal_bit_parity) {
    // Linked corners differ in two bits: 0 (000) reaches 3 (011), 5 (101) and 6 (110). The even
    // group 0, 3, 5, 6 and the odd group 1, 2, 4, 7 have six edges each and never mix.
    const shape_record &s = build(build_stella_octangula);
    EXPECT_EQ(edges_of(s), (edge_list{ { 0, 3 }, { 0, 5 }, { 0, 6 }, { 1, 2 }, { 1, 4 }, { 1, 7 },
                                       { 2, 4 }, { 2, 7 }, { 3, 5 }, { 3, 6 }, { 4, 7 }, { 5, 6 } }));
}

TEST_F(solids, torus_fills_every_vertex_slot_and_ends_with_the_wrapping_edges) {
    const shape_record &s = build(build_torus);
    // The torus sits exactly at the vertex limit. A finer grid would lose vertices without a
    // message, since adding past the limit is silent.
    ASSERT_EQ(s.vertex_count, MAX_SHAPE_VERTICES);
    ASSERT_EQ(s.edge_count, 256);
    // The vertices form 16 rows of 8. Vertex 127 ends the last row, so one edge wraps to that
    // row's start, 120, and the other to the same place in the first row, 7.
    EXPECT_EQ(edges_of(s)[254], std::make_pair(127, 120));
    EXPECT_EQ(edges_of(s)[255], std::make_pair(127, 7));
}

TEST_F(solids, trapezohedron_has_no_edge_along_either_ring) {
    // Must equal the 5 passed in the lambda, which captures nothing.
    const int n = 5;
    const shape_record &s = build([] { build_trapezohedron(5); });
    for (const auto &e : edges_of(s)) {
        // With n = 5 the rings are vertices 0 to 4 and 5 to 9; the remaining two, 10 and 11, count
        // as neither, so their edges pass both checks.
        bool top_a = e.first < n, top_b = e.second < n;
        bool bottom_a = e.first >= n && e.first < 2 * n, bottom_b = e.second >= n && e.second < 2 * n;
        EXPECT_FALSE(top_a && top_b) << e.first << "-" << e.second;
        EXPECT_FALSE(bottom_a && bottom_b) << e.first << "-" << e.second;
    }
}

TEST_F(solids, antiprism_of_three_is_an_octahedron_graph) {
    const shape_record &s = build([] { build_antiprism(3); });
    // Twelve edges have 24 ends over six vertices, an average of 4; testing each vertex also rules
    // out an uneven spread with the same total.
    for (int d : degrees(s)) EXPECT_EQ(d, 4);
}

TEST_F(solids, bipyramid_of_four_has_apexes_at_one_and_corners_at_four_fifths) {
    const shape_record &s = build([] { build_bipyramid(4); });
    // Corners come first, as 0 to 3, and the apexes follow as 4 and 5.
    for (int v = 0; v < 4; v++) EXPECT_NEAR(radius(s, v), 0.8, 1e-6);
    EXPECT_NEAR(radius(s, 4), 1.0, 1e-6);
    EXPECT_NEAR(radius(s, 5), 1.0, 1e-6);
}

TEST_F(solids, lathe_turns_poles_and_rings_in_profile_order) {
    // Entries are a radius and a height. Radius 0 yields a single pole and another radius a ring
    // of 8, so this profile gives 1 + 8 + 8 + 1 = 18 vertices and 16 ring edges plus 3 * 8 joining
    // ones, 40 in all.
    const lathe_entry can[4] = { { 0, -1 }, { 0.4, -1 }, { 0.4, 1 }, { 0, 1 } };
    int index = shape_append();
    shape_record &s = shape_table[index];
    lathe(&s, can, 4, 8);
    ASSERT_EQ(s.vertex_count, 18);
    ASSERT_EQ(s.edge_count, 40);
    // Pole, two rings of 8 starting at +x and turning toward +z, pole.
    EXPECT_FLOAT_EQ(s.vertices[0][1], -1.0f);
    EXPECT_FLOAT_EQ(s.vertices[1][0], 0.4f);
    // Vertex 3 is two eighths of a turn past vertex 1, a quarter turn, so the whole radius lies
    // along z.
    EXPECT_NEAR(s.vertices[3][2], 0.4, 1e-7);
    EXPECT_FLOAT_EQ(s.vertices[17][1], 1.0f);
    // Edges of every ring come before those that join neighbouring levels: 0 to 15 are the rings,
    // then each step up the profile adds 8.
    edge_list e = edges_of(s);
    EXPECT_EQ(e[0],  std::make_pair(1, 2));    // first ring
    EXPECT_EQ(e[7],  std::make_pair(8, 1));
    EXPECT_EQ(e[8],  std::make_pair(9, 10));   // second ring
    EXPECT_EQ(e[15], std::make_pair(16, 9));
    EXPECT_EQ(e[16], std::make_pair(0, 1));    // spokes from the bottom pole
    EXPECT_EQ(e[23], std::make_pair(0, 8));
    EXPECT_EQ(e[24], std::make_pair(1, 9));    // verticals
    EXPECT_EQ(e[31], std::make_pair(8, 16));
    EXPECT_EQ(e[32], std::make_pair(9, 17));   // spokes to the top pole
    EXPECT_EQ(e[39], std::make_pair(16, 17));
}

TEST_F(solids, lathe_joins_consecutive_poles_by_one_edge) {
    const lathe_entry tip[3] = { { 0.2, 0 }, { 0, 0.5 }, { 0, 0.8 } };
    shape_record &s = shape_table[shape_append()];
    lathe(&s, tip, 3, 4);
    ASSERT_EQ(s.vertex_count, 6);
    // Four ring edges, four spokes to the first pole and a single edge between the poles. Treating
    // the second pole like a ring would repeat that edge four times.
    ASSERT_EQ(s.edge_count, 4 + 4 + 1);
    EXPECT_EQ(edges_of(s).back(), std::make_pair(4, 5));
}

TEST_F(solids, add_ring_lays_out_both_axis_branches) {
    struct ring_case {
        const char *name;
        // The axis is used at its given length. The expected points fit V = N x U: for (0, 2, 0)
        // and U = (1, 0, 0), V is (0, 0, -2), so with r = 0.5 the second point moves from z = 3 to
        // 2, twice as far as the first one moves in x.
        double      nx, ny, nz;
        float       first[3];   // centre + r * U
        float       second[3];  // direction of the quarter turn, r * V
    };
    // Four points, so vertex 1 is centre + r * V.
    const ring_case cases[] = {
        { "along z (degenerate branch)", 0, 0, 1, { 1.5f, 2, 3 }, { 1, 2.5f, 3 } },
        { "along -z",                    0, 0, -1, { 1.5f, 2, 3 }, { 1, 1.5f, 3 } },
        { "along x",                     1, 0, 0, { 1, 1.5f, 3 }, { 1, 2, 2.5f } },
        { "along 2y: an ellipse",        0, 2, 0, { 1.5f, 2, 3 }, { 1, 2, 2.0f } },
    };
    for (const ring_case &c : cases) {
        SCOPED_TRACE(c.name);
        shape_table_reset();
        shape_record &s = shape_table[shape_append()];
        add_ring(&s, 1, 2, 3, c.nx, c.ny, c.nz, 0.5, 4);
        ASSERT_EQ(s.vertex_count, 4);
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(s.vertices[0][k], c.first[k], 1e-6) << k;
            EXPECT_NEAR(s.vertices[1][k], c.second[k], 1e-6) << k;
        }
        // The loop closes back to vertex 0 in the same order whichever way the axis points.
        EXPECT_EQ(edges_of(s), (edge_list{ { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } }));
    }
}

TEST_F(solids, direction_sets_are_unit_vectors_in_the_stated_order) {
    // Counts by kind number. The last, 32, is 12 + 20: the icosahedron's directions followed by
    // the dodecahedron's.
    const int counts[5] = { 6, 8, 12, 20, 32 };
    for (int kind = 0; kind < 5; kind++) {
        // The caller supplies the storage, sized for the largest set, and only the returned number
        // of rows is filled.
        double d[MAX_DIRECTIONS][3];
        // This has to stop the test on a mismatch, because the loop below would otherwise read
        // rows that were never written.
        ASSERT_EQ(direction_set(kind, d), counts[kind]) << kind;
        for (int i = 0; i < counts[kind]; i++)
            EXPECT_NEAR(std::sqrt(d[i][0] * d[i][0] + d[i][1] * d[i][1] + d[i][2] * d[i][2]), 1.0,
                        1e-12) << kind << " " << i;
    }
    double d[MAX_DIRECTIONS][3];
    direction_set(1, d);
    // A cube corner of length 1 has three components of equal size, 1 / sqrt(3), about 0.577.
    const double c = 1 / std::sqrt(3.0);
    EXPECT_NEAR(d[0][0], -c, 1e-12); EXPECT_NEAR(d[0][1], -c, 1e-12); EXPECT_NEAR(d[0][2], -c, 1e-12);
    EXPECT_NEAR(d[1][2], c, 1e-12);  // z is the least significant sign
    EXPECT_NEAR(d[4][0], c, 1e-12);  // x is the most significant sign
    direction_set(4, d);
    EXPECT_NEAR(d[12][0], -c, 1e-12);  // cube corners follow the icosahedron
}

TEST_F(solids, dodecahedron_directions_each_have_three_equally_near_neighbours) {
    double d[MAX_DIRECTIONS][3];
    ASSERT_EQ(direction_set(3, d), 20);
    // Negative means not set yet. The true value, the cosine between adjacent corners, is about
    // 0.745, so it cannot be mistaken for the marker.
    double nearest_all = -1;
    for (int i = 0; i < 20; i++) {
        // For unit vectors the dot product is the cosine of the angle between them, so a larger
        // value means a nearer neighbour.
        std::vector<double> dots;
        for (int j = 0; j < 20; j++)
            if (j != i) dots.push_back(d[i][0] * d[j][0] + d[i][1] * d[j][1] + d[i][2] * d[j][2]);
        // Sorting through reverse iterators puts the largest values, and so the nearest
        // neighbours, first.
        std::sort(dots.rbegin(), dots.rend());
        // In descending order, equal first and third values mean that the second is equal too:
        // three neighbours tie.
        EXPECT_NEAR(dots[0], dots[2], 1e-9) << i;
        // The fourth must be clearly farther away, about 0.333 against 0.745, or there would be
        // more than three nearest ones.
        EXPECT_GT(dots[2] - dots[3], 1e-3) << i;
        if (nearest_all < 0) nearest_all = dots[0];
        // Ties at each corner are not enough: the nearest distance must also be the same for all
        // twenty.
        EXPECT_NEAR(dots[0], nearest_all, 1e-9) << i;
    }
}

TEST_F(solids, hypercube_of_four_has_half_unit_corners_in_bit_order) {
    const shape_record &s = build([] { build_hypercube(4); });
    ASSERT_EQ(s.dim, 4);
    ASSERT_EQ(s.vertex_count, 16);
    ASSERT_EQ(s.edge_count, 32);
    for (int i = 0; i < 16; i++) {
        // Bit j of i sets the sign of coordinate j, and the shift is applied before the mask.
        // Corner 5 (0101) is (0.5, -0.5, 0.5, -0.5), whose length is already 1.
        for (int j = 0; j < 4; j++) EXPECT_FLOAT_EQ(s.vertices[i][j], (i >> j & 1) ? 0.5f : -0.5f);
        EXPECT_EQ(s.vertices[i][4], 0.0f);
        EXPECT_EQ(s.vertices[i][5], 0.0f);
    }
    for (const auto &e : edges_of(s)) {
        // The differing bits must be exactly one. diff & (diff - 1) clears the lowest set bit: 5-7
        // gives 2 & 1 = 0 and passes, while 3-5 gives 6 & 5 = 4 and fails. The test for a nonzero
        // diff rules out an edge from a corner to itself.
        int diff = e.first ^ e.second;
        EXPECT_TRUE(diff && !(diff & (diff - 1))) << e.first << "-" << e.second;
    }
}

TEST_F(solids, regular_polytopes_have_edges_of_one_length) {
    const std::pair<const char *, std::function<void()>> cases[] = {
        { "tetrahedron",           build_tetrahedron },
        { "cube",                  [] { build_hypercube(3); } },
        { "octahedron",            [] { build_cross_polytope(3); } },
        { "icosahedron",           build_icosahedron },
        { "dodecahedron",          build_dodecahedron },
        { "cuboctahedron",         build_cuboctahedron },
        { "truncated octahedron",  build_truncated_octahedron },
        { "truncated icosahedron", build_truncated_icosahedron },
        { "table icosahedron",     build_table_icosahedron },
        { "24-cell",               build_24_cell },
        { "hypercube 6",           [] { build_hypercube(6); } },
        { "cross polytope 5",      [] { build_cross_polytope(5); } },
        { "simplex 5",             [] { build_simplex(5); } },
        { "simplex 6",             [] { build_simplex(6); } },
        { "stella octangula",      build_stella_octangula },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        const shape_record &s = build(c.second);
        // Without an edge, the reference length on the next line would be taken from entries the
        // builder never wrote.
        ASSERT_GT(s.edge_count, 0);
        double first = distance(s, s.edges[0][0], s.edges[0][1]);
        // Every edge is compared with the first one, so differences between neighbours cannot add
        // up unnoticed. The tolerance allows for coordinates stored as float.
        for (int e = 1; e < s.edge_count; e++)
            EXPECT_NEAR(distance(s, s.edges[e][0], s.edges[e][1]), first, 1e-5) << e;
        // Equal edges alone would also hold for a solid of the wrong size or off centre; radius 1
        // at every vertex excludes both.
        for (int v = 0; v < s.vertex_count; v++) EXPECT_NEAR(radius(s, v), 1.0, 1e-6) << v;
    }
}

TEST_F(solids, every_vertex_of_the_24_cell_has_eight_neighbours) {
    const shape_record &s = build(build_24_cell);
    // The total of 96 edges only fixes the average, 2 * 96 / 24 = 8, so each vertex is checked on
    // its own.
    for (int d : degrees(s)) EXPECT_EQ(d, 8);
}

TEST_F(solids, cross_polytope_links_every_pair_but_the_opposite_ones) {
    const shape_record &s = build([] { build_cross_polytope(4); });
    // Opposite vertices are stored side by side as 2k and 2k + 1, so equal halves identify a
    // forbidden pair such as 4-5.
    for (const auto &e : edges_of(s)) EXPECT_FALSE(e.first / 2 == e.second / 2) << e.first;
    // Eight vertices form 28 pairs; without the 4 opposite ones 24 remain, so none of the allowed
    // pairs is absent.
    EXPECT_EQ(s.edge_count, 24);
}

TEST_F(solids, shapes_lie_in_their_stated_planes) {
    // The globe's rings with no tilt lie in its equator plane, y = 0.
    const shape_record &planet = build([] { build_ringed_planet(1, 0.0); });
    // The globe takes the first 70 vertices and a ring 22, so one ring fills 70 to 91. That agrees
    // with the size of the two-ring planet, 70 + 2 * 22 = 114.
    for (int v = 70; v < 92; v++) EXPECT_NEAR(planet.vertices[v][1], 0.0, 1e-6) << v;
    // Flat figures keep z = 0.
    const shape_record &star = build([] { build_star_polygon(7, 3); });
    for (int v = 0; v < star.vertex_count; v++) EXPECT_NEAR(star.vertices[v][2], 0.0, 1e-6);
    const shape_record &hexagram = build(build_unicursal_hexagram);
    EXPECT_NEAR(hexagram.vertices[0][1], 1.0, 1e-6);  // starts at the top
    // The monolith's long side runs along y and reaches 1.
    const shape_record &monolith = build(build_monolith);
    for (int v = 0; v < 8; v++) {
        EXPECT_NEAR(radius(monolith, v), 1.0, 1e-6);
        // Requires the height to exceed four times the width at each corner, so swapping the axes
        // would fail even though the radii stayed the same.
        EXPECT_GT(std::fabs(monolith.vertices[v][1]), 4 * std::fabs(monolith.vertices[v][0]));
    }
}

// After the 8 box corners come 13 pips of 4 points each. Every pip lies flat
// in the plane of one box face (one coordinate equal to that face's for all
// four points), and the faces carry one (z+), five (z-), three (x+) and four
// (x-) pips, none on y = +-.
TEST_F(solids, die_pips_lie_flat_in_their_faces) {
    const shape_record &die = build(build_die);
    ASSERT_EQ(die.vertex_count, 8 + 13 * 4);
    // The extremes of the eight box corners give the six face planes, so the test does not depend
    // on the die's actual size.
    double low[3], high[3];
    for (int k = 0; k < 3; k++) {
        low[k] = high[k] = die.vertices[0][k];
        for (int v = 1; v < 8; v++) {
            low[k] = std::min(low[k], (double)die.vertices[v][k]);
            high[k] = std::max(high[k], (double)die.vertices[v][k]);
        }
    }
    int on_face[3][2] = {};   // [axis][high side]
    for (int pip = 0; pip < 13; pip++) {
        // Pip 0 starts right after the box at vertex 8, and pip 12 covers 56 to 59, the last four
        // vertices.
        const int first = 8 + 4 * pip;
        // Counts the face planes that hold all four points. Zero would mean a floating or tilted
        // pip, and two a pip shrunk onto a box edge.
        int faces = 0;
        for (int k = 0; k < 3; k++)
            for (int side = 0; side < 2; side++) {
                double plane = side ? high[k] : low[k];
                bool flat = true;
                for (int v = first; v < first + 4; v++)
                    flat = flat && std::fabs(die.vertices[v][k] - plane) < 1e-6;
                if (flat) { on_face[k][side]++; faces++; }
            }
        EXPECT_EQ(faces, 1) << "pip " << pip;
        // Points first and first + 2 are opposite each other. A pip collapsed to one point would
        // count as flat, so it must also have some width.
        EXPECT_GT(distance(die, first, first + 2), 0.1) << "pip " << pip;
    }
    // Rows are x, y and z, with the low side first: four on x-, three on x+, none on y, five on z-
    // and one on z+, which adds up to the 13 pips.
    const int expected[3][2] = {{4, 3}, {0, 0}, {5, 1}};
    for (int k = 0; k < 3; k++)
        for (int side = 0; side < 2; side++)
            EXPECT_EQ(on_face[k][side], expected[k][side]) << "axis " << k << " side " << side;
}

TEST_F(solids, lens_shapes_and_prism_pair_keep_their_coordinates) {
    const shape_record &sphere = build(build_lens_sphere);
    double farthest = 0;
    for (int v = 0; v < sphere.vertex_count; v++) farthest = std::max(farthest, radius(sphere, v));
    // The farthest vertex is at 0.9 and not 1, so this solid must not be scaled to unit size like
    // the regular ones.
    EXPECT_NEAR(farthest, 0.9, 1e-6);
    const shape_record &ring = build(build_lens_ring);
    for (int v = 0; v < ring.vertex_count; v++) EXPECT_NEAR(radius(ring, v), 0.95, 1e-6);

    // The pair fills two records, while build() returns only the first, so the test resets the
    // table and reads both directly.
    shape_table_reset();
    build_prism_pair();
    ASSERT_EQ(shape_count, 2);
    EXPECT_EQ(shape_table[0].vertex_count, 6);
    EXPECT_EQ(shape_table[0].edge_count, 9);
    EXPECT_EQ(shape_table[0].vertices[2][0], 0.0f);
    // Exact comparison with the float constants: rescaling or recentring the prism would change
    // them.
    EXPECT_EQ(shape_table[0].vertices[2][1], 0.72f);
    EXPECT_EQ(shape_table[0].vertices[2][2], -0.4f);
    EXPECT_EQ(shape_table[1].vertex_count, 3);
    // The second record is a bare triangle, closed by the edge from 2 back to 0.
    EXPECT_EQ(edges_of(shape_table[1]), (edge_list{ { 0, 1 }, { 1, 2 }, { 2, 0 } }));
    EXPECT_EQ(shape_table[1].vertices[2][2], 0.0f);
}

TEST_F(solids, grapes_draw_each_grape_as_two_separate_hexagons) {
    // Six grapes of two hexagons take 72 vertices and 72 edges. The stem adds the last two
    // vertices and the final edge, hence 74 and 73.
    const shape_record &s = build(build_grapes);
    // Twelve blocks of six vertices; every edge but the stem stays in its block.
    for (int e = 0; e + 1 < s.edge_count; e++)
        EXPECT_EQ(s.edges[e][0] / 6, s.edges[e][1] / 6) << e;
    // Steps by one grape: v to v + 5 is its first hexagon and v + 6 to v + 11 its second.
    for (int v = 0; v < 72; v += 12) {
        for (int j = 0; j < 6; j++) {
            EXPECT_NEAR(s.vertices[v + j][2], 0.0, 1e-6);                // first hexagon in xy
            // The second hexagon is level at whatever height its grape hangs, so its points are
            // compared with its own first vertex and not with zero.
            EXPECT_EQ(s.vertices[v + 6 + j][1], s.vertices[v + 6][1]);  // second in xz
        }
    }
}

TEST_F(solids, rock_draws_one_count_and_three_numbers_per_point) {
    // Replays by hand what the builder should draw: one number for the point count, from 7 to 26,
    // and then three for each point.
    seed_rand15(77);
    int n = 7 + rand15() % 20;
    for (int i = 0; i < 3 * n; i++) rand15();
    // The number that follows those draws serves as a marker of how far the generator has moved.
    int next = rand15();

    seed_rand15(77);
    build_rock();
    EXPECT_EQ(shape_table[0].vertex_count, n);
    // Matches only if the generator stands at the same place, so a draw added to or removed from
    // the builder shows up here. Such a change would also alter whatever is generated next from
    // the same sequence.
    EXPECT_EQ(rand15(), next);
}

TEST_F(solids, rock_edges_form_a_triangulated_hull) {
    for (unsigned seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        // Keeps each rock in record 0; otherwise the second seed's rock would land in record 1
        // while the checks went on reading the first.
        shape_table_reset();
        seed_rand15(seed);
        build_rock();
        const shape_record &s = shape_table[0];
        ASSERT_GE(s.vertex_count, 7);
        // The largest count is 7 + 19 = 26, as the remainder of a division by 20 is at most 19.
        ASSERT_LE(s.vertex_count, 26);
        // Collects the points that have an edge. One that ended up inside the hull has none and
        // must be left out of the vertex number in the formula.
        std::set<int> on_hull;
        std::set<std::pair<int, int>> seen;
        for (const auto &e : edges_of(s)) {
            // With the smaller index always first, a repeated edge has the same pair each time, so
            // the set below also catches one added from the other side.
            EXPECT_LT(e.first, e.second);
            EXPECT_TRUE(seen.insert(e).second) << "duplicate edge";
            on_hull.insert(e.first);
            on_hull.insert(e.second);
        }
        // Points on a shell in general position: Euler's formula for a
        // triangulated sphere over the points that reach the hull.
        EXPECT_EQ(s.edge_count, 3 * (int)on_hull.size() - 6);
    }
}

TEST_F(solids, rocks_differ_between_seeds) {
    seed_rand15(3);
    build_rock();
    seed_rand15(4);
    build_rock();
    // Both rocks were appended without a reset between them, so they sit in records 0 and 1 and
    // can be compared side by side.
    const shape_record &a = shape_table[0], &b = shape_table[1];
    // Vertices are compared only when the counts agree, so the loop never reads beyond either
    // rock's points, and it ends once a difference is found.
    bool same = a.vertex_count == b.vertex_count && a.edge_count == b.edge_count;
    for (int v = 0; same && v < a.vertex_count; v++)
        for (int k = 0; k < 3; k++) same = same && a.vertices[v][k] == b.vertices[v][k];
    EXPECT_FALSE(same);
}
