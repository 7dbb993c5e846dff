// The framebuffer the frame is drawn in, the copy of the frame into a
// texture that the bloom's fall-back and the lens passes read, and the
// textured quad over the unit square that draws such copies back.
#pragma once

// The back-buffer copy: a power-of-two texture whose lower-left corner holds
// the last copied frame.
struct frame_copy_record {
    unsigned texture;  // GL name, 0 until first needed
    int      width;    // power of two, 0 until allocated
    int      height;
};

// Copies the frame's lower-left w x h pixels into frame_copy; window
// pixel (px, py) is then at texture coordinates (px / width, py / height).
void copy_frame_to_texture(int w, int h);
// The colour buffer the frame is read from: the back buffer, or the
// offscreen framebuffer's attachment.
unsigned frame_read_buffer();
// One quad over the unit square (0, 0)-(1, 1) with texture coordinates
// (s0, t0) at its lower-left and (s1, t1) at its upper-right corner.
void draw_textured_quad(float s0, float t0, float s1, float t1);
