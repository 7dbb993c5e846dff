// The scene drawn by GL under a real (virtual) display: the buffer paths
// against the immediate path, lit pixels of the body hue from a whole frame,
// and immediate shapes never reading a bound buffer. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"
#include "test_shapes.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/frustum.h"
#include "render/gl_entry_points.h"
#include "render/bloom.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;

struct pixel_image {
    std::vector<unsigned char> rgb;
    const unsigned char *at(int x, int y) const { return &rgb[(size_t)(y * WIDTH + x) * 3]; }
};

// A vertical segment for the animated slot: never put into a buffer.
void vertical_segment(shape_record *s, float) {
    s->dim = 3;
    s->vertex_count = 0;
    s->edge_count = 0;
    shape_add_vertex(s, 0.0, -1.0, 0.0);
    shape_add_vertex(s, 0.0, 1.0, 0.0);
    shape_add_edge(s, 0, 1);
}

class GlScene : public gl_scene_test {
protected:
    void SetUp() override {
        gl_scene_test::SetUp();
        if (IsSkipped()) return;
        settings.hue = 120.0f;  // green, far from the dark blue background
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glDisable(GL_DEPTH_TEST);
    }

    // The view of the frame at rest, the planes, and a cleared background.
    static void begin_view() { begin_scene_view(); }

    static pixel_image read_back() {
        pixel_image image;
        image.rgb = read_back_frame(WIDTH, HEIGHT);
        return image;
    }

    // Pixels clearly of the green body hue.
    static int lit_green_pixels(const pixel_image &image) {
        int n = 0;
        for (int y = 0; y < HEIGHT; y++)
            for (int x = 0; x < WIDTH; x++) {
                const unsigned char *p = image.at(x, y);
                n += p[1] > 60 && p[1] > 2 * p[0] && p[1] > 2 * p[2];
            }
        return n;
    }

    static int brightest_channel(const pixel_image &image) {
        int top = 0;
        for (unsigned char c : image.rgb) top = c > top ? c : top;
        return top;
    }

    static body make_body(int shape, float x, float y, float depth, float size) {
        body b = {};
        b.shape = shape;
        b.pos[0] = x;
        b.pos[1] = y;
        b.pos[2] = depth;
        b.size = size;
        b.axis[2] = 1.0f;
        b.fade_in = 1.0f;
        b.lens_base = -1;
        return b;
    }

    static frame_params_record no_glow_params() {
        settings.glow = 0.0f;
        return compute_frame_params(settings, 0.0f, false, 0);
    }
};


// A square in the xy-plane, a tesseract-like 4-D square pair, and the
// animated vertical segment.
void build_three_kinds_of_shape() {
    shape_record *square = &shape_table[shape_append()];
    shape_add_vertex(square, -1, -1, 0);
    shape_add_vertex(square, 1, -1, 0);
    shape_add_vertex(square, 1, 1, 0);
    shape_add_vertex(square, -1, 1, 0);
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);

    append_four_d_square_pair();

    reserve_animated_shape(vertical_segment);
    vertical_segment(&shape_table[2], 0.0f);
}

TEST_F(GlScene, BufferPathsMatchTheImmediatePathInCountersAndPixels) {
    build_three_kinds_of_shape();
    prepare_shape_buffers();
    if (!vbo_available) GTEST_SKIP() << "no buffer-object entry points";
    EXPECT_EQ(shape_buffer_mode(0), BUFFER_STATIC);
    EXPECT_EQ(shape_buffer_mode(1), BUFFER_STREAMED);
    EXPECT_EQ(shape_buffer_mode(2), BUFFER_IMMEDIATE);

    const body bodies[] = {
        make_body(0, -12.0f, 0.0f, 40.0f, 5.0f),
        make_body(1, 0.0f, 0.0f, 40.0f, 5.0f),
        make_body(2, 12.0f, 0.0f, 40.0f, 5.0f),
        make_body(0, 0.0f, 0.0f, -40.0f, 5.0f),  // behind: culled
        make_body(1, 0.0f, 10.0f, 40.0f, 3.0f),
    };
    body_field.live_count = 5;
    for (int i = 0; i < 5; i++) body_field.bodies[i] = bodies[i];
    body_field.bodies[1].angle = 0.6f;  // turns the 4-D shape in its extra planes
    update_bodies(&body_field, {0.0f, 0.0f, 0.0f, 0.0f, 1}, settings, field_body_lists);
    ASSERT_EQ(draw_candidates.count, 5);
    frame_params_record p = no_glow_params();

    frame_counters_record counters[2];
    pixel_image images[2];
    for (int pass = 0; pass < 2; pass++) {
        vbo_available = pass == 0;
        reset_frame_counters();
        begin_view();
        draw_field_bodies(settings, p);
        counters[pass] = frame_counters;
        images[pass] = read_back();
    }
    EXPECT_EQ(counters[0].drawn, 4u);
    EXPECT_EQ(counters[0].batches, 4u);
    EXPECT_EQ(counters[0].verts, 2u * (4 + 12 + 1 + 12));
    EXPECT_EQ(counters[1].drawn, counters[0].drawn);
    EXPECT_EQ(counters[1].batches, counters[0].batches);
    EXPECT_EQ(counters[1].verts, counters[0].verts);

    EXPECT_GT(lit_green_pixels(images[0]), 100);
    int differing = 0;
    for (size_t i = 0; i < images[0].rgb.size(); i++)
        differing += std::abs(images[0].rgb[i] - images[1].rgb[i]) > 8;
    EXPECT_LT(differing, 20) << "buffered and immediate drawing differ";

    // The bracket leaves no vertex array and no bound buffers behind.
    GLint array_binding = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_binding);
    EXPECT_EQ(array_binding, 0);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
}

TEST_F(GlScene, ImmediateShapeAfterABufferedOneDrawsItsOwnEdges) {
    build_three_kinds_of_shape();
    prepare_shape_buffers();
    if (!vbo_available) GTEST_SKIP() << "no buffer-object entry points";
    frame_params_record p = no_glow_params();

    // The square's buffers are bound when the vertical segment is drawn.
    begin_view();
    begin_body_drawing();
    draw_body(make_body(0, 0.0f, 0.0f, 40.0f, 5.0f), settings, p);
    draw_body(make_body(2, 0.0f, 0.0f, 40.0f, 5.0f), settings, p);
    GLint array_binding = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_binding);
    EXPECT_EQ(array_binding, 0) << "an immediate shape drew with an array buffer bound";
    end_body_drawing();
    pixel_image image = read_back();

    // The segment crosses the centre vertically, inside the square.
    int cx = WIDTH / 2, cy = HEIGHT / 2;
    for (int dy : {-15, -8, 8, 15}) {
        int best = 0;
        for (int dx = -2; dx <= 2; dx++) best = std::max<int>(best, image.at(cx + dx, cy + dy)[1]);
        EXPECT_GT(best, 60) << "no segment at " << dy << " pixels from the centre";
    }
}

TEST_F(GlScene, WholeFrameLightsPixelsOfTheBodyHueUnlessAllAreCulled) {
    shape_record *square = &shape_table[shape_append()];
    for (int i = 0; i < 4; i++) shape_add_vertex(square, i % 3 ? 1 : -1, i < 2 ? -1 : 1, 0);
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);
    prepare_shape_buffers();

    settings.speed = 0.0f;
    sync_body_count();
    ASSERT_EQ(body_field.live_count, 50);
    for (int i = 0; i < 50; i++) {
        body &b = body_field.bodies[i];
        b.pos[0] = (float)(i % 10) * 6.0f - 27.0f;
        b.pos[1] = (float)(i / 10) * 6.0f - 12.0f;
        b.pos[2] = 45.0f;
        b.size = 2.0f;
    }

    app_window = window;
    current_run = scene_test_run();  // no camera keys, no overlays
    last_activity_time = -1000.0;
    draw_frame(glfwGetTime());
    EXPECT_EQ(frame_counters.drawn, 50u);
    pixel_image lit = read_back();
    EXPECT_GT(lit_green_pixels(lit), 500);

    // Turned around, every body is behind the view.
    camera.yaw = 180.0f;
    draw_frame(glfwGetTime());
    EXPECT_EQ(frame_counters.drawn, 0u);
    pixel_image dark = read_back();
    EXPECT_EQ(lit_green_pixels(dark), 0);
    EXPECT_LT(brightest_channel(dark), 16);
}

TEST_F(GlScene, PlanesComeFromTheMatricesInEffect) {
    settings.render_dist = 300.0f;
    begin_view();
    glRotatef(90.0f, 0, 1, 0);  // yaw a quarter turn to the right
    extract_frustum_planes();
    // The near plane now faces +x: a point 10 along +x is 9.5 inside it.
    const double *near_plane = frustum_planes[4];
    EXPECT_NEAR(near_plane[0] * 10.0 + near_plane[3], 9.5, 1e-6);
    const double *far_plane = frustum_planes[5];
    EXPECT_NEAR(far_plane[3], 380.0, 0.05);  // GL keeps the matrices in float
}

}  // namespace
