// The body field: the flying bodies, their spawning, motion and count.
#pragma once

#include <cstdint>

constexpr int MAX_BODIES = 7200;

struct body {
    int32_t shape;       // shape index drawn for this body
    float   pos[3];      // world units; z is the depth ahead of the viewer
    float   size;        // scale of the shape's unit-radius coordinates
    float   axis[3];     // unit rotation axis
    float   spin_bias;   // -1..1
    float   angle;       // radians about `axis`, grows without wrapping
    float   hue_offset;  // degrees, 0..360
    float   fade_in;     // 0..1 opacity factor
    int32_t lens_base;   // -1, or the first shape index of its lens kind
};

struct body_field_record {
    body    bodies[MAX_BODIES];
    int32_t live_count;
    int32_t initialised_count;
    int32_t cycle_counter;   // next shape index in cycle_shapes mode
};

struct lens_list {
    int32_t slots[MAX_BODIES];
    int32_t count;
};

extern body_field_record body_field;
extern lens_list         magnifier_list;
extern lens_list         glass_list;
extern lens_list         mirror_list;

// Matches the live body count to the density, render distance and lens counts.
void sync_body_count();
// Moves, fades in and recycles every live body, lists the lens bodies and
// draws every other body that may be visible.
void run_body_loop();
