// The frame benchmark's shared harness: timed runs of the app's real frames,
// a bare window's frame, medians over rounds, and one frame at rest read
// back from the GL, which the modes in the other bench files build on.
#pragma once

#include <string>
#include <vector>

// Sums of the per-frame counters over measured frames.
struct frame_totals {
    double drawn, batches, verts, bodies;
    int    frames;
};

// Runs `frames` of the app's frames; returns the milliseconds per frame, with
// the GL work of the frames before and of these frames finished at either
// end. Adds each frame's counters to `totals` when it is given.
double time_frames(int frames, frame_totals *totals);

// A frame of a bare window: clear and swap, paced as the app's frames are.
void   run_bare_frame();
double time_bare_frames(int frames);

double median(std::vector<double> v);
// Seconds on a steady clock (start-up times).
double steady_seconds();

// One frame at rest from the restarted field of `seed`: nothing in it
// depends on the time or on the frames before, and the clocks show 10:10:30.
// Returns the frame as bottom-up 8-bit RGB rows and its size.
std::vector<unsigned char> frame_at_rest(unsigned seed, int *w, int *h);

// Writes bottom-up RGB rows as a binary PPM.
bool write_ppm(const char *path, const std::vector<unsigned char> &rgb, int w, int h);

// The modes, one file each (named after the mode); each prints its own line.
// ceiling.cpp: false when the frame's lines did not fit the record.
bool measure_ceiling(int frames, int rounds, frame_totals *totals, double *real_ms,
                     double *ceiling_ms);
void measure_bloom_cost(int frames, int rounds);   // bloom_cost.cpp
void measure_cpu(double seconds, int rounds);      // cpu_cores.cpp
void measure_cores(double seconds);                // cpu_cores.cpp
void measure_steps(int frames);                    // steps.cpp
// looks_posix.cpp: both looks, the app's goal pair and the peers in
// rounds, the picture difference and the start-up; `self` is this
// program's path, the peers are shell commands, `settings_args` the
// key=value arguments the children get. False where child processes cannot
// be run (looks_win32.cpp).
bool measure_looks(const char *self, double seconds, int rounds, const char *const *peers,
                   int peer_count, const std::string &settings_args);
// --bare-startup: GLFW initialised, a window of the app's size with the full
// look's samples, one frame cleared and swapped; prints
//   startup: ms=
// from the process's start (bench_frames.cpp).
void measure_bare_startup(double started);
void check_bloom_criterion(unsigned seed);         // bloom_criterion.cpp
bool dump_frame_at_rest(const char *path, unsigned seed);  // frame_dump.cpp
void measure_spawn_layers(int rounds);             // spawn_layers.cpp
