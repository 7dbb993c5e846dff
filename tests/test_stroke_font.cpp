// The stroke font: the stored glyph encoding and the layout of text into
// strokes, cells and advances.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "osd/stroke_font.h"

namespace {

// The decoding test walks this string, so a new glyph is covered only once its character is listed
// here and the expected count of 46 is raised with it.
const char glyph_chars[] = "%()+-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_";

struct laid_out_stroke {
    std::vector<float> xy;
};

// Steps the walker until it reports no more points and flattens each stroke to x, y pairs, so a
// stroke of n points gives 2n floats. The pen is read after that last call, so cells that draw
// nothing at the end of the text are counted too.
std::vector<laid_out_stroke> lay_out(const char *text, float x, float y, float h, float *end_pen = nullptr) {
    std::vector<laid_out_stroke> strokes;
    text_walker w;
    begin_text(&w, text, x, y, h);
    float points[MAX_STROKE_POINTS][2];
    int n;
    while ((n = next_text_stroke(&w, points)) > 0) {
        laid_out_stroke s;
        for (int i = 0; i < n; ++i) {
            s.xy.push_back(points[i][0]);
            s.xy.push_back(points[i][1]);
        }
        strokes.push_back(s);
    }
    if (end_pen) *end_pen = w.pen;
    return strokes;
}

TEST(stroke_font, glyph_bytes_use_the_stroke_and_end_markers) {
    const signed char a[] = {0, 0, 2, 6, 4, 0, 127, 1, 2, 3, 2, -128};
    ASSERT_NE(glyph_bytes('A'), nullptr);
    EXPECT_EQ(std::memcmp(glyph_bytes('A'), a, sizeof a), 0);
    EXPECT_EQ(glyph_bytes('a'), nullptr);
    EXPECT_EQ(glyph_bytes(' '), nullptr);
    EXPECT_EQ(glyph_bytes(':'), nullptr);
    // The two marker values must not pass for characters. Where char is signed, -128 would also be
    // a negative index.
    EXPECT_EQ(glyph_bytes((char)127), nullptr);
    EXPECT_EQ(glyph_bytes((char)-128), nullptr);
}

TEST(stroke_font, every_glyph_decodes_to_strokes_inside_the_grid) {
    EXPECT_EQ(std::strlen(glyph_chars), 46u);
    for (const char *c = glyph_chars; *c; ++c) {
        char text[2] = {*c, 0};
        float pen = 0;
        std::vector<laid_out_stroke> strokes = lay_out(text, 0, 0, 6, &pen);  // one unit per grid step
        ASSERT_FALSE(strokes.empty()) << *c;
        for (const laid_out_stroke &s : strokes) {
            EXPECT_GE(s.xy.size(), 4u) << *c;
            for (size_t i = 0; i < s.xy.size(); i += 2) {
                EXPECT_TRUE(s.xy[i] >= 0 && s.xy[i] <= 4) << *c << " column " << s.xy[i];
                EXPECT_TRUE(s.xy[i + 1] >= 0 && s.xy[i + 1] <= 6) << *c << " row " << s.xy[i + 1];
            }
        }
        // A cell is as wide as the text is high: 4 steps of glyph and 2 of gap.
        EXPECT_FLOAT_EQ(pen, 6.0f) << *c;
    }
    std::vector<laid_out_stroke> minus = lay_out("-", 0, 0, 6), under = lay_out("_", 0, 0, 6);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].xy, minus[0].xy);
    // The first stroke of 8 fills the point buffer completely, so MAX_STROKE_POINTS cannot shrink.
    EXPECT_EQ(lay_out("8", 0, 0, 6)[0].xy.size(), 2u * MAX_STROKE_POINTS);
}

TEST(stroke_font, lower_case_draws_as_upper_case) {
    std::vector<laid_out_stroke> lower = lay_out("abc xyz", 5, 7, 13);
    std::vector<laid_out_stroke> upper = lay_out("ABC XYZ", 5, 7, 13);
    ASSERT_EQ(lower.size(), upper.size());
    for (size_t i = 0; i < lower.size(); ++i) EXPECT_EQ(lower[i].xy, upper[i].xy);
}

TEST(stroke_font, characters_without_a_glyph_keep_their_cell) {
    // The last literal is split because B is a hex digit and would be taken into the \xE9 escape.
    for (const char *text : {"A B", "A:B", "A\xE9" "B"}) {
        std::vector<laid_out_stroke> a_b = lay_out(text, 10, 20, 12);
        ASSERT_EQ(a_b.size(), 4u) << text;   // two strokes of A, two of B
        // The third stroke is the first of B. It starts at column 0 of the third cell, 10 + 24 =
        // 34, only if the middle character moved the pen by a full 12.
        EXPECT_FLOAT_EQ(a_b[2].xy[0], 10 + 2 * 12.0f) << text;
        EXPECT_FLOAT_EQ(a_b[2].xy[1], 20.0f) << text;
    }
    // Starts at a value the layout cannot give, so the check below proves that an empty text still
    // sets the pen to x.
    float pen = -1;
    EXPECT_TRUE(lay_out("", 3, 4, 13, &pen).empty());
    EXPECT_FLOAT_EQ(pen, 3.0f);
}

TEST(stroke_font, twenty_four_cells_at_height_13_span_312) {
    float pen = 0;
    std::vector<laid_out_stroke> strokes = lay_out("WWWWWWWWWWWWWWWWWWWWWWWW", 0, 0, 13, &pen);
    EXPECT_FLOAT_EQ(pen, 312.0f);
    float max_x = 0, max_y = 0;
    for (const laid_out_stroke &s : strokes)
        for (size_t i = 0; i < s.xy.size(); i += 2) {
            max_x = std::max(max_x, s.xy[i]);
            max_y = std::max(max_y, s.xy[i + 1]);
        }
    // The last W starts at 23 * 13 = 299 and reaches 4 grid steps of 13 / 6 further, about 307.67.
    // The remaining 4.33 up to 312 is the gap, which the pen includes but no stroke touches.
    EXPECT_NEAR(max_x, 23 * 13 + 4 * 13 / 6.0f, 1e-3);
    EXPECT_FLOAT_EQ(max_y, 13.0f);
}

}  // namespace
