// Parametric solid builders and the geometric routines they share with the
// fixed, hand-built and animated shapes: rings about an axis, the lathe, the
// standard direction sets and the constant vertex tables.
#pragma once

#include "base/angles.h"
#include "shapes/shape_table.h"

constexpr double PHI     = 1.6180339887;  // golden ratio
constexpr double INV_PHI = 0.6180339887;  // 1 / golden ratio

// Icosahedron vertices: cyclic permutations of (0, +-1, +-phi).
inline constexpr double ICOSA_VERTICES[12][3] = {
    {  0.0,  1.0,  PHI }, {  0.0,  1.0, -PHI }, {  0.0, -1.0,  PHI }, {  0.0, -1.0, -PHI },
    {  1.0,  PHI,  0.0 }, {  1.0, -PHI,  0.0 }, { -1.0,  PHI,  0.0 }, { -1.0, -PHI,  0.0 },
    {  PHI,  0.0,  1.0 }, {  PHI,  0.0, -1.0 }, { -PHI,  0.0,  1.0 }, { -PHI,  0.0, -1.0 },
};

// The dodecahedron vertices beyond the cube corners: (0, +-1/phi, +-phi) cycled.
inline constexpr double DODECA_EXTRA_VERTICES[12][3] = {
    {  0.0,      INV_PHI,  PHI     }, {  0.0,      INV_PHI, -PHI     },
    {  0.0,     -INV_PHI,  PHI     }, {  0.0,     -INV_PHI, -PHI     },
    {  INV_PHI,  PHI,      0.0     }, {  INV_PHI, -PHI,      0.0     },
    { -INV_PHI,  PHI,      0.0     }, { -INV_PHI, -PHI,      0.0     },
    {  PHI,      0.0,      INV_PHI }, {  PHI,      0.0,     -INV_PHI },
    { -PHI,      0.0,      INV_PHI }, { -PHI,      0.0,     -INV_PHI },
};

// Spike directions: the icosahedron vertices, then the eight cube corners.
inline constexpr double SPIKE_DIRECTIONS[20][3] = {
    {  0.0,  1.0,  PHI }, {  0.0,  1.0, -PHI }, {  0.0, -1.0,  PHI }, {  0.0, -1.0, -PHI },
    {  1.0,  PHI,  0.0 }, {  1.0, -PHI,  0.0 }, { -1.0,  PHI,  0.0 }, { -1.0, -PHI,  0.0 },
    {  PHI,  0.0,  1.0 }, {  PHI,  0.0, -1.0 }, { -PHI,  0.0,  1.0 }, { -PHI,  0.0, -1.0 },
    {  1.0,  1.0,  1.0 }, {  1.0,  1.0, -1.0 }, {  1.0, -1.0,  1.0 }, {  1.0, -1.0, -1.0 },
    { -1.0,  1.0,  1.0 }, { -1.0,  1.0, -1.0 }, { -1.0, -1.0,  1.0 }, { -1.0, -1.0, -1.0 },
};

// The nucleus: six points on the axes (+x, -x, +y, -y, +z, -z) and the
// twelve octahedron edges between them, as offsets from the first point.
inline constexpr double NUCLEUS_AXES[6][3] = {
    {  1.0,  0.0,  0.0 }, { -1.0,  0.0,  0.0 },
    {  0.0,  1.0,  0.0 }, {  0.0, -1.0,  0.0 },
    {  0.0,  0.0,  1.0 }, {  0.0,  0.0, -1.0 },
};
inline constexpr int NUCLEUS_EDGES[12][2] = {
    { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 },
    { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 },
    { 2, 4 }, { 2, 5 }, { 3, 4 }, { 3, 5 },
};

constexpr int MAX_DIRECTIONS = 32;

// One profile entry of a surface of revolution: radius from the y axis and
// height along it. A radius below 1e-4 is a pole (a single point).
struct lathe_entry {
    double radius;
    double height;
};

// Lathe profiles of the turned shapes registered by name.
inline constexpr lathe_entry PAWN_PROFILE[12] = {
    { 0.0,  -1.0  }, { 0.36, -1.0  }, { 0.32, -0.86 }, { 0.15, -0.76 },
    { 0.12, -0.45 }, { 0.22, -0.36 }, { 0.11, -0.28 }, { 0.19, -0.12 },
    { 0.25,  0.0  }, { 0.22,  0.13 }, { 0.1,   0.27 }, { 0.0,   0.33 },
};
inline constexpr lathe_entry BISHOP_PROFILE[14] = {
    { 0.0,  -1.0  }, { 0.36, -1.0  }, { 0.32, -0.86 }, { 0.16, -0.74 },
    { 0.13, -0.4  }, { 0.24, -0.3  }, { 0.12, -0.22 }, { 0.2,   0.0  },
    { 0.16,  0.3  }, { 0.09,  0.55 }, { 0.06,  0.66 }, { 0.0,   0.72 },
    { 0.05,  0.78 }, { 0.0,   0.86 },
};
inline constexpr lathe_entry VASE_PROFILE[11] = {
    { 0.0,  -1.0  }, { 0.34, -0.95 }, { 0.4,  -0.78 }, { 0.3,  -0.6  },
    { 0.14, -0.5  }, { 0.3,  -0.4  }, { 0.3,  -0.28 }, { 0.2,  -0.18 },
    { 0.26,  0.55 }, { 0.34,  0.85 }, { 0.3,   1.0  },
};
inline constexpr lathe_entry CRYSTAL_PROFILE[6] = {
    { 0.0,  -1.05 }, { 0.3,  -0.7  }, { 0.45, -0.5  },
    { 0.45,  0.5  }, { 0.3,   0.7  }, { 0.0,   1.05 },
};
inline constexpr lathe_entry BATTERY_PROFILE[6] = {
    { 0.0,  -1.0  }, { 0.4,  -1.0  }, { 0.4,   0.85 },
    { 0.15,  0.85 }, { 0.15,  1.0  }, { 0.0,   1.0  },
};

// --- shared construction routines (add to an existing record) -------------

// k points on a circle of radius r about (cx, cy, cz) in the plane
// perpendicular to the axis, as a closed loop. An axis longer than 1
// stretches the circle along its second half-axis into an ellipse.
void add_ring(shape_record *s, double cx, double cy, double cz,
              double nx, double ny, double nz, double r, int k);
// Turns a profile of m entries about the y axis with n segments: rings are
// closed loops; consecutive entries are joined by verticals or spokes.
void lathe(shape_record *s, const lathe_entry *profile, int m, int n);
// Writes the unit directions of set `kind` (0..4) and returns how many:
// axes (6), cube corners (8), icosahedron (12), dodecahedron (20), all (32).
int  direction_set(int kind, double out[][3]);
// The six-point nucleus of radius r, joined as an octahedron.
void add_nucleus(shape_record *s, double r);
// A closed loop of k points at latitude phi on a sphere about the y axis:
// (r cos phi cos t, r sin phi, r cos phi sin t).
void add_latitude_circle(shape_record *s, double radius, double phi, int k);
// A closed loop of k points through both poles: in the xy-plane, or with
// `quarter_turn` turned a quarter about y (x scaled by cos(pi/2), z = -r cos t).
void add_meridian(shape_record *s, double radius, int k, int quarter_turn);
// Three latitude circles at -45, 0 and +45 degrees and the two meridians,
// 14 points each.
void add_globe(shape_record *s, double radius);
// A closed loop of 22 points (rho cos t, -rho sin t sin tilt, rho sin t cos tilt).
void add_tilted_ring(shape_record *s, double rho, double sin_tilt, double cos_tilt);

// --- parametric builders (each appends one normalised shape) --------------

void build_prism(int n);
void build_antiprism(int n);
void build_bipyramid(int n);
void build_star_polygon(int n, int s);
void build_trapezohedron(int n);
void build_elongated_bipyramid(int n);
void build_star_burst(int n);
void build_spike_ball(int kind, double short_radius, int with_tips);
void build_molecule(int kind);
void build_orbit_rings(int a, int n);
void build_atom(int a, int n);
void build_ringed_planet(int a, double tilt);
void lathe_shape(const lathe_entry *profile, int m, int n);
void build_hypercube(int d);
void build_cross_polytope(int d);
void build_simplex(int d);
