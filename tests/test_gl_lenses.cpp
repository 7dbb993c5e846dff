// Lens bodies drawn by GL under a real (virtual) display, read back pixel by
// pixel: the magnifier's enlarged upright image, the glass ball's turned-over
// one, the mirror ball dimmed at the render distance, the lenses that are not
// drawn, the radius caps, lenses never showing each other, and no frame copy
// without lenses. The window has no multisampling so that pixels can be read
// back. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include "gl_test_window.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/settings.h"
#include "field/body_field.h"
#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/frustum.h"
#include "render/lenses.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

namespace {

constexpr int WIDTH = gl_scene_width;
constexpr int HEIGHT = gl_scene_height;
constexpr double CX = WIDTH / 2.0;
constexpr double CY = HEIGHT / 2.0;

// Window pixels per world unit at depth d (60-degree field of view).
double pixels_per_unit(double d) { return HEIGHT / 2.0 / (d * 0.5773502692); }

struct pixel_image {
    std::vector<unsigned char> rgb;
    const unsigned char *at(int x, int y) const { return &rgb[(size_t)(y * WIDTH + x) * 3]; }
};

// Distance of pixel (x, y)'s centre from window point (cx, cy).
double pixel_distance(int x, int y, double cx, double cy) {
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy);
}

bool is_green(const unsigned char *p) { return p[1] > 60 && p[1] > 2 * p[0] && p[1] > 2 * p[2]; }
bool is_red(const unsigned char *p) { return p[0] > 60 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }

// Extent and mean position of the green pixels within `radius` of (cx, cy).
struct green_patch {
    int    count = 0;
    int    x0 = WIDTH, x1 = -1, y0 = HEIGHT, y1 = -1;
    double mean_x = 0, mean_y = 0;  // relative to (cx, cy)
};

green_patch find_green(const pixel_image &image, double cx, double cy, double radius) {
    green_patch g;
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++) {
            if (pixel_distance(x, y, cx, cy) >= radius || !is_green(image.at(x, y))) continue;
            g.count++;
            g.x0 = std::min(g.x0, x);
            g.x1 = std::max(g.x1, x);
            g.y0 = std::min(g.y0, y);
            g.y1 = std::max(g.y1, y);
            g.mean_x += x + 0.5 - cx;
            g.mean_y += y + 0.5 - cy;
        }
    if (g.count) {
        g.mean_x /= g.count;
        g.mean_y /= g.count;
    }
    return g;
}

class GlLenses : public gl_scene_test {
protected:
    void SetUp() override {
        gl_scene_test::SetUp();
        if (IsSkipped()) return;
        // A name left by another context means nothing here.
        frame_copy = {0, 0, 0};
        build_lens_shapes();
        settings.glow = 0.0f;
        settings.speed = 0.0f;
        settings.hue = 120.0f;  // green, far from the dark blue background
        settings.density = 1.0f;
        view_flags.paused = 1;
        app_window = window;
        current_run = scene_test_run();  // no camera keys, no overlays
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_LINE_SMOOTH);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
    }

    void TearDown() override {
        if (frame_copy.texture) glDeleteTextures(1, &frame_copy.texture);
        frame_copy = {0, 0, 0};
        gl_scene_test::TearDown();
    }

    // The lens slots the counts ask for, then one ordinary square body; every
    // body faces the viewer unturned.
    static void populate(int magnifiers, int glass_balls, int mirror_balls) {
        settings.mag_count = magnifiers;
        settings.glass_count = glass_balls;
        settings.mirror_count = mirror_balls;
        sync_body_count();
        for (int i = 0; i < body_field.live_count; i++) {
            body &b = body_field.bodies[i];
            if (b.lens_base < 0) b.shape = 0;
            b.axis[0] = b.axis[1] = 0.0f;
            b.axis[2] = 1.0f;
            b.angle = 0.0f;
            b.hue_offset = 0.0f;
        }
    }

    static void place(int slot, float x, float y, float depth, float size) {
        body &b = body_field.bodies[slot];
        b.pos[0] = x;
        b.pos[1] = y;
        b.pos[2] = depth;
        b.size = size;
        b.fade_in = 1.0f;
    }

    static void list_only(lens_list *list, int first_slot, int count) {
        for (int i = 0; i < count; i++) list->slots[i] = first_slot + i;
        list->count = count;
    }

    static pixel_image whole_frame() {
        draw_frame(glfwGetTime());
        return read_back();
    }

    // The frame's view at rest over a uniform background of `grey`.
    static void begin_view(float grey) {
        glViewport(0, 0, WIDTH, HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60.0, (double)WIDTH / HEIGHT, 0.5, settings.render_dist + 80.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(grey, grey, grey, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    static pixel_image read_back() {
        pixel_image image;
        image.rgb = read_back_frame(WIDTH, HEIGHT);
        return image;
    }
};


TEST_F(GlLenses, MagnifierShowsTheBodyUnderIt2_3TimesLargerAndUpright) {
    populate(1, 0, 0);
    place(1, 1.5f, 1.0f, 60.0f, 1.5f);  // a square up and right of the lens centre
    const double radius = 0.82 * 2.0 * pixels_per_unit(10.0);

    place(0, 0.0f, 0.0f, -10.0f, 2.0f);  // behind the viewer: the plain picture
    green_patch plain = find_green(whole_frame(), CX, CY, radius - 4.0);
    place(0, 0.0f, 0.0f, 10.0f, 2.0f);
    green_patch seen = find_green(whole_frame(), CX, CY, radius - 4.0);

    ASSERT_GT(plain.count, 20);
    ASSERT_GT(seen.count, plain.count);
    EXPECT_NEAR((double)(seen.x1 - seen.x0 + 1) / (plain.x1 - plain.x0 + 1), 2.3, 0.2);
    EXPECT_NEAR((double)(seen.y1 - seen.y0 + 1) / (plain.y1 - plain.y0 + 1), 2.3, 0.2);
    // Upright: the image moves away from the centre in the same direction.
    EXPECT_NEAR(seen.mean_x / plain.mean_x, 2.3, 0.25);
    EXPECT_NEAR(seen.mean_y / plain.mean_y, 2.3, 0.25);
}

TEST_F(GlLenses, GlassBallShowsWhatIsAboveItInItsLowerHalf) {
    populate(0, 1, 0);
    place(0, 0.0f, 0.0f, 10.0f, 2.0f);
    const double radius = 0.9 * 2.0 * pixels_per_unit(10.0);
    // The square sits 50 pixels above the ball's centre, outside its disc of
    // 37 pixels and within the 58 pixels the ball takes in.
    place(1, 0.0f, (float)(50.0 / pixels_per_unit(60.0)), 60.0f, 3.0f);
    pixel_image image = whole_frame();

    int lower = 0, upper = 0;
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++) {
            if (pixel_distance(x, y, CX, CY) >= radius - 3.0 || !is_green(image.at(x, y))) continue;
            (y + 0.5 < CY ? lower : upper)++;
        }
    EXPECT_GT(lower, 20);
    EXPECT_EQ(upper, 0);
    // The square itself is still on screen above the ball.
    EXPECT_GT(find_green(image, CX, CY + 50.0, 14.0).count, 20);
}

TEST_F(GlLenses, MirrorBallAtTheRenderDistanceShowsItsImageAtAQuarter) {
    settings.render_dist = 140.0f;
    body_field.bodies[0] = {};
    place(0, 0.0f, 0.0f, 139.5f, 20.0f);
    list_only(&mirror_list, 0, 1);
    const double u = 0.75 * (1.0 - 139.5 / 140.0) + 0.25;
    const double radius = 0.9 * 20.0 * pixels_per_unit(139.5);

    begin_view(0.8f);  // the copy holds 204 in every channel
    copy_frame_to_texture(WIDTH, HEIGHT);
    draw_mirror_balls(settings, 1, WIDTH, HEIGHT);
    pixel_image image = read_back();

    const unsigned char *centre = image.at((int)CX, (int)CY);
    EXPECT_NEAR(centre[0], 204 * 0.95 * 0.55 * u, 3.0);
    EXPECT_NEAR(centre[2], 204 * 1.08 * 0.55 * u, 3.0);
    // Nothing inside reaches past a quarter of the full image, so neither the
    // sheen nor the highlight shows; the rim adds nothing just outside.
    int brightest = 0, rim_changed = 0;
    for (int y = 0; y < HEIGHT; y++)
        for (int x = 0; x < WIDTH; x++) {
            double d = pixel_distance(x, y, CX, CY);
            const unsigned char *p = image.at(x, y);
            if (d < radius - 1.5)
                for (int c = 0; c < 3; c++) brightest = std::max<int>(brightest, p[c]);
            if (d > radius + 1.0 && d < radius + 2.0)
                rim_changed += std::abs(p[0] - 204) > 2 || std::abs(p[2] - 204) > 2;
        }
    EXPECT_LE(brightest, (int)(204 * 1.08 * 0.95 * u) + 3);
    EXPECT_EQ(rim_changed, 0);
    // Brighter toward the top.
    EXPECT_GT(image.at((int)CX, (int)(CY + 0.8 * radius))[0],
              image.at((int)CX, (int)(CY - 0.8 * radius))[0] + 10);
}

TEST_F(GlLenses, LensesBehindTooNearOrTooSmallAreNotDrawn) {
    // Per kind: behind the viewer, at the eye, 0.3 in front, under a pixel.
    const float depths[4] = {-20.0f, 0.0f, 0.3f, 100.0f};
    const float sizes[4] = {5.0f, 5.0f, 5.0f, 0.05f};
    for (int slot = 0; slot < 12; slot++) {
        body_field.bodies[slot] = {};
        place(slot, 0.0f, 0.0f, depths[slot % 4], sizes[slot % 4]);
    }
    list_only(&magnifier_list, 0, 4);
    list_only(&glass_list, 4, 4);
    list_only(&mirror_list, 8, 4);

    begin_view(0.5f);
    pixel_image before = read_back();
    copy_frame_to_texture(WIDTH, HEIGHT);
    draw_magnifiers(settings, 4, WIDTH, HEIGHT);
    draw_glass_balls(settings, 4, WIDTH, HEIGHT);
    draw_mirror_balls(settings, 4, WIDTH, HEIGHT);
    pixel_image after = read_back();

    int changed = 0;
    for (size_t i = 0; i < before.rgb.size(); i++) changed += before.rgb[i] != after.rgb[i];
    EXPECT_EQ(changed, 0);
}

TEST_F(GlLenses, RadiusCapsHoldRightInFrontOfTheEyeAndStateIsRestored) {
    // A lens one unit ahead with its centre 300 pixels left of the window:
    // uncapped its disc would cover the whole window; capped at 1.6 H (384)
    // or 1.7 H (408) its right edge crosses the middle row at 84 or 108.
    settings.hue = 0.0f;
    const float x = (float)(-(CX + 300.0) / pixels_per_unit(1.0));
    struct cap_case {
        const char *what;
        void (*draw)(const settings_record &, int, int, int);
        lens_list  *list;
        double      edge;
    };
    const cap_case cases[] = {
        {"magnifier",   draw_magnifiers,   &magnifier_list, 384.0 - 300.0},
        {"glass ball",  draw_glass_balls,  &glass_list,     408.0 - 300.0},
        {"mirror ball", draw_mirror_balls, &mirror_list,    408.0 - 300.0},
    };
    for (const cap_case &c : cases) {
        body_field.bodies[0] = {};
        place(0, x, 0.0f, 1.0f, 5.0f);
        magnifier_list.count = glass_list.count = mirror_list.count = 0;
        list_only(c.list, 0, 1);

        begin_view(0.5f);
        double projection[16], modelview[16], after_projection[16], after_modelview[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        copy_frame_to_texture(WIDTH, HEIGHT);
        c.draw(settings, 1, WIDTH, HEIGHT);
        pixel_image image = read_back();

        int last_changed = -1;
        for (int px = 0; px < WIDTH; px++) {
            const unsigned char *p = image.at(px, (int)CY);
            for (int k = 0; k < 3; k++)
                if (std::abs(p[k] - 128) > 30) last_changed = px;
        }
        EXPECT_NEAR(last_changed, c.edge, 3.0) << c.what;

        glGetDoublev(GL_PROJECTION_MATRIX, after_projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, after_modelview);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(std::memcmp(projection, after_projection, sizeof projection), 0) << c.what;
        EXPECT_EQ(std::memcmp(modelview, after_modelview, sizeof modelview), 0) << c.what;
        EXPECT_EQ(mode, GL_MODELVIEW) << c.what;
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.what;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << c.what;
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        EXPECT_EQ(src, GL_SRC_ALPHA) << c.what;
        EXPECT_EQ(dst, GL_ONE) << c.what;
    }
}

TEST_F(GlLenses, NoLensShowsAnotherLens) {
    // A red-rimmed magnifier over empty space, right of a mirror ball whose
    // wide view takes in the magnifier's place.
    settings.hue = 0.0f;
    populate(1, 0, 1);
    place(0, (float)(45.0 / pixels_per_unit(20.0)), 0.0f, 20.0f, 1.5f);
    place(1, 0.0f, 0.0f, 20.0f, 3.0f);
    place(2, 0.0f, 0.0f, -50.0f, 1.0f);  // the square, out of view
    const double mirror_radius = 0.9 * 3.0 * pixels_per_unit(20.0);

    auto red_inside_mirror = [&](const pixel_image &image) {
        int n = 0;
        for (int y = 0; y < HEIGHT; y++)
            for (int x = 0; x < WIDTH; x++)
                n += pixel_distance(x, y, CX, CY) < mirror_radius - 3.0 && is_red(image.at(x, y));
        return n;
    };
    auto red_anywhere = [](const pixel_image &image) {
        int n = 0;
        for (int y = 0; y < HEIGHT; y++)
            for (int x = 0; x < WIDTH; x++) n += is_red(image.at(x, y));
        return n;
    };

    pixel_image frame = whole_frame();
    ASSERT_EQ(magnifier_list.count, 1);
    ASSERT_EQ(mirror_list.count, 1);
    EXPECT_GT(red_anywhere(frame), 30) << "the magnifier's rim is missing";
    EXPECT_EQ(red_inside_mirror(frame), 0);

    // Had the mirror read the frame after the magnifier, it would show it.
    begin_view(0.0f);
    copy_frame_to_texture(WIDTH, HEIGHT);
    draw_magnifiers(settings, 1, WIDTH, HEIGHT);
    copy_frame_to_texture(WIDTH, HEIGHT);
    draw_mirror_balls(settings, 1, WIDTH, HEIGHT);
    EXPECT_GT(red_inside_mirror(read_back()), 10);
}

TEST_F(GlLenses, FrameCopiesOnlyWhenALensIsListed) {
    populate(0, 0, 0);
    place(0, 0.0f, 0.0f, 30.0f, 2.0f);
    whole_frame();
    EXPECT_EQ(frame_copy.texture, 0u);

    populate(0, 1, 0);
    place(0, 0.0f, 0.0f, 30.0f, 2.0f);
    whole_frame();
    ASSERT_EQ(glass_list.count, 1);
    EXPECT_NE(frame_copy.texture, 0u);
    EXPECT_EQ(frame_copy.width, 512);
    EXPECT_EQ(frame_copy.height, 256);
}

}  // namespace
