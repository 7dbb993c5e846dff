// Glow and bloom: not built yet.
#include "render/glow.h"

bool bloom_available = false;

void init_gl_extensions() {}

void bloom_chain(int, int, float) {}

void copy_frame_to_texture(int, int) {}
