// Clock shapes: not built yet.
#include "shapes/clock_shapes.h"

void update_clock_shapes() {}
