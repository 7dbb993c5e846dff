// The three optical lens kinds drawn over a copy of the frame.
#pragma once

// Total bodies listed in the three lens lists this frame.
int  listed_lens_bodies();
void draw_lens_passes(int w, int h);
