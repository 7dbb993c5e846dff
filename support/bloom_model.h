// A floating-point model of the bloom chain's picture: the
// same six half-size levels, bilinear down passes, 3 x 3 tent up passes with
// their gain and the composite gain, computed in float with no rounding or
// clamping between passes. GL-free; the tests and the bench hold the GL
// chain's picture against it.
#pragma once

#include <vector>

#include "render/bloom.h"

// The factor by which the chain multiplies a flat field into level 0:
// 1 + 0.78 + 0.78^2 + ... over the six levels (about 3.52).
float bloom_flat_lift();

// An RGB image of floats (0..1 for frame pixels), rows bottom-up as GL
// reads them back.
struct bloom_model_image {
    int                width;
    int                height;
    std::vector<float> rgb;  // width * height * 3
};

void bloom_model_resize(bloom_model_image *image, int width, int height);

// The light the chain adds onto `frame` at glow factor `glow` (0..1): level
// 0 of the modelled pyramid sampled back up to the frame's size, times
// 1.5 x glow. Sampling is bilinear at texel centres with clamp-to-edge, as
// the GL chain's linear filtering reads its textures.
void bloom_model_added_light(const bloom_model_image &frame, float glow,
                             bloom_model_image *added);

// How far a bloomed frame is from its frame without glow plus the modelled
// light, per channel in levels of 255.
struct bloom_model_difference {
    int   p99;               // 99th percentile of the differences
    float mean;              // their mean
    float lift_mean;         // mean light the bloomed frame has over the plain one
    float model_lift_mean;   // the same for the plain frame plus the model, rounded
};

// `plain` and `bloomed` are w x h frames of 8-bit RGB, rows bottom-up, the
// same picture without and with bloom at glow factor `glow`.
bloom_model_difference bloom_model_compare(const unsigned char *plain,
                                           const unsigned char *bloomed, int w, int h,
                                           float glow);
