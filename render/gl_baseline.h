// The frame's fixed GL state, stated once: set at start-up and by every pass
// that changed it, before it returns.
#pragma once

// Additive blending (source alpha, one) on, line smoothing on at its nicest,
// multisampling as the look has it, no depth test, and 2D texturing off on
// unit 0 with the texture environment back at modulate. Matrices, line
// width and colour are each pass's own.
void set_gl_baseline();

// Puts the program's textures back after smooth lines, before a copy of the
// frame or a textured draw: one point that adds nothing (additive blending,
// alpha 0), drawn with line smoothing off, all state restored. Mesa's
// softpipe smooths lines with a texture of its own and puts the program's
// back only at the next draw that smooths none, so a copy or a textured
// draw right after smooth lines came out one flat colour. On any driver the
// point leaves every pixel as it was.
void settle_line_smoothing();

// Reads the aliased line-width range into max_line_width: its upper end, or
// 10 where the implementation reports nothing above 1.
void read_line_width_range();
