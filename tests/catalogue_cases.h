// The catalogue tests' shared part: the one table shape their rows are
// listed in, a row's drawing, canvas and shape comparisons, and the check that
// the registry adds a table's rows in order and in their modes (the places of
// all shapes are stated once, in the committed listing docs/shapes.txt).
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "shapes/catalogue.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

enum row_mode { F, FE };   // registered flat only; flat, then extruded

struct catalogue_case {
    int         row;
    const char *name;
    row_mode    mode;
    int         points, edges;   // the canvas, and so the flat shape
};

// The canvas that row `row`'s generator draws (a copy of its own, so that
// two drawings can be compared).
inline outline_canvas draw_row(int row) {
    outline_canvas c;
    canvas_reset(&c);
    catalogue_row_at(row)->draw(&c);
    return c;
}

inline bool same_canvas(const outline_canvas &a, const outline_canvas &b) {
    if (a.point_count != b.point_count || a.edge_count != b.edge_count) return false;
    for (int i = 0; i < a.point_count; i++)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return false;
    for (int e = 0; e < a.edge_count; e++)
        if (a.edge_a[e] != b.edge_a[e] || a.edge_b[e] != b.edge_b[e]) return false;
    return true;
}

inline bool edges_name_stored_vertices(const shape_record &s) {
    for (int e = 0; e < s.edge_count; e++)
        for (int k = 0; k < 2; k++)
            if (s.edges[e][k] < 0 || s.edges[e][k] >= s.vertex_count) return false;
    return true;
}

inline bool is_shape(int i, const char *name, shape_form form) {
    return i >= 0 && i < shape_count && shape_forms[i] == form &&
           std::strcmp(shape_names[i], name) == 0;
}

// The extruded shape of a row: the slab of its drawing, or of its lighter
// drawing for the extruded form where the drawing holds more than 64 points.
inline void expect_slab_of_the_row(const catalogue_case &c, const shape_record &ext) {
    const catalogue_row *row = catalogue_row_at(c.row);
    EXPECT_TRUE(edges_name_stored_vertices(ext));
    if (c.points <= 64) {
        EXPECT_EQ(row->draw_extruded, nullptr);
        EXPECT_EQ(ext.vertex_count, 2 * c.points);
        EXPECT_EQ(ext.edge_count, 2 * c.edges + c.points);
        return;
    }
    ASSERT_NE(row->draw_extruded, nullptr);
    outline_canvas slab;
    canvas_reset(&slab);
    row->draw_extruded(&slab);
    EXPECT_LE(slab.point_count, 64);
    EXPECT_EQ(ext.vertex_count, 2 * slab.point_count);
    EXPECT_EQ(ext.edge_count, 2 * slab.edge_count + slab.point_count);
}

// With the whole registry in the shape table: each case's flat shape comes
// after the one before, with the row's counts, followed by its extruded
// shape exactly when the row is FE.
inline void expect_rows_registered_in_order(const catalogue_case *cases, int count) {
    int from = 0;
    for (int k = 0; k < count; k++) {
        const catalogue_case &c = cases[k];
        SCOPED_TRACE(c.name);
        int i = from;
        while (i < shape_count && !is_shape(i, c.name, FORM_FLAT)) i++;
        ASSERT_LT(i, shape_count) << "no flat shape after index " << from;
        EXPECT_EQ(shape_table[i].vertex_count, c.points);
        EXPECT_EQ(shape_table[i].edge_count, c.edges);
        EXPECT_EQ(is_shape(i + 1, c.name, FORM_EXTRUDED), c.mode == FE);
        if (c.mode == FE) expect_slab_of_the_row(c, shape_table[i + 1]);
        from = i + (c.mode == FE ? 2 : 1);
    }
}

// A test fixture with the whole registry in the shape table.
struct catalogue_registry_test : ::testing::Test {
    void SetUp() override {
        shape_table_reset();
        shape_registry();
    }
    void TearDown() override { shape_table_reset(); }
};
