// Catalogue rows of games, toys and sport: the counts of every row's drawing
// and of its registered shapes, the order and modes in which the registry adds
// them, and what particular drawings keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "catalogue_cases.h"
#include "shapes/catalogue.h"
#include "shapes/catalogue_shared.h"
#include "shapes/shape_names.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"

namespace {

// clang-format off
const catalogue_case rows[] = {
    // row  name                   mode points edges
    { 23, "space_invader",        FE,  32,  32},
    { 24, "flying_saucer",        FE,  54,  53},
    { 25, "chomper_with_pellet",  FE,  37,  37},
    { 36, "baseball_bat",         FE,  18,  17},
    { 44, "bowling_ball",         F,   58,  58},
    { 45, "chess_pawn",           F,   22,  22},
    { 46, "chess_rook",           F,   32,  23},
    { 47, "chess_bishop",         F,   27,  26},
    { 48, "chess_king",           F,   26,  24},
    { 49, "chess_queen",          F,   49,  44},
    { 57, "chess_knight",         FE,  23,  23},
    { 70, "joystick",             FE,  22,  21},
    { 90, "heart",                FE,  25,  25},
    {127, "die_five",             FE,  34,  34},
    {128, "king_card",            FE,  25,  22},
    {129, "queen_card",           FE,  29,  28},
    {130, "jack_card",            FE,  26,  24},
    {131, "ace_card",             FE,  25,  22},
    {132, "roulette_wheel",       FE,  94,  78},
    {133, "slot_machine",         FE,  32,  30},
    {155, "die_five_flat",        F,   34,  34},
    {161, "spinning_top_outline", F,    8,   7},
    {162, "dreidel_outline",      F,    9,   7},
    {173, "kite",                 FE,  29,  26},
    {174, "baseball",             FE,  58,  46},
    {201, "tennis_ball",          FE,  28,  26},
};
// clang-format on

}  // namespace

CATALOGUE_THEME_TESTS(games, rows)

TEST(catalogue_games, knight_eye_gains_side_edges_when_extruded) {
    shape_table_reset();
    register_outline(catalogue_row_at(57)->draw);
    const shape_record &slab = shape_table[1];
    const int n = 23, m = 23;
    for (int i = 19; i < 23; i++) {
        EXPECT_EQ(slab.edges[2 * m + i][0], i);
        EXPECT_EQ(slab.edges[2 * m + i][1], i + n);
        EXPECT_FLOAT_EQ(slab.vertices[i][0], slab.vertices[i + n][0]);
        EXPECT_FLOAT_EQ(slab.vertices[i][2], -slab.vertices[i + n][2]);
    }
    shape_table_reset();
}

// The four cards share the outline and the heart; only the corner letter,
// drawn in the top-left corner, differs.
TEST(catalogue_games, cards_differ_only_in_the_corner_letter) {
    const int heart_points = 15, card_points = 4;
    const outline_canvas king = draw_row(128);
    int letter_sizes[4];
    for (int v = 0; v < 4; v++) {
        SCOPED_TRACE(128 + v);
        const outline_canvas c = draw_row(128 + v);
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
TEST(catalogue_games, jack_hook_curls_under_the_stem) {
    const outline_canvas c = draw_row(130);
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

TEST(catalogue_games, die_five_is_one_drawing_for_both_rows) {
    outline_canvas direct;
    canvas_reset(&direct);
    draw_die_five(&direct);
    EXPECT_TRUE(same_canvas(direct, draw_row(127)));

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

    EXPECT_TRUE(same_canvas(direct, draw_row(155)));
}

// The heart curve starts and ends on the top notch; the closing edge still
// joins the two coincident points.
TEST(catalogue_games, hearts_repeat_their_first_point_and_close) {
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
        const outline_canvas c = draw_row(h.row);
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

TEST(catalogue_games, die_five_flat_is_the_die_face_of_row_127) {
    outline_canvas die;
    canvas_reset(&die);
    draw_die_five(&die);
    const outline_canvas flat_die = draw_row(155);
    EXPECT_TRUE(same_canvas(flat_die, die));
    const catalogue_row *row_127 = catalogue_row_at(127);
    ASSERT_TRUE(row_127 && row_127->draw);
    EXPECT_TRUE(same_canvas(flat_die, draw_row(127)));
}

// The roulette wheel's slab extrudes its lighter drawing.
TEST_F(catalogue_games_registry, roulette_wheel_slab_extrudes_its_lighter_drawing) {
    int wheel = 0;
    while (wheel < shape_count && !is_shape(wheel, "roulette_wheel", FORM_FLAT)) wheel++;
    ASSERT_TRUE(is_shape(wheel + 1, "roulette_wheel", FORM_EXTRUDED));
    EXPECT_EQ(shape_table[wheel + 1].vertex_count, 124);
    EXPECT_EQ(shape_table[wheel + 1].edge_count, 218);
}
