// The four clock shapes: an analog face and a digital HH:MM display, each
// flat and extruded, redrawn every frame from the time the shell hands in.
#pragma once

#include "shapes/outline_canvas.h"

// Segment bits a..g (bit 0 top, 1 upper right, 2 lower right, 3 bottom,
// 4 lower left, 5 upper left, 6 middle) of the digits 0..9.
extern const int seven_segment_table[10];

// Appends the analog face (dial, ticks, centre and three hands) to an empty
// canvas: always 52 points and 39 edges; the centre is point 48 and the hour,
// minute and second tips are points 49, 50 and 51.
void draw_analog_clock(outline_canvas *c, int hour, int minute, int second);
// Appends the 24-hour HH:MM display to an empty canvas: 36 points, one edge
// per lit segment plus 12 for the colon and the frame.
void draw_digital_clock(outline_canvas *c, int hour, int minute);

// Rebuilds the four clock records for the given time (no-op while the slots
// are not reserved).
void build_clock_shapes(int hour, int minute, int second);
// Takes the next four shape indexes as the clock slots, empties them, names
// them and builds the clocks once, at midnight.
void reserve_clock_shapes();
