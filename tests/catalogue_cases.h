// The catalogue tests' shared part: the one table shape their rows are
// listed in (one table per theme, as the catalogue keeps them), a row's
// drawing, canvas and shape comparisons, the check of a table's drawings and
// their registration alone, and the check that the registry adds a table's
// rows in order and in their modes (the places of all shapes are stated once,
// in the committed listing docs/shapes.txt), and the tests every theme's file
// runs over its table.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "shapes/catalogue.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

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

inline bool near_point(const outline_canvas &c, int i, double x, double y) {
    return std::fabs(c.x[i] - x) < 1e-5 && std::fabs(c.y[i] - y) < 1e-5;
}

// Edges of the canvas that touch point p.
inline int edges_at(const outline_canvas &c, int p) {
    int n = 0;
    for (int e = 0; e < c.edge_count; e++) n += (c.edge_a[e] == p) + (c.edge_b[e] == p);
    return n;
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

// Each case's row: its drawing has the case's counts, names only stored
// points, stays within 1.5 of the origin (symbols sit about it at roughly
// unit size) and is the same on every run (registration runs it twice); its
// registration alone adds the flat shape with those counts and, for an FE
// row, the slab of its drawing.
inline void expect_rows_draw_and_register(const catalogue_case *cases, int count) {
    for (int k = 0; k < count; k++) {
        const catalogue_case &rc = cases[k];
        SCOPED_TRACE(rc.name);
        const catalogue_row *row = catalogue_row_at(rc.row);
        ASSERT_TRUE(row && row->draw);
        EXPECT_STREQ(row->name, rc.name);

        const outline_canvas first = draw_row(rc.row);
        EXPECT_EQ(first.point_count, rc.points);
        EXPECT_EQ(first.edge_count, rc.edges);
        for (int j = 0; j < first.edge_count; j++) {
            EXPECT_LT(first.edge_a[j], first.point_count);
            EXPECT_LT(first.edge_b[j], first.point_count);
        }
        EXPECT_TRUE(same_canvas(first, draw_row(rc.row))) << "drawing differs between runs";
        for (int i = 0; i < first.point_count; i++) {
            EXPECT_LE(std::fabs(first.x[i]), 1.5) << "point " << i;
            EXPECT_LE(std::fabs(first.y[i]), 1.5) << "point " << i;
        }

        shape_table_reset();
        register_catalogue_rows(rc.row, rc.row, rc.mode == F);
        ASSERT_EQ(shape_count, rc.mode == F ? 1 : 2);
        const shape_record &flat = shape_table[0];
        EXPECT_EQ(flat.vertex_count, rc.points);
        EXPECT_EQ(flat.edge_count, rc.edges);
        EXPECT_STREQ(shape_names[0], rc.name);
        EXPECT_EQ(shape_forms[0], FORM_FLAT);
        if (rc.mode == FE) {
            EXPECT_STREQ(shape_names[1], rc.name);
            EXPECT_EQ(shape_forms[1], FORM_EXTRUDED);
            expect_slab_of_the_row(rc, shape_table[1]);
        }
    }
    shape_table_reset();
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

// The cases of one theme's test file, in row order; they mirror the
// catalogue's theme of the same place in catalogue_themes.
struct catalogue_case_list {
    const catalogue_case *cases;
    int                   count;
};
extern const catalogue_case_list patterns_cases, signs_cases, people_cases, games_cases,
    science_cases, food_cases, home_cases, tools_cases, places_cases, nature_cases;

// A test fixture with the whole registry in the shape table.
struct catalogue_registry_test : ::testing::Test {
    void SetUp() override {
        shape_table_reset();
        shape_registry();
    }
    void TearDown() override { shape_table_reset(); }
};

// What every theme's test file holds for its table `rows`: the case list
// that mirrors the theme, the check of each row's drawing and registration
// alone, and (with the fixture catalogue_<theme>_registry) the check of the
// rows' order and modes in the whole registry.
#define CATALOGUE_THEME_TESTS(theme, rows)                                              \
    struct catalogue_##theme##_registry : catalogue_registry_test {};                  \
                                                                                        \
    const catalogue_case_list theme##_cases = {rows, sizeof rows / sizeof rows[0]};     \
                                                                                        \
    TEST(catalogue_##theme, rows_draw_their_counts_and_register_their_shapes) {         \
        expect_rows_draw_and_register(rows, sizeof rows / sizeof rows[0]);              \
    }                                                                                   \
                                                                                        \
    TEST_F(catalogue_##theme##_registry, rows_come_in_order_and_in_their_modes) {       \
        expect_rows_registered_in_order(rows, sizeof rows / sizeof rows[0]);            \
    }
