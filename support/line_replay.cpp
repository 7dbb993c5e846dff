// Recording the bodies' line work in eye space and drawing it back: one
// static buffer in record order for a draw per batch, and one sorted by line
// width, with a colour per vertex, for a draw per width.
#include "support/line_replay.h"

#include "render/gl_headers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "field/body_field.h"
#include "field/field_state.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "render/wireframe_maths.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Read at each draw only. prepare_line_replay builds the data for both drawing modes whatever this
// holds, so the mode can be switched between draws without preparing again.
line_replay_mode line_replay = REPLAY_OFF;

// Batches in record order, and runs of one width over the sorted copy.
struct width_run {
    // Counted in vertices of the sorted copy, so both numbers go to glDrawArrays as they are.
    int   first;
    int   count;
    float width;
};

// Each batch's `first` indexes ordered_positions, so the two must come from the same record;
// prepare_line_replay replaces them together.
static std::vector<recorded_batch> replay_batches;
static std::vector<width_run>      replay_widths;
// Client copies, used when there are no buffer objects.
static std::vector<float> ordered_positions, sorted_positions, sorted_colours;
// Zero means not generated yet; a later prepare reuses the name and only replaces the contents.
static GLuint ordered_buffer = 0;  // positions in record order
static GLuint sorted_buffer = 0;   // positions, then colours, sorted by width
static size_t sorted_colour_offset = 0;

// Eye-space position of v under the column-major matrix m.
static void to_eye(const float m[16], const float *v, float out[3]) {
    // The sums run in double and round to float once, at the end. The bottom row of the matrix is
    // ignored, so m must be affine.
    double x = v[0], y = v[1], z = v[2];
    out[0] = (float)(m[0] * x + m[4] * y + m[8] * z + m[12]);
    out[1] = (float)(m[1] * x + m[5] * y + m[9] * z + m[13]);
    out[2] = (float)(m[2] * x + m[6] * y + m[10] * z + m[14]);
}

// Starts a batch with its colour and width; null when it is full.
static recorded_batch *open_batch(line_record *r, const float colour[4], float width) {
    if (r->batch_count >= r->batch_capacity) {
        r->overflowed = 1;
        return nullptr;
    }
    recorded_batch *batch = &r->batches[r->batch_count++];
    // A batch owns the vertices added from here on, so its run stays contiguous only if it is
    // filled before the next one is opened.
    batch->first = r->vertex_count;
    batch->count = 0;
    std::memcpy(batch->colour, colour, sizeof batch->colour);
    batch->width = width;
    return batch;
}

static void add_segment(line_record *r, recorded_batch *batch, const float m[16],
                        const float *a, const float *b) {
    // Room for both ends is checked before either is written, so no half segment is stored: with 4
    // vertices held and a capacity of 5, the segment is dropped and the count stays 4.
    if (r->vertex_count + 2 > r->vertex_capacity) {
        r->overflowed = 1;
        return;
    }
    for (const float *v : {a, b}) {
        to_eye(m, v, r->positions[r->vertex_count]);
        std::memcpy(r->colours[r->vertex_count], batch->colour, sizeof batch->colour);
        r->vertex_count++;
    }
    batch->count += 2;
}

// The modelview matrix of the body's placement times a scale (0: none).
static void body_matrix(const body &b, float scale, float m[16]) {
    // GL composes the placement onto the current camera matrix and the product is read back; the
    // pop leaves the stack as it was for the next body.
    glPushMatrix();
    apply_body_transform(b);
    // Multiplied in last, so it acts on the vertices first and scales the body about its own
    // origin, not about the camera.
    if (scale > 0.0f) glScalef(scale, scale, scale);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
}

static void record_body(line_record *r, const body &b, const settings_record &s,
                        const frame_params_record &p) {
    if (b.shape < 0 || b.shape >= MAX_SHAPES) return;
    const shape_record &shape = shape_table[b.shape];
    body_look look = compute_body_look(b, s, p.flicker_factor);
    // Filled once per body, before the passes, because every pass reads its edge ends from
    // vertex_scratch.
    fill_vertex_scratch(b, shape);
    body_pass passes[MAX_BODY_PASSES];
    int n = body_line_passes(look, p, max_line_width, passes);
    float m[16];
    for (int i = 0; i < n; i++) {
        recorded_batch *batch = open_batch(r, passes[i].colour, passes[i].width);
        // Gives up the body's remaining passes and its overlay too; open_batch has already set
        // `overflowed`.
        if (!batch) return;
        body_matrix(b, passes[i].scale, m);
        for (int e = 0; e < shape.edge_count; e++) {
            int v0 = shape.edges[e][0], v1 = shape.edges[e][1];
            // A skipped edge adds nothing, so a batch can end up shorter than the edge count, or
            // empty.
            if (v0 < 0 || v1 < 0 || v0 >= MAX_SHAPE_VERTICES || v1 >= MAX_SHAPE_VERTICES) continue;
            add_segment(r, batch, m, vertex_scratch[v0], vertex_scratch[v1]);
        }
    }
    if (!shape_is_kind(b.shape, prism_shape)) return;
    body_matrix(b, 0.0f, m);
    for (const prism_ray &ray : PRISM_RAYS) {
        float colour[4];
        prism_ray_colour(ray, look, colour);
        recorded_batch *batch = open_batch(r, colour, PRISM_RAY_WIDTH);
        if (!batch) return;
        add_segment(r, batch, m, ray.from, ray.to);
    }
}

void record_field_lines(line_record *record, const settings_record &s,
                        const frame_params_record &p) {
    // body_matrix pushes and reads the modelview stack, so that mode must be current. The record's
    // counts are not cleared here: new lines go after whatever it already holds, and the caller
    // starts it at zero.
    glMatrixMode(GL_MODELVIEW);
    for (int k = 0; k < draw_candidates.count; k++) {
        const body &b = body_field.bodies[draw_candidates.slots[k]];
        if (body_is_drawn(b)) record_body(record, b, s, p);
    }
}

static bool buffers_available() { return buffer_entry_points_found(); }

int prepare_line_replay(const line_record *record) {
    replay_batches.assign(record->batches, record->batches + record->batch_count);
    int n = record->vertex_count;
    // The positions are contiguous triples, so n vertices are read as 3n floats. The copy lets the
    // caller reuse the record's storage afterwards.
    ordered_positions.assign(&record->positions[0][0], &record->positions[0][0] + 3 * (size_t)n);

    // Vertices sorted by their batch's width (stable, so the order within a
    // width stays the record's).
    std::vector<int> order(replay_batches.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = (int)i;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return replay_batches[a].width < replay_batches[b].width;
    });
    sorted_positions.clear();
    sorted_colours.clear();
    replay_widths.clear();
    int at = 0;
    for (int i : order) {
        const recorded_batch &batch = replay_batches[i];
        // Equal widths are adjacent after the sort, so comparing with the last run is enough.
        // Widths 2, 1, 2 with 4, 2 and 6 vertices are visited as 1, 2, 2 and give the runs (first
        // 0, count 2) and (first 2, count 10).
        if (replay_widths.empty() || replay_widths.back().width != batch.width)
            replay_widths.push_back({at, 0, batch.width});
        for (int v = batch.first; v < batch.first + batch.count; v++) {
            sorted_positions.insert(sorted_positions.end(), record->positions[v],
                                    record->positions[v] + 3);
            sorted_colours.insert(sorted_colours.end(), record->colours[v],
                                  record->colours[v] + 4);
        }
        replay_widths.back().count += batch.count;
        // Must advance by exactly the vertices copied, since the next run takes its `first` from
        // it.
        at += batch.count;
    }

    if (buffers_available()) {
        if (!ordered_buffer) gl_ext.gen_buffers(1, &ordered_buffer);
        if (!sorted_buffer) gl_ext.gen_buffers(1, &sorted_buffer);
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, ordered_buffer);
        gl_ext.buffer_data(GL_ARRAY_BUFFER, (ptrdiff_t)(ordered_positions.size() * sizeof(float)),
                           ordered_positions.data(), GL_STATIC_DRAW);
        // Positions and colours in one buffer, colours after the positions.
        size_t position_bytes = sorted_positions.size() * sizeof(float);
        size_t colour_bytes = sorted_colours.size() * sizeof(float);
        std::vector<float> both(sorted_positions);
        both.insert(both.end(), sorted_colours.begin(), sorted_colours.end());
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, sorted_buffer);
        gl_ext.buffer_data(GL_ARRAY_BUFFER, (ptrdiff_t)(position_bytes + colour_bytes),
                           both.data(), GL_STATIC_DRAW);
        // In bytes: 100 vertices take 1200 bytes of positions, so their colours start at byte
        // 1200.
        sorted_colour_offset = position_bytes;
        // While a buffer is bound, GL reads array pointers as offsets into it, which would break
        // later drawing from client memory.
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    }
    return (int)replay_widths.size();
}

static void draw_batches() {
    const void *base = ordered_positions.data();
    if (buffers_available()) {
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, ordered_buffer);
        // With the buffer bound the pointer is a byte offset, so null means its start.
        base = nullptr;
    }
    glVertexPointer(3, GL_FLOAT, 0, base);
    // Neither starting value is one a batch would normally carry, so the first batch sets both
    // states; after that GL is called only on a change.
    float width = -1.0f;
    float colour[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    for (const recorded_batch &batch : replay_batches) {
        if (std::memcmp(colour, batch.colour, sizeof colour) != 0) {
            std::memcpy(colour, batch.colour, sizeof colour);
            glColor4fv(colour);
        }
        if (batch.width != width) {
            width = batch.width;
            glLineWidth(width);
        }
        // Empty batches occur when their segments were dropped or skipped.
        if (batch.count > 0) glDrawArrays(GL_LINES, batch.first, batch.count);
    }
}

static void draw_widths() {
    const char *positions = (const char *)sorted_positions.data();
    const char *colours = (const char *)sorted_colours.data();
    if (buffers_available()) {
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, sorted_buffer);
        positions = nullptr;
        // The offset travels as a pointer because glColorPointer takes no other form; it holds
        // only while sorted_buffer is bound.
        colours = reinterpret_cast<const char *>(sorted_colour_offset);
    }
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glColorPointer(4, GL_FLOAT, 0, colours);
    for (const width_run &run : replay_widths) {
        // Line width cannot change inside a draw call, hence one call per run. Lines come out
        // narrowest first, not in record order, which matters if the blending in force depends on
        // order.
        glLineWidth(run.width);
        glDrawArrays(GL_LINES, run.first, run.count);
    }
    // GL leaves the current colour undefined after drawing with a colour array, so later code must
    // set its own.
    glDisableClientState(GL_COLOR_ARRAY);
}

void draw_line_replay() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The recorded vertices already include the camera and body transforms; any other matrix would
    // be applied on top of them.
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    if (line_replay == REPLAY_BATCHES) draw_batches();
    else if (line_replay == REPLAY_WIDTHS) draw_widths();
    glDisableClientState(GL_VERTEX_ARRAY);
    if (buffers_available()) gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    glPopMatrix();
}
