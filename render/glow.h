// GL extension entry points, the legacy glow, the bloom chain and the copy of
// the frame into a texture.
#pragma once

extern bool bloom_available;

// Looks up the framebuffer and buffer entry points; prepares shape buffers.
void init_gl_extensions();
void bloom_chain(int w, int h, float glow_factor);
void copy_frame_to_texture(int w, int h);
