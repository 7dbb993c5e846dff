// The two glows (legacy glow passes per body and the bloom pyramid over the
// whole frame), the copy of the frame into a texture that the lens passes
// share, and the start-up set-up of the GL entry points.
#pragma once

#include "render/bloom_model.h"
#include "shapes/shape_table.h"

// One level of the bloom pyramid: a framebuffer with its colour texture.
struct bloom_level_record {
    unsigned framebuffer;  // GL name, 0 until made
    unsigned texture;      // GL name, 0 until made
    int      width;
    int      height;
};

// The back-buffer copy: a power-of-two texture whose lower-left corner holds
// the last copied frame.
struct frame_copy_record {
    unsigned texture;  // GL name, 0 until first needed
    int      width;    // power of two, 0 until allocated
    int      height;
};

struct bloom_size_record {
    int width;   // framebuffer size the levels were made for, 0 x 0 at start
    int height;
};

// How the chain runs on this implementation, settled when the levels are
// made. Levels hold level_scale x the chain's values, so that the brightest
// sums stay below the textures' 1; the composite undoes the scale.
struct bloom_setup_record {
    int   level_bits;  // bits per channel the level textures got (16, or 8 as the fall-back)
    float level_scale;
    int   tap_units;   // texture units summing tent taps in one quad (1: one quad a tap)
    bool  combine;     // the texture combiner is there: the composite scales up to 4 x
    bool  half_frame_blit;  // the frame is resolved and halved by one blit, not copied
};

// Work of the last bloom_chain call: framebuffer passes (the composite
// included) and quads drawn.
struct bloom_work_record {
    int passes;
    int quads;
};

// True while bloom can run: the framebuffer entry points were found and no
// bloom level has been found incomplete. Once false it stays false.
extern bool               bloom_available;
extern bloom_level_record bloom_levels[bloom_level_count];
// The frame resolved and halved to level 0's size by one blit, at full
// value; level 0 itself then has no down pass.
extern bloom_level_record bloom_half_frame;
// Level 1's tent along x at level 0's columns, level 0 wide and level 1
// high: the first half of level 0's up pass when the half frame is blitted.
extern bloom_level_record bloom_tent_rows;
extern bloom_size_record  bloom_size;
extern bloom_setup_record bloom_setup;
extern bloom_work_record  bloom_work;
extern frame_copy_record  frame_copy;
// The framebuffer the frame is drawn in: 0, the window's own (its back
// buffer), or an offscreen one with one colour attachment that the program
// made and bound before drawing. Bloom returns to it, and the frame copy
// reads from it.
extern unsigned frame_framebuffer;

// Widest line the legacy glow draws, whatever the implementation allows. The
// glow is made for lines of about 10 pixels at most; drivers that allow far
// wider lines (255 on software GL) would turn its outer passes into slabs
// and streaks much larger than the bodies.
constexpr float legacy_glow_width_limit = 10.0f;

// Looks up the entry points, sets bloom_available, prepares shape buffers.
void init_gl_extensions();

// Line width of the widest legacy glow passes for the implementation's
// largest line width.
float legacy_glow_max_width(float implementation_max);
// Eight extra batches of the shape before its main pass, with the body's
// colour (already times its brightness), alpha and line width; the body's
// modelview transform is current. Leaves the line width and colour changed.
void legacy_glow(const shape_record *shape, float r, float g, float b, float alpha, float w0);

// Adds the bloom of everything drawn so far onto the frame. Leaves matrices,
// viewport (0, 0, w, h), additive alpha blending, texturing off and
// frame_framebuffer bound as the frame expects them. On an incomplete level it
// draws nothing and clears bloom_available.
void bloom_chain(int w, int h, float glow_factor);

// Copies the frame's lower-left w x h pixels into frame_copy; window
// pixel (px, py) is then at texture coordinates (px / width, py / height).
void copy_frame_to_texture(int w, int h);
// The colour buffer the frame is read from: the back buffer, or the
// offscreen framebuffer's attachment.
unsigned frame_read_buffer();
// One quad over the unit square (0, 0)-(1, 1) with texture coordinates
// (s0, t0) at its lower-left and (s1, t1) at its upper-right corner.
void draw_textured_quad(float s0, float t0, float s1, float t1);
