// Names and forms of the registered shapes, kept beside the shape table for
// the shape tool and the tests; the records themselves carry no names.
#pragma once

#include "shapes/shape_table.h"

enum shape_form { FORM_SOLID = 0, FORM_FLAT = 1, FORM_EXTRUDED = 2 };

constexpr int SHAPE_NAME_LENGTH = 48;

// Names every shape from index `first` up to shape_count - 1.
void name_shapes_from(int first, const char *name, shape_form form);

// A heading over a run of consecutive shapes, for the shape sheet: the run
// starts at `first` and ends where the next group starts (or at shape_count).
struct shape_group {
    int32_t     first;
    const char *name;
};
constexpr int MAX_SHAPE_GROUPS = 32;
// Starts a group at the current shape_count; the first group of a registry
// run (at shape_count 0) starts the list afresh. A group past the table's
// capacity stops the program with a message.
void begin_shape_group(const char *name);
const char *shape_form_name(shape_form form);
