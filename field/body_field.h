// The body field: the flying bodies, their spawning, motion and count, and the
// per-frame lists the renderer draws from. No GL here; the renderer culls and
// draws the bodies this loop leaves in `draw_candidates`.
#pragma once

#include <cstdint>

#include "base/settings_table.h"
#include "field/body.h"
#include "field/spawn_grid.h"

// A slot's spin multiplier 4^(spread * bias), kept while its spin bias and
// the spread stay the same. A factor of 0 marks an entry never computed.
struct spin_factor_record {
    float bias;
    float spread;
    float factor;
};

struct body_field_record {
    body    bodies[MAX_BODIES];
    int32_t live_count;
    int32_t initialised_count;
    int32_t cycle_counter;   // next shape index in cycle_shapes mode
    spawn_grid_record  grid;                      // overlap-test index of sync and update calls
    spin_factor_record spin_factors[MAX_BODIES];  // per slot, for the body loop
};

// Body slot indexes collected during one body loop.
struct slot_list {
    int32_t slots[MAX_BODIES];
    int32_t count;
};
typedef slot_list lens_list;

// End (exclusive) of each lens range at the front of the slots: magnifiers
// are slots [0, magnifier_end), glass balls [magnifier_end, glass_end),
// mirror balls [glass_end, mirror_end).
struct lens_ranges {
    int magnifier_end;
    int glass_end;
    int mirror_end;
};

// Where the body loop lists the bodies that stay in the sphere, by kind: the
// frame's are magnifier_list, glass_list, mirror_list and draw_candidates
// (field_body_lists in field/field_state.h).
struct body_lists {
    lens_list *magnifiers;
    lens_list *glass_balls;
    lens_list *mirror_balls;
    slot_list *ordinary;  // the ordinary bodies, in slot order
};

// What the body loop reads besides the bodies.
struct body_motion {
    float step;            // seconds of motion this frame
    float approach_speed;  // world units per second by which depth decreases
    float tumble_rate;     // base spin, radians per second
    float spin_spread;     // exponent scale of the spin multiplier
    int   paused;          // motion and spin stop, fading and recycling go on
};

lens_ranges compute_lens_ranges(const settings_record &s, int magnifier_first,
                                int glass_first, int mirror_first);
// Ordinary bodies for the density and render distance: the density is the
// count at render distance 140 and scales linearly; 1..7200.
int   base_body_count(int density, float render_dist);
// Factor on the base tumble rate: 4^(spin_spread * spin_bias).
float spin_multiplier(float spin_spread, float spin_bias);

// (Re)initialises slot `slot` from the settings. Fresh bodies go anywhere in
// the sphere at full opacity; recycled ones enter on the far cap faded out.
// The new position avoids slots 0..count-1 other than `slot` itself, with
// up to 80 attempts.
void spawn_body(body_field_record *f, int slot, int fresh, int count, const settings_record &s);
// Matches the live slots to the settings: lens ranges first, then the
// ordinary bodies; slots beyond the count keep their state for later.
void sync_bodies(body_field_record *f, const settings_record &s);
// Moves, fades in and recycles the live bodies (beyond `render_dist` of the
// settings); lists the bodies that stay in `lists`, emptied first.
void update_bodies(body_field_record *f, const body_motion &m, const settings_record &s,
                   const body_lists &lists);

// Empties the field and its lists (start-up state; tests and benchmarks).
void body_field_reset();
