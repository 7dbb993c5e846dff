// The overlap test of spawning: the linear scan over the body slots and the
// same test narrowed down by a uniform grid of the slots' positions, which
// the field's sync and update calls arm, build and drop.
#pragma once

#include <cstdint>

#include "field/body.h"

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

// True when a body of `size` at p keeps clear of every slot j < count other
// than `self`: the distance must reach both sizes plus 0.6. The linear scan
// over the slots, and the same test through the spawn grid.
bool position_is_free_linear(const body *bodies, const float p[3], float size, int count,
                             int self);
bool position_is_free_indexed(spawn_grid_record *g, const float p[3], float size, int count,
                              int self);
// Arms the grid for one sync or update call: over the cube of half side
// `extent`, for slots 0..indexed-1 and bodies of about `size_hint`.
void spawn_grid_arm(spawn_grid_record *g, float extent, float size_hint, int indexed);
// Ends the call's use of the grid.
void spawn_grid_disarm(spawn_grid_record *g);
// Overlap test of a spawn attempt: through the grid once building it has
// paid off, else by the linear scan.
bool spawn_position_is_free(spawn_grid_record *g, const body *bodies, const float p[3],
                            float size, int count, int self);
// Builds the grid from the positions of slots 0..indexed-1 and makes it
// active; its cells suit bodies up to the larger of `size_hint` and the
// indexed sizes.
void spawn_grid_build(spawn_grid_record *g, const body *bodies, float extent, float size_hint,
                      int indexed);
// Moves the slot to the cell of its current position (adds it when absent).
void spawn_grid_update_slot(spawn_grid_record *g, const body *bodies, int slot);
