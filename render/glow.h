// The legacy glow: eight faint passes per body before its main pass, as
// data that the body drawing loops over.
#pragma once

// Widest line the legacy glow draws, whatever the implementation allows. The
// glow is made for lines of about 10 pixels at most; drivers that allow far
// wider lines (255 on software GL) would turn its outer passes into slabs
// and streaks much larger than the bodies.
constexpr float legacy_glow_width_limit = 10.0f;

// Line width of the widest legacy glow passes for the implementation's
// largest line width.
float legacy_glow_max_width(float implementation_max);

constexpr int legacy_glow_pass_count = 8;

// One pass: the body's colour at alpha (first_alpha x the body's alpha) x
// then_alpha, drawn widened or at the widest line, scaled or not.
struct legacy_glow_pass {
    float first_alpha;
    float then_alpha;
    float widen;   // > 0: width = body width + widen x (widest - body width), at least 1;
                   // 0: the widest line
    float scale;   // > 0: the shape scaled by it about the body's centre; 0: as it is
};

// The passes at glow factor `glow` (0..1): five widening from the body's own
// width to the widest line, fading quadratically (the last one fully
// transparent), then three faint, enlarged copies at the widest line.
void legacy_glow_passes(float glow, legacy_glow_pass out[legacy_glow_pass_count]);
