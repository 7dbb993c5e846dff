// One flying body of the field, and how many the field holds.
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
