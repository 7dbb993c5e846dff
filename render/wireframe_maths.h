// The GL-free part of wireframe drawing: a body's colour, brightness, alpha
// and line width, the batches of lines a body is drawn in, the prism's light
// rays, hue to colour, and the vertices of a shape as drawn this frame
// (higher-dimensional shapes turned and projected into 3-D).
#pragma once

#include "base/view_records.h"
#include "field/body_field.h"
#include "render/glow.h"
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

// One batch of a body's edges: its colour and line width, and the scale of
// the shape about the body's centre (0: drawn as it is).
struct body_pass {
    float colour[4];
    float width;
    float scale;
};
constexpr int MAX_BODY_PASSES = legacy_glow_pass_count + 1;

// The batches of a body with its look, in drawing order: the legacy glow's
// passes when the frame glows that way (widest line from the implementation's
// largest, `max_width`), then the main pass. Returns their number.
int body_line_passes(const body_look &look, const frame_params_record &p, float max_width,
                     body_pass out[MAX_BODY_PASSES]);
// The legacy glow's passes alone for a colour (already times its
// brightness), alpha and line width at glow factor `glow`.
int legacy_glow_body_passes(float r, float g, float b, float alpha, float w0, float glow,
                            float max_width, body_pass out[legacy_glow_pass_count]);

// The prism's light: white light into the prism and seven coloured rays out
// of it, as segments in the body's local frame, drawn at one line width.
struct prism_ray {
    float from[3];
    float to[3];
    int   colour;  // row of PRISM_RAY_COLOURS, -1 for the white light
};
constexpr int   PRISM_RAY_COUNT = 9;
constexpr float PRISM_RAY_WIDTH = 2.2f;
extern const prism_ray PRISM_RAYS[PRISM_RAY_COUNT];
// Light-ray colours of the prism overlay, red to violet.
extern const float PRISM_RAY_COLOURS[7][3];
// A segment's colour for a body's look.
void prism_ray_colour(const prism_ray &ray, const body_look &look, float out[4]);

// Vertices of the shape as drawn: dim 3 copied; dim 4..6 turned in their
// extra planes by the angle and the hue-offset phase (degrees), divided by
// perspective from the top dimension down and scaled to radius 1. Writes
// vertex_count entries of out.
void project_shape_vertices(const shape_record &shape, float angle, float hue_offset,
                            float out[][3]);

void fill_vertex_scratch(const body &b, const shape_record &shape);
