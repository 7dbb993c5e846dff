// GL entry points beyond OpenGL 1.1, looked up by name at start-up for the
// features the context offers (render/gl_capabilities.h). Each is null when
// the feature is not there, or does not hand out object names.
#pragma once

#include "render/gl_headers.h"

#include <cstddef>

#include "render/gl_capabilities.h"

#ifndef APIENTRY
#define APIENTRY
#endif

typedef void   (APIENTRY *gen_framebuffers_fn)(GLsizei n, GLuint *names);
typedef void   (APIENTRY *bind_framebuffer_fn)(GLenum target, GLuint name);
typedef void   (APIENTRY *framebuffer_texture_2d_fn)(GLenum target, GLenum attachment,
                                                     GLenum textarget, GLuint texture, GLint level);
typedef void   (APIENTRY *delete_framebuffers_fn)(GLsizei n, const GLuint *names);
typedef GLenum (APIENTRY *check_framebuffer_status_fn)(GLenum target);
typedef void   (APIENTRY *gen_buffers_fn)(GLsizei n, GLuint *names);
typedef void   (APIENTRY *bind_buffer_fn)(GLenum target, GLuint name);
typedef void   (APIENTRY *delete_buffers_fn)(GLsizei n, const GLuint *names);
typedef void   (APIENTRY *buffer_data_fn)(GLenum target, ptrdiff_t size, const void *data,
                                          GLenum usage);
typedef void   (APIENTRY *blit_framebuffer_fn)(GLint sx0, GLint sy0, GLint sx1, GLint sy1,
                                               GLint dx0, GLint dy0, GLint dx1, GLint dy1,
                                               GLbitfield mask, GLenum filter);
typedef void   (APIENTRY *active_texture_fn)(GLenum unit);
typedef void   (APIENTRY *multi_tex_coord_2f_fn)(GLenum unit, GLfloat s, GLfloat t);

struct gl_entry_points_record {
    gen_framebuffers_fn         gen_framebuffers;
    bind_framebuffer_fn         bind_framebuffer;
    framebuffer_texture_2d_fn   framebuffer_texture_2d;
    delete_framebuffers_fn      delete_framebuffers;
    check_framebuffer_status_fn check_framebuffer_status;
    gen_buffers_fn              gen_buffers;
    bind_buffer_fn              bind_buffer;
    buffer_data_fn              buffer_data;
    delete_buffers_fn           delete_buffers;
    blit_framebuffer_fn         blit_framebuffer;    // for the bloom's half-size frame
    active_texture_fn           active_texture;      // for the bloom's multitexture taps
    multi_tex_coord_2f_fn       multi_tex_coord_2f;
};

// Decides the context's features from its version and extensions, then
// looks up the framebuffer and buffer entry points in their fixed order,
// the framebuffer blit and the two multitexture ones, each by the names the
// feature goes by (needs a current context). The framebuffer and buffer
// entry points are then tried once: where they hand out no object name (a
// stub), they are cleared. Everything not offered stays null. Sets
// gl_context_capabilities.
void lookup_gl_entry_points();

// Whether each group of entry points was found (in gl_ext).
bool framebuffer_entry_points_found();
bool buffer_entry_points_found();
bool multitexture_entry_points_found();
