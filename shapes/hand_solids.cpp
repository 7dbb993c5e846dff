// Hand-built solids and the random rocks.
#include "shapes/hand_solids.h"

#include "base/random.h"
#include "shapes/shapes_state.h"
#include "shapes/solid_builders.h"

#include <cmath>
#include <initializer_list>

// Each builder here claims a record in the shared shape_table through append_record, fills it with
// vertices and leaves it there, so nothing is returned. Edges come about in one of two ways:
// builders that only place points end in finish_linked, while the others name vertex pairs by
// index and so depend on the order in which vertices were added. Apart from the prism pair, every
// record is normalised before its builder returns. build_rock is the one builder whose result
// varies, since it draws its points at random and finds its edges with a convex hull test.
static shape_record *append_record() { return &shape_table[shape_append()]; }

// The golden ratio and its inverse as float32, for the polyhedra written
// with single-precision constants.
static const float FLOAT_PHI     = 1.618034f;
static const float FLOAT_INV_PHI = 0.618034f;

// Sign pairs in the order (-,-), (-,+), (+,-), (+,+).
static const double SIGN_PAIRS[4][2] = { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } };

static void add_vertex3(shape_record *s, const double c[3]) {
    shape_add_vertex(s, c[0], c[1], c[2]);
}

// Ending for the solids that add no edges of their own: the links are made from the finished point
// set, so all vertices must be in place before this call.
static void finish_linked(shape_record *s) {
    shape_normalise(s);
    shape_link_nearest(s);
}

// --- regular and semi-regular polyhedra ------------------------------------

void build_tetrahedron() {
    shape_record *s = append_record();
    // These are alternate corners of a cube: any two differ in exactly two signs, so all six
    // distances are equal (2 times the square root of 2).
    shape_add_vertex(s,  1.0,  1.0,  1.0);
    shape_add_vertex(s,  1.0, -1.0, -1.0);
    shape_add_vertex(s, -1.0,  1.0, -1.0);
    shape_add_vertex(s, -1.0, -1.0,  1.0);
    finish_linked(s);
}

// The cyclic (0, +-1, +-phi) pattern of the icosahedron: 1 stands for the
// unit coordinate, 2 for phi, the sign for the sign.
static const int GOLDEN_PATTERN[12][3] = {
    {  0,  1,  2 }, {  0,  1, -2 }, {  0, -1,  2 }, {  0, -1, -2 },
    {  1,  2,  0 }, {  1, -2,  0 }, { -1,  2,  0 }, { -1, -2,  0 },
    {  2,  0,  1 }, {  2,  0, -1 }, { -2,  0,  1 }, { -2,  0, -1 },
};

// Adds 12 points, with the two magnitudes left to the caller. With unit 1 they form an icosahedron
// by themselves; with unit 1/phi they complete the dodecahedron begun by the eight cube corners.
static void add_golden_pattern(shape_record *s, double unit, double phi) {
    for (const auto &p : GOLDEN_PATTERN) {
        double c[3];
        for (int k = 0; k < 3; k++) {
            double size = p[k] == 0 ? 0.0 : (p[k] == 1 || p[k] == -1) ? unit : phi;
            // The sign is applied after the size is chosen, so the entry -2 becomes -phi and a 0
            // entry stays plain zero.
            c[k] = p[k] < 0 ? -size : size;
        }
        add_vertex3(s, c);
    }
}

void build_icosahedron() {
    shape_record *s = append_record();
    add_golden_pattern(s, 1.0, FLOAT_PHI);
    finish_linked(s);
}

void build_dodecahedron() {
    shape_record *s = append_record();
    for (int i = 0; i < 8; i++)
        shape_add_vertex(s, (i & 4) ? -1.0 : 1.0, (i & 2) ? -1.0 : 1.0, (i & 1) ? -1.0 : 1.0);
    // These 12 points lie on the same sphere as the cube corners: 0.618^2 + 1.618^2 = 0.382 +
    // 2.618 = 3 = 1 + 1 + 1. Together they make the 20 vertices of the solid.
    add_golden_pattern(s, FLOAT_INV_PHI, FLOAT_PHI);
    finish_linked(s);
}

void build_table_icosahedron() {
    shape_record *s = append_record();
    for (const auto &v : ICOSA_VERTICES) add_vertex3(s, v);
    finish_linked(s);
}

// The points are the permutations of (+-1, +-1, 0). Both nonzero sizes are equal, so three
// unordered axis pairs are enough: 3 pairs times 4 signs give 12 vertices.
void build_cuboctahedron() {
    static const int PAIRS[3][2] = { { 0, 1 }, { 0, 2 }, { 1, 2 } };
    shape_record *s = append_record();
    for (const auto &pq : PAIRS)
        for (const auto &su : SIGN_PAIRS) {
            double c[3] = { 0.0, 0.0, 0.0 };
            c[pq[0]] = su[0];
            c[pq[1]] = su[1];
            add_vertex3(s, c);
        }
    finish_linked(s);
}

// The points are the permutations of (0, +-1, +-2). The axes of a pair now carry different sizes,
// so { 1, 2 } and { 2, 1 } are both needed, giving 6 times 4 = 24 vertices.
void build_truncated_octahedron() {
    static const int PAIRS[6][2] = { { 1, 2 }, { 2, 1 }, { 0, 2 }, { 2, 0 }, { 0, 1 }, { 1, 0 } };
    shape_record *s = append_record();
    for (const auto &pq : PAIRS)
        for (const auto &su : SIGN_PAIRS) {
            double c[3] = { 0.0, 0.0, 0.0 };
            c[pq[0]] = su[0];
            c[pq[1]] = 2.0 * su[1];
            add_vertex3(s, c);
        }
    finish_linked(s);
}

static int bit_parity(int i) { return ((i & 1) + (i >> 1 & 1) + (i >> 2 & 1)) & 1; }

void build_stella_octangula() {
    shape_record *s = append_record();
    for (int i = 0; i < 8; i++)
        shape_add_vertex(s, (i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? 1.0 : -1.0);
    shape_normalise(s);
    // Corners of equal bit parity differ in two bits, which makes each such pair a face diagonal
    // of the cube. Corners 0, 3, 5, 6 form one tetrahedron and 1, 2, 4, 7 the other, with 6 edges
    // each. Linking nearest points would not do here, because the closest corners are those along
    // the cube's own edges.
    for (int i = 0; i < 7; i++)
        for (int j = i + 1; j < 8; j++)
            if (bit_parity(i) == bit_parity(j)) shape_add_edge(s, i, j);
}

// Takes every cyclic rotation and sign choice of three base points, 72 candidates in all. The base
// point with a zero yields each of its points twice, so 12 of its 24 remain, and 12 + 24 + 24 = 60
// vertices.
void build_truncated_icosahedron() {
    static const double BASE[3][3] = {
        { 0.0, 1.0,          4.8541019661 },
        { 1.0, 3.6180339887, 3.2360679774 },
        { 2.0, 4.2360679774, 1.6180339887 },
    };
    shape_record *s = append_record();
    for (const auto &b : BASE)
        for (int rot = 0; rot < 3; rot++)
            for (int signs = 0; signs < 8; signs++) {
                double c[3];
                for (int k = 0; k < 3; k++) {
                    double sign = (signs >> (2 - k) & 1) ? 1.0 : -1.0;
                    // Only cyclic shifts are used: with rot 1, (0, 1, 4.854) becomes (1, 4.854,
                    // 0). Swapping two axes instead would bring in points that do not belong to
                    // this solid.
                    c[k] = sign * b[(k + rot) % 3];
                }
                bool duplicate = false;
                for (int v = 0; v < s->vertex_count && !duplicate; v++) {
                    double d2 = 0.0;
                    for (int k = 0; k < 3; k++) {
                        double diff = (double)s->vertices[v][k] - c[k];
                        d2 += diff * diff;
                    }
                    // The limit is a squared distance, so it means 0.01. That absorbs the float32
                    // rounding of stored vertices yet stays far below the edge length of 2. The
                    // comparison relies on the vertices still being at their original scale, so
                    // normalising has to wait until the loops end.
                    duplicate = d2 < 1e-4;
                }
                if (!duplicate) add_vertex3(s, c);
            }
    finish_linked(s);
}

void build_24_cell() {
    static const int PAIRS[6][2] = { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } };
    shape_record *s = append_record();
    // The points have four coordinates, the permutations of (+-1, +-1, 0, 0), so the dimension is
    // set before finish_linked processes them. Six axis pairs times four signs give 24 vertices.
    s->dim = 4;
    for (const auto &pq : PAIRS)
        for (const auto &su : SIGN_PAIRS) {
            double c[4] = { 0.0, 0.0, 0.0, 0.0 };
            c[pq[0]] = su[0];
            c[pq[1]] = su[1];
            shape_add_vertex(s, c[0], c[1], c[2], c[3]);
        }
    finish_linked(s);
}

// --- flat figures and frames -----------------------------------------------

void build_unicursal_hexagram() {
    // The order is that of the pen stroke, not of the angle: 90 to 210 to 330 are long chords, 330
    // to 270 is a short side, then 30, 150 and back to 90. Sorting the list would turn the figure
    // into a plain hexagon.
    static const double ANGLES_DEG[6] = { 90.0, 210.0, 330.0, 270.0, 30.0, 150.0 };
    shape_record *s = append_record();
    for (double deg : ANGLES_DEG) {
        double a = (TWO_PI * deg) / 360.0;
        shape_add_vertex(s, std::cos(a), std::sin(a), 0.0);
    }
    for (int k = 0; k < 6; k++) shape_add_edge(s, k, (k + 1) % 6);
    shape_normalise(s);
}

void build_halo() {
    shape_record *s = append_record();
    for (int i = 0; i < 20; i++) {
        // psi goes round the y axis and theta round the tube, whose radius is 0.1 about a circle
        // of radius 0.85. Vertex (i, j) gets index 6 * i + j, which the edge loops below rely on;
        // 20 times 6 makes 120 vertices.
        double psi = (TWO_PI * i) / 20;
        for (int j = 0; j < 6; j++) {
            double theta = (TWO_PI * j) / 6;
            double r = 0.1 * std::cos(theta) + 0.85;
            shape_add_vertex(s, r * std::cos(psi), 0.1 * std::sin(theta), r * std::sin(psi));
        }
    }
    for (int i = 0; i < 20; i++)
        for (int j = 0; j < 6; j++) {
            // The first edge closes the small ring and the second joins it to the next one. Both
            // wrap by modulo, so ring 19 connects back to ring 0.
            shape_add_edge(s, 6 * i + j, 6 * i + (j + 1) % 6);
            shape_add_edge(s, 6 * i + j, 6 * ((i + 1) % 20) + j);
        }
    shape_normalise(s);
}

// Pip positions on a face, in the order they are used.
static const double PIP_PATTERN[5][2] = { { 0, 0 }, { -1, 1 }, { 1, -1 }, { 1, 1 }, { -1, -1 } };

// The face lies at x = a or z = b (the other one is 0), spanned by y and by
// (c, 0, d); each pip ring turns about the face's normal (a, 0, b) / 0.7, so
// it lies flat on the face.
void die_pips(shape_record *s, double a, double b, double c, double d, int count) {
    const double half = 0.7;   // half the edge of the die
    // The second bound keeps the index inside PIP_PATTERN whatever count is passed. A count of 1
    // uses the centre, and 3 adds two opposite corners to form a diagonal.
    for (int i = 0; i < count && i < 5; i++) {
        double px = PIP_PATTERN[i][0], py = PIP_PATTERN[i][1];
        // With c or d equal to 0.7 the sideways step is 0.4 * 0.7 = 0.28, matching the step in y,
        // so the pips sit on a square grid.
        add_ring(s, a + 0.4 * c * px, 0.28 * py, b + 0.4 * d * px,
                 a / half, 0.0, b / half, 0.1, 4);
    }
}

void build_die() {
    static const int BOX_EDGES[12][2] = {
        { 0, 1 }, { 2, 3 }, { 4, 5 }, { 6, 7 }, { 0, 2 }, { 1, 3 },
        { 4, 6 }, { 5, 7 }, { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 },
    };
    shape_record *s = append_record();
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z. Each pair in BOX_EDGES differs
    // in one bit, and the box must be added before the pips so that it owns indices 0 to 7.
    for (int i = 0; i < 8; i++)
        shape_add_vertex(s, (i & 1) ? 0.7 : -0.7, (i & 2) ? 0.7 : -0.7, (i & 4) ? 0.7 : -0.7);
    for (const auto &e : BOX_EDGES) shape_add_edge(s, e[0], e[1]);
    die_pips(s,  0.0,  0.7, 0.7, 0.0, 1);
    die_pips(s,  0.0, -0.7, 0.7, 0.0, 5);
    die_pips(s,  0.7,  0.0, 0.0, 0.7, 3);
    die_pips(s, -0.7,  0.0, 0.0, 0.7, 4);
    shape_normalise(s);
}

void build_capped_axes() {
    shape_record *s = append_record();
    shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (const auto &d : NUCLEUS_AXES) {
        // The hub is vertex 0, and the index returned for the new tip goes straight into the
        // spoke's edge. The ring is then centred on that tip, with the spoke's direction as its
        // axis.
        shape_add_edge(s, 0, shape_add_vertex(s, d[0], d[1], d[2]));
        add_ring(s, d[0], d[1], d[2], d[0], d[1], d[2], 0.18, 5);
    }
    shape_normalise(s);
}

void build_square_pyramid() {
    static const int EDGES[8][2] = {
        { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 },
    };
    shape_record *s = append_record();
    // Vertices 0 to 3 go round the base and 4 is the apex, as EDGES expects.
    shape_add_vertex(s, -0.8, -0.6, -0.8);
    shape_add_vertex(s,  0.8, -0.6, -0.8);
    shape_add_vertex(s,  0.8, -0.6,  0.8);
    shape_add_vertex(s, -0.8, -0.6,  0.8);
    shape_add_vertex(s,  0.0,  0.9,  0.0);
    for (const auto &e : EDGES) shape_add_edge(s, e[0], e[1]);
    shape_normalise(s);
}

void build_prism_pair() {
    static const double TRIANGLE[3][2] = { { -0.6, -0.45 }, { 0.6, -0.45 }, { 0.0, 0.72 } };
    static const int PRISM_EDGES[9][2] = {
        { 0, 1 }, { 1, 2 }, { 2, 0 }, { 3, 4 }, { 4, 5 }, { 5, 3 }, { 0, 3 }, { 1, 4 }, { 2, 5 },
    };
    shape_record *prism = append_record();
    // Vertices 0 to 2 form the triangle at z = -0.4 and 3 to 5 the one at 0.4, so k and k + 3 are
    // joined along the length. Neither record is normalised, which keeps the section at z = 0 the
    // same size as the prism around it.
    for (double z : { -0.4, 0.4 })
        for (const auto &p : TRIANGLE) shape_add_vertex(prism, p[0], p[1], z);
    for (const auto &e : PRISM_EDGES) shape_add_edge(prism, e[0], e[1]);

    shape_record *section = append_record();
    for (const auto &p : TRIANGLE) shape_add_vertex(section, p[0], p[1], 0.0);
    for (int k = 0; k < 3; k++) shape_add_edge(section, k, (k + 1) % 3);
}

// --- spirals ---------------------------------------------------------------

void build_double_helix() {
    shape_record *s = append_record();
    for (int i = 0; i <= 28; i++) {
        // Three full turns are spread over 28 steps while y climbs from -1 to 1; at i = 14, u is
        // 0.5 and y is 0. Step i stores one strand at index 2i and the opposite one at 2i + 1.
        double u = i / 28.0;
        double theta = 3.0 * TWO_PI * u;
        double y = 2.0 * (u - 0.5);
        shape_add_vertex(s, 0.45 * std::cos(theta), y, 0.45 * std::sin(theta));
        shape_add_vertex(s, 0.45 * std::cos(theta + PI), y, 0.45 * std::sin(theta + PI));
        if (i >= 1) {
            shape_add_edge(s, 2 * i - 2, 2 * i);
            shape_add_edge(s, 2 * i - 1, 2 * i + 1);
        }
        // Every second step gets a rung between the strands, 15 in all.
        if (i % 2 == 0) shape_add_edge(s, 2 * i, 2 * i + 1);
    }
    shape_normalise(s);
}

void build_coil() {
    shape_record *s = append_record();
    for (int i = 0; i <= 60; i++) {
        // Ten points make a turn, so 61 points give six turns while y runs from -0.75 to 0.75.
        double theta = (TWO_PI * i) / 10;
        int v = shape_add_vertex(s, 0.42 * std::cos(theta), (1.5 * i) / 60 - 0.75,
                                    0.42 * std::sin(theta));
        if (i > 0) shape_add_edge(s, v - 1, v);
    }
    shape_normalise(s);
}

void build_helix() {
    shape_record *s = append_record();
    for (int i = 0; i <= 104; i++) {
        // An eighth of a turn per step gives 13 turns over 104 steps, using 105 vertices.
        double theta = i * TWO_PI * 0.125;
        int v = shape_add_vertex(s, 0.5 * std::cos(theta), (1.7 * i) / 104 - 0.85,
                                    0.5 * std::sin(theta));
        if (i > 0) shape_add_edge(s, v - 1, v);
    }
    shape_normalise(s);
}

// --- rocks -----------------------------------------------------------------

// Difference of two stored coordinates in float32, widened to double.
static double stored_diff(const shape_record *s, int a, int b, int k) {
    // The hull test thus works on the coordinates as stored, not on the double values they were
    // computed from, and the cast discards any extra precision in the subtraction.
    return (double)(float)(s->vertices[a][k] - s->vertices[b][k]);
}

void build_rock() {
    shape_record *s = append_record();
    int n = 7 + rand15() % 20;
    for (int p = 0; p < n; p++) {
        // The draws are separate statements so that their order is fixed; as arguments of one call
        // they could be evaluated in any order, and the same random sequence could give another
        // rock.
        double u1 = unit_random();
        double u2 = unit_random();
        double u3 = unit_random();
        // A uniform z with a uniform angle spreads directions evenly over the sphere, without
        // crowding at the poles. rho then puts the point between 0.74 and 1 from the centre.
        double z = 2.0 * u1 - 1.0;
        double phi = u2 * TWO_PI;
        double rho = 0.74 + 0.26 * u3;
        double sz = std::sqrt(1.0 - z * z);
        shape_add_vertex(s, rho * sz * std::cos(phi), rho * sz * std::sin(phi), rho * z);
    }
    // Brute-force convex hull: a triangle is a face when no other point lies
    // on one of its sides beyond the tolerance.
    int count = s->vertex_count;
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++)
            for (int k = j + 1; k < count; k++) {
                double a[3], b[3];
                for (int c = 0; c < 3; c++) {
                    a[c] = stored_diff(s, j, i, c);
                    b[c] = stored_diff(s, k, i, c);
                }
                double nx = a[1] * b[2] - a[2] * b[1];
                double ny = a[2] * b[0] - a[0] * b[2];
                double nz = a[0] * b[1] - a[1] * b[0];
                double len = std::sqrt(nx * nx + ny * ny + nz * nz);
                // Three points almost in a line have no usable normal, and dividing by len would
                // magnify the rounding noise.
                if (len < 1e-9) continue;
                int above = 0, below = 0;
                for (int m = 0; m < count; m++) {
                    if (m == i || m == j || m == k) continue;
                    double delta = (stored_diff(s, m, i, 0) * nx + stored_diff(s, m, i, 1) * ny +
                                    stored_diff(s, m, i, 2) * nz) / len;
                    // Points within the tolerance count for neither side, so a fourth point in the
                    // plane of a face does not rule that face out.
                    if (delta > 1e-5) above++;
                    else if (delta < -1e-5) below++;
                }
                // The normal may point inwards or outwards, since i < j < k says nothing about
                // winding. One empty side is therefore enough, whichever it is.
                if (above == 0 || below == 0) {
                    // Neighbouring faces share an edge, so each would otherwise be stored twice. A
                    // point inside the hull gets no edge but remains among the vertices.
                    shape_add_unique_edge(s, i, j);
                    shape_add_unique_edge(s, j, k);
                    shape_add_unique_edge(s, k, i);
                }
            }
    // Normalising comes last so that the tolerances above apply to the original scale, with radii
    // of at most about 1.
    shape_normalise(s);
}
