// Animated shapes: the per-frame pass, the shared tilt and gear routines and
// the sixteen figures. Geometry is computed in double from the time and stored
// as float; where a figure's motion factor is computed in single precision the
// code says so with float arithmetic.
#include "shapes/animated_shapes.h"

#include <cmath>
#include <initializer_list>

#include "shapes/fixed_solids.h"
#include "shapes/shape_names.h"
#include "shapes/shapes_state.h"
#include "shapes/solid_builders.h"

// A row's position is the index reserve_animated_figure takes, so moving a row changes which
// figure an index registers. The fixed bound rejects a seventeenth row, but a dropped row would
// still compile and leave a null name and update function at the end.
const animated_figure animated_figures[ANIMATED_FIGURE_COUNT] = {
    {"pulsing_icosahedron", pulsing_icosahedron},
    {"twisting_cube",       twisting_cube},
    {"spinning_top",        spinning_top},
    {"dreidel",             dreidel},
    {"lighthouse",          lighthouse},
    {"blinking_eye",        blinking_eye},
    {"chewing_head",        chewing_head},
    {"chattering_teeth",    chattering_teeth},
    {"octopus",             octopus},
    {"jellyfish",           jellyfish},
    {"swimming_fish",       swimming_fish},
    {"snipping_scissors",   snipping_scissors},
    {"flickering_flame",    flickering_flame},
    {"lighter",             lighter},
    {"meshing_gears",       meshing_gears},
    {"spinning_fan",        spinning_fan},
};

// Each slot points at its record by index into shape_table. Zeroing the two counts is enough to
// empty a record, because the update functions append from there and overwrite the old entries;
// without it the previous frame's vertices would stay in the figure and tilt_and_spin would turn
// them again.
void update_animated_shapes(float time_s) {
    for (int i = 0; i < animated_slot_count; i++) {
        shape_record *s = &shape_table[animated_slots[i].shape];
        s->dim = 3;
        s->vertex_count = 0;
        s->edge_count = 0;
        animated_slots[i].update(s, time_s);
    }
}

void reserve_animated_figure(int i) {
    if (i < 0 || i >= ANIMATED_FIGURE_COUNT) return;
    // Both counts are read before the reservation: shape_count is the index the new shape will
    // take, and a slot count that has not grown afterwards means nothing was reserved, so there is
    // no shape to name.
    int before = animated_slot_count;
    int index = shape_count;
    reserve_animated_shape(animated_figures[i].update);
    if (animated_slot_count > before) name_shapes_from(index, animated_figures[i].name, FORM_SOLID);
}

// Edges (p0, p1), (p1, p2), ..., (p(n-1), p0) over n consecutive vertices.
static void link_loop(shape_record *s, int first, int n) {
    for (int i = 0; i < n; i++) shape_add_edge(s, first + i, first + (i + 1) % n);
}

// Edges (p0, p1), ..., (p(n-2), p(n-1)) over n consecutive vertices.
static void link_chain(shape_record *s, int first, int n) {
    for (int i = 1; i < n; i++) shape_add_edge(s, first + i - 1, first + i);
}

// A horizontal ring of n points of radius r at height y (about the y axis),
// linked as a closed loop; returns the first index.
static int add_level_ring(shape_record *s, double r, double y, int n) {
    int first = s->vertex_count;
    for (int i = 0; i < n; i++) {
        double t = TWO_PI * i / n;
        shape_add_vertex(s, r * std::cos(t), y, r * std::sin(t));
    }
    link_loop(s, first, n);
    return first;
}

// Works on whatever the record holds at the time of the call, so it belongs after a figure's last
// vertex. Because the tilt comes first, the spin carries the tilted axis round in a cone: with a
// tilt of 0.18 the point (0, -1, 0) moves to about (0, -0.984, -0.179), then circles the y axis at
// radius 0.179.
void tilt_and_spin(shape_record *s, double tilt, double spin) {
    double ca = std::cos(tilt), sa = std::sin(tilt);
    double cb = std::cos(spin), sb = std::sin(spin);
    for (int i = 0; i < s->vertex_count; i++) {
        float *v = s->vertices[i];
        // Copies are needed because each turn mixes two coordinates; writing into v straight away
        // would feed turned values into the next formula.
        double x = v[0], y = v[1], z = v[2];
        double y1 = y * ca - z * sa;
        double z1 = y * sa + z * ca;
        double x1 = x * cb + z1 * sb;
        double z2 = z1 * cb - x * sb;
        v[0] = (float)x1;
        v[1] = (float)y1;
        v[2] = (float)z2;
    }
}

void add_gear(shape_record *s, double cx, double radius, int teeth, double phase) {
    int rim_count = 2 * teeth;
    int rim = s->vertex_count;
    // Even points are tooth tips at the full radius and odd ones the roots at 0.82 of it. Nine
    // teeth give 18 points, with a tip every 40 degrees starting at `phase`.
    for (int k = 0; k < rim_count; k++) {
        double t = TWO_PI * k / rim_count + phase;
        double r = (k % 2 == 0) ? radius : 0.82 * radius;
        shape_add_vertex(s, cx + r * std::cos(t), r * std::sin(t), 0.0);
    }
    link_loop(s, rim, rim_count);
    int centre = shape_add_vertex(s, cx, 0.0, 0.0);
    // The spokes end on rim vertices and so turn with the phase. A step of 3 alternates tips and
    // roots: 18 rim points get 6 even spokes, while 14 get 5 (0, 3, 6, 9, 12) with a narrower gap
    // from 12 back to 0.
    for (int k = 0; k < rim_count; k += 3) shape_add_edge(s, centre, rim + k);
    int hub = s->vertex_count;
    // No phase here, so the hub stands still while the rim and spokes turn around it.
    for (int i = 0; i < 6; i++) {
        double t = TWO_PI * i / 6;
        shape_add_vertex(s, cx + 0.2 * radius * std::cos(t), 0.2 * radius * std::sin(t), 0.0);
    }
    link_loop(s, hub, 6);
}

void pulsing_icosahedron(shape_record *s, float time_s) {
    double t = time_s;
    // The sine is mapped to 0..1, so the factor before the division swings between 0.55 and 0.97,
    // one pulse taking about 4.8 seconds.
    double k = ((std::sin(1.3 * t) * 0.5 + 0.5) * 0.42 + 0.55) / 1.9021130325478641;
    double p[12][3];
    for (int i = 0; i < 12; i++) {
        for (int a = 0; a < 3; a++) p[i][a] = ICOSA_VERTICES[i][a] * k;
        shape_add_vertex(s, p[i][0], p[i][1], p[i][2]);
    }
    auto dist_sq = [&](int i, int j) {
        double dx = p[i][0] - p[j][0], dy = p[i][1] - p[j][1], dz = p[i][2] - p[j][2];
        return dx * dx + dy * dy + dz * dz;
    };
    // Edges are found by length instead of being listed: the smallest squared distance from vertex
    // 0 sets the measure, and each pair within 10 % of it is joined. In a regular icosahedron the
    // next squared distance is about 2.62 times the smallest, so the margin only absorbs rounding.
    // Being relative, the test holds at any pulse size.
    double m = 1e18;
    for (int j = 1; j < 12; j++) m = std::fmin(m, dist_sq(0, j));
    for (int i = 0; i < 11; i++)
        for (int j = i + 1; j < 12; j++)
            if (dist_sq(i, j) <= 1.1 * m) shape_add_edge(s, i, j);
    // Added after the edge search, which covers only the 12 outer points in p; the centre then
    // gets its own 12 spokes.
    int centre = shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (int i = 0; i < 12; i++) shape_add_edge(s, centre, i);
}

void twisting_cube(shape_record *s, float time_s) {
    // Runs smoothly from 0 to a quarter turn and back in 2 pi seconds. At the quarter turn the
    // layer's points fall on grid places again, so the cube looks whole at both ends of the
    // motion.
    float theta = (1.0f - std::cos(time_s)) * 0.7853982f;
    double ct = std::cos((double)theta), st = std::sin((double)theta);
    double p[27][3];
    int n = 0;
    for (int a = 0; a < 3; a++)
        for (int b = -1; b <= 1; b++)
            for (int c = -1; c <= 1; c++) {
                double x = 0.6 * c, y = 0.6 * (a - 1), z = 0.6 * b;
                // Only the top layer (y = 0.6) turns about the y axis; the lower two layers stay
                // put.
                if (a == 2) {
                    double xr = x * ct + z * st;
                    double zr = z * ct - x * st;
                    x = xr;
                    z = zr;
                }
                p[n][0] = x; p[n][1] = y; p[n][2] = z;
                shape_add_vertex(s, x, y, z);
                n++;
            }
    for (int i = 0; i < 26; i++)
        for (int j = i + 1; j < 27; j++) {
            double dx = p[i][0] - p[j][0], dy = p[i][1] - p[j][1], dz = p[i][2] - p[j][2];
            double d2 = dx * dx + dy * dy + dz * dz;
            // Grid neighbours are 0.6 apart (squared 0.36) and face diagonals 0.72 squared, so the
            // upper limit, 0.62 squared, keeps neighbours only: 54 edges at rest. As the top layer
            // turns, its links to the middle layer stretch past the limit and vanish, at the
            // corners after about 0.18 radians, and return near the quarter turn. The middle
            // column's link stays.
            if (d2 > 0.1 && d2 < 0.3844) shape_add_edge(s, i, j);
        }
}

// The shared body of the spinning top and the dreidel: a foot point, two
// horizontal n-gons joined to it and to each other, and a stem, then tilted
// and spun.
static void add_spinner(shape_record *s, int n, double angle0,
                        double ra, double ya, double rb, double yb,
                        double stem_top, double tilt, double spin) {
    int foot = shape_add_vertex(s, 0.0, -1.0, 0.0);
    // The first index of each ring is kept because the edges pair ring points by equal offset;
    // both rings must therefore use the same n and starting angle to avoid twisted sides.
    int ring_a = s->vertex_count;
    for (int i = 0; i < n; i++) {
        double t = angle0 + TWO_PI * i / n;
        shape_add_vertex(s, ra * std::cos(t), ya, ra * std::sin(t));
    }
    for (int i = 0; i < n; i++) {
        shape_add_edge(s, foot, ring_a + i);
        shape_add_edge(s, ring_a + i, ring_a + (i + 1) % n);
    }
    int ring_b = s->vertex_count;
    for (int i = 0; i < n; i++) {
        double t = angle0 + TWO_PI * i / n;
        shape_add_vertex(s, rb * std::cos(t), yb, rb * std::sin(t));
    }
    for (int i = 0; i < n; i++) {
        shape_add_edge(s, ring_a + i, ring_b + i);
        shape_add_edge(s, ring_b + i, ring_b + (i + 1) % n);
    }
    int stem_base = shape_add_vertex(s, 0.0, yb, 0.0);
    int stem_tip  = shape_add_vertex(s, 0.0, stem_top, 0.0);
    shape_add_edge(s, stem_base, stem_tip);
    // Must come last, since it turns only the vertices already added; the edges hold indices and
    // need no change. The turn is about the origin, not the foot, so the foot traces a small
    // circle.
    tilt_and_spin(s, tilt, spin);
}

// Twelve sides and a wider lower ring (0.55 against 0.3) give a round body narrowing to the stem.
// At 4.5 radians per second a turn takes about 1.4 seconds.
void spinning_top(shape_record *s, float time_s) {
    add_spinner(s, 12, 0.0, 0.55, -0.1, 0.3, 0.35, 0.7, 0.18, 4.5 * (double)time_s);
}

// Two equal four-point rings make a square block above a pyramid that ends in the foot. Starting
// at 45 degrees puts the corners on the diagonals, so before tilt and spin the sides face along x
// and z, about 0.354 from the axis.
void dreidel(shape_record *s, float time_s) {
    add_spinner(s, 4, PI / 4, 0.5, -0.2, 0.5, 0.45, 0.8, 0.2, 5.0 * (double)time_s);
}

// The three rings use the same eight angles, so point i of one stands above point i of the next
// and equal offsets give straight ribs. The tower is the same in every frame; only the two far
// ends of the beam depend on the time.
void lighthouse(shape_record *s, float time_s) {
    double t = time_s;
    int base = s->vertex_count;
    for (int i = 0; i < 8; i++) {
        double a = TWO_PI * i / 8;
        shape_add_vertex(s, 0.32 * std::cos(a), -1.0, 0.32 * std::sin(a));
    }
    int gallery = s->vertex_count;
    for (int i = 0; i < 8; i++) {
        double a = TWO_PI * i / 8;
        shape_add_vertex(s, 0.16 * std::cos(a), 0.35, 0.16 * std::sin(a));
    }
    for (int i = 0; i < 8; i++) {
        shape_add_edge(s, base + i, base + (i + 1) % 8);
        shape_add_edge(s, gallery + i, gallery + (i + 1) % 8);
        shape_add_edge(s, base + i, gallery + i);
    }
    int lantern = s->vertex_count;
    for (int i = 0; i < 8; i++) {
        double a = TWO_PI * i / 8;
        shape_add_vertex(s, 0.22 * std::cos(a), 0.55, 0.22 * std::sin(a));
    }
    for (int i = 0; i < 8; i++) {
        shape_add_edge(s, gallery + i, lantern + i);
        shape_add_edge(s, lantern + i, lantern + (i + 1) % 8);
    }
    int apex = shape_add_vertex(s, 0.0, 0.7, 0.0);
    for (int i = 0; i < 8; i += 2) shape_add_edge(s, lantern + i, apex);
    int lamp = shape_add_vertex(s, 0.0, 0.55, 0.0);
    // The beam is a flat triangle at lamp height, 0.12 radians to either side of the heading 1.6
    // t, and goes round in about 3.9 seconds. Its ends lie 2.4 from the axis, far outside the rest
    // of the figure.
    int b1 = shape_add_vertex(s, 2.4 * std::cos(1.6 * t - 0.12), 0.55, 2.4 * std::sin(1.6 * t - 0.12));
    int b2 = shape_add_vertex(s, 2.4 * std::cos(1.6 * t + 0.12), 0.55, 2.4 * std::sin(1.6 * t + 0.12));
    shape_add_edge(s, lamp, b1);
    shape_add_edge(s, lamp, b2);
    shape_add_edge(s, b1, b2);
}

void blinking_eye(shape_record *s, float time_s) {
    float p = std::fmod(time_s, 3.2f);
    // A blink fills the first 0.3 seconds of each 3.2-second cycle: openness falls from 1 to 0 at
    // 0.15 seconds and climbs back to 1 at 0.3, then holds at 1 until the next cycle.
    float open = p < 0.3f ? std::fabs(p - 0.15f) / 0.15f : 1.0f;
    const double latitudes[3] = {-PI / 4, 0.0, PI / 4};
    for (double l : latitudes) add_latitude_circle(s, 0.9, l, 12);
    add_meridian(s, 0.9, 12, 0);
    add_meridian(s, 0.9, 12, 1);
    int first = s->vertex_count;
    for (int i = 0; i < 12; i++) {
        double a = TWO_PI * i / 12;
        shape_add_vertex(s, 0.32 * std::cos(a), 0.32 * std::sin(a), 0.85);
    }
    link_loop(s, first, 12);
    first = s->vertex_count;
    for (int i = 0; i < 6; i++) {
        double a = TWO_PI * i / 6;
        shape_add_vertex(s, 0.13 * std::cos(a), 0.13 * std::sin(a), 0.92);
    }
    link_loop(s, first, 6);

    // The two lids start at y = 0.9 and -0.9 and meet at 0 when the eye is shut; at p = 0.075
    // openness is 0.5, closure 0.45 and the lids stand at 0.45 and -0.45. Below the 0.02 threshold
    // they are left out, so the vertex and edge counts change during a blink.
    double closure = 0.9 * (1.0 - (double)open);
    if (closure > 0.02) {
        double lid = 0.9 - closure;
        for (double y : {lid, -lid}) {
            first = s->vertex_count;
            for (int i = 0; i <= 8; i++) shape_add_vertex(s, 0.9 * std::cos(PI * i / 8), y, 0.4);
            link_chain(s, first, 9);
        }
    }
}

// Only the jaw ring moves: its drop swings between 0.12 and 0.24, putting it at y = -0.32 to
// -0.44, below the lower head ring at -0.1. The two head rings are the circles at 30 degrees above
// and below the middle of a sphere of radius 0.6 centred at y = 0.2.
void chewing_head(shape_record *s, float time_s) {
    float jaw_drop = (std::sin(7.0f * time_s) * 0.5f + 0.5f) * 0.12f + 0.12f;
    add_level_ring(s, 0.6 * 0.8660254, -0.1, 12);
    add_level_ring(s, 0.6 * 0.8660254, 0.5, 12);
    add_ring(s, -0.25, 0.25, 0.55, 0.0, 0.0, 1.0, 0.13, 6);
    add_ring(s, 0.25, 0.25, 0.55, 0.0, 0.0, 1.0, 0.13, 6);
    int jaw = s->vertex_count;
    for (int i = 0; i < 8; i++) {
        double a = TWO_PI * i / 8;
        shape_add_vertex(s, 0.45 * std::cos(a), -0.2 - (double)jaw_drop, 0.3 * std::sin(a));
    }
    link_loop(s, jaw, 8);
    shape_add_edge(s, jaw + 0, jaw + 4);
    shape_add_edge(s, jaw + 2, jaw + 6);
    shape_add_edge(s, jaw + 4, jaw + 0);
    shape_add_edge(s, jaw + 6, jaw + 2);
}

void chattering_teeth(shape_record *s, float time_s) {
    // Each row's biting edge sits this far from y = 0, so the rows are between 0.36 and 0.72 apart
    // and never touch.
    float gap = (std::sin(8.0f * time_s) * 0.5f + 0.5f) * 0.18f + 0.18f;
    const double y0s[2] = {-(double)gap, (double)gap};
    // The signs must match those of y0s: each row's teeth then extend 0.3 away from the gap.
    // Swapped, they would grow across it.
    const double dirs[2] = {-1.0, 1.0};
    for (int jaw = 0; jaw < 2; jaw++) {
        double y0 = y0s[jaw], e = dirs[jaw];
        double x[6];
        // Six evenly spaced positions from -0.7 to 0.7, 0.28 apart.
        for (int i = 0; i < 6; i++) x[i] = (2 * i * 0.7) / 5 - 0.7;
        int bite = s->vertex_count;
        for (int i = 0; i < 6; i++) shape_add_vertex(s, x[i], y0, 0.15);
        int tip = s->vertex_count;
        for (int i = 0; i < 6; i++) shape_add_vertex(s, x[i], y0 + 0.3 * e, 0.15);
        for (int i = 0; i < 6; i++) {
            shape_add_edge(s, bite + i, tip + i);
            if (i < 5) shape_add_edge(s, bite + i, bite + i + 1);
        }
        shape_add_edge(s, bite + 0, tip + 0);
        shape_add_edge(s, bite + 5, tip + 5);
        int back = s->vertex_count;
        for (int i = 0; i < 6; i++) shape_add_vertex(s, x[i], y0, -0.15);
        for (int i = 0; i < 6; i++) shape_add_edge(s, bite + i, back + i);
    }
}

void octopus(shape_record *s, float time_s) {
    double t = time_s;
    int head = add_level_ring(s, 0.45, 0.45, 10);
    int apex = shape_add_vertex(s, 0.0, 0.9, 0.0);
    for (int i = 0; i < 10; i += 2) shape_add_edge(s, head + i, apex);
    add_ring(s, -0.2, 0.55, 0.4, 0.0, 0.0, 1.0, 0.08, 5);
    add_ring(s, 0.2, 0.55, 0.4, 0.0, 0.0, 1.0, 0.08, 5);
    for (int k = 0; k < 8; k++) {
        int first = s->vertex_count;
        for (int j = 0; j <= 6; j++) {
            double u = j / 6.0;
            double r = 0.6 * u + 0.4;
            // Arms start 45 degrees apart and sway by at most 0.25 radians. Even two neighbours
            // leaning towards each other keep about 0.285 radians between them at equal height, so
            // arms cannot cross. The 4u term makes the bend a wave running from tip to head, and k
            // puts each arm at a different phase.
            double a = 0.25 * std::sin(4 * u + k + 4 * t) + TWO_PI * k / 8;
            shape_add_vertex(s, r * std::cos(a), 0.45 - 1.4 * u, r * std::sin(a));
        }
        link_chain(s, first, 7);
    }
}

void jellyfish(shape_record *s, float time_s) {
    double t = time_s;
    for (int k = 0; k < 3; k++) {
        // The rings shrink downwards: radius 0.6 at y = 0.5, about 0.527 at 0.25 and 0.324 at 0.
        // Only the top one is tied to the apex.
        int ring = add_level_ring(s, 0.6 * std::cos(0.5 * k), 0.5 - 0.25 * k, 12);
        if (k == 0) {
            int apex = shape_add_vertex(s, 0.0, 0.75, 0.0);
            for (int i = 0; i < 12; i += 2) shape_add_edge(s, ring + i, apex);
        }
    }
    for (int i = 0; i < 10; i++) {
        double b = TWO_PI * i / 10;
        int first = s->vertex_count;
        for (int j = 0; j <= 6; j++) {
            double u = j / 6.0;
            double r = 0.5 + 0.1 * u;
            // The sway is added to x alone, so all strands swing along the same axis instead of
            // around the body; the term i keeps them out of step with each other.
            shape_add_vertex(s, r * std::cos(b) + 0.04 * std::sin(5 * u + i + 3.5 * t),
                             0.05 - 1.3 * u, r * std::sin(b));
        }
        link_chain(s, first, 7);
    }
}

void swimming_fish(shape_record *s, float time_s) {
    int prev = -1;
    for (int k = 0; k < 6; k++) {
        double x = 1.2 * k / 5 - 0.75;
        // The sine is zero or nearly so at both ends, and the added 0.03 keeps the end rings from
        // collapsing to a point. The body is thickest at k = 2 and 3, about 0.43.
        double r = 0.42 * std::sin(3.14159 * k / 5) + 0.03;
        int ring = s->vertex_count;
        for (int i = 0; i < 8; i++) {
            double a = TWO_PI * i / 8;
            shape_add_vertex(s, x, r * std::cos(a), r * std::sin(a));
        }
        link_loop(s, ring, 8);
        if (k >= 1)
            for (int i = 0; i < 8; i++) shape_add_edge(s, prev + i, ring + i);
        // Rings are joined to the one before, point by point; the first has none, which is why the
        // join waits for k >= 1 and the initial -1 is not used as an index.
        prev = ring;
    }
    // Moves the three outer tail points up and down together by up to 0.45, while the root stays
    // at x = 0.45 on the last body ring. link_loop needs the four points consecutive and in
    // outline order: root, upper, notch, lower.
    double w = 0.45f * std::sin(5.0f * time_s);
    int tail = shape_add_vertex(s, 0.45, 0.0, 0.0);
    shape_add_vertex(s, 0.95, w + 0.42, 0.0);
    shape_add_vertex(s, 0.88, w, 0.0);
    shape_add_vertex(s, 0.95, w - 0.42, 0.0);
    link_loop(s, tail, 4);
    add_ring(s, -0.55, 0.12, 0.22, 0.0, 0.0, 1.0, 0.06, 4);
}

void snipping_scissors(shape_record *s, float time_s) {
    // Angle of each blade from the y axis, 0.28 to 0.56 radians; the blades mirror each other, so
    // the opening is twice that and never closes fully.
    double a = (std::sin(4.0f * time_s) * 0.5f + 0.5f) * 0.28f + 0.28f;
    int pivot = shape_add_vertex(s, 0.0, 0.0, 0.0);
    const double sides[2]   = {-1.0, 1.0};
    // Handle signs are opposite to the blade signs, so each blade's handle lies across the pivot
    // from its tip. The handles do not follow the angle: only the blades move.
    const double handles[2] = {0.45, -0.45};
    for (int k = 0; k < 2; k++) {
        double sg = sides[k], h = handles[k];
        int tip  = shape_add_vertex(s, 0.95 * sg * std::sin(a), 0.95 * std::cos(a), 0.0);
        int heel = shape_add_vertex(s, sg * (0.8 * std::sin(a) + 0.06), 0.85 * std::cos(a), 0.0);
        shape_add_edge(s, pivot, tip);
        shape_add_edge(s, tip, heel);
        shape_add_edge(s, heel, pivot);
        add_flat_octagon(s, h, -0.7, 0.22);
        int end = shape_add_vertex(s, h, -0.48, 0.0);
        shape_add_edge(s, pivot, end);
    }
}

// Half-width of a flame outline of profile scale `scale` at height u (0..1)
// plus a flicker term of amplitude `flicker`.
static double flame_width(double u, double scale, double flicker, float wave) {
    // Both terms vanish at u = 0, which pins the foot of the flame; near u = 1 the sine is almost
    // zero and only the flicker is left, so the tip wanders. With scale 0.42 the half-width at u =
    // 0.5 is 0.42, give or take 0.035 at flicker 0.07.
    return (1.3 - 0.6 * u) * std::sin(3.14159 * u) * scale + flicker * u * (double)wave;
}

void flickering_flame(shape_record *s, float time_s) {
    // Directions of the two outlines, at right angles about the y axis, so the flame has width
    // when seen from either side.
    const double dir_x[2] = {1.0, std::cos(1.5708)};
    const double dir_z[2] = {0.0, std::sin(1.5708)};
    for (int k = 0; k < 2; k++) {
        int first = s->vertex_count;
        for (int i = 0; i <= 8; i++) {
            double u = i / 8.0;
            float wave = std::sin((float)i + 11.0f * time_s + 3.0f * k);
            double r = flame_width(u, 0.42, 0.07, wave);
            int p = shape_add_vertex(s, r * dir_x[k], 1.7 * u - 0.85, r * dir_z[k]);
            // The check keeps an outline's first point from being linked to the vertex before it,
            // which is the end of the previous outline or, for the first one, index -1.
            if (i > 0) shape_add_edge(s, p - 1, p);
        }
        // Comes back down the other side with negated width and a wave shifted by 1.5, so the
        // sides flicker differently. No check is needed on the edge: the first point here joins
        // the end of the upward run across the tip.
        for (int i = 8; i >= 0; i--) {
            double u = i / 8.0;
            float wave = std::sin((float)i + 11.0f * time_s + 3.0f * k + 1.5f);
            double r = -flame_width(u, 0.42, 0.07, wave);
            int p = shape_add_vertex(s, r * dir_x[k], 1.7 * u - 0.85, r * dir_z[k]);
            shape_add_edge(s, p - 1, p);
        }
        shape_add_edge(s, s->vertex_count - 1, first);
    }
}

void lighter(shape_record *s, float time_s) {
    static const double box[8][3] = {
        {-0.32, -0.9,  -0.18},
        { 0.32, -0.9,  -0.18},
        { 0.32,  0.05, -0.18},
        {-0.32,  0.05, -0.18},
        {-0.32, -0.9,   0.18},
        { 0.32, -0.9,   0.18},
        { 0.32,  0.05,  0.18},
        {-0.32,  0.05,  0.18},
    };
    static const int box_edges[12][2] = {
        {0, 1}, {1, 2}, {2, 3}, {3, 0},
        {4, 5}, {5, 6}, {6, 7}, {7, 4},
        {0, 4}, {1, 5}, {2, 6}, {3, 7},
    };
    static const double lid[4][3] = {
        {-0.32, 0.05, -0.18},
        { 0.32, 0.05, -0.18},
        { 0.32, 0.45, -0.38},
        {-0.32, 0.45, -0.38},
    };
    int body = s->vertex_count;
    for (const auto &v : box) shape_add_vertex(s, v[0], v[1], v[2]);
    for (const auto &e : box_edges) shape_add_edge(s, body + e[0], body + e[1]);
    // The lid's first two points repeat the box's rear top corners, so it appears hinged there,
    // leaning back as it rises to y = 0.45.
    int top = s->vertex_count;
    for (const auto &v : lid) shape_add_vertex(s, v[0], v[1], v[2]);
    link_loop(s, top, 4);
    for (int i = 0; i <= 6; i++) {
        double u = i / 6.0;
        float wave = std::sin((float)i + 13.0f * time_s);
        int p = shape_add_vertex(s, flame_width(u, 0.18, 0.05, wave), 0.7 * u + 0.1, 0.054);
        if (i > 0) shape_add_edge(s, p - 1, p);
    }
    // Closes without a final edge: the half-width is zero at u = 0, so the last point falls on the
    // first, at x = 0 and y = 0.1.
    for (int i = 6; i >= 0; i--) {
        double u = i / 6.0;
        float wave = std::sin((float)i + 13.0f * time_s + 1.0f);
        int p = shape_add_vertex(s, -flame_width(u, 0.18, 0.05, wave), 0.7 * u + 0.1, 0.054);
        shape_add_edge(s, p - 1, p);
    }
}

// The rims turn at matching tooth rates (9 x 1.4 = 7 x 1.8 teeth per radian
// second), so the teeth keep meshing. The centres are 0.86 apart, between the
// sum of the mid-tooth radii (0.837) and of the tip radii (0.92), so the teeth
// interleave with a little play (a tip stays 0.015 clear of the other rim);
// the pair spans -0.89..0.89. At t = 0 the big gear's first tip points along
// +x at the small gear's root at angle pi; the rotation keeps that pairing.
void meshing_gears(shape_record *s, float time_s) {
    double t = time_s;
    add_gear(s, -0.39, 0.5, 9, 1.4 * t);
    // The odd tooth count puts a root at angle pi: of 14 rim points number 7 lies there, and odd
    // points are roots. An even count would put a tip there, against the big gear's tip. The
    // opposite sign of the phase makes both rims move the same way where they meet.
    add_gear(s, 0.47, 0.42, 7, -1.8 * t);
}

void spinning_fan(shape_record *s, float time_s) {
    double t = time_s;
    int guard = s->vertex_count;
    for (int i = 0; i < 20; i++) {
        double a = TWO_PI * i / 20;
        shape_add_vertex(s, std::cos(a), std::sin(a), 0.15);
    }
    link_loop(s, guard, 20);
    int hub = shape_add_vertex(s, 0.0, 0.0, 0.0);
    for (int k = 0; k < 4; k++) {
        // Four blades a quarter turn apart, at 8 radians per second, so the picture repeats about
        // every 0.2 seconds.
        double a = k * PI / 2 + 8 * t;
        double c = std::cos(a), sn = std::sin(a);
        int root     = shape_add_vertex(s, 0.12 * c, 0.12 * sn, 0.0);
        // Offsets run along the blade and at right angles to it; for a blade along +x the outer
        // corners are (0.9, 0.25) and (0.9, -0.18). The farthest is about 0.934 from the hub,
        // inside the guard's radius of 1.
        int leading  = shape_add_vertex(s, 0.9 * c - 0.25 * sn, 0.9 * sn + 0.25 * c, 0.0);
        int trailing = shape_add_vertex(s, 0.9 * c + 0.18 * sn, 0.9 * sn - 0.18 * c, 0.0);
        shape_add_edge(s, root, leading);
        shape_add_edge(s, leading, trailing);
        shape_add_edge(s, trailing, root);
        shape_add_edge(s, hub, root);
    }
}
