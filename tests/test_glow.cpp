// The glows: bloom pyramid sizes, the bloom chain's picture and the GL state
// it leaves, the fall-back to the legacy glow on an incomplete framebuffer,
// and the legacy glow's extra batches. GL tests run in a window without
// multisampling (so pixels can be read back) and skip without a display.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "render/gl_headers.h"

#include <cstdlib>
#include <cstring>

#include "app/app_state.h"
#include "app/settings.h"
#include "render/gl_entry_points.h"
#include "render/glow.h"
#include "render/wireframe.h"

#ifndef GL_FRAMEBUFFER_BINDING
#define GL_FRAMEBUFFER_BINDING 0x8CA6
#endif
#ifndef GL_FRAMEBUFFER_UNSUPPORTED
#define GL_FRAMEBUFFER_UNSUPPORTED 0x8CDD
#endif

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

// Black frame with one bright horizontal line across the middle, drawn in
// window coordinates; the scene matrices are left as they were.
void draw_test_frame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, window_w, 0, window_h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLineWidth(3.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    glVertex2f(window_w / 2 - 150.0f, window_h / 2 + 0.5f);
    glVertex2f(window_w / 2 + 150.0f, window_h / 2 + 0.5f);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Sum of the three channels of a back-buffer pixel, 0..765.
int pixel_brightness(int x, int y) {
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return rgb[0] + rgb[1] + rgb[2];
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
    legacy_glow(square, 0.1f, 0.7f, 1.0f, 1.0f, 3.0f);
    EXPECT_EQ(frame_counters.batches, 8u);
    EXPECT_EQ(frame_counters.verts, 8u * 2 * 4);
    expect_same_state(before, read_gl_state());
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, legacy_glow_width_limit) << "widest passes are bounded on wide-line drivers";

    max_line_width = 7.5f;
    legacy_glow(square, 0.1f, 0.7f, 1.0f, 1.0f, 3.0f);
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
