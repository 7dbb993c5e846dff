// The draw-state cache of the body passes: a frame drawn inside the bracket,
// where repeated widths, colours and vertex pointers are not sent again, must
// give exactly the pixels of the same bodies drawn with every state sent.
// Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"
#include "test_shapes.h"

#include "render/gl_headers.h"

#include <cstdlib>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/bloom.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;


// A short diagonal for the animated slot: drawn without buffers.
void diagonal(shape_record *s, float) {
    s->dim = 3;
    s->vertex_count = 0;
    s->edge_count = 0;
    shape_add_vertex(s, -0.7, -0.7, 0.0);
    shape_add_vertex(s, 0.7, 0.7, 0.0);
    shape_add_edge(s, 0, 1);
}

// Shapes of all three buffer modes; the square doubles as the prism.
void build_shapes() {
    shape_table_reset();
    shape_record *square = &shape_table[shape_append()];
    for (int i = 0; i < 4; i++) shape_add_vertex(square, i % 3 ? 1 : -1, i < 2 ? -1 : 1, 0);
    for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);

    shape_record *tri = &shape_table[shape_append()];
    shape_add_vertex(tri, 0, 1, 0);
    shape_add_vertex(tri, -1, -1, 0.3);
    shape_add_vertex(tri, 1, -1, -0.3);
    for (int i = 0; i < 3; i++) shape_add_edge(tri, i, (i + 1) % 3);

    append_four_d_square_pair();

    reserve_animated_shape(diagonal);
    diagonal(&shape_table[3], 0.0f);
    prism_shape = 0;
}

body make_body(int shape, float x, float y, float depth, float size, float angle) {
    body b = {};
    b.shape = shape;
    b.pos[0] = x;
    b.pos[1] = y;
    b.pos[2] = depth;
    b.size = size;
    b.axis[1] = 0.6f;
    b.axis[2] = 0.8f;
    b.angle = angle;
    b.hue_offset = 40.0f * shape;
    b.fade_in = 1.0f;
    b.lens_base = -1;
    return b;
}

class DrawState : public gl_scene_test {
protected:
    void SetUp() override {
        gl_scene_test::SetUp();
        if (IsSkipped()) return;
        build_shapes();
        prepare_shape_buffers();
        settings.multicolor = 1;
        max_line_width = 255.0f;
    }

    static std::vector<unsigned char> draw_scene(const std::vector<body> &bodies,
                                                 const frame_params_record &p, bool bracket) {
        glViewport(0, 0, WIDTH, HEIGHT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)WIDTH / HEIGHT, 0.5, 300.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Whatever another pass left behind.
        glLineWidth(7.0f);
        glColor4f(1.0f, 0.0f, 1.0f, 1.0f);

        if (bracket) begin_body_drawing();
        for (const body &b : bodies) draw_body(b, settings, p);
        if (bracket) end_body_drawing();

        std::vector<unsigned char> rgb((size_t)WIDTH * HEIGHT * 3);
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

TEST_F(DrawState, FrameInsideTheBracketMatchesEveryStateSent) {
    // Runs of one shape (the same vertex buffer), bodies at one distance (the
    // same width and brightness), streamed and immediate shapes between
    // buffered ones, and the prism's overlay with its own width and colours.
    std::vector<body> bodies;
    for (int i = 0; i < 3; i++) bodies.push_back(make_body(0, -12.0f + 6 * i, 8.0f, 40.0f, 2.0f, 0.3f));
    bodies.push_back(make_body(2, 8.0f, 8.0f, 40.0f, 3.0f, 0.5f));
    bodies.push_back(make_body(2, 14.0f, 8.0f, 40.0f, 3.0f, 1.1f));
    bodies.push_back(make_body(3, -10.0f, -6.0f, 30.0f, 3.0f, 0.0f));
    bodies.push_back(make_body(1, -3.0f, -6.0f, 30.0f, 3.0f, 0.7f));
    bodies.push_back(make_body(3, 4.0f, -6.0f, 30.0f, 3.0f, 0.2f));
    bodies.push_back(make_body(1, 10.0f, -6.0f, 60.0f, 4.0f, 2.0f));
    bodies.push_back(make_body(0, 0.0f, 0.0f, 25.0f, 1.5f, 0.9f));
    bodies.push_back(make_body(0, 0.0f, 0.0f, 25.0f, 1.5f, 0.9f));

    const int bloom_modes[] = {0, 1};  // legacy glow passes, then one pass a body
    for (int bloom_mode : bloom_modes) {
        frame_params = compute_frame_params(settings, 0.016f, true, bloom_mode);
        std::vector<unsigned char> cached = draw_scene(bodies, frame_params, true);
        std::vector<unsigned char> direct = draw_scene(bodies, frame_params, false);
        int lit = 0, differing = 0;
        for (size_t i = 0; i < cached.size(); i++) {
            lit += cached[i] > 60;
            differing += cached[i] != direct[i];
        }
        EXPECT_GT(lit, 500) << "bloom mode " << bloom_mode;
        EXPECT_EQ(differing, 0) << "bloom mode " << bloom_mode;
    }
}

}  // namespace
