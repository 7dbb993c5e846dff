// Recording the bodies' line work in eye space and drawing it back: one
// static buffer in record order for a draw per batch, and one sorted by line
// width, with a colour per vertex, for a draw per width.
#include "render/line_replay.h"

#include "render/gl_headers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "render/gl_entry_points.h"

// Turns line segments into eye-space vertices as they are recorded, then replays a finished record
// without the transforms that placed it. The two record functions append to the line_record that
// line_recording points at, reading the matrix, the width and, for indexed lines, the colour from
// GL. prepare_line_replay copies a record into static vectors and, where it can, buffer objects,
// so it must run after recording and before draw_line_replay, which chooses its drawing path by
// line_replay.
line_record     *line_recording = nullptr;
line_replay_mode line_replay = REPLAY_OFF;

// Batches in record order, and runs of one width over the sorted copy.
struct width_run {
    // Index of a vertex in the sorted arrays, not in the record.
    int   first;
    int   count;
    float width;
};

static std::vector<recorded_batch> replay_batches;
static std::vector<width_run>      replay_widths;
// Client copies, used when there are no buffer objects.
static std::vector<float> ordered_positions, sorted_positions, sorted_colours;
// Both names stay 0 until the first prepare that finds the entry points, and are reused by later
// ones.
static GLuint ordered_buffer = 0;  // positions in record order
static GLuint sorted_buffer = 0;   // positions, then colours, sorted by width
static size_t sorted_colour_offset = 0;

// Eye-space position of v under the column-major matrix m.
static void to_eye(const float m[16], const float *v, float out[3]) {
    double x = v[0], y = v[1], z = v[2];
    // The bottom row of m is ignored, so the result holds for affine matrices, where w stays 1.
    out[0] = (float)(m[0] * x + m[4] * y + m[8] * z + m[12]);
    out[1] = (float)(m[1] * x + m[5] * y + m[9] * z + m[13]);
    out[2] = (float)(m[2] * x + m[6] * y + m[10] * z + m[14]);
}

// Starts a batch with the current colour and width; null when it is full.
static recorded_batch *open_batch(line_record *r, const float *colour) {
    if (r->batch_count >= r->batch_capacity) {
        r->overflowed = 1;
        return nullptr;
    }
    recorded_batch *batch = &r->batches[r->batch_count++];
    // Batches are contiguous: this one starts where the last stored vertex ended, and add_segment
    // extends it.
    batch->first = r->vertex_count;
    batch->count = 0;
    if (colour) std::memcpy(batch->colour, colour, sizeof batch->colour);
    else        glGetFloatv(GL_CURRENT_COLOR, batch->colour);
    // GL refuses state queries between glBegin and glEnd, so recording has to happen outside such
    // a pair.
    glGetFloatv(GL_LINE_WIDTH, &batch->width);
    return batch;
}

static void add_segment(line_record *r, recorded_batch *batch, const float m[16],
                        const float *a, const float *b) {
    // Both ends are stored or neither, because GL_LINES pairs vertices by position and a lone one
    // would shift the later segments. With capacity 5 and 4 vertices stored, 4 + 2 exceeds 5 and
    // the segment is dropped.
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

void record_indexed_lines(const float *vertices, int stride, int vertex_count,
                          const int (*pairs)[2], int pair_count) {
    line_record *r = line_recording;
    if (!r) return;
    recorded_batch *batch = open_batch(r, nullptr);
    if (!batch) return;
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    for (int e = 0; e < pair_count; e++) {
        int a = pairs[e][0], b = pairs[e][1];
        // A batch whose pairs are all skipped stays in the record with count 0.
        if (a < 0 || b < 0 || a >= vertex_count || b >= vertex_count) continue;
        add_segment(r, batch, m, vertices + a * stride, vertices + b * stride);
    }
}

void record_segment(const float a[3], const float b[3], const float colour[4]) {
    line_record *r = line_recording;
    if (!r) return;
    recorded_batch *batch = open_batch(r, colour);
    if (!batch) return;
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    add_segment(r, batch, m, a, b);
}

static bool buffers_available() { return buffer_entry_points_found(); }

int prepare_line_replay(const line_record *record) {
    // The data is copied, so the record may be changed or reused once this returns; a second call
    // replaces what the first prepared.
    replay_batches.assign(record->batches, record->batches + record->batch_count);
    int n = record->vertex_count;
    ordered_positions.assign(&record->positions[0][0], &record->positions[0][0] + 3 * (size_t)n);

    // Vertices sorted by their batch's width (stable, so the order within a
    // width stays the record's).
    std::vector<int> order(replay_batches.size());
    // Indexes are sorted instead of the batches, since draw_batches needs replay_batches in record
    // order.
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
        // Sorting has made equal widths adjacent, so comparing with the last run is enough.
        // Batches of widths 2, 1, 2 with 4, 2 and 6 vertices are visited as 1, 0, 2 and give two
        // runs: width 1 from vertex 0 with 2 vertices, and width 2 from vertex 2 with 10.
        if (replay_widths.empty() || replay_widths.back().width != batch.width)
            replay_widths.push_back({at, 0, batch.width});
        for (int v = batch.first; v < batch.first + batch.count; v++) {
            sorted_positions.insert(sorted_positions.end(), record->positions[v],
                                    record->positions[v] + 3);
            sorted_colours.insert(sorted_colours.end(), record->colours[v],
                                  record->colours[v] + 4);
        }
        replay_widths.back().count += batch.count;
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
        // The colours' byte offset: 12 vertices have 36 position floats, so their colours start at
        // byte 144.
        sorted_colour_offset = position_bytes;
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    }
    return (int)replay_widths.size();
}

static void draw_batches() {
    const void *base = ordered_positions.data();
    if (buffers_available()) {
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, ordered_buffer);
        // With a buffer bound, glVertexPointer takes its pointer as a byte offset, so null means
        // the buffer's start.
        base = nullptr;
    }
    glVertexPointer(3, GL_FLOAT, 0, base);
    // No line width in GL can be negative, so the first batch sends its own; later ones send only
    // changes.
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
        if (batch.count > 0) glDrawArrays(GL_LINES, batch.first, batch.count);
    }
}

// Batches of different widths are drawn out of record order here, so where blending depends on
// order the picture can differ from that of draw_batches.
static void draw_widths() {
    const char *positions = (const char *)sorted_positions.data();
    const char *colours = (const char *)sorted_colours.data();
    if (buffers_available()) {
        gl_ext.bind_buffer(GL_ARRAY_BUFFER, sorted_buffer);
        positions = nullptr;
        colours = reinterpret_cast<const char *>(sorted_colour_offset);
    }
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glColorPointer(4, GL_FLOAT, 0, colours);
    for (const width_run &run : replay_widths) {
        glLineWidth(run.width);
        glDrawArrays(GL_LINES, run.first, run.count);
    }
    // Left enabled, the colour array would override glColor in later array draws. The current
    // colour is undefined after these draws, so later code must set its own.
    glDisableClientState(GL_COLOR_ARRAY);
}

void draw_line_replay() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The vertices already include their modelview transform; the caller's matrix would apply a
    // second one.
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    if (line_replay == REPLAY_BATCHES) draw_batches();
    else if (line_replay == REPLAY_WIDTHS) draw_widths();
    glDisableClientState(GL_VERTEX_ARRAY);
    // A buffer left bound would make later client-memory pointers be read as offsets into it.
    if (buffers_available()) gl_ext.bind_buffer(GL_ARRAY_BUFFER, 0);
    glPopMatrix();
}
