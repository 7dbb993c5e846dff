// --bloom-criterion: how closely the GL bloom chain gives the picture of
// its floating-point model. Frames at rest of the seed's field, lenses off,
// at glow 0 and at glow 45, 90 and 100; each bloomed frame is held against
// the glow-0 frame plus the model of the chain, in levels of 255 per
// channel:
//   criterion: glow= p99= mean= lift= model_lift= level_bits= tap_units=
#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "bench/bench_frames.h"
#include "render/bloom.h"
#include "render/render_state.h"
#include "support/bloom_model.h"

void check_bloom_criterion(unsigned seed) {
    settings.mag_count = settings.glass_count = settings.mirror_count = 0;
    settings.glow = 0.0f;
    int w = 0, h = 0;
    std::vector<unsigned char> plain = frame_at_rest(seed, &w, &h);
    const float glows[] = {45.0f, 90.0f, 100.0f};
    for (float glow : glows) {
        settings.glow = glow;
        std::vector<unsigned char> bloomed = frame_at_rest(seed, &w, &h);
        bloom_model_difference d =
            bloom_model_compare(plain.data(), bloomed.data(), w, h, glow / 100.0f);
        std::printf("criterion: glow=%.0f p99=%d mean=%.3f lift=%.2f model_lift=%.2f "
                    "level_bits=%d tap_units=%d\n",
                    glow, d.p99, d.mean, d.lift_mean, d.model_lift_mean, bloom_setup.level_bits,
                    bloom_setup.tap_units);
    }
}
