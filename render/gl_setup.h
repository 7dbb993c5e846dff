// Start-up set-up of GL beyond 1.1: the entry points looked up, and what the
// bloom chain and the shape buffers may use decided from them.
#pragma once

// Looks up the entry points, sets bloom_available, prepares shape buffers.
// Needs a current context.
void init_gl_extensions();
