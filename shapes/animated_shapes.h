// The animated shapes: sixteen figures whose records are thrown away and
// rebuilt from the time every frame, the per-frame pass over their slots and
// the two routines several of them share. Poses depend on the time alone.
#pragma once

#include "shapes/shape_table.h"

// Runs every reserved slot: empties its record, then calls its update
// function with the time in seconds.
void update_animated_shapes(float time_s);

// Turns every vertex about x by `tilt`, then about y by `spin` (radians).
void tilt_and_spin(shape_record *s, double tilt, double spin);

// One gear in the plane z = 0 centred at (cx, 0): a toothed rim of 2n points
// turned by `phase`, spokes from the centre and a fixed six-point hub.
void add_gear(shape_record *s, double cx, double radius, int teeth, double phase);

// The sixteen update functions, in registration order.
void pulsing_icosahedron(shape_record *s, float time_s);
void twisting_cube(shape_record *s, float time_s);
void spinning_top(shape_record *s, float time_s);
void dreidel(shape_record *s, float time_s);
void lighthouse(shape_record *s, float time_s);
void blinking_eye(shape_record *s, float time_s);
void chewing_head(shape_record *s, float time_s);
void chattering_teeth(shape_record *s, float time_s);
void octopus(shape_record *s, float time_s);
void jellyfish(shape_record *s, float time_s);
void swimming_fish(shape_record *s, float time_s);
void snipping_scissors(shape_record *s, float time_s);
void flickering_flame(shape_record *s, float time_s);
void lighter(shape_record *s, float time_s);
void meshing_gears(shape_record *s, float time_s);
void spinning_fan(shape_record *s, float time_s);

// The figures by name, in registration order (ten in the first group, six in
// the second).
struct animated_figure {
    const char     *name;
    animated_update update;
};

constexpr int ANIMATED_FIGURE_COUNT = 16;
extern const animated_figure animated_figures[ANIMATED_FIGURE_COUNT];

// Reserves a slot for figure i (0..15) and names the new shape after it.
void reserve_animated_figure(int i);
