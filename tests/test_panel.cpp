// The settings panel's and the performance readout's text, the panel's fade
// and, under X, that both draw where expected and leave the GL state as found.
#include <gtest/gtest.h>

#include "render/glfw_headers.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/frame.h"
#include "field/body_field.h"
#include "osd/panel.h"
#include "osd/stroke_font.h"
#include "render/wireframe.h"

namespace {

// Not paused, with the performance readout, vertical sync and bloom on. The pause flag comes first
// and the glow mode last.
const view_flags_record start_flags = {0, 1, 1, 1};
// Two movement offsets, then two rotation angles.
const camera_record     still_camera = {0, 0, 0, 0};

std::string panel_line(int line, const settings_record &s, const view_flags_record &f = start_flags,
                       const camera_record &c = still_camera, bool bloom = true) {
    char out[PANEL_LINE_MAX];
    // The returned length must be that of the text really stored in the buffer, so a line that was
    // cut short while reporting its full length would fail here.
    int n = format_panel_line(line, s, f, c, bloom, out, sizeof out);
    EXPECT_EQ(n, (int)std::string(out).size());
    return out;
}

// Strips blanks at both ends only; a string of nothing but blanks becomes empty instead of
// reaching substr with npos.
std::string trimmed(const std::string &s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The widest values each line can show: the ends of the ranges, the camera
// at its limits.
settings_record widest_settings() {
    // The record is filled directly, so size_min may exceed size_max here. Only the printed width
    // matters: 999.8 takes five characters, as wide as a size gets in these tests.
    settings_record s = default_settings;
    s.speed = -100;
    s.render_dist = 1520;
    s.density = 7200;
    s.size_min = 999.8f;
    s.size_max = 54;
    s.hue = 354;
    s.hue_cycle = 100;
    s.multicolor = 1;
    s.glow = s.flicker = 100;
    s.mag_count = s.glass_count = s.mirror_count = 1000;
    return s;
}

// Every line has the key table's name of its line in the first column, the
// line's keys from the 12th character and its value, if any, from the 20th;
// every character it writes has a glyph, and the widest line ends inside the
// panel's box (x 22 to 384 at a cell of 13 pixels, the glyph 4/6 of it).
TEST(panel_text, every_line_sits_in_the_name_key_and_value_columns) {
    const camera_record far_camera = {-180, -180, -359.4f, -359.4f};
    struct { settings_record s; view_flags_record f; camera_record c; } cases[] = {
        {default_settings, start_flags, still_camera},
        {widest_settings(), {1, 0, 0, 0}, far_camera},
    };
    for (const auto &c : cases)
        for (int line = 0; line < PANEL_LINES; line++) {
            std::string text = panel_line(line, c.s, c.f, c.c);
            // A panel line can stand for several rows of the key table, and the name and keys
            // printed are those of the first of them.
            const key_row &keys = KEY_TABLE[key_line_first_row(line)];
            // The checks below cut the text at position 11, and substr throws when the start lies
            // past the end, so a short line has to stop the test here.
            ASSERT_GE(text.size(), 12u) << text;
            // Padding with 11 blanks and cutting back to 11 characters makes the expected column
            // the same width for every name.
            EXPECT_EQ(text.substr(0, 11), (keys.panel_name + std::string(11, ' ')).substr(0, 11)) << text;
            EXPECT_EQ(trimmed(text.substr(11, 8)), keys.panel_keys) << text;
            // A line without a value ends before column 19. With a value, position 18 must stay
            // blank, which leaves the keys positions 11 to 17, seven characters such as "PGUP/DN".
            if (text.size() > 19) {
                EXPECT_EQ(text[18], ' ') << text;
                EXPECT_NE(text[19], ' ') << text;
            }
            for (char ch : text)
                EXPECT_TRUE(ch == ' ' || glyph_bytes(ch)) << "'" << ch << "' has no glyph in " << text;
            // Only the last character counts by its glyph width, the others by full cells. 28
            // characters end at 22 + 27 * 13 + 8.67 = 381.67 and fit; 29 would end at 394.67.
            // "-100% REV" after the 19 characters of name and keys makes exactly 28.
            EXPECT_LE(22.0 + 13.0 * (text.size() - 1) + 13.0 * 4 / 6, 384.0) << text;
        }
}

// The value a line shows, read as a number.
double shown_number(const std::string &text) { return std::strtod(text.c_str() + 19, nullptr); }

// Each line of a setting shows that setting: set alone to a value of its own,
// the setting appears in its line's value column (the density as the body
// count at the render distance), at the defaults and elsewhere.
TEST(panel_text, each_setting_line_shows_its_own_setting) {
    int lines = 0;
    for (int line = 0; line < PANEL_LINES; line++) {
        const key_row &row = KEY_TABLE[key_line_first_row(line)];
        // A row points to its setting through real for a float or whole for an int, and rows with
        // neither are no settings. The two flip actions are left out because their lines show
        // words, which can't be read back as numbers.
        if (!row.real && !(row.whole && row.action != FLIP_SETTING && row.action != FLIP_SHAPE_CYCLE))
            continue;
        const settings_field &f = row.real ? *settings_field_of(row.real) : *settings_field_of(row.whole);
        settings_record s = default_settings;
        // Each setting is tried at its default and at four key steps above its low end, with the
        // others at their defaults. A line that printed a neighbouring setting would have to match
        // both values by chance.
        for (double v : {f.default_value, f.low + 4 * f.key_step}) {
            if (row.real) s.*row.real = (float)v;
            else s.*row.whole = (int)v;
            // Density isn't printed as stored: the line shows the body count it gives at the
            // current render distance, so the expected value goes through the same function.
            double expected = row.whole == &settings_record::density ? base_body_count(s.density, s.render_dist) : v;
            std::string text = panel_line(line, s);
            // Zero hue cycle is written as OFF, which would read back as 0 whatever was meant, so
            // the word itself is compared.
            if (row.real == &settings_record::hue_cycle && v == 0) {
                EXPECT_EQ(text.substr(19), "OFF");
                continue;
            }
            // One decimal place can be off by 0.05 from rounding; the extra 0.001 covers the float
            // conversion.
            EXPECT_NEAR(shown_number(text), expected, 0.051) << text;
        }
        lines++;
    }
    // The filter above skips rows silently, so this count keeps it from skipping a setting
    // unnoticed. Adding or removing a numeric setting line changes it.
    EXPECT_EQ(lines, 14);
}

TEST(panel_text, values_that_change_the_wording) {
    settings_record s = default_settings;
    // A negative speed keeps its sign and gains the word REV.
    s.speed = -25;
    s.hue_cycle = 50;
    s.render_dist = 280;
    s.multicolor = 1;
    s.cycle_shapes = 1;
    s.fullscreen = 1;
    s.mag_count = 1000;
    s.size_max = 54;
    s.glow = 0;
    view_flags_record f = {1, 0, 0, 1};
    // Camera values are rounded to whole numbers with the sign always shown: 12.6 reads +13 and
    // 359.5 reads +360. A small negative keeps its sign, so -0.4 reads -0.
    camera_record c = {-3.4f, 12.6f, 359.5f, -0.4f};
    EXPECT_EQ(panel_line(0, s, f, c), "SPEED      PGUP/DN -25% REV");
    EXPECT_EQ(panel_line(3, s, f, c), "RENDER DST Z/X     280");
    EXPECT_EQ(panel_line(4, s, f, c), "DENSITY    +/-     100");
    EXPECT_EQ(panel_line(6, s, f, c), "SIZE MAX   I/K     54.0");
    EXPECT_EQ(panel_line(8, s, f, c), "HUE CYCLE  C/V     50%");
    EXPECT_EQ(panel_line(9, s, f, c), "COLOR      M       MULTI");
    EXPECT_EQ(panel_line(10, s, f, c), "GLOW       O/L     0%");
    EXPECT_EQ(panel_line(12, s, f, c), "MAGNIFY    B/P     1000");
    EXPECT_EQ(panel_line(15, s, f, c), "SHAPES     N       CYCLE");
    EXPECT_EQ(panel_line(16, s, f, c), "MOVE CAM   WASD    -3 +13");
    EXPECT_EQ(panel_line(17, s, f, c), "ROTATE CAM ARROWS  +360 -0");
    EXPECT_EQ(panel_line(18, s, f, c), "FULLSCREEN F/F11   ON");
    EXPECT_EQ(panel_line(19, s, f, c), "PERF HUD   F1      OFF");
    EXPECT_EQ(panel_line(20, s, f, c), "VSYNC      F2      OFF");
    EXPECT_EQ(panel_line(21, s, f, c), "GLOW MODE  F3      BLOOM");   // the mode, even at glow 0
    EXPECT_EQ(panel_line(22, s, f, c), "PAUSE      SPACE   PAUSED");

    // OFF also covers values just above zero, which would otherwise round to a plain 0%.
    s.hue_cycle = 0.001f;
    EXPECT_EQ(panel_line(8, s), "HUE CYCLE  C/V     OFF");
    s.density = 7200;
    s.render_dist = 1520;
    EXPECT_EQ(panel_line(4, s), "DENSITY    +/-     7200");
}

// BLOOM needs both the bloom argument and the bloom_mode flag. Either one missing gives LEGACY, so
// the line shows the mode in effect and not merely the F3 choice.
TEST(panel_text, glow_mode_reads_legacy_without_framebuffers_or_with_f3) {
    view_flags_record bloom_off = start_flags;
    bloom_off.bloom_mode = 0;
    EXPECT_EQ(panel_line(21, default_settings, start_flags, still_camera, false),
              "GLOW MODE  F3      LEGACY");
    EXPECT_EQ(panel_line(21, default_settings, bloom_off, still_camera, true),
              "GLOW MODE  F3      LEGACY");
}

// The arguments are the time now and the time the fade counts from. Strength holds at 1 up to and
// including 10 seconds, is 0.5 at 12, halfway through the four-second fade, and stays at 0 after
// 14 instead of going negative.
TEST(panel_fade, full_for_ten_seconds_then_gone_after_fourteen) {
    EXPECT_FLOAT_EQ(panel_strength(100.0, 100.0), 1.0f);
    EXPECT_FLOAT_EQ(panel_strength(110.0, 100.0), 1.0f);
    EXPECT_FLOAT_EQ(panel_strength(112.0, 100.0), 0.5f);
    EXPECT_FLOAT_EQ(panel_strength(114.0, 100.0), 0.0f);
    EXPECT_FLOAT_EQ(panel_strength(200.0, 100.0), 0.0f);
}

std::string hud_line(int line, const frame_stats_record &st, int live, const frame_counters_record &fc,
                     int vsync, bool bloom, const char *look = "FULL") {
    char out[HUD_LINE_MAX];
    format_hud_line(line, st, live, fc, vsync, bloom, look, out, sizeof out);
    return out;
}

// The rate is rounded to a whole number, 59.6 to 60, and the frame time to two decimals. Vertices
// are cut down to whole thousands, not rounded: 12345 reads 12K and 999 reads 0K. BODIES shows the
// live argument, the other counts come from the frame counters.
TEST(hud_text, lines_and_frame_rate_colour) {
    frame_stats_record st = {59.6f, 16.776f};
    frame_counters_record fc = {48, 431, 12345};
    const char *expected[HUD_LINES] = {
        "FPS 60  16.78 MS", "BODIES  50", "DRAWN   48", "BATCHES 431",
        "VERTS   12K",      "VSYNC   ON", "GLOW    BLOOM", "LOOK    FULL",
    };
    for (int i = 0; i < HUD_LINES; ++i) EXPECT_EQ(hud_line(i, st, 50, fc, 1, true), expected[i]);
    fc.verts = 999;
    EXPECT_EQ(hud_line(4, st, 50, fc, 1, true), "VERTS   0K");
    EXPECT_EQ(hud_line(5, st, 50, fc, 0, false), "VSYNC   OFF");
    EXPECT_EQ(hud_line(6, st, 50, fc, 0, false), "GLOW    LEGACY");
    EXPECT_EQ(hud_line(7, st, 50, fc, 0, false, look_rows[LOOK_LIGHT].name), "LOOK    LIGHT");

    // The limit of 55 belongs to the good side. Both pointers are read after both calls, so
    // fps_colour must not hand out one buffer that the second call overwrites.
    const float *low = fps_colour(54.9f), *good = fps_colour(55.0f);
    EXPECT_FLOAT_EQ(low[0], 1.0f);
    EXPECT_FLOAT_EQ(low[1], 0.55f);
    EXPECT_FLOAT_EQ(low[2], 0.35f);
    EXPECT_FLOAT_EQ(good[0], 0.4f);
    EXPECT_FLOAT_EQ(good[1], 1.0f);
    EXPECT_FLOAT_EQ(good[2], 0.35f);
}

// A hidden single-sampled window, so the back buffer reads back directly.
class overlay_gl_test : public ::testing::Test {
protected:
    static constexpr int W = 800, H = 640;
    // Stays null when the test is skipped or the window can't be made. TearDown runs in those
    // cases too and relies on it.
    GLFWwindow *window = nullptr;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (DISPLAY unset)";
        ASSERT_TRUE(glfwInit());
        // Hints affect only windows created after them, so both must come before glfwCreateWindow.
        // The GL calls further down need the context made current first.
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        glfwWindowHint(GLFW_SAMPLES, 0);
        window = glfwCreateWindow(W, H, "overlay test", nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        glfwMakeContextCurrent(window);
        glViewport(0, 0, W, H);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        // The overlays take their inputs from program-wide state, gathered by
        // overlay_inputs_now(), so it is set anew for each test and nothing carries over from an
        // earlier one.
        settings = default_settings;
        view_flags = start_flags;
        frame_stats = {60.0f, 16.7f};
    }
    void TearDown() override {
        if (window) glfwDestroyWindow(window);
        // Ends GLFW for each test, which is why SetUp initialises it each time. It is allowed even
        // if initialisation never happened.
        glfwTerminate();
    }

    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Sum of the colour channels over a rectangle of the back buffer.
    double brightness(int x, int y, int w, int h) {
        // Four bytes a pixel keep every row a multiple of four bytes long, which matches GL's
        // default row alignment, so the rows lie in the buffer without padding whatever the width.
        std::vector<unsigned char> px((size_t)w * h * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        double sum = 0;
        // Alpha is left out: the clear sets it to 1, so counting it would make an empty area look
        // bright.
        for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
        return sum;
    }
};

TEST_F(overlay_gl_test, panel_and_hud_draw_in_their_corners_and_restore_the_state) {
    // A recognisable state that the overlays must hand back unchanged.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Neither matrix is the identity, so an overlay that reset them instead of restoring them
    // would be noticed. The same goes for the odd line width and colour.
    glFrustum(-1, 1, -1, 1, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, -3);
    glLineWidth(1.25f);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    GLfloat proj_before[16], model_before[16];
    glGetFloatv(GL_PROJECTION_MATRIX, proj_before);
    glGetFloatv(GL_MODELVIEW_MATRIX, model_before);

    clear();
    // Five seconds after the panel's start time it is still at full strength, so the fade plays no
    // part here.
    draw_settings_panel(W, H, 50.0, 45.0, overlay_inputs_now());
    draw_perf_hud(W, H, overlay_inputs_now());
    // The error flag is read before the state queries, so an error found here comes from the
    // setup, the clear or the drawing and not from the queries below.
    ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

    GLfloat proj[16], model[16], colour[4], width;
    GLint mode, src, dst;
    glGetFloatv(GL_PROJECTION_MATRIX, proj);
    glGetFloatv(GL_MODELVIEW_MATRIX, model);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(proj[i], proj_before[i]);
        EXPECT_FLOAT_EQ(model[i], model_before[i]);
    }
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE);
    EXPECT_FLOAT_EQ(width, 1.25f);
    EXPECT_FLOAT_EQ(colour[0], 0.1f);
    EXPECT_FLOAT_EQ(colour[3], 0.4f);

    // Panel text rows sit at x 22.., y from h - 59 down; the HUD at w - 220.
    EXPECT_GT(brightness(22, H - 59, 300, 13), 0.0);
    // glReadPixels counts y from the bottom edge, so H - 26 is a strip near the top of the window.
    EXPECT_GT(brightness(W - 220, H - 26, 200, 13), 0.0);
    // Between the two overlays nothing is drawn.
    EXPECT_EQ(brightness(400, H - 200, 160, 150), 0.0);
}

// The same panel is drawn at 0, 12 and 14 seconds, each time on a freshly cleared buffer, and the
// left 400 pixels, which hold the whole panel box, are summed.
TEST_F(overlay_gl_test, panel_fades_after_ten_seconds_and_is_gone_after_fourteen) {
    clear();
    draw_settings_panel(W, H, 0.0, 0.0, overlay_inputs_now());
    double full = brightness(0, 0, 400, H);
    clear();
    draw_settings_panel(W, H, 12.0, 0.0, overlay_inputs_now());
    double half = brightness(0, 0, 400, H);
    clear();
    draw_settings_panel(W, H, 14.0, 0.0, overlay_inputs_now());
    double gone = brightness(0, 0, 400, H);
    EXPECT_GT(full, 0.0);
    EXPECT_GT(half, 0.0);
    // At half strength the sum needn't be exactly half, since colour channels are rounded to eight
    // bits and clip at full brightness. A drop of a quarter is enough to show the fade.
    EXPECT_LT(half, full * 0.75);
    // On a black background an exact zero means that not one pixel was touched.
    EXPECT_EQ(gone, 0.0);
}

}  // namespace
