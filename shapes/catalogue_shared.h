// Drawings shared by more than one catalogue row.
#pragma once

#include "shapes/outline_canvas.h"

// The die face with five pips (rows 127 and 155).
void draw_die_five(outline_canvas *c);
