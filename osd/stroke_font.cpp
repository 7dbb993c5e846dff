// The stroke font's glyph table and the layout and drawing of text with it.
#include "osd/stroke_font.h"

#include "render/gl_headers.h"

// Longest glyph ("8": sixteen points and the end byte).
constexpr int MAX_GLYPH_BYTES = 33;
// Both markers lie outside the 0..6 range of the coordinates, so a reader that stands on the first
// byte of a pair can tell a marker from a column.
constexpr signed char BRK = 127;   // ends a stroke, the next one follows
constexpr signed char END = -128;  // ends the glyph

struct glyph {
    char        ch;
    // Shorter glyphs leave zeros after their end byte; zeros would read as points at (0, 0), so a
    // reader must stop at END.
    signed char bytes[MAX_GLYPH_BYTES];
};

// (column, row) points on the grid, row 0 on the baseline, row 6 at the top.
static const glyph stroke_font[] = {
    {'%', {0,0, 4,6, BRK, 0,5, 1,5, 1,6, 0,6, 0,5, BRK, 3,0, 4,0, 4,1, 3,1, 3,0, END}},
    {'(', {3,6, 1,4, 1,2, 3,0, END}},
    {')', {1,6, 3,4, 3,2, 1,0, END}},
    {'+', {2,1, 2,5, BRK, 0,3, 4,3, END}},
    {'-', {0,3, 4,3, END}},
    {'.', {2,0, 2,1, END}},
    {'/', {0,0, 4,6, END}},
    {'0', {1,0, 3,0, 4,1, 4,5, 3,6, 1,6, 0,5, 0,1, 1,0, BRK, 1,1, 3,5, END}},
    {'1', {1,5, 2,6, 2,0, BRK, 1,0, 3,0, END}},
    {'2', {0,5, 1,6, 3,6, 4,5, 4,4, 0,0, 4,0, END}},
    {'3', {0,6, 4,6, 2,3, BRK, 2,3, 4,2, 4,1, 3,0, 1,0, 0,1, END}},
    {'4', {3,0, 3,6, 0,2, 4,2, END}},
    {'5', {4,6, 0,6, 0,3, 3,3, 4,2, 4,1, 3,0, 1,0, 0,1, END}},
    {'6', {4,5, 3,6, 1,6, 0,5, 0,1, 1,0, 3,0, 4,1, 4,2, 3,3, 0,3, END}},
    {'7', {0,6, 4,6, 2,0, END}},
    {'8', {1,3, 0,4, 0,5, 1,6, 3,6, 4,5, 4,4, 3,3, 1,3, 0,2, 0,1, 1,0, 3,0, 4,1, 4,2, 3,3, END}},
    {'9', {0,1, 1,0, 3,0, 4,1, 4,5, 3,6, 1,6, 0,5, 0,4, 1,3, 4,3, END}},
    {'A', {0,0, 2,6, 4,0, BRK, 1,2, 3,2, END}},
    {'B', {0,0, 0,6, 3,6, 4,5, 3,3, 0,3, BRK, 3,3, 4,1, 3,0, 0,0, END}},
    {'C', {4,5, 3,6, 1,6, 0,5, 0,1, 1,0, 3,0, 4,1, END}},
    {'D', {0,0, 0,6, 2,6, 4,4, 4,2, 2,0, 0,0, END}},
    {'E', {4,6, 0,6, 0,0, 4,0, BRK, 0,3, 3,3, END}},
    {'F', {4,6, 0,6, 0,0, BRK, 0,3, 3,3, END}},
    {'G', {4,5, 3,6, 1,6, 0,5, 0,1, 1,0, 3,0, 4,1, 4,3, 2,3, END}},
    {'H', {0,0, 0,6, BRK, 4,0, 4,6, BRK, 0,3, 4,3, END}},
    {'I', {1,0, 3,0, BRK, 2,0, 2,6, BRK, 1,6, 3,6, END}},
    {'J', {3,6, 3,1, 2,0, 1,0, 0,1, END}},
    {'K', {0,0, 0,6, BRK, 4,6, 0,3, 4,0, END}},
    {'L', {0,6, 0,0, 4,0, END}},
    {'M', {0,0, 0,6, 2,3, 4,6, 4,0, END}},
    {'N', {0,0, 0,6, 4,0, 4,6, END}},
    {'O', {1,0, 3,0, 4,1, 4,5, 3,6, 1,6, 0,5, 0,1, 1,0, END}},
    {'P', {0,0, 0,6, 3,6, 4,5, 4,4, 3,3, 0,3, END}},
    {'Q', {1,0, 3,0, 4,1, 4,5, 3,6, 1,6, 0,5, 0,1, 1,0, BRK, 2,2, 4,0, END}},
    {'R', {0,0, 0,6, 3,6, 4,5, 4,4, 3,3, 0,3, BRK, 2,3, 4,0, END}},
    {'S', {4,5, 3,6, 1,6, 0,5, 1,3, 3,3, 4,2, 3,0, 1,0, 0,1, END}},
    {'T', {0,6, 4,6, BRK, 2,6, 2,0, END}},
    {'U', {0,6, 0,1, 1,0, 3,0, 4,1, 4,6, END}},
    {'V', {0,6, 2,0, 4,6, END}},
    {'W', {0,6, 1,0, 2,3, 3,0, 4,6, END}},
    {'X', {0,0, 4,6, BRK, 0,6, 4,0, END}},
    {'Y', {0,6, 2,3, 4,6, BRK, 2,3, 2,0, END}},
    {'Z', {0,6, 4,6, 0,0, 4,0, END}},
    {'[', {3,6, 1,6, 1,0, 3,0, END}},
    {']', {1,6, 3,6, 3,0, 1,0, END}},
    {'_', {0,3, 4,3, END}},
};

// Linear search for an exact match; the pointer returned goes into the static table, so it stays
// valid and is not to be freed.
const signed char *glyph_bytes(char c) {
    for (const glyph &g : stroke_font)
        if (g.ch == c) return g.bytes;
    return nullptr;
}

static char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// Keeps the pointer, not a copy, so the text must outlive the walk. A height of 12 gives a unit of
// 2 and a cell advance of 12.
void begin_text(text_walker *w, const char *text, float x, float y, float h) {
    w->text = text;
    w->glyph = nullptr;
    w->pen = x;
    w->y = y;
    w->unit = h / 6.0f;
}

// The walker's glyph pointer carries the state between calls: null means the current byte is still
// to be looked up, otherwise it stands at a stroke's start or on the marker that ended the last
// one.
int next_text_stroke(text_walker *w, float points[MAX_STROKE_POINTS][2]) {
    for (;;) {
        if (!w->glyph) {
            // The text pointer stays on the terminator, so further calls keep returning 0.
            if (*w->text == '\0') return 0;
            w->glyph = glyph_bytes(upper_ascii(*w->text));
            if (!w->glyph) {
                ++w->text;
                w->pen += GLYPH_ADVANCE * w->unit;
                continue;
            }
        }
        if (*w->glyph == END) {
            w->glyph = nullptr;
            ++w->text;
            w->pen += GLYPH_ADVANCE * w->unit;
            continue;
        }
        // The previous call stopped on this marker; without the step it would be met again at once
        // and give an empty stroke.
        if (*w->glyph == BRK) ++w->glyph;
        int n = 0;
        for (; *w->glyph != BRK && *w->glyph != END; w->glyph += 2) {
            // Points beyond the array's room are dropped, but the loop still steps on to the
            // marker, so the next call starts in the right place.
            if (n == MAX_STROKE_POINTS) continue;
            // With pen 10, baseline 5 and unit 2, the point (4, 6) lands at (18, 17).
            points[n][0] = w->pen + w->glyph[0] * w->unit;
            points[n][1] = w->y + w->glyph[1] * w->unit;
            ++n;
        }
        return n;
    }
}

void draw_text(const char *text, float x, float y, float h) {
    text_walker w;
    begin_text(&w, text, x, y, h);
    float points[MAX_STROKE_POINTS][2];
    int n;
    // One strip per stroke keeps separate strokes unjoined: "T" takes two. A count of 0 ends the
    // loop, so each stroke in the table needs at least one point.
    while ((n = next_text_stroke(&w, points)) > 0) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < n; ++i) glVertex2f(points[i][0], points[i][1]);
        glEnd();
    }
}
