// One frame's line work recorded in eye space, and drawn back from a single
// buffer: the benchmark's measure of what the driver can do with exactly the
// same lines. The record is worked out from the body list with the
// renderer's own passes, so the drawing itself carries no recording.
#pragma once

#include "base/settings_table.h"
#include "base/view_records.h"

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

enum line_replay_mode {
    REPLAY_OFF     = 0,  // nothing is drawn
    REPLAY_BATCHES = 1,  // each recorded batch: its colour and width, one draw
    REPLAY_WIDTHS  = 2,  // one draw per distinct width, colours per vertex
};

// How draw_line_replay draws the prepared record.
extern line_replay_mode line_replay;

// Records the lines draw_field_bodies draws for the bodies as they stand,
// with the settings and frame parameters it is given and the modelview
// matrix current at the call as the camera's: a batch for each of a body's
// passes, and one for each segment of a prism overlay with its own colour.
// What does not fit is dropped and `overflowed` set.
void record_field_lines(line_record *record, const settings_record &s,
                        const frame_params_record &p);

// Copies a record into the replay buffers (GL buffer objects when the entry
// points exist, else client memory); returns the number of distinct line
// widths. Made once, outside the frame loop.
int  prepare_line_replay(const line_record *record);
// Draws the prepared record in the current replay mode, with the current
// projection and an identity modelview; restores the matrix and leaves no
// array enabled or buffer bound.
void draw_line_replay();
