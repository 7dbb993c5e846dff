// Tests of the clock shapes: the analog face's hands for given times, the
// seven-segment display, and the four reserved records built from a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>

#include "app/frame.h"
#include "base/angles.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_names.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

const double DEG = PI / 180.0;

// The expected angles are worked out by hand instead of by the drawing code. A hand turned c
// degrees clockwise from twelve stands at 90 - c here.
struct hands_case {
    int    hour, minute, second;
    double hour_deg, minute_deg, second_deg;   // counter-clockwise from +x
};

// For 15:15:30 the hour hand has turned 3 * 30 + 15 * 0.5 = 97.5 degrees, giving -7.5. The minute
// hand stays at exactly 0.0 because the seconds do not move it. The hours 15 and 23 check the wrap
// to a twelve-hour dial.
const hands_case hands_cases[] = {
    { 0,  0,  0,  90.0,   90.0,   90.0},
    {15, 15, 30,  -7.5,    0.0,  -90.0},
    {10,  9, 59,  90.0 - 304.5, 90.0 - 54.0, 90.0 - 354.0},
    {23, 30,  0,  90.0 - 345.0, -90.0,  90.0},
    {12,  0,  0,  90.0,   90.0,   90.0},
};

TEST(ClockShapes, AnalogHandsPointAtTheTime) {
    for (const hands_case &c : hands_cases) {
        outline_canvas canvas;
        // The point and edge numbers below are absolute, so the drawing has to start on an empty
        // canvas.
        canvas_reset(&canvas);
        draw_analog_clock(&canvas, c.hour, c.minute, c.second);
        // A wrong count ends the test here, before the fixed indices are read.
        ASSERT_EQ(canvas.point_count, 52);
        ASSERT_EQ(canvas.edge_count, 39);
        const double radius[3] = {0.5, 0.74, 0.84};
        const double deg[3]    = {c.hour_deg, c.minute_deg, c.second_deg};
        // The hands come last, in the order hour, minute, second: tips at points 49 to 51, edges
        // 36 to 38, all starting from the shared centre, point 48.
        for (int h = 0; h < 3; h++) {
            EXPECT_NEAR(canvas.x[49 + h], radius[h] * std::cos(deg[h] * DEG), 1e-6)
                << c.hour << ":" << c.minute << ":" << c.second << " hand " << h;
            EXPECT_NEAR(canvas.y[49 + h], radius[h] * std::sin(deg[h] * DEG), 1e-6)
                << c.hour << ":" << c.minute << ":" << c.second << " hand " << h;
            EXPECT_EQ(canvas.edge_a[36 + h], 48);
            EXPECT_EQ(canvas.edge_b[36 + h], 49 + h);
        }
        EXPECT_EQ(canvas.x[48], 0.0f);
        EXPECT_EQ(canvas.y[48], 0.0f);
    }
}

TEST(ClockShapes, AnalogTicksRunInnerToOuter) {
    outline_canvas canvas;
    canvas_reset(&canvas);
    // Tick i owns points 24 + 2i and 25 + 2i. The ticks go counter-clockwise in steps of 30
    // degrees, so i = 3 is at twelve o'clock with its outer point at 30.
    draw_analog_clock(&canvas, 0, 0, 0);
    // First tick at three o'clock: outer point stored first, edge inner -> outer.
    EXPECT_NEAR(canvas.x[24], 0.97, 1e-6);
    EXPECT_NEAR(canvas.x[25], 0.86, 1e-6);
    EXPECT_EQ(canvas.edge_a[24], 25);
    EXPECT_EQ(canvas.edge_b[24], 24);
    // The fourth tick sits at twelve o'clock.
    EXPECT_NEAR(canvas.y[30], 0.97, 1e-6);
    EXPECT_NEAR(canvas.x[30], 0.0, 1e-6);
}

struct display_case {
    int hours, minutes;
    int edges;
};

// Each sum adds the lit segments of the four digits to the 12 edges of colon and frame. For 20:47
// that is 5 + 6 + 4 + 3 + 12 = 30.
const display_case display_cases[] = {
    { 0,  0, 4 * 6 + 12},
    {11, 11, 4 * 2 + 12},
    {18, 18, 2 * 2 + 2 * 7 + 12},
    {23, 59, 5 + 5 + 5 + 6 + 12},
    {20, 47, 5 + 6 + 4 + 3 + 12},
};

TEST(ClockShapes, DigitalDisplayLightsTheSegments) {
    for (const display_case &c : display_cases) {
        outline_canvas canvas;
        canvas_reset(&canvas);
        draw_digital_clock(&canvas, c.hours, c.minutes);
        // Every digit stores its six corners whether or not they are used, so the point count does
        // not depend on the time; only the edges do.
        EXPECT_EQ(canvas.point_count, 36) << c.hours << ":" << c.minutes;
        EXPECT_EQ(canvas.edge_count, c.edges) << c.hours << ":" << c.minutes;
    }
}

TEST(ClockShapes, DigitalDigitsUseTheirCornerPoints) {
    outline_canvas canvas;
    canvas_reset(&canvas);
    draw_digital_clock(&canvas, 23, 1);   // 23:01
    // First digit 2: segments a, b, d, e, g of corners 0..5.
    const int two[5][2] = {{0, 1}, {1, 3}, {4, 5}, {2, 4}, {2, 3}};
    for (int e = 0; e < 5; e++) {
        EXPECT_EQ(canvas.edge_a[e], two[e][0]);
        EXPECT_EQ(canvas.edge_b[e], two[e][1]);
    }
    EXPECT_NEAR(canvas.x[0], -0.92, 1e-6);
    EXPECT_NEAR(canvas.y[0], 0.3, 1e-6);
    EXPECT_NEAR(canvas.x[5], -0.62, 1e-6);
    EXPECT_NEAR(canvas.y[5], -0.3, 1e-6);
    // Second digit 3 starts at point 6 and x = -0.5: a, b, c, d, g.
    EXPECT_NEAR(canvas.x[6], -0.5, 1e-6);
    const int three[5][2] = {{6, 7}, {7, 9}, {9, 11}, {10, 11}, {8, 9}};
    for (int e = 0; e < 5; e++) {
        // The 2 has used edges 0 to 4, so the 3 begins at edge 5, with the same corner pattern
        // moved up by 6 points.
        EXPECT_EQ(canvas.edge_a[5 + e], three[e][0]);
        EXPECT_EQ(canvas.edge_b[5 + e], three[e][1]);
    }
    // Fourth digit 1: only b and c, at x = 0.6.
    EXPECT_NEAR(canvas.x[18], 0.6, 1e-6);
    // Edge 16 follows 5 edges for the 2, 5 for the 3 and 6 for the 0.
    EXPECT_EQ(canvas.edge_a[16], 19);
    EXPECT_EQ(canvas.edge_b[16], 21);
    EXPECT_EQ(canvas.edge_a[17], 21);
    EXPECT_EQ(canvas.edge_b[17], 23);
    // Colon, then the frame starting at its lower left corner.
    EXPECT_NEAR(canvas.x[24], -0.02 + 0.035, 1e-6);
    EXPECT_NEAR(canvas.y[24], -0.174, 1e-6);
    EXPECT_NEAR(canvas.x[32], -1.12, 1e-6);
    EXPECT_NEAR(canvas.y[32], -0.55, 1e-6);
}

class ClockRecords : public ::testing::Test {
protected:
    void SetUp() override {
        shape_table_reset();
        // Three shapes placed in front make the clock slots start at 3, so a slot number cannot be
        // mistaken for a plain index from 0.
        for (int i = 0; i < 3; i++) shape_append();
        reserve_clock_shapes();
    }
    void TearDown() override { shape_table_reset(); }
};

TEST_F(ClockRecords, ReservationTakesFourConsecutiveNamedSlots) {
    EXPECT_EQ(shape_count, 7);
    for (int k = 0; k < 4; k++) EXPECT_EQ(clock_slots[k], 3 + k);
    EXPECT_STREQ(shape_names[3], "analog_clock");
    EXPECT_EQ(shape_forms[4], FORM_EXTRUDED);
    EXPECT_STREQ(shape_names[5], "digital_clock");
    EXPECT_EQ(shape_forms[5], FORM_FLAT);
    // Built at once from the local time.
    EXPECT_EQ(shape_table[3].vertex_count, 52);
    EXPECT_EQ(shape_table[5].vertex_count, 36);
}

TEST_F(ClockRecords, FourFormsAtAGivenTime) {
    build_clock_shapes(18, 18, 5);
    const shape_record &face = shape_table[clock_slots[0]];
    const shape_record &slab = shape_table[clock_slots[1]];
    const shape_record &display = shape_table[clock_slots[2]];
    const shape_record &block = shape_table[clock_slots[3]];
    EXPECT_EQ(face.vertex_count, 52);
    EXPECT_EQ(face.edge_count, 39);
    // An extruded record holds two copies of the drawing and one joining edge per point: 2 * 52 =
    // 104 vertices and 2 * 39 + 52 = 130 edges.
    EXPECT_EQ(slab.vertex_count, 104);
    EXPECT_EQ(slab.edge_count, 130);
    EXPECT_EQ(display.vertex_count, 36);
    EXPECT_EQ(display.edge_count, 30);
    EXPECT_EQ(block.vertex_count, 72);
    EXPECT_EQ(block.edge_count, 2 * 30 + 36);
    for (const shape_record *s : {&face, &slab, &display, &block}) {
        // Each record is scaled so that its farthest vertex lies at distance 1 from the origin.
        double far = 0.0;
        for (int v = 0; v < s->vertex_count; v++) {
            const float *p = s->vertices[v];
            far = std::fmax(far, std::sqrt((double)p[0] * p[0] + (double)p[1] * p[1] +
                                           (double)p[2] * p[2]));
        }
        EXPECT_NEAR(far, 1.0, 1e-6);
    }
    // The flat face is a scaled copy of the canvas: the minute hand at 18
    // minutes points 18 / 60 of a turn clockwise from twelve.
    const float *centre = face.vertices[48], *tip = face.vertices[50];
    // Measuring from centre to tip makes the angle independent of that scaling.
    double angle = std::atan2(tip[1] - centre[1], tip[0] - centre[0]);
    EXPECT_NEAR(angle, (90.0 - 108.0) * DEG, 1e-5);
}

TEST_F(ClockRecords, UpdateShowsTheLocalTime) {
    std::time_t before = std::time(nullptr);
    update_clock_shapes();
    std::time_t after = std::time(nullptr);
    // The records are copied because the rebuilding below overwrites the same slots.
    static shape_record shown[4];
    for (int k = 0; k < 4; k++) shown[k] = shape_table[clock_slots[k]];
    // The seconds may tick between the reads: accept either moment.
    bool matched = false;
    for (std::time_t t : {before, after}) {
        const std::tm *local = std::localtime(&t);
        build_clock_shapes(local->tm_hour, local->tm_min, local->tm_sec);
        bool same = true;
        for (int k = 0; k < 4; k++) {
            const shape_record &a = shown[k], &b = shape_table[clock_slots[k]];
            // The counts are compared first, so the byte comparison of six floats per vertex runs
            // only on records of equal length.
            same = same && a.vertex_count == b.vertex_count && a.edge_count == b.edge_count &&
                   std::memcmp(a.vertices, b.vertices, sizeof(float) * 6 * a.vertex_count) == 0;
        }
        matched = matched || same;
    }
    EXPECT_TRUE(matched);
}

TEST(ClockShapes, NothingIsBuiltWithoutSlots) {
    // The reset drops slots reserved by earlier tests; after it, both calls must neither fill
    // record 0 nor append a shape.
    shape_table_reset();
    build_clock_shapes(10, 9, 59);
    update_clock_shapes();
    EXPECT_EQ(shape_table[0].vertex_count, 0);
    EXPECT_EQ(shape_count, 0);
}

}  // namespace
