// The three optical lens kinds, drawn in window coordinates over one copy of
// the frame: magnifiers, glass balls and mirror balls.
#pragma once

// Total bodies listed in the three lens lists this frame.
int listed_lens_bodies();

// Each pass draws the first `count` bodies of its lens list into a w x h
// framebuffer, reading frame_copy, which must hold this frame. It leaves
// both matrices as it found them with the modelview mode current, blending
// on and texturing off; it changes the colour, line width and bound texture.
void draw_magnifiers(int count, int w, int h);
void draw_glass_balls(int count, int w, int h);
void draw_mirror_balls(int count, int w, int h);
