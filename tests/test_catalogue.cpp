// The catalogue as a whole: its themes hold every row once and the themes'
// case tables mirror them, the registry's runs add one shape for a flat row
// and two for the others, and the drawing order that exact points and closed
// loops show across the themes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogue_cases.h"
#include "base/angles.h"
#include "shapes/catalogue.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"

namespace {

// The theme test files' tables, in the order of catalogue_themes.
const catalogue_case_list *const CASE_LISTS[] = {
    &patterns_cases, &signs_cases, &people_cases, &games_cases,  &science_cases,
    &food_cases,     &home_cases,  &tools_cases,  &places_cases, &nature_cases,
};

const catalogue_case &case_of(int row) {
    for (const catalogue_case_list *list : CASE_LISTS)
        for (int k = 0; k < list->count; k++)
            if (list->cases[k].row == row) return list->cases[k];
    static const catalogue_case none = {0, "none", F, 0, 0};
    return none;
}

}  // namespace

// Each row 1..212 is in one theme, found by its number; each theme's rows
// rise, and the theme's test table lists the same rows.
TEST(catalogue, themes_hold_every_row_once_and_the_case_tables_mirror_them) {
    ASSERT_EQ(catalogue_theme_count, (int)(sizeof CASE_LISTS / sizeof CASE_LISTS[0]));
    int seen[CATALOGUE_ROWS + 2] = {};
    for (int t = 0; t < catalogue_theme_count; t++) {
        const catalogue_theme &theme = *catalogue_themes[t];
        const catalogue_case_list &list = *CASE_LISTS[t];
        SCOPED_TRACE(theme.name);
        ASSERT_EQ(theme.count, list.count);
        for (int k = 0; k < theme.count; k++) {
            const catalogue_row &row = theme.rows[k];
            ASSERT_GE(row.row, 1);
            ASSERT_LE(row.row, CATALOGUE_ROWS);
            seen[row.row]++;
            if (k > 0) {
                EXPECT_GT(row.row, theme.rows[k - 1].row);
            }
            EXPECT_EQ(list.cases[k].row, row.row);
            EXPECT_STREQ(list.cases[k].name, row.name);
            EXPECT_NE(row.draw, nullptr) << row.name;
            EXPECT_EQ(catalogue_row_at(row.row), &row);
        }
    }
    for (int r = 1; r <= CATALOGUE_ROWS; r++) EXPECT_EQ(seen[r], 1) << "row " << r;
    EXPECT_EQ(catalogue_row_at(0), nullptr);
    EXPECT_EQ(catalogue_row_at(CATALOGUE_ROWS + 1), nullptr);
}

TEST(catalogue, flat_rows_add_one_shape_and_the_others_two) {
    // The runs the registry registers, each in the mode of its rows.
    struct block { int first, last; };
    const block blocks[] = {
        { 1,  7}, { 8, 10}, {11, 19}, {20, 29}, {30, 42}, {43, 43}, {44, 44}, {45, 56}, {57, 70},
    };
    shape_table_reset();
    int expected = 0;
    for (const block &b : blocks) {
        bool flat_only = case_of(b.first).mode == F;
        for (int r = b.first; r <= b.last; r++) ASSERT_EQ(case_of(r).mode == F, flat_only) << r;
        int start = shape_count;
        register_catalogue_rows(b.first, b.last, flat_only);
        int per_row = flat_only ? 1 : 2;
        expected += per_row * (b.last - b.first + 1);
        ASSERT_EQ(shape_count, expected);
        for (int r = b.first; r <= b.last; r++) {
            int flat = start + per_row * (r - b.first);
            EXPECT_STREQ(shape_names[flat], catalogue_row_at(r)->name);
            EXPECT_EQ(shape_forms[flat], FORM_FLAT);
            EXPECT_EQ(shape_table[flat].vertex_count, case_of(r).points);
            if (!flat_only) {
                EXPECT_STREQ(shape_names[flat + 1], catalogue_row_at(r)->name);
                EXPECT_EQ(shape_forms[flat + 1], FORM_EXTRUDED);
                EXPECT_EQ(shape_table[flat + 1].vertex_count, 2 * case_of(r).points);
            }
        }
    }
    EXPECT_EQ(shape_count, 2 * 53 + 17);
    shape_table_reset();
}

// Points whose place in the numbering shows the drawing order: the first tip
// of a star and the side that comes first, segments that add their end point
// first, +- pairs that go left first, mirrored halves that walk back from the
// top, chains and tails in the order of their construction.
TEST(catalogue, points_land_where_the_construction_puts_them) {
    struct point_case { int row; int index; double x, y; };
    const double petal_a = 0.3;
    const point_case cases[] = {
        {  1,  0,  0.0,       1.0      },   // star: first tip straight up
        {  1,  1, -0.091924,  0.091924 },   //       then its inner point
        {  4,  2,  0.741824,  0.241033 },   // second ray, short, at 18 degrees
        {  7,  0,  0.820077,  0.0      },   // about (0.82, 0)
        { 11, 30, -0.516831, -0.088111 },   // the smile starts at 200 degrees
        { 12,  8,  0.270891,  0.233275 },   // first ring starts 218 degrees past 90
        { 17,  0, -0.2,      -0.85     },   // a segment stores its end first
        { 17,  1, -0.32,      0.85     },
        { 20, 18, -0.22,      0.26     },   // left eye before the right one
        { 30, 22, -0.78,     -0.7      },   // the ghost's hem ends on its first point
        { 43, 42,  0.946025,  0.18     },   // electron on the first ellipse at 30 degrees
        { 43, 47, -0.091736,  0.398011 },   // on the second, at 75 degrees, turned 60
        { 45, 12, -0.1,       0.27     },   // the mirrored half walks back from the top
        { 35,  4,  0.34,      0.15     },   // bottle shoulder, then its mirror image
        { 35, 13, -0.34,      0.15     },
        {141, 14, -0.18 + 0.1,            0.32},    // left eye first
        {141, 24,  0.12,                  0.05},    // nose: end point first
        {141, 25, -0.12,                  0.05},
        {145, 10, -0.28,                 -0.55},    // first mirrored leaf point
        {158,  3, -0.5 * std::cos(0.3 * PI),  -0.45},    // strand B, k = 1 (54 degrees)
        {173,  8,  0,                    -0.6},     // tail start
        {173,  9,  0.12,                 -0.76},    // first tail point
        {173, 14, -0.12,                 -0.92},    // second tail point, after a bow
        {176, 25,  0.55 * std::cos(petal_a) + 0.32, 0.55 * std::sin(petal_a) + 0.32},
        {187, 40,  0.7,                   0},       // first spoke, outer end first
        {187, 41,  0.12,                  0},
        {191,  6, -0.63,                 -0.62},    // bell profile, mirrored side
        {191, 10, -0.15,                  0.6},
        {205, 104, 0,                     1},       // tight coil ends at the top
        {210,  8,  0,                     0.1},     // lighter flame starts at its base
        {211, 24,  0.83,                  0},       // second gear starts with a tip
    };
    for (const point_case &pc : cases) {
        const outline_canvas c = draw_row(pc.row);
        EXPECT_TRUE(near_point(c, pc.index, pc.x, pc.y))
            << "row " << pc.row << " point " << pc.index << " is ("
            << c.x[pc.index] << ", " << c.y[pc.index] << ")";
    }
}

// A roof or cap drawn over a box: its corners close into one loop (every
// corner touches exactly two edges that run between corners, wherever the
// points are stored), and no edge of the drawing is drawn twice.
TEST(catalogue, roofs_and_caps_close_without_repeated_edges) {
    struct loop_case { int row; const char *part; double corners[4][2]; };
    const loop_case cases[] = {
        {175, "police box roof", {{-0.66, 0.7}, {0.66, 0.7}, {0.55, 0.85}, {-0.55, 0.85}}},
        {210, "lighter cap",     {{-0.32, 0.05}, {0.32, 0.05}, {0.28, 0.4}, {-0.28, 0.4}}},
    };
    for (const loop_case &lc : cases) {
        SCOPED_TRACE(lc.part);
        const outline_canvas c = draw_row(lc.row);
        auto corner_of = [&](int p) {
            for (int k = 0; k < 4; k++)
                if (near_point(c, p, lc.corners[k][0], lc.corners[k][1])) return k;
            return -1;
        };
        int touching[4] = {};
        for (int e = 0; e < c.edge_count; e++) {
            int a = corner_of(c.edge_a[e]), b = corner_of(c.edge_b[e]);
            if (a >= 0 && b >= 0) { touching[a]++; touching[b]++; }
        }
        for (int k = 0; k < 4; k++) EXPECT_EQ(touching[k], 2) << "corner " << k;
        for (int e = 0; e < c.edge_count; e++)
            for (int f = e + 1; f < c.edge_count; f++) {
                int a = c.edge_a[e], b = c.edge_b[e], p = c.edge_a[f], q = c.edge_b[f];
                bool same = (near_point(c, a, c.x[p], c.y[p]) && near_point(c, b, c.x[q], c.y[q])) ||
                            (near_point(c, a, c.x[q], c.y[q]) && near_point(c, b, c.x[p], c.y[p]));
                EXPECT_FALSE(same) << "edges " << e << " and " << f;
            }
    }
}
