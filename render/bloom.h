// The bloom chain over the whole frame: its numbers (levels, tent, gains),
// the records of its framebuffer levels and of how it runs here, and the
// chain itself.
#pragma once

constexpr int bloom_level_count = 6;

// 3 x 3 tent weights of the up passes, row by row from the lower left (tap
// i sits at offset (i % 3 - 1, i / 3 - 1) source texels); they sum to 16.
constexpr int   bloom_tent_taps[9] = {1, 2, 1,
                                      2, 4, 2,
                                      1, 2, 1};
constexpr float bloom_up_gain = 0.78f;         // each level adds 0.78 x the tent of the one below
constexpr float bloom_composite_gain = 1.5f;   // level 0 is added onto the frame 1.5 x glow

// Sizes of the pyramid for a w x h framebuffer: each level halves the one
// above (rounding down), never below 1.
void bloom_level_sizes(int w, int h, int widths[bloom_level_count],
                       int heights[bloom_level_count]);

// The composite's factor for a chain of `levels` levels instead of all
// bloom_level_count: every level adds bloom_up_gain x the one below, so
// the mean the fewer levels sum up to is scaled back to the whole chain's,
// and the glow is no darker.
float bloom_level_compensation(int levels);

// One level of the bloom pyramid: a framebuffer with its colour texture.
struct bloom_level_record {
    unsigned framebuffer;  // GL name, 0 until made
    unsigned texture;      // GL name, 0 until made
    int      width;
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
    bool  from_quarter;     // the levels start at a quarter of the frame (the light look)
    int   level_count;      // levels made and run, at most bloom_level_count
};

// Work of the last bloom_chain call: framebuffer passes (the composite
// included) and quads drawn.
struct bloom_work_record {
    int passes;
    int quads;
};

// Adds the bloom of everything drawn so far onto the frame. Leaves matrices,
// viewport (0, 0, w, h), additive alpha blending, texturing off and
// frame_framebuffer bound as the frame expects them. On an incomplete level it
// draws nothing and clears bloom_available.
void bloom_chain(int w, int h, float glow_factor);
