// Catalogue rows 71–140: the counts of every drawing and of its registered
// shapes, the shared card and die drawings, the stop sign's bolts and the
// closing of the hearts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

namespace {

constexpr int FE = 0;        // registered flat, then extruded
constexpr int F  = 1;        // registered flat only

struct row_counts {
    int         row;
    const char *name;
    int         mode;
    int         points, edges;          // canvas, and so the flat shape
    int         ext_vertices, ext_edges; // extruded shape (F+E rows)
    int         place;                  // flat shape's index in the full table
};

// clang-format off
const row_counts rows[] = {
    { 71, "spiral",               FE, 38, 36,  76, 110, 220},
    { 72, "spectacles",           FE, 34, 31,  68,  96, 222},
    { 73, "fork",                 FE, 14,  9,  28,  32, 224},
    { 74, "spoon",                FE, 16, 16,  32,  48, 226},
    { 75, "pen",                  FE, 13, 10,  26,  33, 228},
    { 76, "triangle_up",          FE,  3,  3,   6,   9, 230},
    { 77, "triangle_down",        FE,  3,  3,   6,   9, 232},
    { 78, "barred_triangle_up",   FE,  5,  4,  10,  13, 234},
    { 79, "barred_triangle_down", FE,  5,  4,  10,  13, 236},
    { 80, "squared_circle",       FE, 41, 41,  82, 123, 238},
    { 81, "balloon_gondola",      FE, 38, 34,  76, 106, 240},
    { 82, "ringed_planet",        F,  36, 36,   0,   0, 242},
    { 83, "molecule",             F,  35, 32,   0,   0, 243},
    { 84, "hourglass",            F,   8,  6,   0,   0, 244},
    { 85, "beaded_ten_spoke",     F,  61, 60,   0,   0, 245},
    { 86, "atom_flat",            F,  60, 60,   0,   0, 246},
    { 87, "top_hat",              FE, 26, 24,  52,  74, 247},
    { 88, "baseball_cap",         FE, 23, 21,  46,  65, 249},
    { 89, "nose",                 FE, 13, 11,  26,  35, 251},
    { 90, "heart",                FE, 25, 25,  50,  75, 253},
    { 91, "keyboard",             FE, 28, 16,  56,  60, 255},
    { 92, "floppy_disk",          FE, 15, 14,  30,  43, 257},
    { 93, "bell",                 FE, 24, 24,  48,  72, 259},
    { 94, "open_book",            FE, 16, 12,  32,  40, 261},
    { 95, "c_shape",              FE, 28, 24,  56,  76, 263},
    { 96, "t_and_i_panel",        FE, 14,  9,  28,  32, 265},
    { 97, "dip_chip",             FE, 45, 28,  90, 101, 267},
    { 98, "two_side_chip",        FE, 29, 20,  58,  69, 269},
    { 99, "quad_chip",            FE, 46, 25,  92,  96, 271},
    {100, "grid_array_chip",      FE, 37, 36,  74, 109, 273},
    {101, "windowed_chip",        FE, 40, 26,  80,  92, 275},
    {102, "hot_dog",              FE, 37, 28,  74,  93, 277},
    {103, "hamburger",            FE, 50, 45, 100, 140, 279},
    {104, "unicycle",             FE, 49, 35,  98, 119, 281},
    {105, "microscope",           FE, 20, 14,  40,  48, 283},
    {106, "telescope",            FE, 14,  9,  28,  32, 285},
    {107, "magnifying_glass",     FE, 39, 36,  78, 111, 287},
    {108, "thermometer",          FE, 35, 27,  70,  89, 289},
    {109, "calculator",           FE, 22, 15,  44,  52, 291},
    {110, "stapler",              FE, 15, 15,  30,  45, 293},
    {111, "paper_clip",           FE, 27, 20,  54,  67, 295},
    {112, "palm_tree",            FE, 38, 19,  76,  76, 297},
    {113, "cactus",               FE, 22, 16,  44,  54, 299},
    {114, "four_ring_disc",       FE, 47, 47,  94, 141, 301},
    {115, "flashlight",           FE, 28, 24,  56,  76, 303},
    {116, "lightning_bolt",       FE,  6,  6,  12,  18, 305},
    {117, "monolith",             F,   4,  4,   0,   0, 308},
    {118, "halo",                 F,  46, 46,   0,   0, 310},
    {119, "double_ringed_planet", F,  54, 54,   0,   0, 312},
    {120, "gyroscope_outline",    F,  49, 42,   0,   0, 314},
    {121, "grapes",               F,  58, 56,   0,   0, 316},
    {122, "hanging_spring",       F,  15, 12,   0,   0, 318},
    {123, "battery",              F,  16, 12,   0,   0, 320},
    {124, "target",               FE, 64, 64, 128, 192, 321},
    {125, "trousers",             FE, 10,  9,  20,  28, 323},
    {126, "robe",                 FE, 16, 15,  32,  46, 325},
    {127, "die_five",             FE, 34, 34,  68, 102, 327},
    {128, "king_card",            FE, 25, 22,  50,  69, 329},
    {129, "queen_card",           FE, 29, 28,  58,  85, 331},
    {130, "jack_card",            FE, 26, 24,  52,  74, 333},
    {131, "ace_card",             FE, 25, 22,  50,  69, 335},
    {132, "roulette_wheel",       FE, 94, 78, 124, 218, 337},  // lighter slab drawing
    {133, "slot_machine",         FE, 32, 30,  64,  92, 339},
    {134, "fire_hydrant",         FE, 41, 36,  82, 113, 341},
    {135, "brain",                FE, 54, 45, 108, 144, 343},
    {136, "silo",                 FE, 17, 12,  34,  41, 345},
    {137, "car",                  FE, 34, 32,  68,  98, 347},
    {138, "sofa",                 FE, 22, 19,  44,  60, 349},
    {139, "stop_sign",            FE, 20, 10,  40,  40, 351},
    {140, "office_chair",         FE, 40, 34,  80, 108, 353},
};
// clang-format on

constexpr int FULL_SHAPE_COUNT = 532;

void draw_row(int r, outline_canvas *c) {
    canvas_reset(c);
    catalogue_row_at(r)->draw(c);
}

bool same_canvas(const outline_canvas &a, const outline_canvas &b) {
    if (a.point_count != b.point_count || a.edge_count != b.edge_count) return false;
    for (int i = 0; i < a.point_count; i++)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return false;
    for (int e = 0; e < a.edge_count; e++)
        if (a.edge_a[e] != b.edge_a[e] || a.edge_b[e] != b.edge_b[e]) return false;
    return true;
}

bool edges_name_stored_vertices(const shape_record &s) {
    for (int e = 0; e < s.edge_count; e++)
        for (int k = 0; k < 2; k++)
            if (s.edges[e][k] < 0 || s.edges[e][k] >= s.vertex_count) return false;
    return true;
}

bool is_shape(int i, const char *name, shape_form form) {
    return i >= 0 && i < shape_count && shape_forms[i] == form &&
           std::strcmp(shape_names[i], name) == 0;
}

// Edges of the canvas that touch point p.
int edges_at(const outline_canvas &c, int p) {
    int n = 0;
    for (int e = 0; e < c.edge_count; e++) n += (c.edge_a[e] == p) + (c.edge_b[e] == p);
    return n;
}

class catalogue_71_140_registry : public ::testing::Test {
protected:
    void SetUp() override {
        shape_table_reset();
        shape_registry();
    }
    void TearDown() override { shape_table_reset(); }
};

}  // namespace

TEST(catalogue_71_140, every_row_draws_its_points_and_edges) {
    ASSERT_EQ(sizeof rows / sizeof rows[0], 70u);
    for (const row_counts &r : rows) {
        SCOPED_TRACE(r.name);
        const catalogue_row *row = catalogue_row_at(r.row);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->draw, nullptr);
        EXPECT_STREQ(row->name, r.name);
        outline_canvas c;
        draw_row(r.row, &c);
        EXPECT_EQ(c.point_count, r.points);
        EXPECT_EQ(c.edge_count, r.edges);
        outline_canvas again;
        draw_row(r.row, &again);
        EXPECT_TRUE(same_canvas(c, again)) << "drawing differs between runs";
    }
}

TEST_F(catalogue_71_140_registry, rows_are_registered_in_order_in_their_modes) {
    int from = 0;
    for (const row_counts &r : rows) {
        SCOPED_TRACE(r.name);
        int i = from;
        while (i < shape_count && !is_shape(i, r.name, FORM_FLAT)) i++;
        ASSERT_LT(i, shape_count) << "no flat shape after index " << from;
        const shape_record &flat = shape_table[i];
        EXPECT_EQ(flat.vertex_count, r.points);
        EXPECT_EQ(flat.edge_count, r.edges);
        if (r.mode == F) {
            EXPECT_FALSE(is_shape(i + 1, r.name, FORM_EXTRUDED));
            from = i + 1;
            continue;
        }
        ASSERT_TRUE(is_shape(i + 1, r.name, FORM_EXTRUDED));
        const shape_record &ext = shape_table[i + 1];
        EXPECT_TRUE(edges_name_stored_vertices(ext));
        EXPECT_EQ(ext.vertex_count, r.ext_vertices);
        EXPECT_EQ(ext.edge_count, r.ext_edges);
        from = i + 2;
    }
}

TEST_F(catalogue_71_140_registry, magnifier_kind_is_the_magnifying_glass) {
    EXPECT_TRUE(is_shape(magnifier_shape, "magnifying_glass", FORM_FLAT));
    EXPECT_TRUE(is_shape(magnifier_shape + 1, "magnifying_glass", FORM_EXTRUDED));
}

TEST_F(catalogue_71_140_registry, rows_sit_at_their_places_in_the_full_table) {
    if (shape_count != FULL_SHAPE_COUNT)
        GTEST_SKIP() << "registry holds " << shape_count << " shapes, not all "
                     << FULL_SHAPE_COUNT << " yet";
    EXPECT_EQ(magnifier_shape, 287);
    for (const row_counts &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(is_shape(r.place, r.name, FORM_FLAT));
        if (r.mode == FE) {
            EXPECT_TRUE(is_shape(r.place + 1, r.name, FORM_EXTRUDED));
        }
    }
}

// The four cards share the outline and the heart; only the corner letter,
// drawn in the top-left corner, differs.
TEST(catalogue_71_140, cards_differ_only_in_the_corner_letter) {
    const int heart_points = 15, card_points = 4;
    outline_canvas king;
    draw_row(128, &king);
    int letter_sizes[4];
    for (int v = 0; v < 4; v++) {
        SCOPED_TRACE(128 + v);
        outline_canvas c;
        draw_row(128 + v, &c);
        for (int i = 0; i < card_points; i++) {
            EXPECT_EQ(c.x[i], king.x[i]);
            EXPECT_EQ(c.y[i], king.y[i]);
            EXPECT_EQ(c.edge_a[i], king.edge_a[i]);
            EXPECT_EQ(c.edge_b[i], king.edge_b[i]);
        }
        int h = c.point_count - heart_points, hk = king.point_count - heart_points;
        int he = c.edge_count - heart_points, hke = king.edge_count - heart_points;
        for (int i = 0; i < heart_points; i++) {
            EXPECT_EQ(c.x[h + i], king.x[hk + i]);
            EXPECT_EQ(c.y[h + i], king.y[hk + i]);
            EXPECT_EQ(c.edge_a[he + i] - h, king.edge_a[hke + i] - hk);
            EXPECT_EQ(c.edge_b[he + i] - h, king.edge_b[hke + i] - hk);
        }
        letter_sizes[v] = h - card_points;
        for (int i = card_points; i < h; i++) {
            EXPECT_TRUE(c.x[i] > -0.62f && c.x[i] < -0.2f) << "point " << i;
            EXPECT_TRUE(c.y[i] > 0.25f && c.y[i] < 0.92f) << "point " << i;
        }
    }
    EXPECT_EQ(letter_sizes[0], 6);   // K: three strokes
    EXPECT_EQ(letter_sizes[1], 10);  // Q: ring and tail
    EXPECT_EQ(letter_sizes[2], 7);   // J: stem and hook
    EXPECT_EQ(letter_sizes[3], 6);   // A: two legs and the bar
}

// The J of the jack card: the stem (points 4, 5: foot first) and the hook
// (points 6..10) that starts at the foot. The hook hangs under the stem: it
// reaches a whole radius below the foot and stays in the lower half of the
// letter, so the J does not read upside down.
TEST(catalogue_71_140, jack_hook_curls_under_the_stem) {
    outline_canvas c;
    draw_row(130, &c);
    const int foot = 4, top = 5, hook = 6, hook_points = 5;
    ASSERT_EQ(c.point_count, 4 + 2 + hook_points + 15);
    EXPECT_TRUE(c.x[foot] == c.x[top] && c.y[foot] < c.y[top]);
    EXPECT_EQ(c.x[hook], c.x[foot]);
    EXPECT_EQ(c.y[hook], c.y[foot]);
    float lowest = c.y[hook], highest = c.y[hook];
    for (int i = hook; i < hook + hook_points; i++) {
        lowest = std::min(lowest, c.y[i]);
        highest = std::max(highest, c.y[i]);
    }
    EXPECT_LT(lowest, c.y[foot] - 0.1f);
    EXPECT_LT(highest, (lowest + c.y[top]) / 2);
}

// Corners whose order the drawing keeps: the hamburger's patty runs along
// its top edge first, then down the right side.
TEST(catalogue_71_140, hamburger_patty_starts_on_its_top_edge) {
    outline_canvas c;
    draw_row(103, &c);
    const int patty = 33;   // after bun, seeds and lettuce
    const float corners[4][2] = {{-0.85f, -0.07f}, {0.85f, -0.07f}, {0.85f, -0.27f},
                                 {-0.85f, -0.27f}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(c.x[patty + k], corners[k][0], 1e-6) << "corner " << k;
        EXPECT_NEAR(c.y[patty + k], corners[k][1], 1e-6) << "corner " << k;
    }
}

TEST(catalogue_71_140, die_five_is_one_drawing_for_both_rows) {
    outline_canvas direct, row;
    canvas_reset(&direct);
    draw_die_five(&direct);
    draw_row(127, &row);
    EXPECT_TRUE(same_canvas(direct, row));

    // Pips after the face, in reading order of a five.
    const float pips[5][2] = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0, 0},
                              {-0.45f, -0.45f}, {0.45f, -0.45f}};
    for (int p = 0; p < 5; p++) {
        double sx = 0, sy = 0;
        for (int i = 0; i < 6; i++) {
            sx += direct.x[4 + 6 * p + i];
            sy += direct.y[4 + 6 * p + i];
        }
        EXPECT_NEAR(sx / 6, pips[p][0], 1e-6) << "pip " << p;
        EXPECT_NEAR(sy / 6, pips[p][1], 1e-6) << "pip " << p;
    }

    const catalogue_row *flat_die = catalogue_row_at(155);
    if (!flat_die->draw) GTEST_SKIP() << "row 155 is not drawn yet";
    outline_canvas later;
    draw_row(155, &later);
    EXPECT_TRUE(same_canvas(direct, later));
}

// Bolt heads are lone points: nothing in the flat shape, a depth line each in
// the extruded one.
TEST(catalogue_71_140, stop_sign_bolts_are_lone_points) {
    outline_canvas c;
    draw_row(139, &c);
    const int n = c.point_count;
    for (int p = 0; p < n; p++) {
        bool bolt = p >= 8 && p < 16;
        EXPECT_EQ(edges_at(c, p) == 0, bolt) << "point " << p;
    }
    static shape_record flat, ext;
    outline_to_shape(&flat, &c, 0.0f);
    outline_to_shape(&ext, &c, extrusion_depth);
    for (int p = 8; p < 16; p++) {
        SCOPED_TRACE(p);
        for (int e = 0; e < flat.edge_count; e++) {
            EXPECT_NE(flat.edges[e][0], p);
            EXPECT_NE(flat.edges[e][1], p);
        }
        int touching = 0, side = 0;
        for (int e = 0; e < ext.edge_count; e++) {
            int a = ext.edges[e][0], b = ext.edges[e][1];
            if (a == p || b == p || a == p + n || b == p + n) touching++;
            if (a == p && b == p + n) side++;
        }
        EXPECT_EQ(touching, 1);
        EXPECT_EQ(side, 1);
    }
}

// The heart curve starts and ends on the top notch; the closing edge still
// joins the two coincident points.
TEST(catalogue_71_140, hearts_repeat_their_first_point_and_close) {
    struct heart_case {
        int   row;
        int   points;
        float notch_y;
        float tip_y;   // halfway round the curve
    };
    const heart_case cases[] = {
        {90, 25, 1.0f / 3, -17.0f / 15},
        {128, 15, 2.0f / 15, -17.0f * 0.55f / 15 - 0.05f},
        {131, 15, 2.0f / 15, -17.0f * 0.55f / 15 - 0.05f},
    };
    for (const heart_case &h : cases) {
        SCOPED_TRACE(h.row);
        outline_canvas c;
        draw_row(h.row, &c);
        int first = c.point_count - h.points, last = c.point_count - 1;
        EXPECT_EQ(c.x[first], c.x[last]);
        EXPECT_EQ(c.y[first], c.y[last]);
        EXPECT_NEAR(c.x[first], 0.0f, 1e-6);
        EXPECT_NEAR(c.y[first], h.notch_y, 1e-6);
        EXPECT_NEAR(c.y[first + (h.points - 1) / 2], h.tip_y, 1e-6);  // bottom tip
        int e = c.edge_count - 1;
        EXPECT_EQ(c.edge_a[e], last);
        EXPECT_EQ(c.edge_b[e], first);
        EXPECT_EQ(c.edge_a[e - 1], last - 1);
        EXPECT_EQ(c.edge_b[e - 1], last);
    }
}
