// The six symbols drawn with more than 64 points get a lighter drawing for
// their extruded form. These tests compare that drawing with the flat one
// part by part: every part (ring, spoke, knob, tick, stroke) is kept or, in a
// ring of repeated parts, thinned evenly; nothing is added or shrunk to a
// point; and the registered slab is the whole extrusion of the drawing.
#include "base/angles.h"
#include "shapes/catalogue.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct slab_case {
    int         row;
    const char *name;
    int         points, edges;   // the extruded form's drawing
};

const slab_case slab_cases[] = {
    {132, "roulette_wheel",   62, 78},
    {147, "cart_wheel",       50, 60},
    {170, "ripple_rings",     64, 64},
    {172, "eye_in_tick_ring", 58, 56},
    {176, "rose",             64, 55},
    {187, "ships_wheel",      64, 88},
};

// How far a kept part may stray from the flat drawing: a ring drawn with
// fewer corners cuts inside its circle by its chords' sagitta, at most 0.042
// here (the ship's wheel's inner ring), while a dropped tick's inner end lies
// 0.06 from anything else.
const double TOLERANCE = 0.05;

void draw(outline_generator g, outline_canvas *c) {
    canvas_reset(c);
    g(c);
}

struct drawings { outline_canvas flat, slab; };

// A case's flat drawing and the lighter one (static: a canvas is about 5 KB).
const drawings &draw_case(const slab_case &sc) {
    static drawings d;
    draw(catalogue_row_at(sc.row)->draw, &d.flat);
    draw(catalogue_row_at(sc.row)->draw_extruded, &d.slab);
    return d;
}

double point_segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Distance from (x, y) to the nearest edge of the drawing.
double distance_to_drawing(const outline_canvas &c, double x, double y) {
    double best = 1e9;
    for (int e = 0; e < c.edge_count; e++) {
        int a = c.edge_a[e], b = c.edge_b[e];
        best = std::min(best, point_segment_distance(x, y, c.x[a], c.y[a], c.x[b], c.y[b]));
    }
    return best;
}

// Whether edge e of `from`, sampled at its ends and three points between,
// lies within TOLERANCE of the drawing `on`.
bool edge_follows(const outline_canvas &from, int e, const outline_canvas &on) {
    int a = from.edge_a[e], b = from.edge_b[e];
    for (int s = 0; s <= 4; s++) {
        double t = s / 4.0;
        double x = from.x[a] + t * (from.x[b] - from.x[a]);
        double y = from.y[a] + t * (from.y[b] - from.y[a]);
        if (distance_to_drawing(on, x, y) > TOLERANCE) return false;
    }
    return true;
}

// The connected parts of a drawing: part[i] for every point.
std::vector<int> parts_of(const outline_canvas &c, int *count) {
    std::vector<int> part(c.point_count);
    for (int i = 0; i < c.point_count; i++) part[i] = i;
    auto root = [&](int i) {
        while (part[i] != i) i = part[i] = part[part[i]];
        return i;
    };
    for (int e = 0; e < c.edge_count; e++) part[root(c.edge_a[e])] = root(c.edge_b[e]);
    std::vector<int> label(c.point_count, -1), labelled(c.point_count);
    *count = 0;
    for (int i = 0; i < c.point_count; i++) {
        int r = root(i);
        if (label[r] < 0) label[r] = (*count)++;
        labelled[i] = label[r];
    }
    return labelled;
}

// A part's shape up to a turn about the origin: its point count and the
// sorted distances of its points from the origin.
std::vector<long> shape_key(const outline_canvas &c, const std::vector<int> &part, int p) {
    std::vector<long> key;
    for (int i = 0; i < c.point_count; i++)
        if (part[i] == p) key.push_back(std::lround(std::hypot(c.x[i], c.y[i]) * 1e4));
    std::sort(key.begin(), key.end());
    key.insert(key.begin(), (long)key.size());
    return key;
}

double part_angle(const outline_canvas &c, const std::vector<int> &part, int p) {
    double sx = 0, sy = 0;
    for (int i = 0; i < c.point_count; i++)
        if (part[i] == p) { sx += c.x[i]; sy += c.y[i]; }
    return std::atan2(sy, sx);
}

} // namespace

TEST(catalogue_slabs, lighter_drawings_fit_and_are_registered_whole) {
    for (const slab_case &sc : slab_cases) {
        SCOPED_TRACE(sc.name);
        const catalogue_row *row = catalogue_row_at(sc.row);
        ASSERT_TRUE(row && row->draw && row->draw_extruded);
        EXPECT_STREQ(row->name, sc.name);
        static outline_canvas flat, slab, again;
        draw(row->draw, &flat);
        draw(row->draw_extruded, &slab);
        draw(row->draw_extruded, &again);
        EXPECT_GT(flat.point_count, 64);
        EXPECT_EQ(slab.point_count, sc.points);
        EXPECT_EQ(slab.edge_count, sc.edges);
        EXPECT_LE(slab.point_count, 64);
        EXPECT_EQ(again.point_count, slab.point_count);
        EXPECT_EQ(again.edge_count, slab.edge_count);

        shape_table_reset();
        register_catalogue_rows(sc.row, sc.row, false);
        ASSERT_EQ(shape_count, 2);
        const shape_record &ext = shape_table[1];
        EXPECT_EQ(shape_forms[1], FORM_EXTRUDED);
        const int n = slab.point_count;
        ASSERT_EQ(ext.vertex_count, 2 * n);
        ASSERT_EQ(ext.edge_count, 2 * slab.edge_count + n);
        // The front face is the drawing, shifted and scaled as one.
        double scale = std::hypot(ext.vertices[1][0] - ext.vertices[0][0],
                                  ext.vertices[1][1] - ext.vertices[0][1]) /
                       std::hypot(slab.x[1] - slab.x[0], slab.y[1] - slab.y[0]);
        for (int i = 0; i < n; i++) {
            EXPECT_NEAR(ext.vertices[i][0] - ext.vertices[0][0], scale * (slab.x[i] - slab.x[0]), 1e-5);
            EXPECT_NEAR(ext.vertices[i][1] - ext.vertices[0][1], scale * (slab.y[i] - slab.y[0]), 1e-5);
        }
        for (int e = 0; e < slab.edge_count; e++) {
            EXPECT_EQ(ext.edges[2 * e][0], slab.edge_a[e]);
            EXPECT_EQ(ext.edges[2 * e][1], slab.edge_b[e]);
            EXPECT_EQ(ext.edges[2 * e + 1][0], slab.edge_a[e] + n);
        }
    }
    shape_table_reset();
}

// Nothing shrinks to a point and nothing is drawn that the flat symbol lacks.
TEST(catalogue_slabs, lighter_drawings_add_nothing_and_collapse_nothing) {
    for (const slab_case &sc : slab_cases) {
        SCOPED_TRACE(sc.name);
        const drawings &d = draw_case(sc);
        const outline_canvas &flat = d.flat, &slab = d.slab;
        std::vector<int> used(slab.point_count, 0);
        for (int e = 0; e < slab.edge_count; e++) {
            int a = slab.edge_a[e], b = slab.edge_b[e];
            used[a]++;
            used[b]++;
            EXPECT_GT(std::hypot(slab.x[a] - slab.x[b], slab.y[a] - slab.y[b]), 0.02) << "edge " << e;
            EXPECT_TRUE(edge_follows(slab, e, flat)) << "edge " << e << " strays from the symbol";
        }
        for (int i = 0; i < slab.point_count; i++) EXPECT_GT(used[i], 0) << "lone point " << i;
    }
}

// Every part of the flat drawing is traced by the lighter one. Parts that
// repeat round the centre (ticks, spokes, knobs, petals) may be thinned, but
// at most to every other one and evenly round the ring.
TEST(catalogue_slabs, lighter_drawings_keep_every_part) {
    for (const slab_case &sc : slab_cases) {
        SCOPED_TRACE(sc.name);
        const drawings &d = draw_case(sc);
        const outline_canvas &flat = d.flat, &slab = d.slab;
        int part_count = 0;
        std::vector<int> part = parts_of(flat, &part_count);
        std::vector<bool> kept(part_count, true);
        for (int e = 0; e < flat.edge_count; e++)
            if (!edge_follows(flat, e, slab)) kept[part[flat.edge_a[e]]] = false;

        std::vector<bool> grouped(part_count, false);
        for (int p = 0; p < part_count; p++) {
            if (grouped[p]) continue;
            std::vector<int> members;
            for (int q = p; q < part_count; q++)
                if (!grouped[q] && shape_key(flat, part, q) == shape_key(flat, part, p)) {
                    members.push_back(q);
                    grouped[q] = true;
                }
            if (members.size() == 1) {
                EXPECT_TRUE(kept[p]) << "part " << p << " is lost";
                continue;
            }
            std::vector<double> angles;
            for (int q : members)
                if (kept[q]) angles.push_back(part_angle(flat, part, q));
            SCOPED_TRACE(testing::Message() << members.size() << " alike parts from part " << p);
            ASSERT_GE(2 * angles.size(), members.size());
            std::sort(angles.begin(), angles.end());
            const double even_gap = TWO_PI / angles.size();
            for (size_t k = 0; k < angles.size(); k++) {
                double gap = (k + 1 < angles.size() ? angles[k + 1] : angles[0] + TWO_PI) -
                             angles[k];
                EXPECT_NEAR(gap, even_gap, 1e-6) << "kept part " << k;
            }
        }
    }
}
