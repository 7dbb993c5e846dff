// Start-up set-up of the GL entry points and of what depends on them.
#include "render/gl_setup.h"

#include "render/bloom.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "render/wireframe.h"

void init_gl_extensions() {
    lookup_gl_entry_points();
    vbo_available = false;
    bloom_available = framebuffer_entry_points_found();
    if (buffer_entry_points_found()) prepare_shape_buffers();
}
