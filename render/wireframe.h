// Wireframe drawing of the bodies and the per-frame drawing counters.
#pragma once

struct frame_counters_record {
    int drawn;    // bodies drawn this frame
    int batches;  // draw calls this frame
    int verts;    // vertices submitted this frame
};

extern frame_counters_record frame_counters;

inline void reset_frame_counters() { frame_counters = {0, 0, 0}; }
