// One frame's line work recorded in eye space, and drawn back from a single
// buffer in place of the bodies: the benchmark's measure of what the driver
// can do with exactly the same lines in the same frame.
#pragma once

// One recorded batch: a run of vertices (two per segment) drawn with one
// colour and one line width.
struct recorded_batch {
    int   first;      // first vertex in the record
    int   count;      // vertices in the batch
    float colour[4];
    float width;
};

// Storage the caller provides for a recording (nothing here allocates).
struct line_record {
    float          (*positions)[3];  // eye-space vertices
    float          (*colours)[4];    // per vertex: its batch's colour
    int            vertex_capacity;
    int            vertex_count;
    recorded_batch *batches;
    int            batch_capacity;
    int            batch_count;
    int            overflowed;       // something did not fit and was dropped
};

// While set, every batch the bodies draw (glow passes and prism overlays
// included) is also transformed by the modelview matrix in effect and
// appended here with the current colour and line width.
extern line_record *line_recording;

enum line_replay_mode {
    REPLAY_OFF     = 0,  // bodies are drawn as usual
    REPLAY_BATCHES = 1,  // each recorded batch: its colour and width, one draw
    REPLAY_WIDTHS  = 2,  // one draw per distinct width, colours per vertex
};

// When not REPLAY_OFF, the frame draws the prepared record instead of its
// bodies (the body loop and every other pass run as usual).
extern line_replay_mode line_replay;

// Appends one batch: a segment for each pair of vertex indexes (a pair
// with an index outside 0..vertex_count-1 is skipped), the vertices being
// `stride` floats apart in `vertices`, with the colour, width and modelview
// matrix current in GL.
void record_indexed_lines(const float *vertices, int stride, int vertex_count,
                          const int (*pairs)[2], int pair_count);
// Appends one segment from a to b with its own colour and the current width
// and modelview matrix.
void record_segment(const float a[3], const float b[3], const float colour[4]);

// Copies a record into the replay buffers (GL buffer objects when the entry
// points exist, else client memory); returns the number of distinct line
// widths. Made once, outside the frame loop.
int  prepare_line_replay(const line_record *record);
// Draws the prepared record in the current replay mode, with the current
// projection and an identity modelview; restores the matrix and leaves no
// array enabled or buffer bound.
void draw_line_replay();
