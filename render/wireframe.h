// Wireframe drawing of the bodies and the per-frame drawing counters.
#pragma once

#include "shapes/shape_table.h"

struct frame_counters_record {
    int drawn;    // bodies drawn this frame
    int batches;  // draw calls this frame
    int verts;    // vertices submitted this frame
};

extern frame_counters_record frame_counters;
extern bool                  vbo_available;

inline void reset_frame_counters() { frame_counters = {0, 0, 0}; }

// Puts every static shape into GPU buffers and sets vbo_available.
void prepare_shape_buffers();
// One batch of lines for all edges of the record, with the colour, line
// width and modelview matrix current at the call.
void draw_edges(const shape_record *shape);
