// The legacy glow, the bloom chain, the copy of the frame into a texture, and
// the start-up set-up of the GL entry points.
#pragma once

#include "shapes/shape_table.h"

extern bool bloom_available;

// Looks up the entry points, sets bloom_available, prepares shape buffers.
void init_gl_extensions();
// Eight extra batches of the shape before its main pass, with the body's
// colour (already times its brightness), alpha and line width; the body's
// modelview transform is current.
void legacy_glow(const shape_record *shape, float r, float g, float b, float alpha, float w0);
void bloom_chain(int w, int h, float glow_factor);
void copy_frame_to_texture(int w, int h);
