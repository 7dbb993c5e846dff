// Storage of the shape names and forms.
#include "shapes/shape_names.h"
#include "shapes/shapes_state.h"

#include <cstdio>
#include <cstdlib>

// Holds labels in arrays parallel to shape_table, so shapes must be appended before they are
// named, while a group is opened before its shapes.
char       shape_names[MAX_SHAPES][SHAPE_NAME_LENGTH];
shape_form shape_forms[MAX_SHAPES];

void name_shapes_from(int first, const char *name, shape_form form) {
    for (int i = first; i < shape_count && i < MAX_SHAPES; i++) {
        // Longer names are cut to 47 characters plus the terminator.
        std::snprintf(shape_names[i], SHAPE_NAME_LENGTH, "%s", name);
        shape_forms[i] = form;
    }
}

shape_group shape_groups[MAX_SHAPE_GROUPS];
int32_t     shape_group_count;

void begin_shape_group(const char *name) {
    if (shape_count == 0) shape_group_count = 0;
    if (shape_group_count >= MAX_SHAPE_GROUPS) {
        // As with the shape table: a registry that names more groups stops
        // rather than heading the sheet's last shapes wrongly.
        std::fprintf(stderr, "tessaviron: begin_shape_group: the group table is full (%d groups)\n",
                     MAX_SHAPE_GROUPS);
        std::fflush(stderr);
        std::abort();
    }
    shape_groups[shape_group_count++] = {shape_count, name};
}

const char *shape_form_name(shape_form form) {
    switch (form) {
    case FORM_FLAT:     return "flat";
    case FORM_EXTRUDED: return "extruded";
    default:            return "solid";
    }
}
