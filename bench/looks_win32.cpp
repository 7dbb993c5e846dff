// --looks S on Windows: not measured (it runs child processes and reads
// their CPU time from /proc); the Linux build's bench does it.
#include "bench/bench_frames.h"

#include <cstdio>

bool measure_looks(const char *, double, int, const char *const *, int, const std::string &) {
    std::fprintf(stderr, "tessaviron_bench: --looks runs on Linux only\n");
    return false;
}
