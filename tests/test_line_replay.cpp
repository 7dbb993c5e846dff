// The benchmark's line record: a frame's bodies recorded in eye space from
// the body list and drawn back from one buffer, per batch and per width,
// give the picture of the bodies themselves. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"
#include "test_shapes.h"

#include "field/field_state.h"
#include "render/gl_headers.h"

#include <cstdlib>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/frustum.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"
#include "support/line_replay.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;


void bar(shape_record *s, float) {
    s->dim = 3;
    s->vertex_count = 0;
    s->edge_count = 0;
    shape_add_vertex(s, -1.0, 0.2, 0.0);
    shape_add_vertex(s, 1.0, -0.2, 0.0);
    shape_add_edge(s, 0, 1);
}

class LineReplay : public gl_scene_test {
protected:
    void SetUp() override {
        gl_scene_test::SetUp();
        if (IsSkipped()) return;
        // A static square and a streamed 4-D square pair (the prism's two
        // shapes, so both get the overlay) and an immediate bar.
        shape_record *square = &shape_table[shape_append()];
        for (int i = 0; i < 4; i++) shape_add_vertex(square, i % 3 ? 1 : -1, i < 2 ? -1 : 1, 0);
        for (int i = 0; i < 4; i++) shape_add_edge(square, i, (i + 1) % 4);
        append_four_d_square_pair();
        reserve_animated_shape(bar);
        bar(&shape_table[2], 0.0f);
        prism_shape = 0;
        prepare_shape_buffers();

        settings.multicolor = 1;
        max_line_width = 255.0f;
        const float places[][4] = {
            {-10.0f, 6.0f, 35.0f, 0}, {0.0f, 6.0f, 35.0f, 1}, {10.0f, 6.0f, 35.0f, 2},
            {-8.0f, -6.0f, 50.0f, 1}, {6.0f, -6.0f, 25.0f, 0},
        };
        body_field.live_count = 5;
        for (int i = 0; i < 5; i++) {
            body &b = body_field.bodies[i];
            b = {};
            b.shape = (int)places[i][3];
            b.pos[0] = places[i][0];
            b.pos[1] = places[i][1];
            b.pos[2] = places[i][2];
            b.size = 3.0f;
            b.axis[1] = 0.6f;
            b.axis[2] = 0.8f;
            b.angle = 0.4f * i;
            b.hue_offset = 70.0f * i;
            b.fade_in = 1.0f;
            b.lens_base = -1;
        }
        update_bodies(&body_field, {0.0f, 0.0f, 0.0f, 0.0f, 1}, settings, field_body_lists);
    }

    void TearDown() override {
        line_replay = REPLAY_OFF;
        gl_scene_test::TearDown();
    }

    // The frame's view and clear, then the bodies (or, with a replay mode
    // set, the prepared record), read back; `record`, when given, is filled
    // with the frame's lines after they are drawn.
    static std::vector<unsigned char> draw_frame_pixels(const frame_params_record &p,
                                                        line_record *record = nullptr) {
        glViewport(0, 0, WIDTH, HEIGHT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)WIDTH / HEIGHT, 0.5, 300.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotatef(8.0f, 0.0f, 1.0f, 0.0f);  // eye space is not world space
        extract_frustum_planes();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        reset_frame_counters();
        if (line_replay == REPLAY_OFF) draw_field_bodies(settings, p);
        else                           draw_line_replay();
        if (record) record_field_lines(record, settings, p);
        std::vector<unsigned char> rgb((size_t)WIDTH * HEIGHT * 3);
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }
};

TEST_F(LineReplay, RecordedLinesDrawTheBodiesPicture) {
    frame_params = compute_frame_params(settings, 0.016f, false, 0);  // legacy glow passes
    static float positions[4096][3], colours[4096][4];
    static recorded_batch batches[256];
    line_record record = {positions, colours, 4096, 0, batches, 256, 0, 0};
    std::vector<unsigned char> bodies = draw_frame_pixels(frame_params, &record);
    frame_counters_record counted = frame_counters;

    ASSERT_EQ(record.overflowed, 0);
    ASSERT_EQ(counted.drawn, 5u);
    // Every draw_edges batch, and each prism overlay's nine segments as
    // batches of their own colour (the square and the 4-D shape are the
    // prism's two shapes).
    int prisms = 0;
    for (int i = 0; i < 5; i++) prisms += shape_is_kind(body_field.bodies[i].shape, prism_shape);
    ASSERT_EQ(prisms, 4);
    EXPECT_EQ(record.batch_count, (int)counted.batches + prisms * 9);
    EXPECT_EQ(record.vertex_count, (int)counted.verts + prisms * 9 * 2);
    EXPECT_GT(prepare_line_replay(&record), 3);

    const line_replay_mode modes[] = {REPLAY_BATCHES, REPLAY_WIDTHS};
    for (line_replay_mode mode : modes) {
        line_replay = mode;
        std::vector<unsigned char> replayed = draw_frame_pixels(frame_params);
        line_replay = REPLAY_OFF;
        int lit = 0, differing = 0;
        for (size_t i = 0; i < bodies.size(); i++) {
            lit += bodies[i] > 40;
            differing += std::abs(bodies[i] - replayed[i]) > 24;
        }
        EXPECT_GT(lit, 1000) << "mode " << mode;
        EXPECT_LT(differing, lit / 50) << "mode " << mode;
        GLint binding = -1;
        glGetIntegerv(0x8894 /* GL_ARRAY_BUFFER_BINDING */, &binding);
        EXPECT_EQ(binding, 0) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << "mode " << mode;
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY)) << "mode " << mode;
    }
}

}  // namespace
