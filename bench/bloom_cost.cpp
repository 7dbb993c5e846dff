// --bloom-cost: what the bloom chain costs a frame. Frames with bloom at the
// settings' glow, with glow 0 and of a bare window (clear and swap) run
// interleaved in rounds; each figure is the median of its rounds, in wall
// milliseconds and in CPU milliseconds a frame (all the process's threads,
// the GL driver's included):
//   bloom_cost: bloom_ms= glow0_ms= bare_ms= chain_ms= bloom_to_glow0=
//   bloom_to_bare= cpu_ms: bloom= glow0= bare= passes= quads= ...
// with the chain's own passes and quads (the composite in).
#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/platform.h"
#include "bench/bench_frames.h"
#include "render/bloom.h"
#include "render/render_state.h"

void measure_bloom_cost(int frames, int rounds) {
    float glow = settings.glow;
    int per_round = frames / rounds > 0 ? frames / rounds : 1;
    std::vector<double> wall[3], cpu[3];
    for (int r = 0; r < rounds && program_running(); r++) {
        for (int kind = 0; kind < 3; kind++) {
            settings.glow = kind == 0 ? glow : 0.0f;
            double start = process_cpu_seconds();
            wall[kind].push_back(kind == 2 ? time_bare_frames(per_round)
                                           : time_frames(per_round, nullptr));
            cpu[kind].push_back((process_cpu_seconds() - start) * 1000.0 / per_round);
        }
    }
    settings.glow = glow;
    double bloom = median(wall[0]), plain = median(wall[1]), bare = median(wall[2]);
    std::printf("bloom_cost: bloom_ms=%.3f glow0_ms=%.3f bare_ms=%.3f chain_ms=%.3f "
                "bloom_to_glow0=%.3f bloom_to_bare=%.3f cpu_ms: bloom=%.2f glow0=%.2f bare=%.2f "
                "passes=%d quads=%d level_bits=%d tap_units=%d half_frame_blit=%d\n",
                bloom, plain, bare, bloom - plain, plain > 0 ? bloom / plain : 0,
                bare > 0 ? bloom / bare : 0, median(cpu[0]), median(cpu[1]), median(cpu[2]),
                bloom_work.passes, bloom_work.quads, bloom_setup.level_bits,
                bloom_setup.tap_units, (int)bloom_setup.half_frame_blit);
}
