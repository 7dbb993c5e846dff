// The single random source: integers uniform in 0..32767, seeded once.
#pragma once

void  seed_rand15(unsigned seed);
int   rand15();
// rand15() / 32767 as a float, so both 0 and 1 can occur.
float unit_random();
