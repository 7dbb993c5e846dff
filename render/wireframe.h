// Wireframe drawing of the bodies: per-shape GPU buffers, the frame bracket
// of the vertex-array state, one body's passes, and the per-frame counters.
#pragma once

#include <cstdint>

#include "base/settings_table.h"
#include "base/view_records.h"
#include "field/body_field.h"
#include "render/wireframe_maths.h"
#include "shapes/shape_table.h"

struct frame_counters_record {
    uint32_t drawn;    // bodies drawn this frame
    uint32_t batches;  // draw_edges calls this frame, glow passes included
    uint32_t verts;    // line vertices submitted: 2 per edge per batch
};

// How a shape's edges reach GL.
enum buffer_mode_kind : uint8_t {
    BUFFER_IMMEDIATE = 0,  // begin/end from vertex_scratch; rebuilt shapes
    BUFFER_STATIC    = 1,  // element and vertex buffers made once
    BUFFER_STREAMED  = 2,  // element buffer; vertices uploaded at each draw
};

// Zeroes frame_counters, at the start of a frame.
void reset_frame_counters();

// Puts every shape's edges (and the static shapes' vertices) into GPU buffers
// and sets vbo_available. Needs a current context and the buffer entry points.
void prepare_shape_buffers();
// Buffer mode prepared for a shape index (immediate when none).
buffer_mode_kind shape_buffer_mode(int shape);

// Frame bracket around the body drawing: with buffers, the vertex array is
// enabled before and it and both buffer bindings are reset after.
void begin_body_drawing();
void end_body_drawing();

// Line width and colour for the body passes: inside the frame bracket a
// value already in effect is not sent to GL again.
void set_line_width(float width);
void set_line_colour(float r, float g, float b, float a);

// Multiplies the modelview matrix by the body's placement: its position,
// turn about its axis and size.
void apply_body_transform(const body &b);
// One ordinary body: transform, then the batches of body_line_passes (legacy
// glow passes when they apply, main pass) and, for prism bodies, the
// light-ray overlay. Counts it as drawn.
void draw_body(const body &b, const settings_record &s, const frame_params_record &p);
// The eight legacy glow batches of the shape before its main pass, with the
// body's colour (already times its brightness), alpha and line width at glow
// factor `glow`; the body's modelview transform is current. Leaves the line
// width and colour changed.
void legacy_glow(const shape_record *shape, float r, float g, float b, float alpha, float w0,
                 float glow);
// One batch of lines for all edges of the record, with the colour, line
// width and modelview matrix current at the call.
void draw_edges(const shape_record *shape);
// True when the body is drawn by draw_field_bodies: listed in
// draw_candidates and inside the view volume of frustum_planes.
bool body_is_drawn(const body &b);
// The frame's drawing of the ordinary bodies, after the body loop listed
// them: the bracket around draw_body for every body of draw_candidates that
// passes the view test against frustum_planes.
void draw_field_bodies(const settings_record &s, const frame_params_record &p);
