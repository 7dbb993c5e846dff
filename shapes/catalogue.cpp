// Row lookup and registration for the symbol catalogue, and the ring helpers
// the rows share.
#include "shapes/catalogue.h"

#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"

int draw_ring(outline_canvas *c, double cx, double cy, double r, int n) {
    int first = c->point_count;
    draw_circle(c, cx, cy, r, n);
    return first;
}

void join_ring_points(outline_canvas *c, int first_a, int step_a, int first_b, int step_b,
                      int count) {
    for (int k = 0; k < count; k++) canvas_add_edge(c, first_a + step_a * k, first_b + step_b * k);
}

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
            register_outline_forms(row->draw, row->draw_extruded ? row->draw_extruded : row->draw);
            name_shapes_from(start, row->name, FORM_FLAT);
            name_shapes_from(start + 1, row->name, FORM_EXTRUDED);
        }
    }
}
