// GL entry points beyond OpenGL 1.1, looked up by name at start-up. Each is
// null when the implementation does not offer it.
#pragma once

#include "render/gl_headers.h"

#include <cstddef>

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
typedef void   (APIENTRY *buffer_data_fn)(GLenum target, ptrdiff_t size, const void *data,
                                          GLenum usage);

struct gl_entry_points_record {
    gen_framebuffers_fn         gen_framebuffers;
    bind_framebuffer_fn         bind_framebuffer;
    framebuffer_texture_2d_fn   framebuffer_texture_2d;
    delete_framebuffers_fn      delete_framebuffers;
    check_framebuffer_status_fn check_framebuffer_status;
    gen_buffers_fn              gen_buffers;
    bind_buffer_fn              bind_buffer;
    buffer_data_fn              buffer_data;
};

extern gl_entry_points_record gl_ext;

// Looks the eight entry points up in their fixed order (needs a current
// context); any not found stays null.
void lookup_gl_entry_points();

inline bool framebuffer_entry_points_found() {
    return gl_ext.gen_framebuffers && gl_ext.bind_framebuffer &&
           gl_ext.framebuffer_texture_2d && gl_ext.delete_framebuffers;
}

inline bool buffer_entry_points_found() {
    return gl_ext.gen_buffers && gl_ext.bind_buffer && gl_ext.buffer_data;
}

// GL enums of the framebuffer and buffer objects, for headers that lack them.
#ifndef GL_FRAMEBUFFER
#define GL_FRAMEBUFFER 0x8D40
#endif
#ifndef GL_COLOR_ATTACHMENT0
#define GL_COLOR_ATTACHMENT0 0x8CE0
#endif
#ifndef GL_FRAMEBUFFER_COMPLETE
#define GL_FRAMEBUFFER_COMPLETE 0x8CD5
#endif
#ifndef GL_ARRAY_BUFFER
#define GL_ARRAY_BUFFER 0x8892
#endif
#ifndef GL_ELEMENT_ARRAY_BUFFER
#define GL_ELEMENT_ARRAY_BUFFER 0x8893
#endif
#ifndef GL_STATIC_DRAW
#define GL_STATIC_DRAW 0x88E4
#endif
#ifndef GL_STREAM_DRAW
#define GL_STREAM_DRAW 0x88E0
#endif
