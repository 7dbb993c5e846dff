// The body field: the flying bodies, their spawning, motion and count.
#pragma once

// Matches the live body count to the density, render distance and lens counts.
void sync_body_count();
// Moves, fades in and recycles every live body, lists the lens bodies and
// draws every other body that may be visible.
void run_body_loop();
