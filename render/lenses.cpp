// Lens bodies: not built yet.
#include "render/lenses.h"

#include "field/body_field.h"

int listed_lens_bodies() { return magnifier_list.count + glass_list.count + mirror_list.count; }

void draw_lens_passes(int, int) {}
