// The overlap test of spawning: the linear scan over the slots and the same
// test narrowed down by a uniform grid of the slots' positions.
#include <cstring>

#include "field/spawn_grid.h"

#include "field/field_state.h"

bool    spawn_grid_enabled = true;
int64_t spawn_grid_build_cost = 16;

// The exact overlap test of one pair, shared by both searches so that they
// round alike.
static inline bool bodies_overlap(const float p[3], float size, const float o_pos[3],
                                  float o_size) {
    float dx = p[0] - o_pos[0], dy = p[1] - o_pos[1], dz = p[2] - o_pos[2];
    float reach = size + o_size + 0.6f;
    return reach * reach > dx * dx + dy * dy + dz * dz;
}

bool position_is_free_linear(const body *bodies, const float p[3], float size, int count,
                             int self) {
    const float q[3] = {p[0], p[1], p[2]};  // a copy no body can alias
    for (int j = 0; j < count; j++) {
        if (j == self) continue;
        if (bodies_overlap(q, size, bodies[j].pos, bodies[j].size)) return false;
    }
    return true;
}

// Cell index along one axis; monotonic in v, so every position within a
// range of coordinates falls between the cells of the range's ends.
static inline int axis_cell(const spawn_grid_record &g, float v) {
    float c = (v - g.lower) * g.cells_per_unit;
    float top = (float)(g.axis_cells - 1);
    c = c < 0.0f ? 0.0f : (c > top ? top : c);
    return (int)c;
}

static inline int cell_of_position(const spawn_grid_record &g, const float p[3]) {
    int n = g.axis_cells;
    return (axis_cell(g, p[2]) * n + axis_cell(g, p[1])) * n + axis_cell(g, p[0]);
}

// True when the slot is in the grid as last built (a node left from an
// earlier build counts as absent, so a build need not clear every node).
static inline bool slot_is_indexed(const spawn_grid_record &g, int slot) {
    return g.nodes[slot].build == g.builds;
}

static void unlink_slot(spawn_grid_record &g, int slot) {
    spawn_grid_node &node = g.nodes[slot];
    if (!slot_is_indexed(g, slot)) return;
    if (node.prev >= 0) g.nodes[node.prev].next = node.next;
    else                g.first[node.cell] = node.next;
    if (node.next >= 0) g.nodes[node.next].prev = node.prev;
    node.build = g.builds - 1;
}

static void link_slot(spawn_grid_record &g, int slot, int c) {
    spawn_grid_node &node = g.nodes[slot];
    int head = g.first[c];
    node.prev = -1;
    node.next = head;
    if (head >= 0) g.nodes[head].prev = slot;
    g.first[c] = slot;
    node.cell = c;
    node.build = g.builds;
}

static void copy_place(spawn_grid_node &node, const body &b) {
    node.pos[0] = b.pos[0];
    node.pos[1] = b.pos[1];
    node.pos[2] = b.pos[2];
    node.size = b.size;
}

void spawn_grid_update_slot(spawn_grid_record *grid, const body *bodies, int slot) {
    spawn_grid_record &g = *grid;
    const body &b = bodies[slot];
    if (b.size > g.largest_size) g.largest_size = b.size;
    copy_place(g.nodes[slot], b);
    int c = cell_of_position(g, b.pos);
    if (slot_is_indexed(g, slot) && c == g.nodes[slot].cell) return;
    unlink_slot(g, slot);
    link_slot(g, slot, c);
}

void spawn_grid_build(spawn_grid_record *grid, const body *bodies, float extent, float size_hint,
                      int indexed) {
    spawn_grid_record &g = *grid;
    if (indexed > MAX_BODIES) indexed = MAX_BODIES;
    if (indexed < 0) indexed = 0;
    float largest = size_hint > 0.0f ? size_hint : 0.0f;
    for (int j = 0; j < indexed; j++)
        if (bodies[j].size > largest) largest = bodies[j].size;

    // Cells about as wide as the largest reach, so a query looks at a few
    // cells around the new position, and at most 32 to the axis.
    if (!(extent > 1.0f)) extent = 1.0f;
    float reach = 2.0f * largest + 0.6f;
    int n = (int)(2.0f * extent / reach);
    n = n < 1 ? 1 : (n > SPAWN_GRID_AXIS_CELLS ? SPAWN_GRID_AXIS_CELLS : n);
    g.axis_cells = n;
    g.extent = extent;
    g.lower = -extent;
    g.cells_per_unit = n / (2.0f * extent);
    g.largest_size = largest;

    std::memset(g.first, 0xff, sizeof(int32_t) * (size_t)n * n * n);
    g.builds++;
    for (int j = 0; j < indexed; j++) {
        copy_place(g.nodes[j], bodies[j]);
        link_slot(g, j, cell_of_position(g, bodies[j].pos));
    }
    g.active = 1;
}

// Slot of cell c (below count, other than self) that overlaps, or -1.
static inline int overlapping_slot_in_cell(const spawn_grid_record &g, int c, const float p[3],
                                           float size, int count, int self) {
    for (int j = g.first[c]; j >= 0; j = g.nodes[j].next) {
        if (j >= count || j == self) continue;
        if (bodies_overlap(p, size, g.nodes[j].pos, g.nodes[j].size)) return j;
    }
    return -1;
}

// Slot overlapping p found through the cells, or -1 when there is none.
static int find_overlapping_slot(const spawn_grid_record &g, const float p[3], float size,
                                 int count, int self) {
    int n = g.axis_cells;
    int own[3];
    for (int k = 0; k < 3; k++) own[k] = axis_cell(g, p[k]);
    // Any overlap settles the answer, so the cells nearest to p go first:
    // its own cell, then the rest of the 2 x 2 x 2 block on its side.
    int j = overlapping_slot_in_cell(g, (own[2] * n + own[1]) * n + own[0], p, size, count, self);
    if (j >= 0) return j;

    // Every body that can overlap lies within `reach` on each axis; the pad
    // covers the rounding of the coordinates and of the exact test.
    float reach = size + g.largest_size + 0.6f;
    reach += 0.01f + 1e-4f * (g.extent + reach);
    int lo[3], hi[3], toward[3];
    for (int k = 0; k < 3; k++) {
        lo[k] = axis_cell(g, p[k] - reach);
        hi[k] = axis_cell(g, p[k] + reach);
        float within = (p[k] - g.lower) * g.cells_per_unit - (float)own[k];
        int side = within >= 0.5f ? own[k] + 1 : own[k] - 1;
        toward[k] = side >= lo[k] && side <= hi[k] ? side : own[k];
    }
    for (int corner = 1; corner < 8; corner++) {
        int x = corner & 1 ? toward[0] : own[0];
        int y = corner & 2 ? toward[1] : own[1];
        int z = corner & 4 ? toward[2] : own[2];
        if ((corner & 1 && x == own[0]) || (corner & 2 && y == own[1]) ||
            (corner & 4 && z == own[2]))
            continue;  // no such neighbour in range: the cell was visited already
        j = overlapping_slot_in_cell(g, (z * n + y) * n + x, p, size, count, self);
        if (j >= 0) return j;
    }
    for (int z = lo[2]; z <= hi[2]; z++) {
        bool z_near = z == own[2] || z == toward[2];
        for (int y = lo[1]; y <= hi[1]; y++) {
            bool yz_near = z_near && (y == own[1] || y == toward[1]);
            int row = (z * n + y) * n;
            for (int x = lo[0]; x <= hi[0]; x++) {
                if (yz_near && (x == own[0] || x == toward[0])) continue;
                j = overlapping_slot_in_cell(g, row + x, p, size, count, self);
                if (j >= 0) return j;
            }
        }
    }
    return -1;
}

// Hint entry for p: its cell of a grid twice as fine as the spawn grid,
// hashed into the hint table.
static inline int hint_of_position(const spawn_grid_record &g, const float p[3]) {
    float k = 2.0f * g.cells_per_unit;
    unsigned x = (unsigned)(int)((p[0] - g.lower) * k);
    unsigned y = (unsigned)(int)((p[1] - g.lower) * k);
    unsigned z = (unsigned)(int)((p[2] - g.lower) * k);
    return (int)((x * 73856093u ^ y * 19349663u ^ z * 83492791u) & (SPAWN_GRID_HINTS - 1));
}

bool position_is_free_indexed(spawn_grid_record *grid, const float p[3], float size, int count,
                              int self) {
    spawn_grid_record &g = *grid;
    // In a crowded field nearly every attempt overlaps, most often the body
    // that blocked the last attempt near the same place: try it first.
    int hint = hint_of_position(g, p);
    int j = g.hints[hint] - 1;
    if (j >= 0 && j < count && j != self && slot_is_indexed(g, j) &&
        bodies_overlap(p, size, g.nodes[j].pos, g.nodes[j].size))
        return false;
    j = find_overlapping_slot(g, p, size, count, self);
    if (j < 0) return true;
    g.hints[hint] = j + 1;
    return false;
}

void spawn_grid_arm(spawn_grid_record *grid, float extent, float size_hint, int indexed) {
    spawn_grid_record &g = *grid;
    g.active = 0;
    g.armed = spawn_grid_enabled;
    g.armed_indexed = indexed;
    g.armed_extent = extent;
    g.armed_size = size_hint;
    g.scan_budget = spawn_grid_build_cost * (indexed > 64 ? indexed : 64);
}

void spawn_grid_disarm(spawn_grid_record *grid) {
    grid->armed = 0;
    grid->active = 0;
}

bool spawn_position_is_free(spawn_grid_record *grid, const body *bodies, const float p[3],
                            float size, int count, int self) {
    spawn_grid_record &g = *grid;
    if (!g.active && g.armed) {
        g.scan_budget -= count;
        if (g.scan_budget < 0)
            spawn_grid_build(grid, bodies, g.armed_extent, g.armed_size,
                             count > g.armed_indexed ? count : g.armed_indexed);
    }
    if (g.active) return position_is_free_indexed(grid, p, size, count, self);
    return position_is_free_linear(bodies, p, size, count, self);
}
