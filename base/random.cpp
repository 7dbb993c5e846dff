// The random source: a 32-bit linear congruential generator whose high bits
// give 0..32767.
#include "base/random.h"

#include <cstdint>

static uint32_t rand_state = 1;

void seed_rand15(unsigned seed) { rand_state = seed; }

int rand15() {
    rand_state = rand_state * 1103515245u + 12345u;
    return (int)((rand_state >> 16) & 0x7fff);
}

float unit_random() { return (float)(rand15() / 32767.0); }
