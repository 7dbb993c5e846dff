// Row lookup and registration for the symbol catalogue.
#include "shapes/catalogue.h"

#include "shapes/shape_names.h"

const catalogue_row *catalogue_row_at(int r) {
    if (r >= 1 && r <= 70) return &catalogue_rows_1_70[r - 1];
    if (r >= 71 && r <= 140) return &catalogue_rows_71_140[r - 71];
    if (r >= 141 && r <= CATALOGUE_ROWS) return &catalogue_rows_141_212[r - 141];
    return nullptr;
}

void register_catalogue_rows(int first, int last, bool flat_only) {
    for (int r = first; r <= last; r++) {
        const catalogue_row *row = catalogue_row_at(r);
        if (!row || !row->draw) continue;
        int start = shape_count;
        if (flat_only) {
            register_outline_flat(row->draw);
            name_shapes_from(start, row->name, FORM_FLAT);
        } else {
            register_outline(row->draw);
            name_shapes_from(start, row->name, FORM_FLAT);
            name_shapes_from(start + 1, row->name, FORM_EXTRUDED);
        }
    }
}
