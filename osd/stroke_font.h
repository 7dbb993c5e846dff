// The built-in vector font: 46 glyphs as polylines on a 4 x 6 grid, laid out
// into screen strokes and drawn as line strips.
#pragma once

// The most points one stroke of a glyph has.
constexpr int MAX_STROKE_POINTS = 16;
// Grid units per cell advance; a cell is as wide as the text is high.
constexpr int GLYPH_ADVANCE = 6;

// Lays a text out stroke by stroke: every byte takes one cell, whether it
// has a glyph or not.
struct text_walker {
    const char        *text;   // byte being laid out
    const signed char *glyph;  // next stroke of that byte's glyph, or null
    float              pen;    // left edge of the current cell
    float              y;      // baseline
    float              unit;   // one grid unit: the text height / 6
};

// The stored bytes of a glyph: (column, row) pairs, 127 between strokes,
// -128 at the end. Null for a character without a glyph (lower case too).
const signed char *glyph_bytes(char c);

void begin_text(text_walker *w, const char *text, float x, float y, float h);
// Writes the points of the text's next stroke; returns their count, or 0
// when the text is done (then w->pen is the end of the last cell).
int  next_text_stroke(text_walker *w, float points[MAX_STROKE_POINTS][2]);

// Draws the text with its first cell's lower-left corner at (x, y) and glyph
// height h, as line strips in the current colour, width and blending. Lower
// case draws as upper case; other characters leave an empty cell.
void draw_text(const char *text, float x, float y, float h);
