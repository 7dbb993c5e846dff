// Wireframe body drawing: not built yet.
#include "render/wireframe.h"

frame_counters_record frame_counters = {0, 0, 0};
bool                  vbo_available = false;

void prepare_shape_buffers() {}

void draw_edges(const shape_record *) {}
