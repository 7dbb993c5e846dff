// Shape record operations: unique edges, nearest-neighbour linking,
// normalisation, the silent limits of a record, and the table writers that
// stop the program at the table's capacity.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/clock_shapes.h"
#include "shapes/outline_canvas.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

// Exercises the global shape table directly, one record at a time and then as a whole. The fixture
// empties the table before and after each of its tests, and fresh() appends a record and hands
// back a pointer into the table, which the record operations then modify in place. The capacity
// and group tests run without the fixture, so they reset the table themselves. They fill it up to
// a chosen point and then let one further write end a child process.
struct shape_ops : ::testing::Test {
    void SetUp() override { shape_table_reset(); }
    void TearDown() override { shape_table_reset(); }
    shape_record *fresh() { return &shape_table[shape_append()]; }
};

TEST_F(shape_ops, append_resets_counts_and_dimension) {
    shape_record *s = fresh();
    s->dim = 5;
    s->vertex_count = 9;
    s->edge_count = 4;
    // Winding the count back by hand makes the next append hand out record 0 again, the one s
    // points to, so its stale 5, 9 and 4 must be replaced by 3, 0 and 0.
    shape_count = 0;
    EXPECT_EQ(shape_append(), 0);
    EXPECT_EQ(s->dim, 3);
    EXPECT_EQ(s->vertex_count, 0);
    EXPECT_EQ(s->edge_count, 0);
    EXPECT_EQ(shape_count, 1);
}

TEST_F(shape_ops, unique_edge_is_stored_once_in_order) {
    shape_record *s = fresh();
    shape_add_unique_edge(s, 5, 2);
    shape_add_unique_edge(s, 2, 5);
    ASSERT_EQ(s->edge_count, 1);
    EXPECT_EQ(s->edges[0][0], 2);
    EXPECT_EQ(s->edges[0][1], 5);
}

TEST_F(shape_ops, cube_corners_link_to_the_twelve_edges_in_order) {
    shape_record *s = fresh();
    // Bits 0, 1 and 2 of i pick the signs of x, y and z, so corners joined by a cube edge have
    // indexes that differ in one bit.
    for (int i = 0; i < 8; i++)
        shape_add_vertex(s, (i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    shape_link_nearest(s);
    const int expected[12][2] = {{0, 1}, {0, 2}, {0, 4}, {1, 3}, {1, 5}, {2, 3},
                                 {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 7}, {6, 7}};
    ASSERT_EQ(s->edge_count, 12);
    for (int e = 0; e < 12; e++) {
        EXPECT_EQ(s->edges[e][0], expected[e][0]) << e;
        EXPECT_EQ(s->edges[e][1], expected[e][1]) << e;
    }
}

TEST_F(shape_ops, linking_one_vertex_or_coincident_vertices) {
    shape_record *one = fresh();
    shape_add_vertex(one, 1, 2, 3);
    // This edge is planted so that linking has something to discard: the old list must go even
    // when one vertex leaves nothing to link.
    shape_add_edge(one, 0, 0);
    shape_link_nearest(one);
    EXPECT_EQ(one->edge_count, 0);

    shape_record *s = fresh();
    shape_add_vertex(s, 0, 0, 0);
    shape_add_vertex(s, 0, 0, 0);
    shape_add_vertex(s, 1, 0, 0);
    shape_add_vertex(s, 1, 0, 0);
    shape_link_nearest(s);  // shortest distance 0: only coincident pairs
    ASSERT_EQ(s->edge_count, 2);
    EXPECT_EQ(s->edges[0][0], 0); EXPECT_EQ(s->edges[0][1], 1);
    EXPECT_EQ(s->edges[1][0], 2); EXPECT_EQ(s->edges[1][1], 3);
}

TEST_F(shape_ops, linking_uses_only_the_first_dim_coordinates) {
    shape_record *s = fresh();
    s->dim = 4;
    shape_add_vertex(s, 0, 0, 0, 0);
    // The points differ only in the fourth coordinate. With dim 4 their distances are 1, 3 and 2,
    // so only 0-1 is linked; with three coordinates all of them would coincide.
    shape_add_vertex(s, 0, 0, 0, 1);
    shape_add_vertex(s, 0, 0, 0, 3);
    shape_link_nearest(s);
    ASSERT_EQ(s->edge_count, 1);
    EXPECT_EQ(s->edges[0][1], 1);
}

TEST_F(shape_ops, normalise_one_vertex_moves_it_to_the_origin) {
    shape_record *s = fresh();
    // Centring one vertex leaves a farthest distance of 0. Dividing by it would give NaN, which
    // fails the comparisons with zero.
    shape_add_vertex(s, 3, -2, 7);
    shape_normalise(s);
    EXPECT_EQ(s->vertices[0][0], 0.0f);
    EXPECT_EQ(s->vertices[0][1], 0.0f);
    EXPECT_EQ(s->vertices[0][2], 0.0f);
}

TEST_F(shape_ops, normalise_in_four_dimensions) {
    shape_record *s = fresh();
    s->dim = 4;
    // Fourth coordinates 5, 1 and 3 have their centre at 3, which leaves 2, -2 and 0; dividing by
    // the largest, 2, gives 1, -1 and 0.
    shape_add_vertex(s, 1, 1, 1, 5);
    shape_add_vertex(s, 1, 1, 1, 1);
    shape_add_vertex(s, 1, 1, 1, 3);
    shape_normalise(s);
    double farthest = 0;
    for (int i = 0; i < 3; i++) {
        double r2 = 0;
        for (int k = 0; k < 4; k++) r2 += (double)s->vertices[i][k] * s->vertices[i][k];
        farthest = std::fmax(farthest, r2);
        EXPECT_EQ(s->vertices[i][4], 0.0f);
        EXPECT_EQ(s->vertices[i][5], 0.0f);
    }
    EXPECT_NEAR(std::sqrt(farthest), 1.0, 1e-6);
    EXPECT_NEAR(s->vertices[0][3], 1.0, 1e-6);
    EXPECT_NEAR(s->vertices[1][3], -1.0, 1e-6);
    EXPECT_NEAR(s->vertices[2][3], 0.0, 1e-6);
}

TEST_F(shape_ops, limits_are_silent_and_indexes_keep_counting) {
    shape_record *s = fresh();
    for (int i = 0; i < 128; i++) EXPECT_EQ(shape_add_vertex(s, i, 0, 0), i);
    // A refused vertex still returns the index it would have had, so a caller sees the loss only
    // in vertex_count.
    EXPECT_EQ(shape_add_vertex(s, 999, 0, 0), 128);
    EXPECT_EQ(s->vertex_count, 128);
    EXPECT_EQ(s->vertices[127][0], 127.0f);
    for (int e = 0; e < 520; e++) shape_add_edge(s, e % 128, (e + 1) % 128);
    EXPECT_EQ(s->edge_count, 512);
    // Stored edges join neighbouring indexes or 127 with 0, so 3-100 is new and only the limit can
    // keep it out.
    shape_add_unique_edge(s, 3, 100);
    EXPECT_EQ(s->edge_count, 512);
}

void no_update(shape_record *, float) {}

TEST_F(shape_ops, animated_slots_stop_at_twenty_four) {
    // The six requests beyond the slot limit must not append shapes either, so both counts end at
    // 24.
    for (int i = 0; i < 30; i++) reserve_animated_shape(no_update);
    EXPECT_EQ(animated_slot_count, 24);
    EXPECT_EQ(shape_count, 24);
    EXPECT_EQ(animated_slots[23].shape, 23);
}

void draw_one_segment(outline_canvas *c) { draw_segment(c, 0, 0, 1, 0); }

// Every way of adding shapes fills the table to its last record and stops the
// program, with a message, at the record after it. A second registry run
// without a reset (532 + 532 shapes would not fit) stops at its group table,
// which fills first.
TEST(shape_table_capacity, writers_fill_the_table_and_stop_the_program_past_it) {
    struct writer_case {
        const char *what;
        void (*write)();
        int room;   // records left free before the write
        const char *message;
    };
    // EXPECT_DEATH matches this as a regular expression, hence the escaped parentheses.
    const char *full = "the shape table is full \\(720 of 720 shapes\\)";
    // Each room is one record short of what the write needs, such as three free records for four
    // clocks.
    const writer_case cases[] = {
        {"shape_append",          [] { shape_append(); },                          0, full},
        {"an outline shape",      [] { register_outline_flat(draw_one_segment); }, 0, full},
        {"two outline forms",     [] { register_outline(draw_one_segment); },      1, full},
        {"an animated slot",      [] { reserve_animated_shape(no_update); },       0, full},
        {"the four clocks",       [] { reserve_clock_shapes(); },                  3, full},
        {"a second registry run", [] { shape_registry(); }, MAX_SHAPES, "table is full"},
    };
    for (const writer_case &c : cases) {
        SCOPED_TRACE(c.what);
        shape_table_reset();
        // A room of MAX_SHAPES marks the registry case, which needs a first full run in place of
        // filler records.
        if (c.room == MAX_SHAPES) {
            shape_registry();
        } else {
            while (shape_count < MAX_SHAPES - c.room) shape_append();
        }
        // The write runs in a child process, so this process keeps its table and can go on to the
        // next case.
        EXPECT_DEATH(c.write(), c.message);
        EXPECT_LE(shape_count, MAX_SHAPES);
    }
    // The last record is a record like any other.
    shape_table_reset();
    while (shape_count < MAX_SHAPES - 1) shape_append();
    EXPECT_EQ(shape_append(), MAX_SHAPES - 1);
    EXPECT_EQ(shape_count, MAX_SHAPES);
    shape_table_reset();
}

TEST(shape_table_capacity, groups_stop_the_program_past_their_table) {
    shape_table_reset();
    begin_shape_group("first");
    shape_append();
    while (shape_group_count < MAX_SHAPE_GROUPS) begin_shape_group("more");
    EXPECT_DEATH(begin_shape_group("one too many"), "the group table is full");
    shape_table_reset();
}

TEST(shape_kinds, negative_index_is_an_absent_kind) {
    // Equal negative numbers must still not match.
    EXPECT_FALSE(shape_is_kind(-2, -2));
    EXPECT_FALSE(shape_is_kind(-1, -2));
    EXPECT_TRUE(shape_is_kind(288, 287));
    EXPECT_FALSE(shape_is_kind(289, 287));
}

}  // namespace
