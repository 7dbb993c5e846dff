// The floating-point model of the bloom chain.
#include "support/bloom_model.h"

#include <cmath>
#include <cstdlib>

// Rebuilds in plain floats the light that the bloom chain adds to a frame, and measures how far a
// real bloomed frame lies from it. The frame is halved level by level into a pyramid, each level
// is then blurred and added into the next larger one, and the largest level is spread back over
// the frame. One resampling routine does all of these steps by adding into its destination, so an
// image has to be sized and zeroed before its first pass. The comparison runs this model on the
// plain frame and gathers the differences per channel value.
float bloom_flat_lift() {
    float lift = 0.0f;
    for (int k = bloom_level_count - 1; k >= 0; k--) lift = 1.0f + bloom_up_gain * lift;
    return lift;
}

// Zeroes every value even when the size stays the same, because add_resampled adds to what is
// already there.
void bloom_model_resize(bloom_model_image *image, int width, int height) {
    image->width = width;
    image->height = height;
    image->rgb.assign((size_t)width * height * 3, 0.0f);
}

// Linear filtering of `image` at texel coordinates (u, v), where texel i's
// centre is at i + 0.5; indexes outside the image take the edge texels.
static void sample_bilinear(const bloom_model_image &image, double u, double v, float out[3]) {
    // Shifts to a scale where whole numbers are texel centres. The floor matters left of the first
    // centre: u = 0.25 gives x = -0.25, fx = -1 and ax = 0.75, and both indexes then clamp to
    // texel 0, whose weights 0.25 and 0.75 add up to 1. A plain cast would give index 0 and a
    // negative weight.
    double x = u - 0.5, y = v - 0.5;
    double fx = std::floor(x), fy = std::floor(y);
    double ax = x - fx, ay = y - fy;
    int x0 = (int)fx, y0 = (int)fy;
    int xs[2] = {x0, x0 + 1}, ys[2] = {y0, y0 + 1};
    for (int i = 0; i < 2; i++) {
        xs[i] = xs[i] < 0 ? 0 : xs[i] >= image.width ? image.width - 1 : xs[i];
        ys[i] = ys[i] < 0 ? 0 : ys[i] >= image.height ? image.height - 1 : ys[i];
    }
    const double wx[2] = {1.0 - ax, ax}, wy[2] = {1.0 - ay, ay};
    for (int c = 0; c < 3; c++) {
        double sum = 0.0;
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++)
                sum += wx[i] * wy[j] * image.rgb[((size_t)ys[j] * image.width + xs[i]) * 3 + c];
        out[c] = (float)sum;
    }
}

// Adds gain x (source sampled over destination's area, shifted by (dx, dy)
// source texels) to every texel of destination.
static void add_resampled(const bloom_model_image &source, double dx, double dy, float gain,
                          bloom_model_image *destination) {
    // Source texels per destination texel. Halving gives 2, so destination texel i samples at 2i +
    // 1, the border between source texels 2i and 2i + 1, and one bilinear read averages a 2 x 2
    // block. Doubling gives 0.5, with samples at 0.25, 0.75 and so on.
    double sx = (double)source.width / destination->width;
    double sy = (double)source.height / destination->height;
    float texel[3];
    for (int j = 0; j < destination->height; j++)
        for (int i = 0; i < destination->width; i++) {
            sample_bilinear(source, (i + 0.5) * sx + dx, (j + 0.5) * sy + dy, texel);
            float *d = &destination->rgb[((size_t)j * destination->width + i) * 3];
            for (int c = 0; c < 3; c++) d[c] += gain * texel[c];
        }
}

void bloom_model_added_light(const bloom_model_image &frame, float glow,
                             bloom_model_image *added) {
    int widths[bloom_level_count], heights[bloom_level_count];
    bloom_level_sizes(frame.width, frame.height, widths, heights);
    bloom_model_image levels[bloom_level_count];

    // Down: each level is the one above it (the frame for level 0), halved.
    for (int k = 0; k < bloom_level_count; k++) {
        bloom_model_resize(&levels[k], widths[k], heights[k]);
        add_resampled(k == 0 ? frame : levels[k - 1], 0.0, 0.0, 1.0f, &levels[k]);
    }
    // Up: each level adds the tent of the level below, which already holds
    // all smaller levels.
    for (int d = bloom_level_count - 2; d >= 0; d--)
        for (int i = 0; i < 9; i++)
            add_resampled(levels[d + 1], i % 3 - 1, i / 3 - 1,
                          bloom_tent_taps[i] / 16.0f * bloom_up_gain, &levels[d]);

    bloom_model_resize(added, frame.width, frame.height);
    // By now level 0 holds its own light plus that of all the smaller levels, so one pass from it
    // is enough.
    add_resampled(levels[0], 0.0, 0.0, bloom_composite_gain * glow, added);
}

bloom_model_difference bloom_model_compare(const unsigned char *plain,
                                           const unsigned char *bloomed, int w, int h,
                                           float glow) {
    bloom_model_image frame, added;
    bloom_model_resize(&frame, w, h);
    size_t values = (size_t)w * h * 3;
    for (size_t i = 0; i < values; i++) frame.rgb[i] = plain[i] / 255.0f;
    bloom_model_added_light(frame, glow, &added);

    long histogram[256] = {};
    double sum = 0.0, lift = 0.0, model_lift = 0.0;
    for (size_t i = 0; i < values; i++) {
        double expected = frame.rgb[i] + added.rgb[i];
        // Clamped at white before rounding, as an 8-bit frame must be: plain 200 with 0.3 of added
        // light is 1.084, which counts as level 255. This also keeps the difference within the 256
        // histogram slots.
        int level = (int)std::lround((expected > 1.0 ? 1.0 : expected) * 255.0);
        int difference = std::abs(bloomed[i] - level);
        histogram[difference]++;
        sum += difference;
        // Signed, unlike the difference above, so darker and brighter values cancel in the mean.
        lift += bloomed[i] - plain[i];
        model_lift += level - plain[i];
    }
    bloom_model_difference result = {0, 0.0f, 0.0f, 0.0f};
    // Cut down to a whole count: a 2 x 2 frame has 12 values, 0.99 of that is 11.88, and the
    // percentile is the smallest difference that covers at least 11 of them. With no values the
    // loop stops at 0.
    long below = 0, wanted = (long)(0.99 * (double)values);
    for (int d = 0; d < 256; d++) {
        below += histogram[d];
        if (below >= wanted) {
            result.p99 = d;
            break;
        }
    }
    double n = values > 0 ? (double)values : 1.0;
    result.mean = (float)(sum / n);
    result.lift_mean = (float)(lift / n);
    result.model_lift_mean = (float)(model_lift / n);
    return result;
}
