// The body field: the flying bodies, their spawning, motion and count, and the
// per-frame lists the renderer draws from. No GL here; the renderer culls and
// draws the bodies this loop leaves in `draw_candidates`.
#pragma once

#include <cstdint>

#include "base/settings_table.h"

constexpr int MAX_BODIES = 7200;

struct body {
    int32_t shape;       // shape index drawn for this body
    float   pos[3];      // world units; z is the depth ahead of the viewer
    float   size;        // scale of the shape's unit-radius coordinates
    float   axis[3];     // unit rotation axis
    float   spin_bias;   // -1..1
    float   angle;       // radians about `axis`, grows without wrapping
    float   hue_offset;  // degrees, 0..360
    float   fade_in;     // 0..1 opacity factor
    int32_t lens_base;   // -1, or the first shape index of its lens kind
};

// Most cells per axis of the spawn grid.
constexpr int SPAWN_GRID_AXIS_CELLS = 32;
constexpr int SPAWN_GRID_CELLS = SPAWN_GRID_AXIS_CELLS * SPAWN_GRID_AXIS_CELLS *
                                 SPAWN_GRID_AXIS_CELLS;
// Entries of the spawn grid's table of recent blockers (a power of two).
constexpr int SPAWN_GRID_HINTS = 16384;

// One slot in the spawn grid: a copy of its position and size, side by side
// with its links, so that a walk through a cell reads one record per body.
struct spawn_grid_node {
    float    pos[3];
    float    size;
    int32_t  next;   // next slot in the same cell, -1 at the end
    int32_t  prev;   // previous slot in the cell, -1 at the front
    int32_t  cell;   // the slot's cell
    uint32_t build;  // the grid's `builds` when linked; any other value: not indexed
};

// Uniform grid of body slots by position, over the cube around the render
// sphere (positions outside it fall into the border cells). It only narrows
// down which slots the overlap test looks at; every candidate still gets the
// exact test of the linear scan, so both give the same decisions. A sync or
// update call arms it; it is built once the linear scans of that call have
// cost about as much as building it would, then follows every body that
// moves or is spawned during the call, and is dropped at its end, so
// positions written from elsewhere between calls can never leave it stale.
struct spawn_grid_record {
    int32_t armed;           // this call may build the grid
    int32_t armed_indexed;   // slots it indexes at least, when built
    float   armed_extent;    // half the cube side it is built for
    float   armed_size;      // body size its cells are made for
    int64_t scan_budget;     // linear-scan tests left before it is built
    int32_t active;          // built and current within this call
    uint32_t builds;         // times built since the field was reset (wraps)
    int32_t axis_cells;      // cells per axis, 1..SPAWN_GRID_AXIS_CELLS
    float   lower;           // lower corner of the cube on every axis
    float   cells_per_unit;  // axis_cells / cube side
    float   extent;          // half the cube side
    float   largest_size;    // no indexed body is larger
    int32_t first[SPAWN_GRID_CELLS];  // first slot in each cell, -1 when empty
    spawn_grid_node nodes[MAX_BODIES];
    // By small regions (hashed): 1 + the slot that last blocked an attempt
    // there, 0 for none. Only a guess of which slot to test first, kept
    // from call to call; it never decides anything on its own.
    int32_t hints[SPAWN_GRID_HINTS];
};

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

extern body_field_record body_field;
extern lens_list         magnifier_list;
extern lens_list         glass_list;
extern lens_list         mirror_list;
// The ordinary bodies that stayed in the sphere this frame, in slot order:
// the renderer tests each against the view volume and draws it.
extern slot_list         draw_candidates;

// End (exclusive) of each lens range at the front of the slots: magnifiers
// are slots [0, magnifier_end), glass balls [magnifier_end, glass_end),
// mirror balls [glass_end, mirror_end).
struct lens_ranges {
    int magnifier_end;
    int glass_end;
    int mirror_end;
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
// True when a body of `size` at p keeps clear of every slot j < count other
// than `self`: the distance must reach both sizes plus 0.6. The linear scan
// over the slots, and the same test through the spawn grid.
bool position_is_free_linear(const body_field_record *f, const float p[3], float size,
                             int count, int self);
bool position_is_free_indexed(body_field_record *f, const float p[3], float size,
                              int count, int self);
// Arms the grid for one sync or update call: over the cube of half side
// `extent`, for slots 0..indexed-1 and bodies of about `size_hint`.
void spawn_grid_arm(body_field_record *f, float extent, float size_hint, int indexed);
// Ends the call's use of the grid.
void spawn_grid_disarm(body_field_record *f);
// Overlap test of a spawn attempt: through the grid once building it has
// paid off, else by the linear scan.
bool spawn_position_is_free(body_field_record *f, const float p[3], float size, int count,
                            int self);
// Builds the grid from the positions of slots 0..indexed-1 and makes it
// active; its cells suit bodies up to the larger of `size_hint` and the
// indexed sizes.
void spawn_grid_build(body_field_record *f, float extent, float size_hint, int indexed);
// Moves the slot to the cell of its current position (adds it when absent).
void spawn_grid_update_slot(body_field_record *f, int slot);
// When false, sync and update calls use the linear scan (for comparison).
extern bool    spawn_grid_enabled;
// Linear-scan tests per indexed slot that a call spends before it builds
// the grid (about what building and keeping it costs); 0 builds it at once.
extern int64_t spawn_grid_build_cost;

// Matches the live slots to the settings: lens ranges first, then the
// ordinary bodies; slots beyond the count keep their state for later.
void sync_bodies(body_field_record *f, const settings_record &s);
// Moves, fades in and recycles the live bodies (beyond `render_dist` of the
// settings); rebuilds the lens lists and `draw_candidates`.
void update_bodies(body_field_record *f, const body_motion &m, const settings_record &s);

// Empties the field and its lists (start-up state; tests and benchmarks).
void body_field_reset();
