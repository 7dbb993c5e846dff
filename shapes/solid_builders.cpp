// Parametric solid builders and the shared ring, lathe and direction routines.
// Angles are (2 pi i) / n in double; positions are computed in double and
// stored as float32 by shape_add_vertex.
#include "shapes/solid_builders.h"
#include "shapes/shapes_state.h"

#include <cmath>
#include <initializer_list>

// Builds solids from a few numbers: a build function takes a fresh record, adds vertices, joins
// them by index and scales the result to unit radius. Helpers that add edges count from the vertex
// count they find, so they can extend a record already in use, while edges written with fixed
// indexes rely on an empty one. The regular polytopes only place points and let shape_link_nearest
// find the edges. Arguments must keep a shape within 128 vertices and 512 edges.
static shape_record *append_record() { return &shape_table[shape_append()]; }

// A vertex given as all six coordinates.
static void add_point(shape_record *s, const double c[MAX_SHAPE_DIM]) {
    shape_add_vertex(s, c[0], c[1], c[2], c[3], c[4], c[5]);
}

// n points on the unit circle at height z, at angles 2π(k + turn) / n.
static void add_unit_polygon(shape_record *s, int n, double turn, double z) {
    for (int k = 0; k < n; k++) {
        double t = (TWO_PI * (k + turn)) / n;
        shape_add_vertex(s, std::cos(t), std::sin(t), z);
    }
}

// Appends a closed circle of k points round (cx, cy, cz), in the plane across the normal. u and v
// are at right angles to the normal and to each other, but v has length 1 only if the normal does;
// otherwise the result is an ellipse. For the normal (1, 0, 0), u is (0, -1, 0) and v is (0, 0,
// -1).
void add_ring(shape_record *s, double cx, double cy, double cz,
              double nx, double ny, double nz, double r, int k) {
    double l = std::sqrt(nx * nx + ny * ny);
    double ux, uy, uz, vx, vy, vz;
    // A normal along z has no x-y part to derive u from, and dividing by l would fail, so u is
    // fixed to the x axis.
    if (l < 1e-6) {
        ux = 1.0; uy = 0.0; uz = 0.0;
        vx = 0.0; vy = nz;  vz = -ny;
    } else {
        ux = ny / l;      uy = -nx / l;     uz = 0.0;
        vx = nx * nz / l; vy = ny * nz / l; vz = -l;
    }
    int first = s->vertex_count;
    int prev = first;
    for (int i = 0; i < k; i++) {
        double t = (TWO_PI * i) / k;
        double c = std::cos(t), sn = std::sin(t);
        int v = shape_add_vertex(s, cx + r * (c * ux + sn * vx),
                                    cy + r * (c * uy + sn * vy),
                                    cz + r * (c * uz + sn * vz));
        if (i > 0) shape_add_edge(s, prev, v);
        prev = v;
    }
    shape_add_edge(s, prev, first);
}

// Turns the profile about the y axis: a row becomes a ring of n points, or a single point where
// the radius is almost 0. In an empty record, the rows pole, ring, ring with n = 8 start at
// vertices 0, 1 and 9 and give 17 vertices.
void lathe(shape_record *s, const lathe_entry *profile, int m, int n) {
    constexpr int MAX_PROFILE = 64;
    int  start[MAX_PROFILE];
    bool pole[MAX_PROFILE];
    // Rows past the 64th are dropped, because start and pole have one entry per row.
    if (m > MAX_PROFILE) m = MAX_PROFILE;
    for (int i = 0; i < m; i++) {
        start[i] = s->vertex_count;
        double rho = profile[i].radius, h = profile[i].height;
        pole[i] = rho < 1e-4;
        if (pole[i]) {
            shape_add_vertex(s, 0.0, h, 0.0);
            continue;
        }
        for (int j = 0; j < n; j++) {
            double t = (TWO_PI * j) / n;
            shape_add_vertex(s, rho * std::cos(t), h, rho * std::sin(t));
        }
        for (int j = 0; j < n; j++)
            shape_add_edge(s, start[i] + j, start[i] + (j + 1) % n);
    }
    // Joins neighbouring rows once all starts are known: pole to pole takes one edge, pole to ring
    // a fan of n, ring to ring n edges between points at equal angles.
    for (int i = 0; i + 1 < m; i++) {
        int a = start[i], b = start[i + 1];
        if (pole[i] && pole[i + 1]) {
            shape_add_edge(s, a, b);
        } else if (pole[i]) {
            for (int j = 0; j < n; j++) shape_add_edge(s, a, b + j);
        } else if (pole[i + 1]) {
            for (int j = 0; j < n; j++) shape_add_edge(s, a + j, b);
        } else {
            for (int j = 0; j < n; j++) shape_add_edge(s, a + j, b + j);
        }
    }
}

// Row i spells its signs in binary, x from bit 2, y from bit 1, z from bit 0: row 5 is (1, -1, 1).
// These are not unit vectors until direction_set scales its copy.
static const double CUBE_CORNERS[8][3] = {
    { -1.0, -1.0, -1.0 }, { -1.0, -1.0,  1.0 }, { -1.0,  1.0, -1.0 }, { -1.0,  1.0,  1.0 },
    {  1.0, -1.0, -1.0 }, {  1.0, -1.0,  1.0 }, {  1.0,  1.0, -1.0 }, {  1.0,  1.0,  1.0 },
};

static int copy_directions(double out[][3], int at, const double (*from)[3], int count) {
    for (int i = 0; i < count; i++)
        for (int k = 0; k < 3; k++) out[at + i][k] = from[i][k];
    return at + count;
}

// Fills out with unit directions and returns their number: 6, 8, 12, 20 or 32 for kinds 0 to 4, so
// the largest needs 32 rows. Another kind returns 0 and leaves out untouched. The order matters to
// build_spike_ball, which can shorten every second direction.
int direction_set(int kind, double out[][3]) {
    int n = 0;
    switch (kind) {
    case 0: n = copy_directions(out, 0, NUCLEUS_AXES, 6); break;
    case 1: n = copy_directions(out, 0, CUBE_CORNERS, 8); break;
    case 2: n = copy_directions(out, 0, ICOSA_VERTICES, 12); break;
    case 3:
        n = copy_directions(out, 0, CUBE_CORNERS, 8);
        n = copy_directions(out, n, DODECA_EXTRA_VERTICES, 12);
        break;
    case 4:
        n = copy_directions(out, 0, ICOSA_VERTICES, 12);
        n = copy_directions(out, n, CUBE_CORNERS, 8);
        n = copy_directions(out, n, DODECA_EXTRA_VERTICES, 12);
        break;
    default: return 0;
    }
    for (int i = 0; i < n; i++) {
        double *d = out[i];
        double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (len < 1e-9) continue;
        d[0] /= len; d[1] /= len; d[2] /= len;
    }
    return n;
}

// NUCLEUS_EDGES counts from the nucleus's own first point, so base shifts it past the vertices
// already in the record.
void add_nucleus(shape_record *s, double r) {
    int base = s->vertex_count;
    for (const auto &a : NUCLEUS_AXES) shape_add_vertex(s, r * a[0], r * a[1], r * a[2]);
    for (const auto &e : NUCLEUS_EDGES) shape_add_edge(s, base + e[0], base + e[1]);
}

// --- prisms and their relatives --------------------------------------------

void build_prism(int n) {
    shape_record *s = append_record();
    add_unit_polygon(s, n, 0.0, 1.0);
    add_unit_polygon(s, n, 0.0, -1.0);
    for (int k = 0; k < n; k++) {
        shape_add_edge(s, k, (k + 1) % n);
        shape_add_edge(s, n + k, n + (k + 1) % n);
        shape_add_edge(s, k, n + k);
    }
    shape_normalise(s);
}

// The second ring is turned by half a step, so point k of the first lies between points k - 1 and
// k of the second and is joined to both. For n = 3, vertex 0 goes to 3 and 5.
void build_antiprism(int n) {
    shape_record *s = append_record();
    add_unit_polygon(s, n, 0.0, 1.0);
    add_unit_polygon(s, n, 0.5, -1.0);
    for (int k = 0; k < n; k++) {
        shape_add_edge(s, k, (k + 1) % n);
        shape_add_edge(s, n + k, n + (k + 1) % n);
        shape_add_edge(s, k, n + k);
        // Adding n keeps the remainder from going negative at k = 0.
        shape_add_edge(s, k, n + (k - 1 + n) % n);
    }
    shape_normalise(s);
}

// Vertices n and n + 1 are the apexes. At 1.25 they are the farthest points, so normalising brings
// the ring from radius 1 to 0.8.
void build_bipyramid(int n) {
    shape_record *s = append_record();
    add_unit_polygon(s, n, 0.0, 0.0);
    shape_add_vertex(s, 0.0, 0.0, 1.25);
    shape_add_vertex(s, 0.0, 0.0, -1.25);
    for (int k = 0; k < n; k++) {
        shape_add_edge(s, k, (k + 1) % n);
        shape_add_edge(s, n, k);
        shape_add_edge(s, n + 1, k);
    }
    shape_normalise(s);
}

// Joins each point to the one step places on: 5 and 2 run 0-2-4-1-3-0. A step of half n would
// store each edge twice, as shape_add_edge does not look for duplicates.
void build_star_polygon(int n, int step) {
    shape_record *s = append_record();
    add_unit_polygon(s, n, 0.0, 0.0);
    for (int k = 0; k < n; k++) shape_add_edge(s, k, (k + step) % n);
    shape_normalise(s);
}

// A zigzag belt between two rings half a step apart, with the apexes at 2n and 2n + 1: n = 12
// gives 26 vertices and 48 edges.
void build_trapezohedron(int n) {
    shape_record *s = append_record();
    add_unit_polygon(s, n, 0.0, 0.45);
    add_unit_polygon(s, n, 0.5, -0.45);
    shape_add_vertex(s, 0.0, 0.0, 1.5);
    shape_add_vertex(s, 0.0, 0.0, -1.5);
    for (int k = 0; k < n; k++) {
        shape_add_edge(s, k, n + k);
        shape_add_edge(s, n + k, (k + 1) % n);
        shape_add_edge(s, 2 * n, k);
        shape_add_edge(s, 2 * n + 1, n + k);
    }
    shape_normalise(s);
}

// The apexes come first here, so one ring starts at vertex 2 and the other at c = n + 2, which is
// 8 for n = 6.
void build_elongated_bipyramid(int n) {
    shape_record *s = append_record();
    shape_add_vertex(s, 0.0, 0.0, 1.0);
    shape_add_vertex(s, 0.0, 0.0, -1.0);
    for (double z : { 0.35, -0.35 })
        for (int k = 0; k < n; k++) {
            double t = (TWO_PI * k) / n;
            shape_add_vertex(s, 0.6 * std::cos(t), 0.6 * std::sin(t), z);
        }
    int c = n + 2;
    for (int k = 0; k < n; k++) {
        shape_add_edge(s, 0, k + 2);
        shape_add_edge(s, 1, c + k);
        shape_add_edge(s, k + 2, (k + 1) % n + 2);
        shape_add_edge(s, c + k, c + (k + 1) % n);
        shape_add_edge(s, k + 2, c + k);
    }
    shape_normalise(s);
}

// Rays alternate between 1 and 0.6, which needs an even n: with an odd one the first and last
// rays, which are neighbours, would both be long.
void build_star_burst(int n) {
    shape_record *s = append_record();
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (int i = 0; i < n; i++) {
        double r = (i % 2 == 0) ? 1.0 : 0.6;
        double t = (TWO_PI * i) / n;
        shape_add_edge(s, 0, shape_add_vertex(s, r * std::cos(t), r * std::sin(t), 0.0));
    }
    shape_add_edge(s, 0, shape_add_vertex(s, 0.0, 0.0, 0.7));
    shape_add_edge(s, 0, shape_add_vertex(s, 0.0, 0.0, -0.7));
    shape_normalise(s);
}

// --- spokes along direction sets -------------------------------------------

void build_spike_ball(int kind, double short_radius, int with_tips) {
    shape_record *s = append_record();
    double dirs[MAX_DIRECTIONS][3];
    int count = direction_set(kind, dirs);
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (int i = 0; i < count; i++) {
        const double *d = dirs[i];
        // A short_radius of 0.55 leaves spikes 0, 2, 4 at length 1 and cuts 1, 3, 5 to 0.55.
        double c = (short_radius > 0 && i % 2 == 1) ? short_radius : 1.0;
        shape_add_edge(s, 0, shape_add_vertex(s, c * d[0], c * d[1], c * d[2]));
        if (with_tips)
            add_ring(s, c * d[0], c * d[1], c * d[2], d[0], d[1], d[2], 0.12, 5);
    }
    shape_normalise(s);
}

// The hub and its ring take 7 vertices and each spoke another 7, so the 12 directions of kind 2
// need 91.
void build_molecule(int kind) {
    shape_record *s = append_record();
    double dirs[MAX_DIRECTIONS][3];
    int count = direction_set(kind, dirs);
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    add_ring(s, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.2, 6);
    for (int i = 0; i < count; i++) {
        const double *d = dirs[i];
        shape_add_edge(s, 0, shape_add_vertex(s, d[0], d[1], d[2]));
        add_ring(s, d[0], d[1], d[2], d[0], d[1], d[2], 0.17, 6);
    }
    shape_normalise(s);
}

// --- rings and orbits ------------------------------------------------------

void build_orbit_rings(int a, int n) {
    shape_record *s = append_record();
    for (int b = 0; b < a; b++) {
        // Each ring is the unit circle of the x-y plane, tilted by alpha about x and then turned
        // by beta about y. alpha stays below half a turn, since a circle tilted by pi lies on
        // itself.
        double alpha = (PI * b) / a;
        double beta  = (TWO_PI * b) / (3.0 * a) + 0.3 * b;
        double ca = std::cos(alpha), sa = std::sin(alpha);
        double cb = std::cos(beta),  sb = std::sin(beta);
        int first = s->vertex_count;
        for (int j = 0; j < n; j++) {
            double t = (TWO_PI * j) / n;
            double ct = std::cos(t), st = std::sin(t);
            int v = shape_add_vertex(s, ct * cb + st * sa * sb,
                                        st * ca,
                                        st * sa * cb - ct * sb);
            if (j > 0) shape_add_edge(s, v - 1, v);
        }
        shape_add_edge(s, first + n - 1, first);
    }
    shape_normalise(s);
}

// Each orbit is an ellipse with half-axes 1 and 0.42, turned by alpha in its own plane and then
// tilted by beta about x. With a = 2 the alphas 0 and pi give the same ellipse, and the quarter
// turn between the betas separates the orbits.
void build_atom(int a, int n) {
    shape_record *s = append_record();
    for (int b = 0; b < a; b++) {
        double alpha = (TWO_PI * b) / a;
        double beta  = 0.4 + (PI * b) / a;
        double ca = std::cos(alpha), sa = std::sin(alpha);
        double cb = std::cos(beta),  sb = std::sin(beta);
        int first = s->vertex_count;
        for (int j = 0; j < n; j++) {
            double t = (TWO_PI * j) / n;
            double ct = std::cos(t), st = std::sin(t);
            double x = ct * ca - 0.42 * st * sa;
            double w = ct * sa + 0.42 * st * ca;
            int v = shape_add_vertex(s, x, w * cb, w * sb);
            if (j > 0) shape_add_edge(s, v - 1, v);
        }
        shape_add_edge(s, first + n - 1, first);
    }
    add_nucleus(s, 0.12);
    shape_normalise(s);
}

void add_latitude_circle(shape_record *s, double radius, double phi, int k) {
    double cp = std::cos(phi), sp = std::sin(phi);
    int first = s->vertex_count;
    for (int j = 0; j < k; j++) {
        double t = (TWO_PI * j) / k;
        int v = shape_add_vertex(s, radius * cp * std::cos(t), radius * sp,
                                    radius * cp * std::sin(t));
        if (j > 0) shape_add_edge(s, v - 1, v);
    }
    shape_add_edge(s, first + k - 1, first);
}

void add_meridian(shape_record *s, double radius, int k, int quarter_turn) {
    int first = s->vertex_count;
    for (int j = 0; j < k; j++) {
        double t = (TWO_PI * j) / k;
        double c = radius * std::cos(t), sn = radius * std::sin(t);
        // The tiny factor leaves x practically 0, which puts this circle in the y-z plane.
        int v = quarter_turn ? shape_add_vertex(s, c * 6.123233995736766e-17, sn, -c)
                             : shape_add_vertex(s, c, sn, 0.0);
        if (j > 0) shape_add_edge(s, v - 1, v);
    }
    shape_add_edge(s, first + k - 1, first);
}

// Five circles of 14 points take 70 vertices. The latitudes for b = 1, 2, 3 are -45, 0 and 45
// degrees.
void add_globe(shape_record *s, double radius) {
    for (int b = 1; b <= 3; b++) add_latitude_circle(s, radius, (b * PI) / 4.0 - HALF_PI, 14);
    add_meridian(s, radius, 14, 0);
    add_meridian(s, radius, 14, 1);
}

// A circle in the x-z plane, tilted about x. The 22 in the loop and the angle and the 21 in the
// closing edge have to change together.
void add_tilted_ring(shape_record *s, double rho, double sin_tilt, double cos_tilt) {
    int first = s->vertex_count;
    for (int j = 0; j < 22; j++) {
        double t = (TWO_PI * j) / 22;
        double sn = std::sin(t);
        int v = shape_add_vertex(s, rho * std::cos(t), -rho * sn * sin_tilt, rho * sn * cos_tilt);
        if (j > 0) shape_add_edge(s, v - 1, v);
    }
    shape_add_edge(s, first + 21, first);
}

void build_ringed_planet(int a, double tilt) {
    shape_record *s = append_record();
    add_globe(s, 0.6);
    double st = std::sin(tilt), ct = std::cos(tilt);
    for (int h = 0; h < a; h++) add_tilted_ring(s, 1.0 + 0.2 * h, st, ct);
    shape_normalise(s);
}
void lathe_shape(const lathe_entry *profile, int m, int n) {
    shape_record *s = append_record();
    lathe(s, profile, m, n);
    shape_normalise(s);
}

// --- higher-dimensional polytopes ------------------------------------------

void build_hypercube(int d) {
    shape_record *s = append_record();
    // Needed before normalising and linking, which read only dim coordinates. With the 3 that
    // shape_append sets, corners 0 and 8 of a 4-D cube would fall together.
    s->dim = d;
    for (int i = 0; i < (1 << d); i++) {
        double c[MAX_SHAPE_DIM] = { 0 };
        // Bit j of i gives the sign of coordinate j, so each corner comes up once: i = 5 with d =
        // 3 is (1, -1, 1).
        for (int j = 0; j < d; j++) c[j] = (i >> j & 1) ? 1.0 : -1.0;
        add_point(s, c);
    }
    shape_normalise(s);
    // Before scaling, corners that differ in one coordinate have squared distance 4 and those that
    // differ in two have 8, so exactly the cube's edges are linked.
    shape_link_nearest(s);
}

void build_cross_polytope(int d) {
    shape_record *s = append_record();
    s->dim = d;
    // Two opposite points per axis. Points on different axes have squared distance 2 and opposite
    // ones 4, so each is linked to all but its opposite: 24 edges for d = 4.
    for (int j = 0; j < d; j++)
        for (double sign : { 1.0, -1.0 }) {
            double c[MAX_SHAPE_DIM] = { 0 };
            c[j] = sign;
            add_point(s, c);
        }
    shape_normalise(s);
    shape_link_nearest(s);
}

void build_simplex(int d) {
    shape_record *s = append_record();
    s->dim = d;
    // One point per axis puts all pairs at squared distance 2, so every pair is linked: d = 5
    // gives 5 points and 10 edges, a figure that itself spans only 4 dimensions.
    for (int j = 0; j < d; j++) {
        double c[MAX_SHAPE_DIM] = { 0 };
        c[j] = 1.0;
        add_point(s, c);
    }
    shape_normalise(s);
    shape_link_nearest(s);
}
