// The three optical lens kinds, drawn in window coordinates over one copy of
// the frame: magnifiers, glass balls and mirror balls.
#pragma once

#include "base/settings_table.h"

// Total bodies listed in the three lens lists this frame.
int listed_lens_bodies();

// Each pass draws the first `count` bodies of its lens list into a w x h
// framebuffer, reading frame_copy, which must hold this frame, with the fade
// and hue of the settings `s`. It leaves
// both matrices as it found them with the modelview mode current, blending
// on and texturing off; it changes the colour, line width and bound texture.
void draw_magnifiers(const settings_record &s, int count, int w, int h);
void draw_glass_balls(const settings_record &s, int count, int w, int h);
void draw_mirror_balls(const settings_record &s, int count, int w, int h);
