// The legacy glow's passes as data.
#include "render/glow.h"

// Caps the line width of the legacy glow and fills its table of passes, working out each pass's
// alpha, widening and scale from a single glow factor.
float legacy_glow_max_width(float implementation_max) {
    return implementation_max < legacy_glow_width_limit ? implementation_max
                                                        : legacy_glow_width_limit;
}

void legacy_glow_passes(float glow, legacy_glow_pass out[legacy_glow_pass_count]) {
    for (int m = 1; m <= 5; m++) {
        float f = m / 5.0f;
        float fade = 1.0f - f;
        out[m - 1] = {fade * fade * 0.16f * glow, 1.0f, f, 0.0f};
    }
    for (int m = 1; m <= 3; m++) {
        float f = m / 3.0f;
        // With m from 1 to 3 these fill slots 5 to 7, directly after the five widening passes.
        out[4 + m] = {0.035f * glow, 1.0f - 0.6f * f, 0.0f, 1.0f + glow * (0.22f + 0.55f * f)};
    }
}
