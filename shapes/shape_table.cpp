// Shape table storage and the record operations every builder uses.
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the fixed storage for shapes and the operations that fill one record. A builder takes a
// record with shape_append, adds vertices and edges and calls shape_normalise; where the edges
// follow from distance, shape_link_nearest derives them from the stored points. Animated shapes
// take a record in the same way through reserve_animated_shape, which also stores their update
// function.
shape_record  shape_table[MAX_SHAPES];
int32_t       shape_count = 0;
animated_slot animated_slots[MAX_ANIMATED_SHAPES];
int32_t       animated_slot_count = 0;

// With -2 both the stored index and its successor are negative, so neither can equal a real shape
// index.
int32_t magnifier_shape   = -2;
int32_t glass_ball_shape  = -2;
int32_t mirror_ball_shape = -2;
int32_t prism_shape       = -2;
int32_t clock_slots[4]    = {-1, -1, -1, -1};

// A registration past the table's end is a fault of the registry itself (a
// second run without a reset, or more shapes than the table holds): the
// program stops with a message in every build instead of writing past the
// table, or on with a table that lacks shapes.
static void stop_on_a_full_table(const char *what) {
    std::fprintf(stderr, "tessaviron: %s: the shape table is full (%d of %d shapes)\n", what,
                 (int)shape_count, MAX_SHAPES);
    std::fflush(stderr);
    std::abort();
}

int shape_append() {
    if (shape_count < 0 || shape_count >= MAX_SHAPES) stop_on_a_full_table("shape_append");
    int i = shape_count++;
    shape_record *s = &shape_table[i];
    s->dim = 3;
    s->vertex_count = 0;
    s->edge_count = 0;
    return i;
}

int shape_add_vertex(shape_record *s, double c0, double c1, double c2,
                     double c3, double c4, double c5) {
    int i = s->vertex_count;
    if (i < MAX_SHAPE_VERTICES) {
        float *v = s->vertices[i];
        v[0] = (float)c0; v[1] = (float)c1; v[2] = (float)c2;
        v[3] = (float)c3; v[4] = (float)c4; v[5] = (float)c5;
        s->vertex_count = i + 1;
    }
    return i;
}

void shape_add_edge(shape_record *s, int a, int b) {
    if (s->edge_count >= MAX_SHAPE_EDGES) return;
    s->edges[s->edge_count][0] = a;
    s->edges[s->edge_count][1] = b;
    s->edge_count++;
}

void shape_add_unique_edge(shape_record *s, int a, int b) {
    // Stored as (lower, higher), so 5-2 and 2-5 count as the same edge.
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    for (int e = 0; e < s->edge_count; e++)
        if (s->edges[e][0] == lo && s->edges[e][1] == hi) return;
    shape_add_edge(s, lo, hi);
}

// Squared distance over the first d coordinates: float32 differences,
// squared and summed in double.
static double vertex_distance_sq(const shape_record *s, int i, int j, int d) {
    double sum = 0.0;
    for (int k = 0; k < d; k++) {
        double diff = (double)(float)(s->vertices[i][k] - s->vertices[j][k]);
        sum += diff * diff;
    }
    return sum;
}

void shape_link_nearest(shape_record *s) {
    s->edge_count = 0;
    int n = s->vertex_count;
    int d = s->dim;
    if (n < 2) return;
    double m = 1e18;
    for (int i = 0; i < n - 1; i++)
        for (int j = i + 1; j < n; j++) {
            double q = vertex_distance_sq(s, i, j, d);
            if (q < m) m = q;
        }
    // m and t are squared lengths, so the factor allows about 2 % in length, which absorbs float32
    // rounding. In a cube the edges measure m and the face diagonals 2m, well above t.
    double t = m * 1.04;
    for (int i = 0; i < n - 1; i++)
        for (int j = i + 1; j < n; j++)
            if (vertex_distance_sq(s, i, j, d) <= t) shape_add_edge(s, i, j);
}

void shape_normalise(shape_record *s) {
    int n = s->vertex_count;
    if (n <= 0) return;
    int d = s->dim;
    double c[MAX_SHAPE_DIM] = {0};
    // Only the first dim coordinates take part, so dim has to be set before this runs.
    for (int k = 0; k < d; k++) {
        double sum = 0.0;
        for (int i = 0; i < n; i++) sum += s->vertices[i][k];
        c[k] = sum / n;
    }
    double farthest = 0.0;
    for (int i = 0; i < n; i++) {
        double r2 = 0.0;
        for (int k = 0; k < d; k++) {
            float moved = (float)((double)s->vertices[i][k] - c[k]);
            s->vertices[i][k] = moved;
            r2 += (double)moved * (double)moved;
        }
        if (r2 > farthest) farthest = r2;
    }
    // Points that all coincide have no radius to scale by; 1.0 avoids dividing by zero.
    double scale = farthest > 1e-12 ? 1.0 / std::sqrt(farthest) : 1.0;
    for (int i = 0; i < n; i++)
        for (int k = 0; k < d; k++)
            s->vertices[i][k] = (float)((double)s->vertices[i][k] * scale);
}

void reserve_animated_shape(animated_update update) {
    // Tested before shape_append, so a refused reservation leaves no empty shape in the table.
    if (animated_slot_count >= MAX_ANIMATED_SHAPES) return;
    int shape = shape_append();
    animated_slots[animated_slot_count].shape = shape;
    animated_slots[animated_slot_count].update = update;
    animated_slot_count++;
}

void shape_table_reset() {
    std::memset(shape_table, 0, sizeof shape_table);
    shape_count = 0;
    // The slot entries stay in place; with the count at 0, new reservations overwrite them from
    // the start.
    animated_slot_count = 0;
    magnifier_shape = glass_ball_shape = mirror_ball_shape = prism_shape = -2;
    for (int &c : clock_slots) c = -1;
}
