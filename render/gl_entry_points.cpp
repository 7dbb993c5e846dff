// Start-up lookup of the framebuffer- and buffer-object entry points.
#include "render/gl_entry_points.h"

#include "render/gl_headers.h"

gl_entry_points_record gl_ext = {};

template <typename T>
static void lookup(T *slot, const char *name) {
    *slot = reinterpret_cast<T>(glfwGetProcAddress(name));
}

void lookup_gl_entry_points() {
    lookup(&gl_ext.gen_framebuffers, "glGenFramebuffers");
    lookup(&gl_ext.bind_framebuffer, "glBindFramebuffer");
    lookup(&gl_ext.framebuffer_texture_2d, "glFramebufferTexture2D");
    lookup(&gl_ext.delete_framebuffers, "glDeleteFramebuffers");
    lookup(&gl_ext.check_framebuffer_status, "glCheckFramebufferStatus");
    lookup(&gl_ext.gen_buffers, "glGenBuffers");
    lookup(&gl_ext.bind_buffer, "glBindBuffer");
    lookup(&gl_ext.buffer_data, "glBufferData");
}
