// Clock shapes: the analog face and the digital display drawn on an outline
// canvas and converted into the four reserved records.
#include "shapes/clock_shapes.h"

#include <cmath>

#include "base/angles.h"
#include "shapes/shape_names.h"
#include "shapes/shapes_state.h"

const int seven_segment_table[10] = {63, 6, 91, 79, 102, 109, 125, 7, 127, 111};

// A hand from the centre point to its tip at `radius` and `turns` of a full
// clockwise revolution from twelve o'clock.
static void draw_hand(outline_canvas *c, int centre, double radius, double turns) {
    double a = HALF_PI - turns * TWO_PI;
    int tip = canvas_add_point(c, radius * std::cos(a), radius * std::sin(a));
    canvas_add_edge(c, centre, tip);
}

void draw_analog_clock(outline_canvas *c, int hour, int minute, int second) {
    draw_circle(c, 0.0, 0.0, 1.0, 24);
    for (int k = 0; k < 12; k++) {
        double a = k * TWO_PI / 12;
        double ca = std::cos(a), sa = std::sin(a);
        draw_segment(c, 0.86 * ca, 0.86 * sa, 0.97 * ca, 0.97 * sa);
    }
    int centre = canvas_add_point(c, 0.0, 0.0);
    int h = hour % 12;
    draw_hand(c, centre, 0.5, (h + minute / 60.0) / 12.0);
    draw_hand(c, centre, 0.74, minute / 60.0);
    draw_hand(c, centre, 0.84, second / 60.0);
}

void draw_digital_clock(outline_canvas *c, int hour, int minute) {
    const int digits[4]   = {hour / 10, hour % 10, minute / 10, minute % 10};
    const double left[4]  = {-0.92, -0.5, 0.18, 0.6};
    // Segments a..g as pairs of the digit's six corner points.
    static const int segment_ends[7][2] = {
        {0, 1}, {1, 3}, {3, 5}, {4, 5}, {2, 4}, {0, 2}, {2, 3},
    };
    for (int d = 0; d < 4; d++) {
        double x = left[d];
        int p[6];
        p[0] = canvas_add_point(c, x, 0.3);
        p[1] = canvas_add_point(c, x + 0.3, 0.3);
        p[2] = canvas_add_point(c, x, 0.0);
        p[3] = canvas_add_point(c, x + 0.3, 0.0);
        p[4] = canvas_add_point(c, x, -0.3);
        p[5] = canvas_add_point(c, x + 0.3, -0.3);
        int digit = digits[d] % 10;
        if (digit < 0) digit = -digit;
        int bits = seven_segment_table[digit];
        for (int g = 0; g < 7; g++)
            if (bits & (1 << g)) canvas_add_edge(c, p[segment_ends[g][0]], p[segment_ends[g][1]]);
    }
    draw_circle(c, -0.02, -0.174, 0.035, 4);
    draw_circle(c, -0.02, 0.12, 0.035, 4);
    static const double frame[8] = {-1.12, -0.55, 1.12, -0.55, 1.12, 0.55, -1.12, 0.55};
    draw_polyline(c, frame, 4, 1);
}

void build_clock_shapes(int hour, int minute, int second) {
    if (clock_slots[0] < 0) return;
    outline_canvas canvas;
    const float depths[2] = {0.0f, extrusion_depth};
    for (int k = 0; k < 2; k++) {
        canvas_reset(&canvas);
        draw_analog_clock(&canvas, hour, minute, second);
        outline_to_shape(&shape_table[clock_slots[k]], &canvas, depths[k]);
    }
    for (int k = 0; k < 2; k++) {
        canvas_reset(&canvas);
        draw_digital_clock(&canvas, hour, minute);
        outline_to_shape(&shape_table[clock_slots[2 + k]], &canvas, depths[k]);
    }
}

void reserve_clock_shapes() {
    int first = shape_count;
    for (int k = 0; k < 4; k++) clock_slots[k] = shape_append();
    name_shapes_from(first, "analog_clock", FORM_FLAT);
    name_shapes_from(first + 1, "analog_clock", FORM_EXTRUDED);
    name_shapes_from(first + 2, "digital_clock", FORM_FLAT);
    name_shapes_from(first + 3, "digital_clock", FORM_EXTRUDED);
    // Midnight until the time is handed in (the frame does so every frame).
    if (clock_slots[0] >= 0) build_clock_shapes(0, 0, 0);
}
