// Glow and bloom: so far only the start-up set-up of the entry points.
#include "render/glow.h"

#include "render/gl_entry_points.h"
#include "render/wireframe.h"

bool bloom_available = false;

void init_gl_extensions() {
    lookup_gl_entry_points();
    bloom_available = framebuffer_entry_points_found();
    if (buffer_entry_points_found()) prepare_shape_buffers();
}

void legacy_glow(const shape_record *, float, float, float, float, float) {}

void bloom_chain(int, int, float) {}

void copy_frame_to_texture(int, int) {}
