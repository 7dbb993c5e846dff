// Per-process seed and termination signals.
#include "app/process.h"

#include <chrono>
#include <csignal>
#include <ctime>

#include "app/platform.h"

// The finaliser of the SplitMix64 generator: every input bit affects every
// output bit.
static unsigned long long scramble(unsigned long long x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

unsigned mix_seed(unsigned long long wall_seconds, unsigned long long fine_clock,
                  unsigned long long process_id) {
    // The added constant keeps a zero clock from staying zero, since scramble(0) is 0.
    unsigned long long h = scramble(wall_seconds + 0x9e3779b97f4a7c15ull);
    // Scrambling between the XORs keeps the inputs from cancelling: with a plain XOR, clock 5 with
    // id 6 and clock 6 with id 5 would both give 3.
    h = scramble(h ^ fine_clock);
    h = scramble(h ^ process_id);
    return (unsigned)(h ^ (h >> 32));
}

unsigned process_seed() {
    unsigned long long fine =
        (unsigned long long)std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return mix_seed((unsigned long long)std::time(nullptr), fine, process_id());
}

// A volatile sig_atomic_t is what a handler may portably write; a later signal overwrites an
// earlier one, and nothing resets it to 0.
static volatile std::sig_atomic_t caught_signal = 0;

static void on_termination_signal(int number) { caught_signal = number; }

void install_termination_handlers() { catch_termination_signals(on_termination_signal); }

int termination_signal() { return caught_signal; }

void end_by_termination_signal() {
    int number = caught_signal;
    if (!number) return;
    // With the handler still installed, raise would only record the number again and return.
    std::signal(number, SIG_DFL);
    std::raise(number);
}
