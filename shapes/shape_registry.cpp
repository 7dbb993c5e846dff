// The registration sequence of all shape types. The order is part of the
// program's behaviour: it fixes the shape indexes, the special indexes and the
// order in which shape cycling shows the shapes. The registry also names the
// groups of consecutive shapes that the shape tool's sheet heads.
#include "shapes/shape_registry.h"

#include "shapes/animated_shapes.h"
#include "shapes/catalogue.h"
#include "shapes/clock_shapes.h"
#include "shapes/fixed_solids.h"
#include "shapes/hand_solids.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"
#include "shapes/solid_builders.h"

#include <cstdio>
#include <initializer_list>

// Each helper runs one builder and names what it appended: the builder's
// name, then its arguments after a colon.

static void add_solid(void (*build)(), const char *name) {
    // Read before the build, because the builder moves shape_count on; every index from first up
    // to the new shape_count then belongs to this builder, however many shapes it added.
    int first = shape_count;
    build();
    name_shapes_from(first, name, FORM_SOLID);
}

// The builder's type and the number of arguments pick the overload: build_prism with 11 comes
// here, and its shape is named prism:11.
static void add_solid(void (*build)(int), const char *name, int n) {
    char text[SHAPE_NAME_LENGTH];
    // Longer text is cut to 47 characters. The buffer can be local because name_shapes_from copies
    // it into shape_names.
    std::snprintf(text, sizeof text, "%s:%d", name, n);
    int first = shape_count;
    build(n);
    name_shapes_from(first, text, FORM_SOLID);
}

static void add_solid(void (*build)(int, int), const char *name, int a, int b) {
    char text[SHAPE_NAME_LENGTH];
    std::snprintf(text, sizeof text, "%s:%d,%d", name, a, b);
    int first = shape_count;
    build(a, b);
    name_shapes_from(first, text, FORM_SOLID);
}

// %g drops trailing zeros, so the calls below give ringed_planet:1,0, ringed_planet:2,0.35 and
// ringed_planet:1,0.6.
static void add_ringed_planet(int a, double tilt) {
    char text[SHAPE_NAME_LENGTH];
    std::snprintf(text, sizeof text, "ringed_planet:%d,%g", a, tilt);
    int first = shape_count;
    build_ringed_planet(a, tilt);
    name_shapes_from(first, text, FORM_SOLID);
}

// The name carries all three arguments because some balls differ in one alone: spike_ball:2,0,1
// and spike_ball:2,0.4,1 differ only in the length of every second spike.
static void add_spike_ball(int kind, double short_radius, int with_tips) {
    char text[SHAPE_NAME_LENGTH];
    std::snprintf(text, sizeof text, "spike_ball:%d,%g,%d", kind, short_radius, with_tips);
    int first = shape_count;
    build_spike_ball(kind, short_radius, with_tips);
    name_shapes_from(first, text, FORM_SOLID);
}

// M is deduced from the array, so the row count handed to lathe_shape cannot drift from the
// profile. The segment count is left out of the name. Each row off the axis costs that many
// vertices, so at 8 segments a 128-vertex record holds at most 16 such rows.
template <int M>
static void add_lathe(const lathe_entry (&profile)[M], int segments, const char *profile_name) {
    char text[SHAPE_NAME_LENGTH];
    std::snprintf(text, sizeof text, "lathe_shape:%s", profile_name);
    int first = shape_count;
    lathe_shape(profile, M, segments);
    name_shapes_from(first, text, FORM_SOLID);
}

struct spike_ball_args {
    // Direction set 0 to 4, giving 6, 8, 12, 20 or 32 spikes.
    int    kind;
    // Length of the odd-numbered spikes when above 0; 0 keeps every spike at length 1.
    double short_radius;
    int    with_tips;
};

// A ball takes one hub vertex plus one per spike, and five more per spike with tips. Kind 3 with
// tips needs 1 + 20 * 6 = 121 of the 128 vertices; kind 4 with tips would need 193, so it is
// listed only without them.
static const spike_ball_args SPIKE_BALLS[11] = {
    { 0, 0.0,  0 }, { 1, 0.0,  0 }, { 2, 0.55, 0 }, { 3, 0.0, 0 },
    { 4, 0.6,  0 }, { 4, 0.0,  0 }, { 2, 0.0,  1 }, { 0, 0.0, 1 },
    { 1, 0.0,  1 }, { 3, 0.0,  1 }, { 2, 0.4,  1 },
};

// The sense depends on the table: point count and step for star polygons, ring count and points
// per ring for orbit rings and atoms.
struct int_pair {
    int a;
    int b;
};

// In { 6, 2 } count and step share the divisor 2, so the figure falls into two triangles, 0-2-4
// and 1-3-5. The other rows have no common divisor and close in a single path.
static const int_pair STAR_POLYGONS[8] = {
    { 5, 2 }, { 6, 2 }, { 7, 2 }, { 7, 3 }, { 8, 3 }, { 9, 2 }, { 9, 4 }, { 12, 5 },
};
// Points per ring times rings must fit in 128 vertices: 6 rings of 20 take 120, while 6 of 22
// would take 132.
static const int_pair ORBIT_RINGS[5] = { { 2, 24 }, { 3, 22 }, { 4, 20 }, { 5, 20 }, { 6, 20 } };
// Each atom also needs room for the nucleus that build_atom adds after the orbits; { 6, 16 }
// spends 96 vertices on the orbits alone.
static const int_pair ATOMS[4]       = { { 2, 24 }, { 4, 20 }, { 5, 18 }, { 6, 16 } };

// Expects an empty table. Each call appends at shape_count, so a line added, removed or moved
// shifts the index of the shapes registered after it. A second run on a filled table would append
// everything again, and its headings would join the old list, which begin_shape_group clears only
// at shape_count 0.
void shape_registry() {
    // A heading goes before its shapes, since it records the current shape_count as the start of
    // the run. Only the pointer is kept, so the text must outlive the call, as a literal does.
    // This function opens 26 of the 32 possible groups.
    begin_shape_group("Polyhedra");
    add_solid(build_tetrahedron, "tetrahedron");
    // With 3 dimensions this is the cube, and the cross polytope after it is the octahedron; both
    // builders return near the end with 4 to 6 dimensions.
    add_solid(build_hypercube, "hypercube", 3);
    add_solid(build_cross_polytope, "cross_polytope", 3);
    add_solid(build_icosahedron, "icosahedron");
    add_solid(build_dodecahedron, "dodecahedron");
    add_solid(build_cuboctahedron, "cuboctahedron");
    add_solid(build_truncated_octahedron, "truncated_octahedron");
    add_solid(build_stella_octangula, "stella_octangula");
    begin_shape_group("Prisms, antiprisms and bipyramids");
    for (int n : { 3, 5, 6, 7, 8 }) add_solid(build_prism, "prism", n);
    for (int n : { 3, 4, 5, 6, 8 }) add_solid(build_antiprism, "antiprism", n);
    for (int n : { 3, 4, 5, 6, 8 }) add_solid(build_bipyramid, "bipyramid", n);
    begin_shape_group("Star polygons");
    for (const int_pair &p : STAR_POLYGONS)
        add_solid(build_star_polygon, "star_polygon", p.a, p.b);
    begin_shape_group("Wider prisms, bipyramids and trapezohedra; the unicursal hexagram");
    add_solid(build_prism, "prism", 11);
    add_solid(build_bipyramid, "bipyramid", 7);
    add_solid(build_prism, "prism", 13);
    add_solid(build_prism, "prism", 15);
    add_solid(build_bipyramid, "bipyramid", 9);
    add_solid(build_prism, "prism", 17);
    add_solid(build_bipyramid, "bipyramid", 10);
    add_solid(build_trapezohedron, "trapezohedron", 12);
    add_solid(build_trapezohedron, "trapezohedron", 15);
    add_solid(build_trapezohedron, "trapezohedron", 30);
    add_solid(build_bipyramid, "bipyramid", 50);
    add_solid(build_unicursal_hexagram, "unicursal_hexagram");
    begin_shape_group("Symbols 1 to 10 (8 to 10 flat only)");
    // Over the whole function the catalogue ranges take rows 1 to 212 once each, in rising order,
    // with solids and figures set between them. When a range is split or extended, its neighbours
    // must still meet it without a gap or an overlap.
    register_catalogue_rows(1, 7, false);
    register_catalogue_rows(8, 10, true);        // drawn flat
    begin_shape_group("Spikes and rings");
    add_solid(build_capped_spikes, "capped_spikes");
    add_solid(build_triple_ring_atom, "triple_ring_atom");
    add_solid(build_armillary, "armillary");
    add_solid(build_urchin, "urchin");
    begin_shape_group("Symbols 11 to 19");
    register_catalogue_rows(11, 19, false);
    begin_shape_group("Spike balls, orbit rings, atoms, ringed planets, molecules, elongated bipyramids, star bursts");
    for (const spike_ball_args &b : SPIKE_BALLS)
        add_spike_ball(b.kind, b.short_radius, b.with_tips);
    for (const int_pair &p : ORBIT_RINGS)
        add_solid(build_orbit_rings, "orbit_rings", p.a, p.b);
    for (const int_pair &p : ATOMS)
        add_solid(build_atom, "atom", p.a, p.b);
    // The globe takes 70 vertices and each ring 22, so two rings reach 114 and a third would pass
    // 128.
    add_ringed_planet(1, 0.0);
    add_ringed_planet(2, 0.35);
    add_ringed_planet(1, 0.6);
    for (int k : { 0, 1, 2 }) add_solid(build_molecule, "molecule", k);
    for (int n : { 6, 10, 16 })
        add_solid(build_elongated_bipyramid, "elongated_bipyramid", n);
    for (int n : { 12, 16, 24 }) add_solid(build_star_burst, "star_burst", n);
    begin_shape_group("Symbols 20 to 29");
    register_catalogue_rows(20, 29, false);
    begin_shape_group("Clocks");
    reserve_clock_shapes();                      // the four clocks
    begin_shape_group("Symbols 30 to 44 (43 and 44 flat only) and the electron atom");
    register_catalogue_rows(30, 42, false);
    // Rows 43 and 44 have a call each because the electron atom's index lies between theirs.
    register_catalogue_rows(43, 43, true);       // drawn flat
    add_solid(build_electron_atom, "electron_atom");
    register_catalogue_rows(44, 44, true);       // drawn flat
    begin_shape_group("Bowling ball, chess men and turned solids");
    add_solid(build_bowling_ball, "bowling_ball");
    add_lathe(PAWN_PROFILE, 8, "pawn");
    add_solid(build_rook, "rook");
    add_lathe(BISHOP_PROFILE, 8, "bishop");
    add_solid(build_king, "king");
    add_solid(build_queen, "queen");
    add_solid(build_candlestick, "candlestick");
    add_solid(build_tankard, "tankard");
    add_solid(build_capped_bottle, "capped_bottle");
    add_lathe(VASE_PROFILE, 8, "vase");
    add_lathe(CRYSTAL_PROFILE, 6, "crystal");
    add_solid(build_pineapple, "pineapple");
    add_solid(build_torus, "torus");
    begin_shape_group("Symbols 45 to 56, flat only");
    register_catalogue_rows(45, 56, true);
    begin_shape_group("Symbols 57 to 81");
    register_catalogue_rows(57, 81, false);
    begin_shape_group("Symbols 82 to 86, flat only");
    register_catalogue_rows(82, 86, true);
    begin_shape_group("Symbols 87 to 116");
    register_catalogue_rows(87, 106, false);
    // The range is split at 107 so that shape_count, read just before that row is registered, is
    // the index its first shape gets. If the row has no drawing, magnifier_shape keeps its
    // negative start value and shape_is_kind matches nothing.
    if (catalogue_row_at(107)->draw)             //   the magnifying glass
        magnifier_shape = shape_count;
    register_catalogue_rows(107, 116, false);
    begin_shape_group("Solids, each followed by its outline (symbols 117 to 123)");
    // Each solid is followed at once by a range of one row, which keeps a solid and its outline
    // neighbours in index order.
    add_solid(build_monolith, "monolith");
    register_catalogue_rows(117, 117, true);
    add_solid(build_halo, "halo");
    register_catalogue_rows(118, 118, true);
    add_solid(build_double_ringed_planet, "double_ringed_planet");
    register_catalogue_rows(119, 119, true);
    add_solid(build_gyroscope, "gyroscope");
    register_catalogue_rows(120, 120, true);
    add_solid(build_grapes, "grapes");
    register_catalogue_rows(121, 121, true);
    add_solid(build_hanging_spring, "hanging_spring");
    register_catalogue_rows(122, 122, true);
    add_lathe(BATTERY_PROFILE, 12, "battery");
    register_catalogue_rows(123, 123, true);
    begin_shape_group("Symbols 124 to 153");
    register_catalogue_rows(124, 153, false);
    begin_shape_group("Fixed solids, each followed by its outline (symbols 154 to 158)");
    add_solid(build_truncated_icosahedron, "truncated_icosahedron");
    register_catalogue_rows(154, 154, true);
    add_solid(build_die, "die");
    register_catalogue_rows(155, 155, true);
    add_solid(build_table_icosahedron, "table_icosahedron");
    register_catalogue_rows(156, 156, true);
    add_solid(build_capped_axes, "capped_axes");
    register_catalogue_rows(157, 157, true);
    add_solid(build_double_helix, "double_helix");
    register_catalogue_rows(158, 158, true);
    begin_shape_group("Animated figures at 0 s, each followed by its outline (symbols 159 to 168)");
    // ten animated slots, each reserved just before its flat row
    reserve_animated_figure(0);                  //   pulsing_icosahedron
    register_catalogue_rows(159, 159, true);
    reserve_animated_figure(1);                  //   twisting_cube
    register_catalogue_rows(160, 160, true);
    reserve_animated_figure(2);                  //   spinning_top
    register_catalogue_rows(161, 161, true);
    reserve_animated_figure(3);                  //   dreidel
    register_catalogue_rows(162, 162, true);
    reserve_animated_figure(4);                  //   lighthouse
    register_catalogue_rows(163, 163, true);
    reserve_animated_figure(5);                  //   blinking_eye
    register_catalogue_rows(164, 164, true);
    reserve_animated_figure(6);                  //   chewing_head
    register_catalogue_rows(165, 165, true);
    reserve_animated_figure(7);                  //   chattering_teeth
    register_catalogue_rows(166, 166, true);
    reserve_animated_figure(8);                  //   octopus
    register_catalogue_rows(167, 167, true);
    reserve_animated_figure(9);                  //   jellyfish
    register_catalogue_rows(168, 168, true);
    begin_shape_group("Symbols 169 to 203");
    register_catalogue_rows(169, 203, false);
    begin_shape_group("Coil, helix and pyramid, each followed by its outline (symbols 204 to 206)");
    add_solid(build_coil, "coil");
    register_catalogue_rows(204, 204, true);
    add_solid(build_helix, "helix");
    register_catalogue_rows(205, 205, true);
    add_solid(build_square_pyramid, "square_pyramid");
    register_catalogue_rows(206, 206, true);
    begin_shape_group("The prism and the lens shapes");
    prism_shape = shape_count;
    add_solid(build_prism_pair, "prism_pair");
    // The sphere must come first and the ring right after it, because shape_is_kind takes the
    // stored index and its successor as one kind.
    glass_ball_shape = shape_count;
    add_solid(build_lens_sphere, "lens_sphere");
    add_solid(build_lens_ring, "lens_ring");
    // The same two builders run again; only the stored index tells this pair from the glass
    // ball's.
    mirror_ball_shape = shape_count;
    add_solid(build_lens_sphere, "lens_sphere");
    add_solid(build_lens_ring, "lens_ring");
    begin_shape_group("Animated figures at 0 s, each followed by its outline (symbols 207 to 212)");
    // six animated slots, each reserved just before its flat row
    reserve_animated_figure(10);                 //   swimming_fish
    register_catalogue_rows(207, 207, true);
    reserve_animated_figure(11);                 //   snipping_scissors
    register_catalogue_rows(208, 208, true);
    reserve_animated_figure(12);                 //   flickering_flame
    register_catalogue_rows(209, 209, true);
    reserve_animated_figure(13);                 //   lighter
    register_catalogue_rows(210, 210, true);
    reserve_animated_figure(14);                 //   meshing_gears
    register_catalogue_rows(211, 211, true);
    reserve_animated_figure(15);                 //   spinning_fan
    register_catalogue_rows(212, 212, true);
    // Has to follow the last reservation so that the figures of both batches get a pose;
    // shape_append by itself leaves a record without vertices.
    update_animated_shapes(0.0f);                // first poses
    begin_shape_group("Polytopes of 4 to 6 dimensions");
    add_solid(build_simplex, "simplex", 5);
    // These have 16, 32 and 64 vertices. Six is the upper limit, as a record stores six
    // coordinates per point.
    for (int d : { 4, 5, 6 }) add_solid(build_hypercube, "hypercube", d);
    for (int d : { 4, 5, 6 }) add_solid(build_cross_polytope, "cross_polytope", d);
    add_solid(build_24_cell, "24_cell");
    add_solid(build_simplex, "simplex", 6);
    begin_shape_group("Rocks");
    // All 18 share one name, so only the index tells them apart.
    for (int i = 0; i < 18; i++) add_solid(build_rock, "rock");
}
