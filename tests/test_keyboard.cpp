// Key actions driven through the key callback with real GLFW key codes, with
// no window: the settings steps and clamps, the size rules, the density
// steps on the shown body count, the switches, the key table's aliases and
// the key help made from it.
#include <gtest/gtest.h>

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/keyboard.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "osd/panel.h"

namespace {

// The key actions work on globals, so each test starts from values set here. The counter's 17
// makes a reset to 0 visible, and the activity time of -1000 makes a refresh visible, as a
// refreshed time is expected to be zero or more.
class keyboard_test : public ::testing::Test {
protected:
    void SetUp() override {
        settings = default_settings;
        view_flags = {0, 1, 1, 1};
        body_field.cycle_counter = 17;
        last_activity_time = -1000.0;
    }
    void TearDown() override {
        settings = default_settings;
        body_field_reset();
    }
};

// Goes through the real callback with a null window, and with scancode and modifiers at 0, so what
// happens depends on the key and action alone.
void press(int key, int action = GLFW_PRESS) { on_key(nullptr, key, 0, action, 0); }

// The member pointer lets one table cover keys that change different float settings.
struct float_case {
    int                     key;
    float settings_record::*field;
    float                   before;
    float                   after;
};

// Speed, tumble, glow and the like stop at their ends, while hue wraps round 360: 357 plus 6 gives
// 3, 354 plus 6 gives 0 and not 360, and 2 minus 6 gives 356. Speed runs from -100 to 100, so
// stepping down from 1 gives -1.5 and does not stop at zero.
TEST_F(keyboard_test, float_steps_clamp_to_their_ranges) {
    const float_case cases[] = {
        // key                   field                          before   after
        {GLFW_KEY_PAGE_UP,   &settings_record::speed,         35.0f,   37.5f},
        {GLFW_KEY_PAGE_UP,   &settings_record::speed,         99.0f,  100.0f},
        {GLFW_KEY_PAGE_DOWN, &settings_record::speed,          1.0f,   -1.5f},
        {GLFW_KEY_PAGE_DOWN, &settings_record::speed,        -99.0f, -100.0f},
        {GLFW_KEY_E,         &settings_record::tumble,        99.0f,  100.0f},
        {GLFW_KEY_Q,         &settings_record::tumble,         1.0f,    0.0f},
        {GLFW_KEY_T,         &settings_record::tumble_var,    50.0f,   55.0f},
        {GLFW_KEY_Y,         &settings_record::tumble_var,     3.0f,    0.0f},
        {GLFW_KEY_X,         &settings_record::render_dist, 1515.0f, 1520.0f},
        {GLFW_KEY_X,         &settings_record::render_dist, 1520.0f, 1520.0f},
        {GLFW_KEY_Z,         &settings_record::render_dist,   40.0f,   40.0f},
        {GLFW_KEY_Z,         &settings_record::render_dist,  140.0f,  130.0f},
        {GLFW_KEY_RIGHT_BRACKET, &settings_record::hue,      200.0f,  206.0f},
        {GLFW_KEY_RIGHT_BRACKET, &settings_record::hue,      357.0f,    3.0f},
        {GLFW_KEY_RIGHT_BRACKET, &settings_record::hue,      354.0f,    0.0f},
        {GLFW_KEY_LEFT_BRACKET,  &settings_record::hue,        2.0f,  356.0f},
        {GLFW_KEY_LEFT_BRACKET,  &settings_record::hue,        6.0f,    0.0f},
        {GLFW_KEY_C,         &settings_record::hue_cycle,     98.0f,  100.0f},
        {GLFW_KEY_V,         &settings_record::hue_cycle,      3.0f,    0.0f},
        {GLFW_KEY_O,         &settings_record::glow,          45.0f,   50.0f},
        {GLFW_KEY_L,         &settings_record::glow,           2.0f,    0.0f},
        {GLFW_KEY_G,         &settings_record::flicker,       99.0f,  100.0f},
        {GLFW_KEY_H,         &settings_record::flicker,       18.0f,   13.0f},
    };
    for (const float_case &c : cases) {
        settings = default_settings;
        // The member access in c.field binds tighter than the .* operator, so this needs no
        // brackets. The defaults are put back first, so a row depends only on its own start value.
        settings.*c.field = c.before;
        press(c.key);
        EXPECT_FLOAT_EQ(settings.*c.field, c.after) << "key " << c.key << " from " << c.before;
    }
}

struct count_case {
    int                   key;
    int settings_record::*field;
    int                   before;
    int                   after;
};

// Both ends are tried from the limit itself, where the step must leave the count as it is: 1000
// stays 1000 and 0 stays 0.
TEST_F(keyboard_test, lens_counts_step_by_one_within_0_to_1000) {
    const count_case cases[] = {
        // key         field                          before  after
        {GLFW_KEY_B, &settings_record::mag_count,       0,     1},
        {GLFW_KEY_B, &settings_record::mag_count,    1000,  1000},
        {GLFW_KEY_P, &settings_record::mag_count,       0,     0},
        {GLFW_KEY_1, &settings_record::glass_count,     5,     6},
        {GLFW_KEY_2, &settings_record::glass_count,     0,     0},
        {GLFW_KEY_3, &settings_record::mirror_count,  999,  1000},
        {GLFW_KEY_4, &settings_record::mirror_count,    1,     0},
    };
    for (const count_case &c : cases) {
        settings = default_settings;
        settings.*c.field = c.before;
        press(c.key);
        EXPECT_EQ(settings.*c.field, c.after) << "key " << c.key << " from " << c.before;
    }
}

// One press and then repeats, as a held key sends them, so a repeat must step just like a press.
// From 35 the speed reaches 0 at step 14 and -100 at step 54; the last six steps must stay there.
TEST_F(keyboard_test, held_page_down_passes_zero_into_reverse_and_stops_at_minus_100) {
    press(GLFW_KEY_PAGE_DOWN);
    for (int k = 2; k <= 60; ++k) {
        press(GLFW_KEY_PAGE_DOWN, GLFW_REPEAT);
        float expected = 35.0f - 2.5f * k;
        if (expected < -100.0f) expected = -100.0f;
        // ASSERT ends the test at the first wrong step, since each later value builds on it.
        ASSERT_FLOAT_EQ(settings.speed, expected) << "after " << k << " steps";
    }
}

// Both sizes are given before and after, because a key for one of them can also move the other.
struct size_case {
    int   key;
    float min_before, max_before;
    float min_after, max_after;
};

// Steps are 0.2 and the lower bound is 0.4, so 0.5 goes down to 0.4 and not 0.3. The bound of 54
// on max wins over keeping the pair in order: with both at 54, raising min gives 54.2 while max
// stays at 54. In the last row min is raised to 0.4, then max would fall to 0.3 and is held at the
// new min.
TEST_F(keyboard_test, size_keys_keep_min_and_max_in_order) {
    const size_case cases[] = {
        // key          before min/max     after min/max
        {GLFW_KEY_U,   1.4f,  4.6f,    1.6f,  4.6f},
        {GLFW_KEY_U,   4.5f,  4.6f,    4.7f,  4.7f},   // min pushes max up
        {GLFW_KEY_U,  54.0f, 54.0f,   54.2f, 54.0f},   // min has no upper bound
        {GLFW_KEY_U,  54.2f, 54.0f,   54.4f, 54.0f},
        {GLFW_KEY_J,   0.4f,  4.6f,    0.4f,  4.6f},
        {GLFW_KEY_J,   0.5f,  4.6f,    0.4f,  4.6f},
        {GLFW_KEY_I,   4.0f,  4.0f,    4.0f,  4.2f},
        {GLFW_KEY_I,   1.4f, 54.0f,    1.4f, 54.0f},
        {GLFW_KEY_I,  60.0f, 54.0f,   60.0f, 54.0f},   // max never above 54
        {GLFW_KEY_K,   3.0f,  3.1f,    3.0f,  3.0f},   // never below min
        {GLFW_KEY_K,   0.2f,  0.5f,    0.4f,  0.4f},   // min first raised to 0.4
    };
    for (const size_case &c : cases) {
        settings = default_settings;
        settings.size_min = c.min_before;
        settings.size_max = c.max_before;
        press(c.key);
        EXPECT_FLOAT_EQ(settings.size_min, c.min_after) << "key " << c.key << " from " << c.min_before;
        EXPECT_FLOAT_EQ(settings.size_max, c.max_after) << "key " << c.key << " from " << c.max_before;
    }
}

struct density_case {
    int   key;
    float render_dist;
    int   before;
    int   after;
};

// The shown count is the density scaled by render distance over 140, and the step of ten is made
// on that count before scaling back. At 280 a density of 50 shows 100; 110 scaled back is 55. At
// 40 it shows 14, and 24 scaled back is 84. The shown count stays within 1 and 7200, so 8 less ten
// gives 1.
TEST_F(keyboard_test, density_steps_move_the_shown_count_by_ten) {
    const density_case cases[] = {
        // key             render  before  after
        {GLFW_KEY_EQUAL,    140.0f,   50,    60},
        {GLFW_KEY_MINUS,    140.0f,   50,    40},
        {GLFW_KEY_MINUS,    140.0f,    8,     1},
        {GLFW_KEY_EQUAL,    140.0f, 7200,  7200},
        {GLFW_KEY_EQUAL,    280.0f,   50,    55},
        {GLFW_KEY_MINUS,    280.0f,   50,    45},
        {GLFW_KEY_EQUAL,     40.0f,   50,    84},   // shown 14 becomes 24
        {GLFW_KEY_MINUS,     40.0f,   50,    14},   // shown 14 becomes 4
        {GLFW_KEY_EQUAL,   1520.0f, 7200,   663},   // shown stays at the 7200 cap
    };
    for (const density_case &c : cases) {
        settings = default_settings;
        settings.render_dist = c.render_dist;
        settings.density = c.before;
        press(c.key);
        EXPECT_EQ(settings.density, c.after) << "key " << c.key << " at " << c.render_dist;
    }
    // Reads the settings left by the last row, so that row must stay last. The density is a whole
    // number: 7200 scaled back is about 663.2 and is kept as 663, which shows 7198 instead of
    // 7200.
    EXPECT_EQ(shown_body_count(settings), 7198);   // the 663 above, at 1520

    // "+" applies the new count at once, "-" leaves it to the next frame.
    settings = default_settings;
    // Starts the field from the default settings, so the live count of 60 below comes from this
    // one step of ten.
    body_field_reset();
    press(GLFW_KEY_EQUAL);
    EXPECT_EQ(body_field.live_count, 60);
    press(GLFW_KEY_MINUS);
    EXPECT_EQ(body_field.live_count, 60);
}

// Each switch is checked from a known start. The shape cycle counter goes back to 0 both when
// cycling is turned on and when it is turned off.
TEST_F(keyboard_test, switches_flip_and_n_restarts_the_shape_cycle) {
    press(GLFW_KEY_M);
    EXPECT_EQ(settings.multicolor, 1);
    press(GLFW_KEY_M);
    EXPECT_EQ(settings.multicolor, 0);

    press(GLFW_KEY_N);
    EXPECT_EQ(settings.cycle_shapes, 1);
    EXPECT_EQ(body_field.cycle_counter, 0);
    // The first press left the counter at 0, so it needs another value for the second reset to
    // show.
    body_field.cycle_counter = 9;
    press(GLFW_KEY_N);
    EXPECT_EQ(settings.cycle_shapes, 0);
    EXPECT_EQ(body_field.cycle_counter, 0);

    press(GLFW_KEY_SPACE);
    press(GLFW_KEY_F1);
    press(GLFW_KEY_F2);
    press(GLFW_KEY_F3);
    EXPECT_EQ(view_flags.paused, 1);
    EXPECT_EQ(view_flags.perf_hud, 0);
    EXPECT_EQ(view_flags.vsync, 0);
    EXPECT_EQ(view_flags.bloom_mode, 0);
    press(GLFW_KEY_F2);
    EXPECT_EQ(view_flags.vsync, 1);
}

// apply_key_action changes the state and returns which window call is still to be made. F2 does
// both: it flips vsync itself and asks for the swap interval to be set.
TEST_F(keyboard_test, window_keys_ask_for_their_glfw_call_and_are_safe_without_window) {
    EXPECT_EQ(apply_key_action(GLFW_KEY_ESCAPE), follow_close_window);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F), follow_toggle_fullscreen);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F11), follow_toggle_fullscreen);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F2), follow_swap_interval);
    EXPECT_EQ(view_flags.vsync, 0);

    // These presses go through the callback with a null window, so the follow-up has no window to
    // act on; the settings must come out unchanged.
    settings_record before = settings;
    press(GLFW_KEY_ESCAPE);
    press(GLFW_KEY_F11);
    press(GLFW_KEY_F);
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);
}

// A release is ignored even for a mapped key: Page Up leaves the speed at 35 and the activity time
// at its exact start value. A press counts as activity even when the key has no action.
TEST_F(keyboard_test, release_does_nothing_and_an_unmapped_key_only_refreshes_activity) {
    press(GLFW_KEY_PAGE_UP, GLFW_RELEASE);
    press(GLFW_KEY_F12, GLFW_RELEASE);
    EXPECT_FLOAT_EQ(settings.speed, 35.0f);
    EXPECT_EQ(last_activity_time, -1000.0);

    settings_record settings_before = settings;
    view_flags_record flags_before = view_flags;
    press(GLFW_KEY_F12);
    EXPECT_GE(last_activity_time, 0.0);
    // Comparing whole records also covers fields added later, with no change to the test.
    EXPECT_EQ(std::memcmp(&settings, &settings_before, sizeof settings), 0);
    EXPECT_EQ(std::memcmp(&view_flags, &flags_before, sizeof view_flags), 0);
    EXPECT_EQ(body_field.cycle_counter, 17);
}

// The help's lines, without their newlines.
std::vector<std::string> help_lines() {
    char text[KEY_HELP_MAX];
    int n = format_key_help(text, sizeof text);
    EXPECT_LT(n, KEY_HELP_MAX - 1) << "the help fills its buffer";
    std::vector<std::string> lines;
    std::string all(text, n), line;
    for (char c : all) {
        if (c != '\n') { line += c; continue; }
        lines.push_back(line);
        line.clear();
    }
    EXPECT_EQ(line, "") << "the help ends with a newline";
    return lines;
}

// Every key line of the help, one per panel line, and every line in one
// layout: the keys from the third column, the words from one column for all,
// nothing running over 79 columns, no line without keys or without words.
TEST(key_help, lists_every_key_line_in_two_columns_that_fit_a_terminal) {
    std::vector<std::string> lines = help_lines();
    ASSERT_EQ((int)lines.size(), 3 + KEY_LINE_COUNT + 3);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].rfind("TESSAVIRON \xE2\x80\x94 ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[KEY_LINE_COUNT + 3], "");
    EXPECT_EQ(lines[KEY_LINE_COUNT + 5], "");
    size_t words_at = std::string::npos;
    for (int line = 0; line < KEY_LINE_COUNT; line++) {
        const std::string &text = lines[3 + line];
        char keys[64];
        format_key_line_keys(line, keys, sizeof keys);
        EXPECT_LE(text.size(), 79u) << text;
        ASSERT_EQ(text.rfind(std::string("  ") + keys + " ", 0), 0u) << "line " << line << ": " << text;
        size_t at = text.find_first_not_of(' ', 2 + std::strlen(keys));
        ASSERT_NE(at, std::string::npos) << "no words on: " << text;
        if (words_at == std::string::npos) words_at = at;
        EXPECT_EQ(at, words_at) << "the words leave their column on: " << text;
        EXPECT_EQ(text.substr(at), KEY_TABLE[key_line_first_row(line)].help);
    }
}

// A setting's value as a number, the density as the panel shows it.
double setting_value(const key_row &row) {
    if (row.whole == &settings_record::density) return shown_body_count(settings);
    return row.real ? (double)(settings.*row.real) : (double)(settings.*row.whole);
}

// Each line of a setting the keys step names its two keys as "A / B" in the
// help, and pressing A raises the setting and B lowers it, from the middle of
// its range.
TEST_F(keyboard_test, the_first_key_of_each_pair_in_the_help_raises_the_value) {
    int pairs = 0;
    for (int line = 0; line < KEY_LINE_COUNT; line++) {
        const key_row &first = KEY_TABLE[key_line_first_row(line)];
        bool stepped = first.action == STEP_SETTING || first.action == STEP_SIZE_MIN ||
                       first.action == STEP_SIZE_MAX || first.action == STEP_HUE ||
                       first.action == STEP_DENSITY;
        if (!stepped) continue;
        char keys[64];
        format_key_line_keys(line, keys, sizeof keys);
        const char *slash = std::strstr(keys, " / ");
        ASSERT_TRUE(slash && !std::strchr(keys, ',') && !std::strstr(slash + 1, " / "))
            << "\"" << keys << "\" is no pair of a raising and a lowering key";
        std::string up_name(keys, slash - keys), down_name(slash + 3);
        const key_row *up = nullptr, *down = nullptr;
        for (int k = 0; k < KEY_ROW_COUNT; k++) {
            if (up_name == KEY_TABLE[k].name) up = &KEY_TABLE[k];
            if (down_name == KEY_TABLE[k].name) down = &KEY_TABLE[k];
        }
        ASSERT_TRUE(up && down) << keys;
        settings = default_settings;
        settings.hue_cycle = 50.0f;
        settings.mag_count = settings.glass_count = settings.mirror_count = 5;
        double before = setting_value(first);
        press(up->codes[0].glfw_key);
        EXPECT_GT(setting_value(first), before) << up_name << " in \"" << keys << "\" does not raise";
        before = setting_value(first);
        press(down->codes[0].glfw_key);
        EXPECT_LT(setting_value(first), before) << down_name << " in \"" << keys << "\" does not lower";
        pairs++;
    }
    EXPECT_EQ(pairs, 14);
}

// Each key's aliases do what the key does (keypad + and - as + and -), and
// the keypad's + and - are among them.
TEST_F(keyboard_test, aliases_act_as_their_key) {
    settings_record middle = default_settings;
    middle.hue_cycle = 50.0f;
    int aliases = 0;
    for (int k = 0; k < KEY_ROW_COUNT; k++) {
        const key_row &row = KEY_TABLE[k];
        for (int a = 1; a < KEY_ROW_CODES && row.codes[a].glfw_key; a++) {
            body_field_reset();
            settings = middle;
            view_flags = {0, 1, 1, 1};
            key_follow_up by_key = apply_key_action(row.codes[0].glfw_key);
            settings_record after_key = settings;
            view_flags_record flags_after_key = view_flags;
            settings = middle;
            view_flags = {0, 1, 1, 1};
            EXPECT_EQ(apply_key_action(row.codes[a].glfw_key), by_key) << row.codes[a].x_name;
            EXPECT_EQ(std::memcmp(&settings, &after_key, sizeof settings), 0) << row.codes[a].x_name;
            EXPECT_EQ(std::memcmp(&view_flags, &flags_after_key, sizeof view_flags), 0)
                << row.codes[a].x_name;
            aliases++;
        }
    }
    EXPECT_GE(aliases, 2);

    settings = default_settings;
    body_field_reset();
    press(GLFW_KEY_KP_ADD);
    EXPECT_EQ(settings.density, 60);
    EXPECT_EQ(body_field.live_count, 60);   // applied at once, as "+" is
    press(GLFW_KEY_KP_SUBTRACT);
    press(GLFW_KEY_KP_SUBTRACT);
    EXPECT_EQ(settings.density, 40);
}

std::string panel_text(int line) {
    char out[PANEL_LINE_MAX];
    format_panel_line(line, settings, view_flags, camera, true, out, sizeof out);
    return out;
}

// The panel's line of a key group shows what its keys change: each tapped
// key of the line changes the line's text. (Without a window the fullscreen
// keys change nothing; the camera keys are held, Esc ends the run.)
TEST_F(keyboard_test, each_panel_line_shows_what_its_keys_change) {
    settings_record middle = default_settings;
    middle.hue_cycle = 50.0f;
    middle.mag_count = middle.glass_count = middle.mirror_count = 5;
    for (int line = 0; line < PANEL_LINES; line++) {
        int first = key_line_first_row(line);
        for (int k = first; k < first + key_line_row_count(line); k++) {
            const key_row &row = KEY_TABLE[k];
            if (row.action == TOGGLE_FULLSCREEN || key_use_of(row) != KEY_TAPPED) continue;
            settings = middle;
            view_flags = {0, 1, 1, 1};
            std::string before = panel_text(line);
            press(row.codes[0].glfw_key);
            EXPECT_NE(panel_text(line), before) << row.name << " leaves \"" << before << "\" as it is";
        }
    }
}

std::string upper(std::string s) {
    for (char &c : s) c = (char)std::toupper((unsigned char)c);
    return s;
}

// The panel's short spelling of a line's keys names that line's keys: one
// word holding every key's name ("WASD", "ARROWS"), or one part per key
// between slashes, each the key's name or its end ("PGUP/DN", "Q/E").
TEST(key_table, the_panel_keys_name_the_lines_keys) {
    for (int line = 0; line < KEY_LINE_COUNT; line++) {
        int first = key_line_first_row(line), count = key_line_row_count(line);
        std::string label = KEY_TABLE[first].panel_keys, all;
        std::vector<std::string> names, parts;
        for (int k = first; k < first + count; k++) names.push_back(upper(KEY_TABLE[k].name));
        for (const std::string &n : names) all += n;
        std::string part;
        for (char c : label + "/") {
            if (c == '/') {
                parts.push_back(part);
                part.clear();
            } else if (c != ' ') {
                part += c;
            }
        }
        if (parts.size() == 1) {
            std::sort(all.begin(), all.end());
            std::sort(parts[0].begin(), parts[0].end());
            EXPECT_EQ(parts[0], all) << label;
            continue;
        }
        ASSERT_EQ(parts.size(), names.size()) << label;
        for (const std::string &p : parts) {
            auto named = std::find_if(names.begin(), names.end(), [&](const std::string &n) {
                return n.size() >= p.size() && n.compare(n.size() - p.size(), p.size(), p) == 0;
            });
            ASSERT_NE(named, names.end()) << p << " in " << label << " names none of the line's keys";
            names.erase(named);
        }
    }
}

// No GLFW key is in two rows, nor twice in one: a key does one thing.
TEST(key_table, every_key_has_one_row) {
    for (int k = 0; k < KEY_ROW_COUNT; k++)
        for (const key_code &c : KEY_TABLE[k].codes) {
            if (!c.glfw_key) break;
            int seen = 0;
            for (int j = 0; j < KEY_ROW_COUNT; j++)
                for (const key_code &d : KEY_TABLE[j].codes) seen += d.glfw_key == c.glfw_key;
            EXPECT_EQ(seen, 1) << c.x_name;
            EXPECT_EQ(key_row_of(c.glfw_key), &KEY_TABLE[k]) << c.x_name;
        }
}

// The keys table is what the keys do: from settings where every step can
// move both ways, each tapped key and Esc changes something or asks for a
// follow-up, and the held camera keys and every key not in the table change
// nothing.
TEST_F(keyboard_test, the_key_table_is_what_the_keys_do) {
    settings_record middle = default_settings;
    middle.hue_cycle = 50.0f;
    middle.mag_count = middle.glass_count = middle.mirror_count = 5;
    for (int key = GLFW_KEY_SPACE; key <= GLFW_KEY_LAST; key++) {
        const key_row *listed = key_row_of(key);
        settings = middle;
        view_flags = {0, 1, 1, 1};
        body_field.cycle_counter = 17;
        key_follow_up follow = apply_key_action(key);
        bool acted = follow != follow_none || std::memcmp(&settings, &middle, sizeof middle) != 0 ||
                     view_flags.paused != 0 || view_flags.perf_hud != 1 || view_flags.vsync != 1 ||
                     view_flags.bloom_mode != 1 || body_field.cycle_counter != 17;
        bool should_act = listed && key_use_of(*listed) != KEY_HELD;
        EXPECT_EQ(acted, should_act) << "GLFW key " << key << (listed ? " " : "")
                                     << (listed ? listed->name : "");
    }
}

}  // namespace
