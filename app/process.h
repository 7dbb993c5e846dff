// The process and its surroundings: the random seed that differs between
// processes started together, and the termination signals (SIGTERM, SIGHUP,
// SIGINT) that end the run after the current frame.
#pragma once

// Folds the wall-clock seconds, a fine clock reading and the process id into
// one 32-bit seed; a difference in any of them gives another seed.
unsigned mix_seed(unsigned long long wall_seconds, unsigned long long fine_clock,
                  unsigned long long process_id);
// The seed of this process: the wall clock, a nanosecond clock and the pid.
unsigned process_seed();

// Catches SIGTERM, SIGHUP and SIGINT; the handler only records the signal.
void install_termination_handlers();
// The termination signal caught so far, or 0.
int  termination_signal();
// After cleaning up: when a termination signal was caught, ends the process
// by that signal (default action restored, signal raised again), so a parent
// sees it ended by the signal it sent. Returns when none was caught.
void end_by_termination_signal();
