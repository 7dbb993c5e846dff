// Lens bodies: not built yet.
#include "render/lenses.h"

int listed_lens_bodies() { return 0; }

void draw_lens_passes(int, int) {}
