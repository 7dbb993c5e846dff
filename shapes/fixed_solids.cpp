// The argument-less solid builders and the lens shapes.
#include "shapes/fixed_solids.h"

#include "shapes/shapes_state.h"
#include "shapes/solid_builders.h"

#include <algorithm>
#include <cmath>

// Builds three-dimensional wire shapes, each as vertices and edges in a newly appended shape
// record. A builder takes its record, adds parts with the small helpers here or the shared ones
// such as lathe and add_ring, and then calls shape_normalise as its last step; the two lens
// builders leave that call out and keep their sizes as written. Vertices are referred to by their
// index in the record. Some builders count these from zero, so their first part must go into an
// empty record, while the helpers in this file work from the current vertex count or from returned
// indexes and can be used at any stage.
static shape_record *append_record() { return &shape_table[shape_append()]; }

// Takes degrees and returns radians, despite the name: 60 gives TWO_PI / 6, about 1.047.
static double degrees(double d) { return (TWO_PI * d) / 360.0; }

// Adds the points as a closed loop (or an open path when `closed` is false).
static void add_path(shape_record *s, const double (*points)[3], int count, bool closed) {
    // Remembered so that the closing edge finds the start of this path when the record already
    // holds other parts. The edges rely on new vertices getting consecutive indexes. A closed path
    // needs at least three points; four give four edges closed and three open.
    int first = s->vertex_count;
    for (int i = 0; i < count; i++) {
        int v = shape_add_vertex(s, points[i][0], points[i][1], points[i][2]);
        if (i > 0) shape_add_edge(s, v - 1, v);
    }
    if (closed) shape_add_edge(s, first + count - 1, first);
}

// Adds two points and the edge between them.
static void add_segment(shape_record *s, double ax, double ay, double az,
                        double bx, double by, double bz) {
    // Both ends are new vertices, even where they lie on a part already drawn.
    int a = shape_add_vertex(s, ax, ay, az);
    int b = shape_add_vertex(s, bx, by, bz);
    shape_add_edge(s, a, b);
}

// Lies in the plane z = 0, with corners every 45 degrees from the +x side; corner 6 is therefore
// the lowest one, which build_capped_bottle relies on.
void add_flat_octagon(shape_record *s, double cx, double cy, double r) {
    int first = s->vertex_count;
    for (int j = 0; j < 8; j++) {
        double t = (TWO_PI * j) / 8;
        int v = shape_add_vertex(s, cx + r * std::cos(t), cy + r * std::sin(t), 0.0);
        if (j > 0) shape_add_edge(s, v - 1, v);
    }
    shape_add_edge(s, first + 7, first);
}

// A great circle of 20 points about the x axis, tilted by phi radians.
static void add_x_axis_ring(shape_record *s, double phi) {
    // Points 0 and 10 sit at (1, 0, 0) and (-1, 0, 0) whatever phi is, so rings of different tilt
    // cross there, each with its own vertices. With phi = 0 the ring lies in the x-y plane.
    double cp = std::cos(phi), sp = std::sin(phi);
    int first = s->vertex_count;
    for (int j = 0; j < 20; j++) {
        double t = (TWO_PI * j) / 20;
        double sn = std::sin(t);
        int v = shape_add_vertex(s, std::cos(t), sn * cp, sn * sp);
        if (j > 0) shape_add_edge(s, v - 1, v);
    }
    shape_add_edge(s, first + 19, first);
}

// Even steps over half a turn: a ring tilted by 180 degrees would fall on the one at 0 again.
static const double ATOM_RING_TILTS_DEG[3] = { 0.0, 60.0, 120.0 };

// --- atoms and spheres -----------------------------------------------------

void build_triple_ring_atom() {
    shape_record *s = append_record();
    for (double tilt : ATOM_RING_TILTS_DEG) add_x_axis_ring(s, degrees(tilt));
    add_nucleus(s, 0.13);
    shape_normalise(s);
}

void build_electron_atom() {
    shape_record *s = append_record();
    for (int p = 0; p < 3; p++) {
        double phi = degrees(ATOM_RING_TILTS_DEG[p]);
        add_x_axis_ring(s, phi);
        // The electrons sit at 25, 72 and 119 degrees along their rings, so they are not lined up
        // with each other.
        double psi = degrees(47.0 * p + 25.0);
        // The same formula as in add_x_axis_ring with psi for t, which places the electron on the
        // circle of its own ring. The point has length 1, so it also serves as the outward
        // direction handed to add_ring.
        double ex = std::cos(psi);
        double ey = std::sin(psi) * std::cos(phi);
        double ez = std::sin(psi) * std::sin(phi);
        add_ring(s, ex, ey, ez, ex, ey, ez, 0.11, 5);
    }
    add_nucleus(s, 0.13);
    shape_normalise(s);
}

void build_armillary() {
    shape_record *s = append_record();
    for (int circle = 0; circle < 3; circle++) {
        int first = s->vertex_count;
        for (int j = 0; j < 22; j++) {
            double t = (TWO_PI * j) / 22;
            double c = std::cos(t), sn = std::sin(t);
            // The circles lie in the x-y, x-z and y-z planes in turn. Each has 22 vertices and 22
            // edges, and nothing joins one circle to another.
            int v = circle == 0 ? shape_add_vertex(s, c, sn, 0.0)
                  : circle == 1 ? shape_add_vertex(s, c, 0.0, sn)
                                : shape_add_vertex(s, 0.0, c, sn);
            if (j > 0) shape_add_edge(s, v - 1, v);
        }
        shape_add_edge(s, first + 21, first);
    }
    shape_normalise(s);
}

// --- turned pieces ---------------------------------------------------------

static const lathe_entry ROOK_PROFILE[10] = {
    { 0.0,  -1.0  }, { 0.4,  -1.0  }, { 0.34, -0.84 }, { 0.19, -0.68 }, { 0.19,  0.35 },
    { 0.33,  0.5  }, { 0.33,  0.82 }, { 0.24,  0.82 }, { 0.24,  0.6  }, { 0.0,   0.6  },
};
// Rows are radius and height, from the bottom up. The last one lies on the axis at 0.6, where the
// king's cross begins.
static const lathe_entry KING_PROFILE[12] = {
    { 0.0,  -1.0  }, { 0.38, -1.0  }, { 0.34, -0.85 }, { 0.17, -0.72 },
    { 0.14, -0.35 }, { 0.25, -0.25 }, { 0.12, -0.18 }, { 0.2,   0.05 },
    { 0.27,  0.28 }, { 0.18,  0.5  }, { 0.16,  0.6  }, { 0.0,   0.6  },
};
// Ends at radius 0.3 without returning to the axis, so the top stays open inside the crown.
static const lathe_entry QUEEN_PROFILE[10] = {
    { 0.0,  -1.0  }, { 0.38, -1.0  }, { 0.34, -0.85 }, { 0.17, -0.72 }, { 0.14, -0.35 },
    { 0.25, -0.25 }, { 0.12, -0.18 }, { 0.22,  0.1  }, { 0.29,  0.38 }, { 0.3,   0.52 },
};
// The last row is the centre of the candle's top at height 0.62, the same place as the lowest
// point of CANDLE_FLAME; move both together.
static const lathe_entry CANDLESTICK_PROFILE[10] = {
    { 0.0,  -1.0  }, { 0.42, -1.0  }, { 0.36, -0.85 }, { 0.12, -0.7  }, { 0.1,  -0.2  },
    { 0.2,  -0.05 }, { 0.13,  0.02 }, { 0.11,  0.08 }, { 0.11,  0.62 }, { 0.0,   0.62 },
};
// The last two rows share the height 0.5 and form a lip 0.06 wide around an open top.
static const lathe_entry TANKARD_PROFILE[5] = {
    { 0.0,  -0.6  }, { 0.46, -0.6  }, { 0.5,  -0.45 }, { 0.46,  0.5  }, { 0.4,   0.5  },
};
static const lathe_entry PINEAPPLE_PROFILE[7] = {
    { 0.0,  -1.0  }, { 0.25, -0.85 }, { 0.42, -0.5  }, { 0.45,  0.1  },
    { 0.34,  0.4  }, { 0.18,  0.55 }, { 0.0,   0.55 },
};
static const lathe_entry BOTTLE_PROFILE[10] = {
    { 0.0,  -1.0  }, { 0.35, -0.95 }, { 0.4,  -0.75 }, { 0.34, -0.6  }, { 0.36,  0.45 },
    { 0.3,   0.6  }, { 0.34,  0.72 }, { 0.18,  0.82 }, { 0.12,  0.9  }, { 0.0,   0.9  },
};

// A flat loop in the plane z = 0, closed by add_path.
static const double CANDLE_FLAME[4][3] = {
    {  0.0,  0.62, 0.0 }, {  0.07, 0.75, 0.0 }, {  0.0,  0.92, 0.0 }, { -0.07, 0.75, 0.0 },
};
// An open path whose ends lie just outside the wall: x is 0.5 at height 0.25, where the profile's
// radius is about 0.47.
static const double TANKARD_HANDLE[4][3] = {
    {  0.5,  0.25, 0.0 }, {  0.85, 0.2,  0.0 }, {  0.88, -0.1, 0.0 }, {  0.55, -0.3, 0.0 },
};

void build_rook() {
    shape_record *s = append_record();
    lathe(s, ROOK_PROFILE, 10, 8);
    // Four upright strokes for the battlements, a quarter turn apart. Radius 0.3 places them on
    // the flat rim, which spans 0.24 to 0.33 at height 0.82; the profile then drops to 0.6 inside
    // it.
    for (int i = 0; i < 4; i++) {
        double psi = (i * PI) / 2.0;
        double c = 0.3 * std::cos(psi), sn = 0.3 * std::sin(psi);
        add_segment(s, c, 0.82, sn, c, 0.95, sn);
    }
    shape_normalise(s);
}

void build_king() {
    shape_record *s = append_record();
    lathe(s, KING_PROFILE, 12, 8);
    add_segment(s, 0.0, 0.6, 0.0, 0.0, 1.0, 0.0);
    add_segment(s, -0.13, 0.84, 0.0, 0.13, 0.84, 0.0);
    shape_normalise(s);
}

void build_queen() {
    shape_record *s = append_record();
    lathe(s, QUEEN_PROFILE, 10, 8);
    // The spikes start at radius 0.28, just inside the rim, and lean out to 0.3. The direction
    // given to add_ring has a y part of 0.3, which tips the small four-point rings upward.
    for (int i = 0; i < 7; i++) {
        double psi = (TWO_PI * i) / 7;
        double c = std::cos(psi), sn = std::sin(psi);
        add_segment(s, 0.28 * c, 0.52, 0.28 * sn, 0.3 * c, 0.74, 0.3 * sn);
        add_ring(s, 0.3 * c, 0.74, 0.3 * sn, c, 0.3, sn, 0.05, 4);
    }
    shape_normalise(s);
}

void build_candlestick() {
    shape_record *s = append_record();
    lathe(s, CANDLESTICK_PROFILE, 10, 8);
    add_path(s, CANDLE_FLAME, 4, true);
    shape_normalise(s);
}

void build_tankard() {
    shape_record *s = append_record();
    lathe(s, TANKARD_PROFILE, 5, 10);
    add_path(s, TANKARD_HANDLE, 4, false);
    shape_normalise(s);
}

void build_pineapple() {
    shape_record *s = append_record();
    lathe(s, PINEAPPLE_PROFILE, 7, 10);
    // Six leaves spread from radius 0.12 to 0.22, starting on the flat top, which reaches out to
    // 0.18. The middle leaf added after the loop is the tallest at 1.05.
    for (int i = 0; i < 6; i++) {
        double psi = (TWO_PI * i) / 6;
        double c = std::cos(psi), sn = std::sin(psi);
        add_segment(s, 0.12 * c, 0.55, 0.12 * sn, 0.22 * c, 0.95, 0.22 * sn);
    }
    add_segment(s, 0.0, 0.55, 0.0, 0.0, 1.05, 0.0);
    shape_normalise(s);
}

void build_capped_bottle() {
    shape_record *s = append_record();
    lathe(s, BOTTLE_PROFILE, 10, 8);
    add_flat_octagon(s, 0.0, 1.05, 0.13);
    // Joins the top of the neck at 0.9 to the cap: the octagon's lowest corner is at 1.05 - 0.13 =
    // 0.92.
    add_segment(s, 0.0, 0.9, 0.0, 0.0, 0.92, 0.0);
    shape_normalise(s);
}

// --- rings, boxes and frames -----------------------------------------------

void build_torus() {
    shape_record *s = append_record();
    for (int i = 0; i < 16; i++) {
        double psi = (TWO_PI * i) / 16;
        for (int j = 0; j < 8; j++) {
            double theta = (TWO_PI * j) / 8;
            // Distance from the y axis, between 0.72 - 0.27 = 0.45 on the inside and 0.99 on the
            // outside. Vertex j of tube section i gets index 8 * i + j, which the edge loops below
            // depend on.
            double f = 0.72 + 0.27 * std::cos(theta);
            shape_add_vertex(s, f * std::cos(psi), 0.27 * std::sin(theta), f * std::sin(psi));
        }
    }
    for (int i = 0; i < 16; i++)
        for (int k = 0; k < 8; k++) {
            // Goes around the tube; the remainder takes corner 7 back to corner 0 of the same
            // section.
            shape_add_edge(s, 8 * i + k, 8 * i + (k + 1) % 8);
            // Goes along the torus to the same corner of the next section. Section 15 wraps to
            // section 0, so vertex 120 + k joins vertex k.
            shape_add_edge(s, 8 * i + k, 8 * ((i + 1) % 16) + k);
        }
    shape_normalise(s);
}

// Edges of a box whose corners are numbered by the bits x, y, z.
static const int BOX_EDGES[12][2] = {
    { 0, 1 }, { 2, 3 }, { 4, 5 }, { 6, 7 }, { 0, 2 }, { 1, 3 },
    { 4, 6 }, { 5, 7 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 },
};

void build_monolith() {
    shape_record *s = append_record();
    // Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z: corner 5 is (0.22, -1.0,
    // 0.06). The pairs in BOX_EDGES differ in exactly one bit, so { 1, 5 } runs along z. This
    // numbering must start at vertex 0.
    for (int i = 0; i < 8; i++)
        shape_add_vertex(s, (i & 1) ? 0.22 : -0.22, (i & 2) ? 1.0 : -1.0, (i & 4) ? 0.06 : -0.06);
    for (const auto &e : BOX_EDGES) shape_add_edge(s, e[0], e[1]);
    shape_normalise(s);
}

void build_double_ringed_planet() {
    shape_record *s = append_record();
    add_globe(s, 0.55);
    // Both rings get the same pair of tilt factors, so they stay in one plane with a gap of 0.16
    // between them. The squares of the pair add up to 1; a new pair has to keep that.
    add_tilted_ring(s, 1.0, 0.374606593415912, 0.9271838545667874);
    add_tilted_ring(s, 1.16, 0.374606593415912, 0.9271838545667874);
    shape_normalise(s);
}

void build_gyroscope() {
    shape_record *s = append_record();
    // The two rims take vertices 0 to 15 and 16 to 31, and the fixed indexes below count on these
    // being the first parts added.
    for (double z : { -0.08, 0.08 }) {
        int first = s->vertex_count;
        for (int i = 0; i < 16; i++) {
            double t = (TWO_PI * i) / 16;
            shape_add_vertex(s, 0.55 * std::cos(t), 0.55 * std::sin(t), z);
        }
        for (int i = 0; i < 16; i++) shape_add_edge(s, first + i, first + (i + 1) % 16);
    }
    // Every second point of the first rim is tied to the point straight across on the other rim,
    // eight ties in all.
    for (int m = 0; m < 16; m += 2) shape_add_edge(s, m, 16 + m);
    int centre = shape_add_vertex(s, 0.0, 0.0, 0.0);
    // Four spokes, which run to the rim at z = -0.08 only and so slant slightly from the centre at
    // z = 0.
    for (int m = 0; m < 16; m += 4) shape_add_edge(s, centre, m);
    add_segment(s, 0.0, 0.0, -0.78, 0.0, 0.0, 0.78);
    int first = s->vertex_count;
    // The outer ring lies in the x-z plane. Its radius equals half the axle's length, so points 5
    // and 15 fall on the axle's ends.
    for (int i = 0; i < 20; i++) {
        double t = (TWO_PI * i) / 20;
        shape_add_vertex(s, 0.78 * std::cos(t), 0.0, 0.78 * std::sin(t));
    }
    for (int i = 0; i < 20; i++) shape_add_edge(s, first + i, first + (i + 1) % 20);
    shape_normalise(s);
}

static const double GRAPE_CENTRES[6][2] = {
    { -0.42, 0.35 }, { 0.0,  0.4 }, { 0.42, 0.35 },
    { -0.24, 0.0  }, { 0.24, 0.0 }, { 0.0, -0.34 },
};

void build_grapes() {
    shape_record *s = append_record();
    for (const auto &g : GRAPE_CENTRES) {
        // The table's heights are lowered by 0.1 here, so the top middle grape is centred at 0.3.
        double bx = g[0], by = g[1] - 0.1;
        // Each grape is two hexagons around one centre, one in the x-y and one in the x-z plane.
        // They meet at the left and right corners, where each keeps its own vertex.
        for (int plane = 0; plane < 2; plane++) {
            int first = s->vertex_count;
            for (int j = 0; j < 6; j++) {
                double t = (TWO_PI * j) / 6;
                double c = 0.26 * std::cos(t) + bx;
                if (plane == 0) shape_add_vertex(s, c, 0.26 * std::sin(t) + by, 0.0);
                else            shape_add_vertex(s, c, by, 0.26 * std::sin(t));
            }
            for (int j = 0; j < 6; j++) shape_add_edge(s, first + j, first + (j + 1) % 6);
        }
    }
    add_segment(s, 0.0, 0.5, 0.0, 0.0, 0.8, 0.0);
    shape_normalise(s);
}

void build_hanging_spring() {
    shape_record *s = append_record();
    // The bound is inclusive: 41 points make 40 edges. Four turns over 40 steps give 36 degrees a
    // step, while y falls from 0.55 to -0.75.
    for (int k = 0; k <= 40; k++) {
        double u = k / 40.0;
        double angle = u * TWO_PI * 4.0;
        int v = shape_add_vertex(s, 0.2 * std::cos(angle), 0.55 - u * 1.3, 0.2 * std::sin(angle));
        if (k > 0) shape_add_edge(s, v - 1, v);
    }
    add_segment(s, 0.0, 0.55, 0.0, 0.0, 0.88, 0.0);
    add_segment(s, -0.45, 0.88, 0.0, 0.45, 0.88, 0.0);
    shape_normalise(s);
}

// --- spiked balls ----------------------------------------------------------

void build_capped_spikes() {
    shape_record *s = append_record();
    // The hub must be the first vertex, as the spokes below name it by index 0.
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (const auto &e : ICOSA_VERTICES) {
        // Scales the direction to length 1 so that the spikes come out equally long. A zero row in
        // the table would divide by zero.
        double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        double dx = e[0] / len, dy = e[1] / len, dz = e[2] / len;
        shape_add_edge(s, 0, shape_add_vertex(s, dx, dy, dz));
        add_ring(s, dx, dy, dz, dx, dy, dz, 0.14, 5);
    }
    shape_normalise(s);
}

void build_urchin() {
    shape_record *s = append_record();
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (const auto &e : SPIKE_DIRECTIONS) {
        // Dividing by the length means the table's rows may have any length except zero.
        double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        shape_add_edge(s, 0, shape_add_vertex(s, e[0] / len, e[1] / len, e[2] / len));
    }
    shape_normalise(s);
}

static const double FINGER_HOLES[3][2] = { { -0.2, 0.25 }, { 0.2, 0.25 }, { 0.0, -0.05 } };

void build_bowling_ball() {
    shape_record *s = append_record();
    // The circles lie at -54, -18, 18 and 54 degrees. Steps 0 and 5 would be the poles, where a
    // circle shrinks to a point, so the loop leaves them out.
    for (int i = 1; i <= 4; i++) add_latitude_circle(s, 1.0, (i * PI) / 5.0 - HALF_PI, 16);
    add_meridian(s, 1.0, 16, 0);
    add_meridian(s, 1.0, 16, 1);
    for (const auto &h : FINGER_HOLES) {
        double x = h[0], y = h[1];
        // Lifts the hole onto the front of the unit sphere: (-0.2, 0.25) gives the root of 0.8975,
        // about 0.947. The max keeps the root defined should a hole be placed beyond the sphere's
        // outline.
        double z = std::sqrt(std::max(1.0 - x * x - y * y, 0.0));
        add_ring(s, x, y, z, x, y, z, 0.1, 6);
    }
    shape_normalise(s);
}

// --- lens shapes (not normalised) ------------------------------------------

void build_lens_sphere() {
    shape_record *s = append_record();
    // Circles at -45, 0 and 45 degrees. The radius 0.9 is the final size, as nothing rescales it
    // afterwards.
    for (int b = 1; b <= 3; b++) add_latitude_circle(s, 0.9, (b * PI) / 4.0 - HALF_PI, 14);
    add_meridian(s, 0.9, 14, 0);
}

void build_lens_ring() {
    shape_record *s = append_record();
    for (int j = 0; j < 22; j++) {
        double t = (TWO_PI * j) / 22;
        shape_add_vertex(s, 0.95 * std::cos(t), 0.95 * std::sin(t), 0.0);
    }
    // Indexes start at 0 because the ring is the record's only part; the remainder joins vertex 21
    // back to vertex 0.
    for (int k = 0; k < 22; k++) shape_add_edge(s, k, (k + 1) % 22);
}
