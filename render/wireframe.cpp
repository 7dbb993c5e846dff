// Wireframe body drawing: the per-shape buffers made at start-up, the one
// place that changes the vertex-array state and buffer bindings, draw_body
// looping over a body's batches with its prism overlay, and draw_edges.
#include "render/wireframe.h"

#include "render/gl_headers.h"

#include <cstring>

#include "field/field_state.h"
#include "render/frustum.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "shapes/shapes_state.h"

frame_counters_record frame_counters = {0, 0, 0};
bool                  vbo_available = false;
float                 max_line_width = 10;

void reset_frame_counters() { frame_counters = {0, 0, 0}; }

// Per-shape buffer state, for the shapes present when the buffers were made.
static buffer_mode_kind buffer_modes[MAX_SHAPES];
static GLuint           element_buffers[MAX_SHAPES];
static GLuint           vertex_buffers[MAX_SHAPES];
static GLuint           stream_buffer = 0;
static int              prepared_shape_count = 0;

// --- Vertex-array state, buffer bindings, line width and colour. ---

// What the body passes last sent to GL. The array part is kept all the time
// (every change of it goes through here); the rest only while `known`,
// between begin_body_drawing and end_body_drawing, when nothing else draws:
// then a value equal to the one in effect is not sent again.
struct draw_state_record {
    bool   vertex_array;    // GL_VERTEX_ARRAY client state enabled
    GLuint array_buffer;    // bound GL_ARRAY_BUFFER
    GLuint element_buffer;  // bound GL_ELEMENT_ARRAY_BUFFER
    bool   known;           // the fields below mirror GL
    GLuint pointer_buffer;  // buffer the vertex pointer reads, 0 when unknown
    float  line_width;      // 0 when unknown
    float  colour[4];
    bool   colour_known;
};

static draw_state_record draw_state = {false, 0, 0, false, 0, 0.0f, {0, 0, 0, 0}, false};

static void set_vertex_array(bool on) {
    if (draw_state.vertex_array == on) return;
    if (on) glEnableClientState(GL_VERTEX_ARRAY);
    else    glDisableClientState(GL_VERTEX_ARRAY);
    draw_state.vertex_array = on;
}

static void bind_array_buffer(GLuint name) {
    if (draw_state.array_buffer == name) return;
    gl_ext.bind_buffer(GL_ARRAY_BUFFER, name);
    draw_state.array_buffer = name;
}

static void bind_element_buffer(GLuint name) {
    if (draw_state.element_buffer == name) return;
    gl_ext.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, name);
    draw_state.element_buffer = name;
}

// Points the vertex array at the packed floats of buffer `name`. The pointer
// keeps the buffer it was set with, so it need not be set again while it
// reads the same buffer object (new data in it included).
static void point_vertices_at(GLuint name) {
    if (draw_state.known && draw_state.pointer_buffer == name) return;
    bind_array_buffer(name);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    draw_state.pointer_buffer = name;
}

void set_line_width(float width) {
    if (draw_state.known && draw_state.line_width == width) return;
    glLineWidth(width);
    draw_state.line_width = width;
}

void set_line_colour(float r, float g, float b, float a) {
    float *c = draw_state.colour;
    if (draw_state.known && draw_state.colour_known && c[0] == r && c[1] == g && c[2] == b &&
        c[3] == a)
        return;
    glColor4f(r, g, b, a);
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
    draw_state.colour_known = true;
}

// Sets GL and the record to no bound buffers and the given vertex-array state,
// whatever other passes left behind; line width, colour and vertex pointer
// are known from here on only when `known`.
static void reset_draw_state(bool vertex_array_on, bool known) {
    if (vertex_array_on) glEnableClientState(GL_VERTEX_ARRAY);
    else                 glDisableClientState(GL_VERTEX_ARRAY);
    gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    gl_ext.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    draw_state = {vertex_array_on, 0, 0, known, 0, 0.0f, {0, 0, 0, 0}, false};
}

// --- Buffers made once at start-up. ---

// True for shapes whose record is rewritten every frame.
static bool shape_rebuilt_at_run_time(int shape) {
    for (int i = 0; i < animated_slot_count; i++)
        if (animated_slots[i].shape == shape) return true;
    for (int slot : clock_slots)
        if (slot == shape) return true;
    return false;
}

void prepare_shape_buffers() {
    if (!buffer_entry_points_found()) return;
    vbo_available = false;
    std::memset(buffer_modes, 0, sizeof buffer_modes);
    std::memset(element_buffers, 0, sizeof element_buffers);
    std::memset(vertex_buffers, 0, sizeof vertex_buffers);
    prepared_shape_count = shape_count < MAX_SHAPES ? shape_count : MAX_SHAPES;
    gl_ext.gen_buffers(1, &stream_buffer);
    if (stream_buffer == 0) return;   // no buffer names: every shape draws immediately

    static uint16_t indexes[MAX_SHAPE_EDGES * 2];
    static float    packed[MAX_SHAPE_VERTICES][3];
    for (int s = 0; s < prepared_shape_count; s++) {
        const shape_record &shape = shape_table[s];
        buffer_mode_kind mode = shape.dim != 3               ? BUFFER_STREAMED
                              : shape_rebuilt_at_run_time(s) ? BUFFER_IMMEDIATE
                                                             : BUFFER_STATIC;
        buffer_modes[s] = mode;
        if (mode == BUFFER_IMMEDIATE) continue;

        int edges = shape.edge_count;
        for (int e = 0; e < edges; e++) {
            indexes[2 * e] = (uint16_t)shape.edges[e][0];
            indexes[2 * e + 1] = (uint16_t)shape.edges[e][1];
        }
        gl_ext.gen_buffers(1, &element_buffers[s]);
        if (element_buffers[s] == 0) {
            buffer_modes[s] = BUFFER_IMMEDIATE;
            continue;
        }
        gl_ext.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, element_buffers[s]);
        gl_ext.buffer_data(GL_ELEMENT_ARRAY_BUFFER, (ptrdiff_t)edges * 4, indexes, GL_STATIC_DRAW);

        if (mode == BUFFER_STATIC) {
            int n = shape.vertex_count;
            for (int v = 0; v < n; v++) {
                packed[v][0] = shape.vertices[v][0];
                packed[v][1] = shape.vertices[v][1];
                packed[v][2] = shape.vertices[v][2];
            }
            gl_ext.gen_buffers(1, &vertex_buffers[s]);
            if (vertex_buffers[s] == 0) {
                buffer_modes[s] = BUFFER_IMMEDIATE;
                continue;
            }
            gl_ext.bind_buffer(GL_ARRAY_BUFFER, vertex_buffers[s]);
            gl_ext.buffer_data(GL_ARRAY_BUFFER, (ptrdiff_t)n * 12, packed, GL_STATIC_DRAW);
        }
    }
    gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    gl_ext.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    draw_state.array_buffer = 0;
    draw_state.element_buffer = 0;
    vbo_available = true;
}

buffer_mode_kind shape_buffer_mode(int shape) {
    if (shape < 0 || shape >= prepared_shape_count) return BUFFER_IMMEDIATE;
    return buffer_modes[shape];
}

// Shape index of a record in the table, or -1 for a record elsewhere.
static int shape_index_of(const shape_record *shape) {
    const shape_record *first = shape_table;
    const shape_record *end = shape_table + MAX_SHAPES;
    if (shape < first || shape >= end) return -1;
    return (int)(shape - first);
}

// --- The frame bracket and the body passes. ---

void begin_body_drawing() {
    if (vbo_available) {
        reset_draw_state(true, true);
    } else {
        draw_state.known = true;
        draw_state.line_width = 0.0f;
        draw_state.colour_known = false;
    }
}

void end_body_drawing() {
    if (vbo_available) reset_draw_state(false, false);
    draw_state.known = false;
}

void draw_edges(const shape_record *shape) {
    int edges = shape->edge_count;
    frame_counters.batches += 1;
    frame_counters.verts += 2u * (uint32_t)edges;

    buffer_mode_kind mode = vbo_available ? shape_buffer_mode(shape_index_of(shape))
                                          : BUFFER_IMMEDIATE;
    if (mode != BUFFER_IMMEDIATE) {
        set_vertex_array(true);
        if (edges > 0) glDrawElements(GL_LINES, 2 * edges, GL_UNSIGNED_SHORT, nullptr);
        return;
    }
    // Immediate shapes never draw with a vertex array or an array buffer
    // in effect; a buffered draw after them turns the array back on.
    if (vbo_available) {
        set_vertex_array(false);
        bind_array_buffer(0);
    }
    glBegin(GL_LINES);
    for (int e = 0; e < edges; e++) {
        int a = shape->edges[e][0], b = shape->edges[e][1];
        if (a < 0 || b < 0 || a >= MAX_SHAPE_VERTICES || b >= MAX_SHAPE_VERTICES) continue;
        glVertex3fv(vertex_scratch[a]);
        glVertex3fv(vertex_scratch[b]);
    }
    glEnd();
}

// Picks the buffer path of the body's shape and fills vertex_scratch unless
// the shape's vertices already sit in a static buffer.
static void prepare_body_vertices(const body &b, const shape_record &shape, int index) {
    buffer_mode_kind mode = vbo_available ? shape_buffer_mode(index) : BUFFER_IMMEDIATE;
    if (mode == BUFFER_STATIC) {
        bind_element_buffer(element_buffers[index]);
        point_vertices_at(vertex_buffers[index]);
        return;
    }
    fill_vertex_scratch(b, shape);
    if (mode == BUFFER_STREAMED) {
        int n = shape.vertex_count < MAX_SHAPE_VERTICES ? shape.vertex_count : MAX_SHAPE_VERTICES;
        bind_element_buffer(element_buffers[index]);
        bind_array_buffer(stream_buffer);
        gl_ext.buffer_data(GL_ARRAY_BUFFER, (ptrdiff_t)n * 12, vertex_scratch, GL_STREAM_DRAW);
        point_vertices_at(stream_buffer);
    }
}

// White light into the prism and the seven coloured rays out of it, in the
// body's local frame.
static void draw_prism_overlay(const body_look &look) {
    set_line_width(PRISM_RAY_WIDTH);
    glBegin(GL_LINES);
    int colour = -2;
    for (const prism_ray &ray : PRISM_RAYS) {
        if (ray.colour != colour) {
            float c[4];
            prism_ray_colour(ray, look, c);
            glColor4f(c[0], c[1], c[2], c[3]);
            colour = ray.colour;
        }
        glVertex3f(ray.from[0], ray.from[1], ray.from[2]);
        glVertex3f(ray.to[0], ray.to[1], ray.to[2]);
    }
    glEnd();
    draw_state.colour_known = false;
}

// The batches in order, each with its colour, width and scale.
static void draw_passes(const shape_record *shape, const body_pass *passes, int count) {
    for (int i = 0; i < count; i++) {
        const body_pass &pass = passes[i];
        set_line_colour(pass.colour[0], pass.colour[1], pass.colour[2], pass.colour[3]);
        set_line_width(pass.width);
        if (pass.scale > 0.0f) {
            glPushMatrix();
            glScalef(pass.scale, pass.scale, pass.scale);
            draw_edges(shape);
            glPopMatrix();
        } else {
            draw_edges(shape);
        }
    }
}

void legacy_glow(const shape_record *shape, float r, float g, float b, float alpha, float w0,
                 float glow) {
    body_pass passes[legacy_glow_pass_count];
    int n = legacy_glow_body_passes(r, g, b, alpha, w0, glow, max_line_width, passes);
    draw_passes(shape, passes, n);
}

void apply_body_transform(const body &b) {
    glTranslatef(b.pos[0], b.pos[1], -b.pos[2]);
    glRotatef(b.angle * 57.29578f, b.axis[0], b.axis[1], b.axis[2]);
    glScalef(b.size, b.size, b.size);
}

void draw_body(const body &b, const settings_record &s, const frame_params_record &p) {
    frame_counters.drawn += 1;
    if (b.shape < 0 || b.shape >= MAX_SHAPES) return;
    const shape_record &shape = shape_table[b.shape];

    body_look look = compute_body_look(b, s, p.flicker_factor);
    prepare_body_vertices(b, shape, b.shape);
    body_pass passes[MAX_BODY_PASSES];
    int n = body_line_passes(look, p, max_line_width, passes);

    glPushMatrix();
        apply_body_transform(b);
        draw_passes(&shape, passes, n);
        if (shape_is_kind(b.shape, prism_shape)) draw_prism_overlay(look);
    glPopMatrix();
}

bool body_is_drawn(const body &b) { return body_may_be_visible(b, frustum_planes); }

void draw_field_bodies(const settings_record &s, const frame_params_record &p) {
    begin_body_drawing();
    for (int k = 0; k < draw_candidates.count; k++) {
        const body &b = body_field.bodies[draw_candidates.slots[k]];
        if (body_is_drawn(b)) draw_body(b, s, p);
    }
    end_body_drawing();
}
