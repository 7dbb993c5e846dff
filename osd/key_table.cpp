// The key table, in the order of the settings panel's lines, and the look-ups
// over it.
#include "osd/key_table.h"

#include "render/glfw_headers.h"

#include <cstdio>

using S = settings_record;
using V = view_flags_record;

// clang-format off
static constexpr key_row KEY_ROWS[] = {
    // name    key and aliases (GLFW key, xdotool name)                            action             number field     whole field        view flag      way  panel name    panel keys  help
    {"PgUp",   {{GLFW_KEY_PAGE_UP, "Prior"}},                                      STEP_SETTING,      &S::speed,       nullptr,           nullptr,       +1, "SPEED",      "PGUP/DN",  "approach speed up / down (below 0 the field flies in reverse)"},
    {"PgDn",   {{GLFW_KEY_PAGE_DOWN, "Next"}},                                     STEP_SETTING,      &S::speed,       nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"E",      {{GLFW_KEY_E, "e"}},                                                STEP_SETTING,      &S::tumble,      nullptr,           nullptr,       +1, "TUMBLE",     "Q/E",      "tumble rate up / down"},
    {"Q",      {{GLFW_KEY_Q, "q"}},                                                STEP_SETTING,      &S::tumble,      nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"T",      {{GLFW_KEY_T, "t"}},                                                STEP_SETTING,      &S::tumble_var,  nullptr,           nullptr,       +1, "TUMBLE VAR", "T/Y",      "tumble variance up / down"},
    {"Y",      {{GLFW_KEY_Y, "y"}},                                                STEP_SETTING,      &S::tumble_var,  nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"X",      {{GLFW_KEY_X, "x"}},                                                STEP_SETTING,      &S::render_dist, nullptr,           nullptr,       +1, "RENDER DST", "Z/X",      "render distance up / down"},
    {"Z",      {{GLFW_KEY_Z, "z"}},                                                STEP_SETTING,      &S::render_dist, nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"+",      {{GLFW_KEY_EQUAL, "equal"}, {GLFW_KEY_KP_ADD, "KP_Add"}},           STEP_DENSITY,      nullptr,         &S::density,       nullptr,       +1, "DENSITY",    "+/-",      "density up / down (the keypad's + and - too)"},
    {"-",      {{GLFW_KEY_MINUS, "minus"}, {GLFW_KEY_KP_SUBTRACT, "KP_Subtract"}}, STEP_DENSITY,      nullptr,         &S::density,       nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"U",      {{GLFW_KEY_U, "u"}},                                                STEP_SIZE_MIN,     &S::size_min,    nullptr,           nullptr,       +1, "SIZE MIN",   "U/J",      "smallest body size up / down"},
    {"J",      {{GLFW_KEY_J, "j"}},                                                STEP_SIZE_MIN,     &S::size_min,    nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"I",      {{GLFW_KEY_I, "i"}},                                                STEP_SIZE_MAX,     &S::size_max,    nullptr,           nullptr,       +1, "SIZE MAX",   "I/K",      "largest body size up / down"},
    {"K",      {{GLFW_KEY_K, "k"}},                                                STEP_SIZE_MAX,     &S::size_max,    nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"]",      {{GLFW_KEY_RIGHT_BRACKET, "bracketright"}},                         STEP_HUE,          &S::hue,         nullptr,           nullptr,       +1, "HUE",        "[ / ]",    "hue up / down"},
    {"[",      {{GLFW_KEY_LEFT_BRACKET, "bracketleft"}},                           STEP_HUE,          &S::hue,         nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"C",      {{GLFW_KEY_C, "c"}},                                                STEP_SETTING,      &S::hue_cycle,   nullptr,           nullptr,       +1, "HUE CYCLE",  "C/V",      "hue-cycling rate up / down"},
    {"V",      {{GLFW_KEY_V, "v"}},                                                STEP_SETTING,      &S::hue_cycle,   nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"M",      {{GLFW_KEY_M, "m"}},                                                FLIP_SETTING,      nullptr,         &S::multicolor,    nullptr,        0, "COLOR",      "M",        "multicolour on / off"},
    {"O",      {{GLFW_KEY_O, "o"}},                                                STEP_SETTING,      &S::glow,        nullptr,           nullptr,       +1, "GLOW",       "O/L",      "glow up / down"},
    {"L",      {{GLFW_KEY_L, "l"}},                                                STEP_SETTING,      &S::glow,        nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"G",      {{GLFW_KEY_G, "g"}},                                                STEP_SETTING,      &S::flicker,     nullptr,           nullptr,       +1, "FLICKER",    "G/H",      "flicker up / down"},
    {"H",      {{GLFW_KEY_H, "h"}},                                                STEP_SETTING,      &S::flicker,     nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"B",      {{GLFW_KEY_B, "b"}},                                                STEP_SETTING,      nullptr,         &S::mag_count,     nullptr,       +1, "MAGNIFY",    "B/P",      "magnifiers up / down"},
    {"P",      {{GLFW_KEY_P, "p"}},                                                STEP_SETTING,      nullptr,         &S::mag_count,     nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"1",      {{GLFW_KEY_1, "1"}},                                                STEP_SETTING,      nullptr,         &S::glass_count,   nullptr,       +1, "GLASS BALL", "1/2",      "glass balls up / down"},
    {"2",      {{GLFW_KEY_2, "2"}},                                                STEP_SETTING,      nullptr,         &S::glass_count,   nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"3",      {{GLFW_KEY_3, "3"}},                                                STEP_SETTING,      nullptr,         &S::mirror_count,  nullptr,       +1, "MIRROR",     "3/4",      "mirror balls up / down"},
    {"4",      {{GLFW_KEY_4, "4"}},                                                STEP_SETTING,      nullptr,         &S::mirror_count,  nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"N",      {{GLFW_KEY_N, "n"}},                                                FLIP_SHAPE_CYCLE,  nullptr,         &S::cycle_shapes,  nullptr,        0, "SHAPES",     "N",        "cycle through the shape types on / off"},
    {"W",      {{GLFW_KEY_W, "w"}},                                                MOVE_CAMERA,       nullptr,         nullptr,           nullptr,       +1, "MOVE CAM",   "WASD",     "pan the camera up / down, right / left"},
    {"S",      {{GLFW_KEY_S, "s"}},                                                MOVE_CAMERA,       nullptr,         nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"D",      {{GLFW_KEY_D, "d"}},                                                MOVE_CAMERA,       nullptr,         nullptr,           nullptr,       +1, nullptr,      nullptr,    nullptr},
    {"A",      {{GLFW_KEY_A, "a"}},                                                MOVE_CAMERA,       nullptr,         nullptr,           nullptr,       -1, nullptr,      nullptr,    nullptr},
    {"Arrows", {{GLFW_KEY_UP, "Up"}, {GLFW_KEY_DOWN, "Down"},
                {GLFW_KEY_LEFT, "Left"}, {GLFW_KEY_RIGHT, "Right"}},               MOVE_CAMERA,       nullptr,         nullptr,           nullptr,        0, "ROTATE CAM", "ARROWS",   "rotate the camera"},
    {"F",      {{GLFW_KEY_F, "f"}},                                                TOGGLE_FULLSCREEN, nullptr,         nullptr,           nullptr,        0, "FULLSCREEN", "F/F11",    "full screen on / off"},
    {"F11",    {{GLFW_KEY_F11, "F11"}},                                            TOGGLE_FULLSCREEN, nullptr,         nullptr,           nullptr,        0, nullptr,      nullptr,    nullptr},
    {"F1",     {{GLFW_KEY_F1, "F1"}},                                              FLIP_VIEW_FLAG,    nullptr,         nullptr,           &V::perf_hud,   0, "PERF HUD",   "F1",       "performance readout on / off"},
    {"F2",     {{GLFW_KEY_F2, "F2"}},                                              FLIP_VSYNC,        nullptr,         nullptr,           &V::vsync,      0, "VSYNC",      "F2",       "vsync on / off (off: as many frames as the GL can draw)"},
    {"F3",     {{GLFW_KEY_F3, "F3"}},                                              FLIP_VIEW_FLAG,    nullptr,         nullptr,           &V::bloom_mode, 0, "GLOW MODE",  "F3",       "bloom or the legacy glow"},
    {"Space",  {{GLFW_KEY_SPACE, "space"}},                                        FLIP_VIEW_FLAG,    nullptr,         nullptr,           &V::paused,     0, "PAUSE",      "SPACE",    "pause or resume the flight"},
    {"Esc",    {{GLFW_KEY_ESCAPE, "Escape"}},                                      QUIT,              nullptr,         nullptr,           nullptr,        0, "QUIT",       "ESC",      "quit (the settings are saved)"},
};
// clang-format on

const key_row *const KEY_TABLE = KEY_ROWS;
// The count is taken from the array itself, so a row added to the table needs no number changed.
// KEY_TABLE is only a pointer, so a caller that wants to walk the table has to use this count.
const int KEY_ROW_COUNT = (int)(sizeof KEY_ROWS / sizeof KEY_ROWS[0]);

// Written out as a constexpr loop so that lines_are_whole can measure the table's words while
// compiling. The text must not be null; an empty one gives 0.
static constexpr int text_length(const char *s) {
    int n = 0;
    while (s[n]) n++;
    return n;
}

// One line per panel line, each begun by a row with all its words, whose
// panel name and keys fit the panel's name and key columns.
static constexpr bool lines_are_whole() {
    int lines = 0;
    for (const key_row &r : KEY_ROWS) {
        // A row without a panel name continues the line above it, so its other words are not
        // looked at.
        if (!r.panel_name) continue;
        if (!r.panel_keys || !r.help) return false;
        // format_panel_line pads the name to 11 characters and the keys to 8, so these limits
        // leave at least one blank after each. "TUMBLE VAR" and "PGUP/DN" fill theirs exactly; a
        // longer word would push the value out of its column.
        if (text_length(r.panel_name) > 10 || text_length(r.panel_keys) > 7) return false;
        lines++;
    }
    // If the first row had no panel name, the rows before the first named one would belong to no
    // line. The count has to match because the panel loops over KEY_LINE_COUNT lines and looks up
    // a first row for each.
    return KEY_ROWS[0].panel_name && lines == KEY_LINE_COUNT;
}
// A broken table stops the build here. The check covers the words and the number of lines, not
// their order: format_panel_value picks its value by line number, so moving, adding or removing a
// line means renumbering its cases too.
static_assert(lines_are_whole(), "every panel line is begun by a row with its words");

// Searches the rows in table order and each row's codes in turn, so a key entered in two rows
// would act as the earlier one. The pointer leads into the static table: it stays valid for the
// whole run and is not the caller's to free.
const key_row *key_row_of(int glfw_key) {
    for (const key_row &r : KEY_ROWS)
        for (const key_code &c : r.codes) {
            // Codes left out of a row's braces are zero, so the first zero ends that row's list.
            // Testing it before the comparison also means that a glfw_key of 0 finds nothing
            // instead of matching an unused entry. The Arrows row fills all four entries and ends
            // with the array.
            if (!c.glfw_key) break;
            if (c.glfw_key == glfw_key) return &r;
        }
    return nullptr;
}

int key_line_first_row(int line) {
    int seen = -1;
    for (int k = 0; k < KEY_ROW_COUNT; k++)
        if (KEY_ROWS[k].panel_name && ++seen == line) return k;
    // One past the last row marks a line that does not exist. It is not a valid index into the
    // table, so a caller must rule it out before reading the row.
    return KEY_ROW_COUNT;
}

int key_line_row_count(int line) {
    int first = key_line_first_row(line);
    int k = first + 1;
    while (k < KEY_ROW_COUNT && !KEY_ROWS[k].panel_name) k++;
    // For a line that does not exist, first is already KEY_ROW_COUNT and k is one beyond it, so
    // the plain difference would be 1; the test turns that into 0.
    return first < KEY_ROW_COUNT ? k - first : 0;
}

// Joins the names of the line's rows, not their aliases, so the keypad keys do not appear in the
// density line's "+ / -".
int format_key_line_keys(int line, char *out, int out_size) {
    int first = key_line_first_row(line), count = key_line_row_count(line);
    int n = 0;
    // A line without rows never enters the loop, so the empty string has to be written beforehand.
    if (out_size > 0) out[0] = '\0';
    for (int k = first; k < first + count; k++) {
        const char *gap = "";
        // Only a raising key directly followed by a lowering one forms a pair. In the camera line
        // W to S goes from +1 to -1 and gets " / ", S to D goes from -1 to +1 and gets ", ", and D
        // to A is a pair again: "W / S, D / A". F and F11 both have direction 0, so they get a
        // comma.
        if (k > first) gap = KEY_ROWS[k - 1].direction > 0 && KEY_ROWS[k].direction < 0 ? " / " : ", ";
        // snprintf returns the length it wanted to write, so n can run past out_size once the text
        // is cut. The test then skips the remaining names, which keeps out + n inside the buffer
        // and the size passed on above zero.
        if (n < out_size) n += std::snprintf(out + n, out_size - n, "%s%s", gap, KEY_ROWS[k].name);
    }
    // Gives the length of the text that is really in the buffer. With out_size 4, "E / Q" brings n
    // to 5 while the buffer holds "E /", so 3 is returned. A buffer of size 0 gives 0.
    return n < out_size ? n : (out_size > 0 ? out_size - 1 : 0);
}

// The use follows from the action alone, so the table needs no column for it. An action added to
// key_action counts as tapped unless it is named here.
key_use key_use_of(const key_row &row) {
    if (row.action == MOVE_CAMERA) return KEY_HELD;
    return row.action == QUIT ? KEY_ENDS : KEY_TAPPED;
}
