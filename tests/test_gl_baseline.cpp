// The frame's fixed GL state: every pass of the frame (the bodies, the bloom
// in both looks, the lenses, the panel and the readout) leaves it as it
// found it; and the looks on GL: the light look without multisampling and
// with its pyramid from a quarter of the frame, the full look back to its
// own pyramid and exactly its own picture after the light look has run.
// Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "render/gl_headers.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "field/field_state.h"
#include "osd/panel.h"
#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/frustum.h"
#include "render/gl_baseline.h"
#include "render/gl_entry_points.h"
#include "render/lenses.h"
#include "render/look.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;

// The state set_gl_baseline states, and the bindings the frame expects
// between its passes, each reading named so that a failure says which state
// a pass left.
struct baseline_reading {
    std::string name;
    double      value;
};
using baseline_snapshot = std::vector<baseline_reading>;

struct named_gl_state {
    const char *name;
    GLenum      state;
};

const named_gl_state baseline_enables[] = {
    {"blend",        GL_BLEND},
    {"line smooth",  GL_LINE_SMOOTH},
    {"multisample",  GL_MULTISAMPLE},
    {"depth test",   GL_DEPTH_TEST},
    {"vertex array", GL_VERTEX_ARRAY},
};

const named_gl_state baseline_integers[] = {
    {"blend src rgb",    GL_BLEND_SRC_RGB},
    {"blend dst rgb",    GL_BLEND_DST_RGB},
    {"blend src alpha",  GL_BLEND_SRC_ALPHA},
    {"blend dst alpha",  GL_BLEND_DST_ALPHA},
    {"line smooth hint", GL_LINE_SMOOTH_HINT},
    {"active texture",   GL_ACTIVE_TEXTURE},
    {"matrix mode",      GL_MATRIX_MODE},
    {"framebuffer",      GL_FRAMEBUFFER_BINDING},
    {"array buffer",     GL_ARRAY_BUFFER_BINDING},
};

baseline_snapshot read_baseline() {
    baseline_snapshot s;
    for (const named_gl_state &e : baseline_enables) s.push_back({e.name, (double)glIsEnabled(e.state)});
    for (const named_gl_state &q : baseline_integers) {
        GLint value = 0;
        glGetIntegerv(q.state, &value);
        s.push_back({q.name, (double)value});
    }
    GLint active_texture = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active_texture);
    int units = multitexture_entry_points_found() ? 4 : 1;
    for (int u = 0; u < 4; u++) {
        GLboolean enabled = GL_FALSE;
        if (u < units) {
            if (units > 1) gl_ext.active_texture(GL_TEXTURE0 + u);
            enabled = glIsEnabled(GL_TEXTURE_2D);
        }
        s.push_back({"texture 2d unit " + std::to_string(u), (double)enabled});
    }
    if (units > 1) gl_ext.active_texture(active_texture);
    GLint   texture_env_mode = 0;
    GLfloat rgb_scale = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &texture_env_mode);
    glGetTexEnvfv(GL_TEXTURE_ENV, GL_RGB_SCALE, &rgb_scale);
    s.push_back({"texture env mode", (double)texture_env_mode});
    s.push_back({"rgb scale", (double)rgb_scale});
    return s;
}

// Each difference named.
std::string differences(const baseline_snapshot &a, const baseline_snapshot &b) {
    std::string d;
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i].value != b[i].value)
            d += a[i].name + " " + std::to_string(a[i].value) + " -> " + std::to_string(b[i].value) + "; ";
    return d;
}

class GlBaseline : public gl_scene_test {
protected:
    void SetUp() override {
        gl_scene_test::SetUp();
        if (IsSkipped()) return;
        // Names made in another test's context mean nothing here.
        forget_gl_objects();
        build_lens_shapes();
        prepare_shape_buffers();
        bloom_available = framebuffer_entry_points_found();
        settings.speed = 0.0f;
        settings.density = 12.0f;
        settings.mag_count = 1;
        settings.glass_count = 1;
        settings.mirror_count = 1;
        view_flags.paused = 1;
        app_window = window;
        sync_body_count();
        for (int i = 0; i < body_field.live_count; i++) {
            body &b = body_field.bodies[i];
            if (b.lens_base < 0) b.shape = 0;
            b.fade_in = 1.0f;
        }
    }

    void TearDown() override {
        frame_look = LOOK_FULL;
        forget_gl_objects();
        gl_scene_test::TearDown();
    }

    static void forget_gl_objects() {
        frame_copy = {0, 0, 0};
        for (bloom_level_record &level : bloom_levels) level = {0, 0, 0, 0};
        bloom_half_frame = {0, 0, 0, 0};
        bloom_tent_rows = {0, 0, 0, 0};
        bloom_size = {0, 0};
    }

public:
    // The frame's view and the bodies drawn, as the frame loop does it.
    static void draw_bodies() {
        begin_scene_view();
        frame_params = compute_frame_params(settings, 0.0f, bloom_available, 1);
        run_body_loop();
        draw_field_bodies(settings, frame_params);
    }
};

void draw_bodies() { GlBaseline::draw_bodies(); }
void bloom_pass() { bloom_chain(WIDTH, HEIGHT, 0.45f); }
void lens_pass() {
    copy_frame_to_texture(WIDTH, HEIGHT);
    draw_magnifiers(settings, magnifier_list.count, WIDTH, HEIGHT);
    draw_glass_balls(settings, glass_list.count, WIDTH, HEIGHT);
    draw_mirror_balls(settings, mirror_list.count, WIDTH, HEIGHT);
}
void panel_pass() {
    overlay_inputs in = overlay_inputs_now();
    draw_settings_panel(WIDTH, HEIGHT, 1.0, 0.0, in);
    draw_perf_hud(WIDTH, HEIGHT, in);
}

TEST_F(GlBaseline, EveryPassLeavesTheBaselineAsItFoundIt) {
    ASSERT_TRUE(vbo_available) << "the bodies are drawn from buffers here";
    ASSERT_TRUE(bloom_available) << "framebuffer objects are there here";
    struct pass_row { const char *name; void (*run)(); };
    const pass_row passes[] = {
        {"bodies",  draw_bodies},
        {"bloom",   bloom_pass},
        {"lenses",  lens_pass},
        {"overlays", panel_pass},
    };
    const look_kind looks[] = {LOOK_FULL, LOOK_LIGHT};
    for (look_kind look : looks) {
        frame_look = look;
        set_gl_baseline();
        for (const pass_row &pass : passes) {
            baseline_snapshot before = read_baseline();
            pass.run();
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << pass.name;
            EXPECT_EQ(differences(before, read_baseline()), "")
                << pass.name << " in the " << look_rows[look].name << " look";
        }
        EXPECT_GT(magnifier_list.count + glass_list.count + mirror_list.count, 0) << "lenses were drawn";
    }
}

TEST_F(GlBaseline, BaselineFollowsTheLook) {
    frame_look = LOOK_FULL;
    set_gl_baseline();
    EXPECT_TRUE(glIsEnabled(GL_MULTISAMPLE));
    frame_look = LOOK_LIGHT;
    set_gl_baseline();
    EXPECT_FALSE(glIsEnabled(GL_MULTISAMPLE));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH)) << "line smoothing is kept";
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    EXPECT_EQ(hint, GL_NICEST);
}

// The bodies and their bloom in `look`, read back.
std::vector<unsigned char> bloomed_frame(look_kind look) {
    frame_look = look;
    set_gl_baseline();
    draw_bodies();
    bloom_chain(WIDTH, HEIGHT, 0.45f);
    return read_back_frame(WIDTH, HEIGHT);
}

double mean_level(const std::vector<unsigned char> &rgb) {
    double sum = 0;
    for (unsigned char c : rgb) sum += c;
    return sum / rgb.size();
}

TEST_F(GlBaseline, LightLookBloomsFromAQuarterAndTheFullLookKeepsItsFrame) {
    ASSERT_TRUE(bloom_available) << "framebuffer objects are there here";
    std::vector<unsigned char> full = bloomed_frame(LOOK_FULL);
    EXPECT_FALSE(bloom_setup.from_quarter);
    EXPECT_EQ(bloom_setup.level_count, bloom_level_count);
    EXPECT_EQ(bloom_levels[0].width, WIDTH / 2);
    EXPECT_EQ(bloom_levels[0].height, HEIGHT / 2);

    std::vector<unsigned char> light = bloomed_frame(LOOK_LIGHT);
    EXPECT_FALSE(glIsEnabled(GL_MULTISAMPLE));
    EXPECT_TRUE(bloom_setup.from_quarter);
    EXPECT_EQ(bloom_half_frame.width, WIDTH / 2);
    EXPECT_EQ(bloom_half_frame.height, HEIGHT / 2);
    int widths[bloom_level_count], heights[bloom_level_count];
    bloom_level_sizes(WIDTH / 2, HEIGHT / 2, widths, heights);
    ASSERT_EQ(bloom_setup.level_count, bloom_level_count - 1) << "down to the full look's smallest";
    for (int k = 0; k < bloom_setup.level_count; k++) {
        EXPECT_EQ(bloom_levels[k].width, widths[k]) << "level " << k;
        EXPECT_EQ(bloom_levels[k].height, heights[k]) << "level " << k;
    }
    EXPECT_EQ(bloom_levels[bloom_setup.level_count].framebuffer, 0u);
    // A softer inner halo, neither darker nor another picture.
    double difference = 0;
    int differing = 0;
    for (size_t i = 0; i < full.size(); i++) {
        int d = std::abs((int)full[i] - (int)light[i]);
        difference += d;
        differing += d > 0;
    }
    EXPECT_GT(differing, 0) << "the light look's pyramid ran";
    EXPECT_LT(difference / full.size(), 1.0);
    EXPECT_GT(mean_level(light), 0.98 * mean_level(full));
    EXPECT_GT(mean_level(full), 12.0) << "the bodies were in view";

    // Where the frame cannot be blitted, the copied frame is halved by a
    // pass instead: the same picture within rounding.
    if (bloom_setup.half_frame_blit) {
        bloom_setup.half_frame_blit = false;
        // What the blit left there must not stand in for the halving pass.
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, bloom_half_frame.framebuffer);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
        std::vector<unsigned char> copied = bloomed_frame(LOOK_LIGHT);
        bloom_setup.half_frame_blit = true;
        double copy_difference = 0;
        for (size_t i = 0; i < light.size(); i++) copy_difference += std::abs((int)light[i] - (int)copied[i]);
        EXPECT_LT(copy_difference / light.size(), 0.3) << "the light look from the copied frame";
    }

    // Back in the full look: its own pyramid and exactly its frame.
    std::vector<unsigned char> full_again = bloomed_frame(LOOK_FULL);
    EXPECT_EQ(bloom_levels[0].width, WIDTH / 2);
    int changed = 0;
    for (size_t i = 0; i < full.size(); i++) changed += full[i] != full_again[i];
    EXPECT_EQ(changed, 0);
}

}  // namespace
