// Animated shapes: the per-frame pass over the reserved slots.
#include "shapes/animated_shapes.h"

#include "shapes/shape_table.h"

void update_animated_shapes(float time_s) {
    for (int i = 0; i < animated_slot_count; i++)
        animated_slots[i].update(&shape_table[animated_slots[i].shape], time_s);
}
