// The shape table: every wireframe shape type of the program, filled once at
// start-up by the registry and referred to everywhere by its index.
#pragma once

#include <cstdint>

constexpr int MAX_SHAPE_VERTICES  = 128;
constexpr int MAX_SHAPE_EDGES     = 512;
constexpr int MAX_SHAPES          = 720;
constexpr int MAX_ANIMATED_SHAPES = 24;
constexpr int MAX_SHAPE_DIM       = 6;

// One shape type: points (up to six coordinates each, unused ones 0) and the
// straight edges between them. Coordinates are in shape units (unit radius).
struct shape_record {
    int32_t dim;
    int32_t vertex_count;
    float   vertices[MAX_SHAPE_VERTICES][MAX_SHAPE_DIM];
    int32_t edge_count;
    int32_t edges[MAX_SHAPE_EDGES][2];
};

// Rebuilds an animated shape's record for the time in seconds.
using animated_update = void (*)(shape_record *shape, float time_s);

struct animated_slot {
    int             shape;
    animated_update update;
};

// True when shape index s is the kind whose first shape is `kind_first`.
inline bool shape_is_kind(int s, int kind_first) {
    return kind_first >= 0 && (s == kind_first || s == kind_first + 1);
}

// Takes the next index, resets that record to an empty 3-D shape. With the
// table full it stops the program with a message (every build).
int  shape_append();
// Returns the index the vertex gets; stores it only while there is room.
int  shape_add_vertex(shape_record *s, double c0, double c1, double c2,
                      double c3 = 0.0, double c4 = 0.0, double c5 = 0.0);
void shape_add_edge(shape_record *s, int a, int b);
// Adds (min, max) unless that ordered pair is already stored.
void shape_add_unique_edge(shape_record *s, int a, int b);
// Replaces all edges by the pairs within sqrt(1.04) of the shortest distance.
void shape_link_nearest(shape_record *s);
// Centres on the vertex mean and scales the farthest vertex to distance 1.
void shape_normalise(shape_record *s);
void reserve_animated_shape(animated_update update);

// Empties the whole table and the special indexes (start-up state; tests).
void shape_table_reset();
