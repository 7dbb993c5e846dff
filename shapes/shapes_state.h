// Every mutable global of shapes/: the shape table and what the registry
// records beside it. A global anywhere else in shapes/ is a fault
// (tools/include_check). Who writes each, and when:
//   shape_table, shape_count, shape_names, shape_forms, shape_groups,
//   shape_group_count, the special shape indexes, clock_slots
//                       the registry's build (build_shape_registry), once at
//                       start-up; reset_shape_table empties them
//   shape_table's vertices of the animated and clock shapes
//                       their update functions, once a frame
//   animated_slots, animated_slot_count
//                       the registry's build, beside the shapes they move
#pragma once

#include <cstdint>

#include "shapes/shape_names.h"
#include "shapes/shape_table.h"

extern char       shape_names[MAX_SHAPES][SHAPE_NAME_LENGTH];
extern shape_form shape_forms[MAX_SHAPES];

extern shape_group shape_groups[MAX_SHAPE_GROUPS];
extern int32_t     shape_group_count;

extern shape_record  shape_table[MAX_SHAPES];
extern int32_t       shape_count;
extern animated_slot animated_slots[MAX_ANIMATED_SHAPES];
extern int32_t       animated_slot_count;

// Special shape indexes. Each names the first of two consecutive shapes of a
// kind; a negative value means the kind is absent.
extern int32_t magnifier_shape;
extern int32_t glass_ball_shape;
extern int32_t mirror_ball_shape;
extern int32_t prism_shape;
extern int32_t clock_slots[4];
