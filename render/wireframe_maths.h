// The GL-free part of wireframe drawing: a body's colour, brightness, alpha
// and line width, hue to colour, and the vertices of a shape as drawn this
// frame (higher-dimensional shapes turned and projected into 3-D).
#pragma once

#include "field/body_field.h"
#include "shapes/shape_table.h"

struct rgb_colour {
    float r, g, b;
};

// How one body is drawn this frame.
struct body_look {
    float brightness;  // 0.25 at the render distance .. 1 at the origin (before flicker)
    float r, g, b;     // hue colour times brightness
    float alpha;       // fade-in, faded out over the last 15 % of the distance
    float width;       // line width in pixels, 1..3
};

// Full-value colour of a hue in degrees (any sign) and a saturation 0..1.
rgb_colour hsv_to_rgb(float hue, float saturation);

// Colour, alpha and width from the body's distance to the world origin, its
// fade-in and hue offset and the settings `render_dist`, `hue`, `multicolor`.
// With flicker_factor above 0.001 it draws one unit_random for the flicker.
body_look compute_body_look(const body &b, const settings_record &s, float flicker_factor);

// Vertices of the shape as drawn: dim 3 copied; dim 4..6 turned in their
// extra planes by the angle and the hue-offset phase (degrees), divided by
// perspective from the top dimension down and scaled to radius 1. Writes
// vertex_count entries of out.
void project_shape_vertices(const shape_record &shape, float angle, float hue_offset,
                            float out[][3]);

// Drawable vertices of the body being drawn, packed for a vertex array.
extern float vertex_scratch[MAX_SHAPE_VERTICES][3];
void fill_vertex_scratch(const body &b, const shape_record &shape);
