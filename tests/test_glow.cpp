// The glows: bloom pyramid sizes, the floating-point model of the chain, the
// GL chain's picture against that model and the GL state it leaves, the
// fall-back to the legacy glow on an incomplete framebuffer, and the legacy
// glow's extra batches. GL tests run in a window without
// multisampling (so pixels can be read back) and skip without a display.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "render/glfw_headers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/gl_entry_points.h"
#include "render/glow.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shapes_state.h"
#include "support/bloom_model.h"

struct level_size_case {
    int w, h;
    int widths[bloom_level_count];
    int heights[bloom_level_count];
};

TEST(BloomLevelSizes, HalveAndRoundDownButNeverBelowOne) {
    const level_size_case cases[] = {
        {1100, 760, {550, 275, 137, 68, 34, 17}, {380, 190, 95, 47, 23, 11}},
        {1,    1,   {1,   1,   1,   1,  1,  1},  {1,   1,   1,  1,  1,  1}},
        {0,    1,   {1,   1,   1,   1,  1,  1},  {1,   1,   1,  1,  1,  1}},
        {2560, 5,   {1280, 640, 320, 160, 80, 40}, {2, 1, 1, 1, 1, 1}},
    };
    for (const level_size_case &c : cases) {
        int widths[bloom_level_count], heights[bloom_level_count];
        bloom_level_sizes(c.w, c.h, widths, heights);
        for (int k = 0; k < bloom_level_count; k++) {
            EXPECT_EQ(widths[k], c.widths[k]) << c.w << " x " << c.h << " level " << k;
            EXPECT_EQ(heights[k], c.heights[k]) << c.w << " x " << c.h << " level " << k;
        }
    }
}

// The chain's lift of a flat field: 1 + 0.78 + ... + 0.78^5.
constexpr float flat_lift = 3.52182f;

TEST(BloomModel, FlatFieldIsLiftedByTheChainsFactorTimesGlow) {
    EXPECT_NEAR(bloom_flat_lift(), flat_lift, 1e-4f);
    struct flat_case {
        int   w, h;
        float value, glow;
    };
    // Exact halving, odd level sizes on the way down, and a frame smaller
    // than the pyramid.
    const flat_case cases[] = {
        {256, 128, 0.035f, 0.45f},
        {301, 197, 0.02f,  1.0f},
        {21,  3,   0.5f,   0.9f},
    };
    for (const flat_case &c : cases) {
        bloom_model_image frame, added;
        bloom_model_resize(&frame, c.w, c.h);
        for (float &v : frame.rgb) v = c.value;
        bloom_model_added_light(frame, c.glow, &added);
        ASSERT_EQ(added.width, c.w);
        ASSERT_EQ(added.height, c.h);
        float expected = bloom_composite_gain * c.glow * flat_lift * c.value;
        for (size_t i = 0; i < added.rgb.size(); i++)
            ASSERT_NEAR(added.rgb[i], expected, 2e-5f * expected) << c.w << " x " << c.h << " value " << i;
    }
}

TEST(BloomModel, SingleLitPixelSpreadsTheLiftOverAWideFallingHalo) {
    const int size = 768, px = 384, py = 384;
    const float glow = 0.45f;
    bloom_model_image frame, added;
    bloom_model_resize(&frame, size, size);
    for (int c = 0; c < 3; c++) frame.rgb[((size_t)py * size + px) * 3 + c] = 1.0f;
    bloom_model_added_light(frame, glow, &added);
    auto at = [&](int x, int y, int c) { return added.rgb[((size_t)y * size + x) * 3 + c]; };

    // Every level keeps the pixel's light, so the halo holds the flat lift.
    double total = 0.0;
    int peak_x = 0, peak_y = 0;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            total += at(x, y, 0);
            EXPECT_EQ(at(x, y, 1), at(x, y, 0));
            if (at(x, y, 0) > at(peak_x, peak_y, 0)) peak_x = x, peak_y = y;
        }
    EXPECT_NEAR(total, bloom_composite_gain * glow * flat_lift, 1e-3);
    EXPECT_LE(std::abs(peak_x - px), 2);
    EXPECT_LE(std::abs(peak_y - py), 2);

    // Along each axis the halo falls away from the pixel, reaches past 128
    // pixels (the smallest levels) and ends before 260.
    const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &d : directions) {
        for (int r = 4; r < 260; r++) {
            float nearer = at(px + d[0] * r, py + d[1] * r, 0);
            float farther = at(px + d[0] * (r + 1), py + d[1] * (r + 1), 0);
            ASSERT_LE(farther, nearer + 1e-9f) << "direction " << d[0] << "," << d[1] << " at " << r;
        }
        EXPECT_GT(at(px + d[0] * 128, py + d[1] * 128, 0), 1e-7f);
        EXPECT_EQ(at(px + d[0] * 260, py + d[1] * 260, 0), 0.0f);
    }
}

namespace {

constexpr int window_w = 1100;
constexpr int window_h = 760;

GLFWwindow *glow_window = nullptr;

// The GL state the frame keeps between its passes.
struct gl_state_snapshot {
    double projection[16];
    double modelview[16];
    int    matrix_mode;
    int    projection_depth;
    int    modelview_depth;
    int    viewport[4];
    bool   blend;
    int    blend_src;
    int    blend_dst;
    bool   texture_2d;
    int    framebuffer;
};

gl_state_snapshot read_gl_state() {
    gl_state_snapshot s;
    glGetDoublev(GL_PROJECTION_MATRIX, s.projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, s.modelview);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projection_depth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview_depth);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    s.blend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC, &s.blend_src);
    glGetIntegerv(GL_BLEND_DST, &s.blend_dst);
    s.texture_2d = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    return s;
}

void expect_same_state(const gl_state_snapshot &a, const gl_state_snapshot &b) {
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(a.projection[i], b.projection[i]) << "projection " << i;
        EXPECT_EQ(a.modelview[i], b.modelview[i]) << "modelview " << i;
    }
    EXPECT_EQ(a.matrix_mode, b.matrix_mode);
    EXPECT_EQ(a.projection_depth, b.projection_depth);
    EXPECT_EQ(a.modelview_depth, b.modelview_depth);
    for (int i = 0; i < 4; i++) EXPECT_EQ(a.viewport[i], b.viewport[i]) << "viewport " << i;
    EXPECT_EQ(a.blend, b.blend);
    EXPECT_EQ(a.blend_src, b.blend_src);
    EXPECT_EQ(a.blend_dst, b.blend_dst);
    EXPECT_EQ(a.texture_2d, b.texture_2d);
    EXPECT_EQ(a.framebuffer, b.framebuffer);
}

// The scene state as the frame sets it before its passes.
void set_scene_state(int w, int h) {
    glViewport(0, 0, w, h);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.3, 0.3, -0.2, 0.2, 0.5, 300.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(12.0f, 1.0f, 0.0f, 0.0f);
    glTranslatef(-3.0f, 2.0f, 0.0f);
}

// Window coordinates for a test frame, the scene matrices kept on the stacks.
void push_window_coordinates() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, window_w, 0, window_h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void pop_window_coordinates() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Black frame with one bright horizontal line across the middle, drawn in
// window coordinates; the scene matrices are left as they were.
void draw_test_frame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    push_window_coordinates();
    glLineWidth(3.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    glVertex2f(window_w / 2 - 150.0f, window_h / 2 + 0.5f);
    glVertex2f(window_w / 2 + 150.0f, window_h / 2 + 0.5f);
    glEnd();
    pop_window_coordinates();
}

// Sum of the three channels of a back-buffer pixel, 0..765.
int pixel_brightness(int x, int y) {
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return rgb[0] + rgb[1] + rgb[2];
}

// The app's dark blue background with lines of several hues, brightnesses
// and widths, a faint one among them, and a bright block: flat areas, thin
// and wide light, and sums that reach deep into the levels.
void draw_varied_test_frame() {
    glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    push_window_coordinates();
    struct line_case {
        float x0, y0, x1, y1, width, r, g, b;
    };
    const line_case lines[] = {
        {100, 100, 900, 650, 2.0f, 0.2f, 0.8f, 1.0f},
        {150, 600, 700, 120, 3.0f, 1.0f, 0.5f, 0.1f},
        {600, 400, 1050, 420, 1.0f, 0.1f, 0.1f, 0.12f},
        {300, 700, 320, 50, 6.0f, 0.9f, 0.9f, 0.9f},
    };
    for (const line_case &l : lines) {
        glLineWidth(l.width);
        glColor4f(l.r, l.g, l.b, 1.0f);
        glBegin(GL_LINES);
        glVertex2f(l.x0, l.y0);
        glVertex2f(l.x1, l.y1);
        glEnd();
    }
    glColor4f(0.8f, 0.3f, 0.9f, 1.0f);
    glRecti(820, 120, 900, 200);
    pop_window_coordinates();
}

std::vector<unsigned char> read_frame() {
    std::vector<unsigned char> rgb((size_t)window_w * window_h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window_w, window_h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

GLenum report_incomplete(GLenum) { return GL_FRAMEBUFFER_UNSUPPORTED; }

class GlowGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glow_window = open_gl_test_window(window_w, window_h, "glow test"); }
    static void TearDownTestSuite() { close_gl_test_window(&glow_window); }

    void SetUp() override {
        if (!glow_window) GTEST_SKIP() << "no X display for a GL window (DISPLAY unset)";
        int fw = 0, fh = 0;
        glfwGetFramebufferSize(glow_window, &fw, &fh);
        if (fw != window_w || fh != window_h) GTEST_SKIP() << "window not created at full size";
        if (!framebuffer_entry_points_found()) GTEST_SKIP() << "no framebuffer objects";
        saved_check = gl_ext.check_framebuffer_status;
        saved_max_line_width = max_line_width;
        saved_params = frame_params;
        bloom_available = true;
        set_scene_state(window_w, window_h);
    }

    void TearDown() override {
        if (!glow_window) return;
        gl_ext.check_framebuffer_status = saved_check;
        max_line_width = saved_max_line_width;
        frame_params = saved_params;
        bloom_available = framebuffer_entry_points_found();
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }

    check_framebuffer_status_fn saved_check = nullptr;
    float                       saved_max_line_width = 10;
    frame_params_record         saved_params = {};
};

TEST_F(GlowGl, BloomBrightensAroundLineAndLeavesStateAsFound) {
    const int cx = window_w / 2, cy = window_h / 2;
    draw_test_frame();
    int on_line = pixel_brightness(cx, cy);
    int near_before = pixel_brightness(cx, cy + 8);
    int below_end_before = pixel_brightness(cx + 170, cy - 20);
    int corner_before = pixel_brightness(20, 20);
    ASSERT_GT(on_line, 600);
    ASSERT_EQ(near_before, 0);
    ASSERT_EQ(below_end_before, 0);

    gl_state_snapshot before = read_gl_state();
    bloom_chain(window_w, window_h, 0.45f);
    gl_state_snapshot after = read_gl_state();
    expect_same_state(before, after);
    EXPECT_TRUE(bloom_available);
    EXPECT_EQ(bloom_size.width, window_w);
    EXPECT_EQ(bloom_size.height, window_h);

    int near_after = pixel_brightness(cx, cy + 8);
    int below_end_after = pixel_brightness(cx + 170, cy - 20);
    EXPECT_GT(near_after, near_before + 6);
    EXPECT_GT(below_end_after, below_end_before);
    EXPECT_GE(pixel_brightness(cx, cy), on_line);
    EXPECT_EQ(pixel_brightness(20, 20), corner_before);

    // Every level is rewritten each frame: the same frame blooms the same.
    draw_test_frame();
    bloom_chain(window_w, window_h, 0.45f);
    EXPECT_EQ(pixel_brightness(cx, cy + 8), near_after);
    EXPECT_EQ(pixel_brightness(cx + 170, cy - 20), below_end_after);
}

// The GL chain's picture against the floating-point model: within 2 levels
// at the 99th percentile and 0.8 on average, at the default glow and above
// the range where the composite used to be clamped. The ways the chain can
// run on other implementations are run here too: the frame halved by a
// blit or copied, the taps summed by fewer texture units, and neither
// multitexture nor the combiner (one quad a tap, the composite in quads of
// gain at most 1, each rounded into the 8-bit frame: held to a looser
// bound).
TEST_F(GlowGl, BloomMatchesTheFloatingPointChain) {
    draw_varied_test_frame();
    std::vector<unsigned char> plain = read_frame();
    bloom_chain(window_w, window_h, 0.45f);  // makes the levels
    ASSERT_EQ(bloom_setup.level_bits, 16) << "16-bit level textures are honoured here";
    const bloom_setup_record found = bloom_setup;
    struct setup_case {
        const char *name;
        bool        blit;
        int         tap_units;
        bool        combine;
        int         p99;   // bounds of the difference, levels of 255
        float       mean;
    };
    const setup_case cases[] = {
        {"blit, all units",   true,  found.tap_units, true,  2, 0.8f},
        {"blit, three units", true,  3,               true,  2, 0.8f},
        {"blit, two units",   true,  2,               true,  2, 0.8f},
        {"copy, all units",   false, found.tap_units, true,  2, 0.8f},
        {"copy, one unit",    false, 1,               true,  2, 0.8f},
        {"copy, no combiner", false, 1,               false, 5, 2.0f},
    };
    for (const setup_case &c : cases) {
        if (c.blit && !found.half_frame_blit) continue;
        if (c.tap_units > found.tap_units || (c.combine && !found.combine)) continue;
        bloom_setup.half_frame_blit = c.blit;
        bloom_setup.tap_units = c.tap_units;
        bloom_setup.combine = c.combine;
        for (float glow : {0.45f, 0.9f, 1.0f}) {
            draw_varied_test_frame();
            bloom_chain(window_w, window_h, glow);
            std::vector<unsigned char> bloomed = read_frame();
            bloom_model_difference d =
                bloom_model_compare(plain.data(), bloomed.data(), window_w, window_h, glow);
            EXPECT_LE(d.p99, c.p99) << c.name << ", glow " << glow;
            EXPECT_LE(d.mean, c.mean) << c.name << ", glow " << glow;
            EXPECT_NEAR(d.lift_mean, d.model_lift_mean, c.mean) << c.name << ", glow " << glow;
        }
    }
    bloom_setup = found;
}

// The glow keeps growing over the top third of its range: the light added
// at glow 100 is 100 / 67 of that at glow 67 wherever neither saturates.
TEST_F(GlowGl, Glow100AddsMoreLightThanGlow67) {
    draw_varied_test_frame();
    std::vector<unsigned char> plain = read_frame();
    double added[2] = {0.0, 0.0};
    std::vector<unsigned char> bloomed[2];
    const float glows[2] = {0.67f, 1.0f};
    for (int i = 0; i < 2; i++) {
        draw_varied_test_frame();
        bloom_chain(window_w, window_h, glows[i]);
        bloomed[i] = read_frame();
    }
    for (size_t v = 0; v < plain.size(); v++) {
        if (bloomed[1][v] == 255) continue;
        added[0] += bloomed[0][v] - plain[v];
        added[1] += bloomed[1][v] - plain[v];
    }
    ASSERT_GT(added[0], 0.0);
    EXPECT_NEAR(added[1] / added[0], 1.0 / 0.67, 0.05);
}

// The frame drawn into an offscreen framebuffer (as the Windows preview draws
// it) blooms there as it does in the window, in both ways of taking the frame
// into the chain: the chain reads that framebuffer, composites onto it and
// leaves it bound, and the window's back buffer is left as it was. (The two
// targets rasterise the smooth lines' end pixels slightly differently, so
// the light the chain adds is compared, not the pictures.)
TEST_F(GlowGl, BloomOfAnOffscreenFrameStaysInItsFramebuffer) {
    draw_varied_test_frame();
    bloom_chain(window_w, window_h, 0.45f);  // makes the levels
    const bloom_setup_record found = bloom_setup;

    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, window_w, window_h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl_ext.gen_framebuffers(1, &framebuffer);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
    gl_ext.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    ASSERT_EQ(gl_ext.check_framebuffer_status(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);

    // The light the chain adds to the test frame in the bound frame
    // framebuffer (or the back buffer), per channel.
    auto added_light = [] {
        const size_t n = (size_t)window_w * window_h * 3;
        std::vector<unsigned char> plain(n), bloomed(n);
        std::vector<int> added(n);
        glReadBuffer(frame_read_buffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        draw_varied_test_frame();
        glReadPixels(0, 0, window_w, window_h, GL_RGB, GL_UNSIGNED_BYTE, plain.data());
        bloom_chain(window_w, window_h, 0.45f);
        glReadBuffer(frame_read_buffer());
        glReadPixels(0, 0, window_w, window_h, GL_RGB, GL_UNSIGNED_BYTE, bloomed.data());
        for (size_t v = 0; v < n; v++) added[v] = bloomed[v] - plain[v];
        return added;
    };
    struct take_case {
        const char *name;
        bool        blit;
    };
    const take_case cases[] = {{"blit", true}, {"copy", false}};
    for (const take_case &c : cases) {
        if (c.blit && !found.half_frame_blit) continue;
        bloom_setup.half_frame_blit = c.blit;
        std::vector<int> in_window = added_light();

        glClearColor(0.5f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
        frame_framebuffer = framebuffer;
        std::vector<int> offscreen = added_light();
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(bound, (GLint)framebuffer) << c.name;
        frame_framebuffer = 0;
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);

        long total = 0;
        int largest = 0;
        for (size_t v = 0; v < in_window.size(); v++) {
            total += in_window[v];
            int d = std::abs(in_window[v] - offscreen[v]);
            if (d > largest) largest = d;
        }
        ASSERT_GT(total, 100000) << c.name << ": the chain adds light in the window";
        EXPECT_LE(largest, 2) << c.name << ": the offscreen frame blooms as the window's does";
        unsigned char corner[3] = {0, 0, 0};
        glReadBuffer(GL_BACK);
        glReadPixels(5, 5, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, corner);
        EXPECT_NEAR(corner[0], 128, 1) << c.name << ": the back buffer keeps its own picture";
        EXPECT_EQ(corner[2], 0) << c.name;
    }
    bloom_setup = found;
    gl_ext.delete_framebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

TEST_F(GlowGl, LevelsAreMadeForTheFramebufferSizeAndRemadeOnChange) {
    draw_test_frame();
    bloom_chain(window_w, window_h, 0.45f);
    const int widths[] = {550, 275, 137, 68, 34, 17};
    const int heights[] = {380, 190, 95, 47, 23, 11};
    unsigned first_names[bloom_level_count];
    for (int k = 0; k < bloom_level_count; k++) {
        const bloom_level_record &level = bloom_levels[k];
        EXPECT_EQ(level.width, widths[k]) << "level " << k;
        EXPECT_EQ(level.height, heights[k]) << "level " << k;
        int tw = 0, th = 0;
        glBindTexture(GL_TEXTURE_2D, level.texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tw);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
        EXPECT_EQ(tw, widths[k]) << "level " << k;
        EXPECT_EQ(th, heights[k]) << "level " << k;
        first_names[k] = level.texture;
    }
    if (bloom_setup.half_frame_blit) {
        EXPECT_EQ(bloom_half_frame.width, widths[0]);
        EXPECT_EQ(bloom_half_frame.height, heights[0]);
    }
    // The frame copy (the bloom's without the half-frame blit, the lenses'
    // always) is a power-of-two texture.
    copy_frame_to_texture(window_w, window_h);
    EXPECT_EQ(frame_copy.width, 2048);
    EXPECT_EQ(frame_copy.height, 1024);

    // Same size: the pyramid is kept.
    bloom_chain(window_w, window_h, 0.45f);
    for (int k = 0; k < bloom_level_count; k++)
        EXPECT_EQ(bloom_levels[k].texture, first_names[k]) << "level " << k;

    // A 1 x 1 framebuffer: six 1 x 1 levels.
    glViewport(0, 0, 1, 1);
    bloom_chain(1, 1, 0.45f);
    EXPECT_TRUE(bloom_available);
    EXPECT_EQ(bloom_size.width, 1);
    EXPECT_EQ(bloom_size.height, 1);
    for (int k = 0; k < bloom_level_count; k++) {
        int tw = 0, th = 0;
        glBindTexture(GL_TEXTURE_2D, bloom_levels[k].texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tw);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
        EXPECT_EQ(tw, 1) << "level " << k;
        EXPECT_EQ(th, 1) << "level " << k;
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1);
    EXPECT_EQ(viewport[3], 1);
}

TEST_F(GlowGl, IncompleteLevelFallsBackToLegacyGlowForGood) {
    const int cx = window_w / 2, cy = window_h / 2;
    gl_ext.check_framebuffer_status = report_incomplete;
    bloom_size = {0, 0};  // force the pyramid to be made this frame
    draw_test_frame();
    int near_before = pixel_brightness(cx, cy + 8);
    gl_state_snapshot before = read_gl_state();

    bloom_chain(window_w, window_h, 0.45f);

    expect_same_state(before, read_gl_state());
    EXPECT_FALSE(bloom_available);
    EXPECT_EQ(pixel_brightness(cx, cy + 8), near_before) << "the failed frame gets no glow";

    // From the next frame on the legacy glow runs, even with bloom preferred.
    settings_record s = default_settings;
    frame_params_record p = compute_frame_params(s, 0.016f, bloom_available, 1);
    EXPECT_EQ(p.bloom_now, 0);
    EXPECT_GT(p.glow_factor, 0.001f);
}

// A unit square in the xy-plane as shape 0 of a fresh table.
const shape_record *make_square_shape() {
    shape_table_reset();
    shape_record *square = &shape_table[shape_append()];
    shape_add_vertex(square, -1, -1, 0);
    shape_add_vertex(square, 1, -1, 0);
    shape_add_vertex(square, 1, 1, 0);
    shape_add_vertex(square, -1, 1, 0);
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);
    return square;
}

TEST_F(GlowGl, LegacyGlowIssuesEightBatchesAtTheBoundedWidth) {
    const shape_record *square = make_square_shape();
    frame_params.glow_factor = 0.45f;
    max_line_width = 255.0f;
    gl_state_snapshot before = read_gl_state();
    reset_frame_counters();
    legacy_glow(square, 0.1f, 0.7f, 1.0f, 1.0f, 3.0f, frame_params.glow_factor);
    EXPECT_EQ(frame_counters.batches, 8u);
    EXPECT_EQ(frame_counters.verts, 8u * 2 * 4);
    expect_same_state(before, read_gl_state());
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, legacy_glow_width_limit) << "widest passes are bounded on wide-line drivers";

    max_line_width = 7.5f;
    legacy_glow(square, 0.1f, 0.7f, 1.0f, 1.0f, 3.0f, frame_params.glow_factor);
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 7.5f) << "a narrower implementation maximum is used as it is";
    shape_table_reset();
}

// One body drawn with each glow: nine batches and a glow beside its edges
// with the legacy glow, one batch with bloom (which glows later, over the
// whole frame), and neither glow at glow 0.
TEST_F(GlowGl, BodiesGetNineBatchesWithLegacyGlowAndOneWithBloom) {
    make_square_shape();
    settings_record s = default_settings;
    s.flicker = 0.0f;
    body b = {};
    b.shape = 0;
    b.pos[2] = 20.0f;
    b.size = 4.0f;
    b.axis[2] = 1.0f;
    b.fade_in = 1.0f;
    b.lens_base = -1;
    max_line_width = 255.0f;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.5 * window_w / window_h, 0.5 * window_w / window_h, -0.5, 0.5, 1.0, 300.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The square's right edge lands at x = cx + 0.2 * window_h.
    const int cx = window_w / 2, cy = window_h / 2;
    const int edge_x = cx + window_h / 5;
    const int beside_edge_x = edge_x + 2;

    struct glow_case {
        const char *name;
        float       glow;
        int         bloom_mode;
        unsigned    batches;
        bool        glow_beside_edge;
    };
    const glow_case cases[] = {
        {"legacy glow", 45.0f, 0, 9, true},
        {"bloom",       45.0f, 1, 1, false},
        {"no glow",     0.0f,  0, 1, false},
    };
    for (const glow_case &c : cases) {
        s.glow = c.glow;
        frame_params = compute_frame_params(s, 0.016f, bloom_available, c.bloom_mode);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        reset_frame_counters();
        draw_body(b, s, frame_params);
        EXPECT_EQ(frame_counters.drawn, 1u) << c.name;
        EXPECT_EQ(frame_counters.batches, c.batches) << c.name;
        EXPECT_GT(pixel_brightness(edge_x, cy), 400) << c.name << ": the edge itself";
        EXPECT_EQ(pixel_brightness(beside_edge_x, cy) > 0, c.glow_beside_edge) << c.name;
    }
    shape_table_reset();
}

}  // namespace
