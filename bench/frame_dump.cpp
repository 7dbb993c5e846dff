// --dump-frame F: the picture of this build, to compare with another's. One
// frame from the seed's field at rest (time 0, the clocks at a fixed time,
// no panel or readout) is written to F as a binary PPM.
#include <vector>

#include "bench/bench_frames.h"

bool dump_frame_at_rest(const char *path, unsigned seed) {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb = frame_at_rest(seed, &w, &h);
    return write_ppm(path, rgb, w, h);
}
