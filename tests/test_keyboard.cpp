// Key actions driven through the key callback with real GLFW key codes, with
// no window: the settings steps and clamps, the size rules, the density
// steps on the shown body count, the switches and the key help text.
#include <gtest/gtest.h>

#include "render/glfw_headers.h"

#include <cstring>

#include "app/app_state.h"
#include "app/keyboard.h"
#include "app/settings.h"
#include "field/body_field.h"

namespace {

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

void press(int key, int action = GLFW_PRESS) { on_key(nullptr, key, 0, action, 0); }

struct float_case {
    int                     key;
    float settings_record::*field;
    float                   before;
    float                   after;
};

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

TEST_F(keyboard_test, held_page_down_passes_zero_into_reverse_and_stops_at_minus_100) {
    press(GLFW_KEY_PAGE_DOWN);
    for (int k = 2; k <= 60; ++k) {
        press(GLFW_KEY_PAGE_DOWN, GLFW_REPEAT);
        float expected = 35.0f - 2.5f * k;
        if (expected < -100.0f) expected = -100.0f;
        ASSERT_FLOAT_EQ(settings.speed, expected) << "after " << k << " steps";
    }
}

struct size_case {
    int   key;
    float min_before, max_before;
    float min_after, max_after;
};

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
    EXPECT_EQ(shown_body_count(settings), 7198);   // the 663 above, at 1520

    // "+" applies the new count at once, "-" leaves it to the next frame.
    settings = default_settings;
    body_field_reset();
    press(GLFW_KEY_EQUAL);
    EXPECT_EQ(body_field.live_count, 60);
    press(GLFW_KEY_MINUS);
    EXPECT_EQ(body_field.live_count, 60);
}

TEST_F(keyboard_test, switches_flip_and_n_restarts_the_shape_cycle) {
    press(GLFW_KEY_M);
    EXPECT_EQ(settings.multicolor, 1);
    press(GLFW_KEY_M);
    EXPECT_EQ(settings.multicolor, 0);

    press(GLFW_KEY_N);
    EXPECT_EQ(settings.cycle_shapes, 1);
    EXPECT_EQ(body_field.cycle_counter, 0);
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

TEST_F(keyboard_test, window_keys_ask_for_their_glfw_call_and_are_safe_without_window) {
    EXPECT_EQ(apply_key_action(GLFW_KEY_ESCAPE), follow_close_window);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F), follow_toggle_fullscreen);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F11), follow_toggle_fullscreen);
    EXPECT_EQ(apply_key_action(GLFW_KEY_F2), follow_swap_interval);
    EXPECT_EQ(view_flags.vsync, 0);

    settings_record before = settings;
    press(GLFW_KEY_ESCAPE);
    press(GLFW_KEY_F11);
    press(GLFW_KEY_F);
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);
}

TEST_F(keyboard_test, release_does_nothing_and_an_unmapped_key_only_refreshes_activity) {
    press(GLFW_KEY_PAGE_UP, GLFW_RELEASE);
    press(GLFW_KEY_F12, GLFW_RELEASE);
    EXPECT_FLOAT_EQ(settings.speed, 35.0f);
    EXPECT_EQ(last_activity_time, -1000.0);

    settings_record settings_before = settings;
    view_flags_record flags_before = view_flags;
    press(GLFW_KEY_F12);
    EXPECT_GE(last_activity_time, 0.0);
    EXPECT_EQ(std::memcmp(&settings, &settings_before, sizeof settings), 0);
    EXPECT_EQ(std::memcmp(&view_flags, &flags_before, sizeof view_flags), 0);
    EXPECT_EQ(body_field.cycle_counter, 17);
}

TEST(key_help, is_framed_by_blank_lines_with_a_utf8_em_dash_in_the_title) {
    const char *text = key_help_text;
    EXPECT_EQ(std::strncmp(text, "\nTESSAVIRON \xE2\x80\x94 vector solids", 28), 0);
    const char tail[] = "\n\n  (all settings are also shown in the on-screen display)\n\n";
    size_t n = std::strlen(text);
    ASSERT_GT(n, sizeof tail);
    EXPECT_STREQ(text + n - (sizeof tail - 1), tail);
    int lines = 0;
    for (const char *p = text; *p; ++p) lines += *p == '\n';
    EXPECT_EQ(lines, 19);
}

// The exported list of mapped keys is what the keys do: from settings where
// every step can move both ways, each tapped key and Esc changes something
// or asks for a follow-up, and the held camera keys and every key not listed
// change nothing.
TEST_F(keyboard_test, the_mapped_key_list_is_what_the_keys_do) {
    settings_record middle = default_settings;
    middle.hue_cycle = 50.0f;
    middle.mag_count = middle.glass_count = middle.mirror_count = 5;
    for (int key = GLFW_KEY_SPACE; key <= GLFW_KEY_LAST; key++) {
        const mapped_key *listed = nullptr;
        for (int k = 0; k < MAPPED_KEY_COUNT; k++)
            if (MAPPED_KEYS[k].glfw_key == key) listed = &MAPPED_KEYS[k];
        settings = middle;
        view_flags = {0, 1, 1, 1};
        body_field.cycle_counter = 17;
        key_follow_up follow = apply_key_action(key);
        bool acted = follow != follow_none || std::memcmp(&settings, &middle, sizeof middle) != 0 ||
                     view_flags.paused != 0 || view_flags.perf_hud != 1 || view_flags.vsync != 1 ||
                     view_flags.bloom_mode != 1 || body_field.cycle_counter != 17;
        bool should_act = listed && listed->use != KEY_HELD;
        EXPECT_EQ(acted, should_act) << "GLFW key " << key << (listed ? " " : "")
                                     << (listed ? listed->x_name : "");
    }
}

}  // namespace
