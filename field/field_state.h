// Every mutable global of field/: the body field and the lists the frame
// draws from. A global anywhere else in field/ is a fault
// (tools/include_check). Who writes each, and when:
//   body_field          sync_body_count and update_bodies, once a frame
//   magnifier_list, glass_list, mirror_list, draw_candidates
//                       the frame's body loop (update_bodies given
//                       field_body_lists), once a frame
//   spawn_grid_enabled, spawn_grid_build_cost
//                       the bench and the tests, before a run (the product
//                       keeps the defaults)
// File-private state (static in body_field.cpp): the turn tables, made once.
#pragma once

#include <cstdint>

#include "field/body_field.h"
#include "field/spawn_grid.h"

extern body_field_record body_field;
extern lens_list         magnifier_list;
extern lens_list         glass_list;
extern lens_list         mirror_list;
// The ordinary bodies that stayed in the sphere this frame, in slot order:
// the renderer tests each against the view volume and draws it.
extern slot_list         draw_candidates;
// The four lists above, where the frame's body loop fills them.
extern const body_lists  field_body_lists;

// When false, sync and update calls use the linear scan (for comparison).
extern bool    spawn_grid_enabled;
// Linear-scan tests per indexed slot that a call spends before it builds
// the grid (about what building and keeping it costs); 0 builds it at once.
extern int64_t spawn_grid_build_cost;
