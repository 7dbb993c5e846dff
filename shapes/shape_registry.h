// The shape registry: builds the whole shape table once at start-up in its
// fixed order, which fixes every shape index and the special indexes.
#pragma once

void shape_registry();
