// The bloom chain: the frame is reduced through six half-size framebuffer
// textures, filtered back up level by level with a 3 x 3 tent, and the
// result is added onto the frame. Each level reads the one drawn just
// before it, so the chain is a dozen render passes in strict order; on a
// software rasteriser every pass is a full hand-off to its threads and back,
// which is most of the chain's cost (far more than its quads) and grows with
// the load of the machine.
#include "render/gl_headers.h"

#include "render/gl_entry_points.h"
#include "render/glow.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

bloom_level_record bloom_levels[bloom_level_count] = {};
bloom_size_record  bloom_size = {0, 0};

// 3 x 3 tent weights of the up passes, in tap order; they sum to 16.
static const int tent_taps[9] = {1, 2, 1,
                                 2, 4, 2,
                                 1, 2, 1};
static const float up_pass_gain   = 0.78f;
static const float composite_gain = 1.5f;

void bloom_level_sizes(int w, int h, int widths[bloom_level_count],
                       int heights[bloom_level_count]) {
    for (int k = 0; k < bloom_level_count; k++) {
        w = w <= 1 ? 1 : w >> 1;
        h = h <= 1 ? 1 : h >> 1;
        widths[k] = w;
        heights[k] = h;
    }
}

static void delete_bloom_levels() {
    for (int k = 0; k < bloom_level_count; k++) {
        gl_ext.delete_framebuffers(1, &bloom_levels[k].framebuffer);
        glDeleteTextures(1, &bloom_levels[k].texture);
        bloom_levels[k] = {0, 0, 0, 0};
    }
}

// Makes the six levels for a w x h framebuffer; false when one of them is
// not a complete framebuffer (the default framebuffer is bound either way).
static bool make_bloom_levels(int w, int h) {
    int widths[bloom_level_count], heights[bloom_level_count];
    bloom_level_sizes(w, h, widths, heights);
    for (int k = 0; k < bloom_level_count; k++) {
        bloom_level_record &level = bloom_levels[k];
        gl_ext.gen_framebuffers(1, &level.framebuffer);
        glGenTextures(1, &level.texture);
        level.width = widths[k];
        level.height = heights[k];
    }
    for (int k = 0; k < bloom_level_count; k++) {
        bloom_level_record &level = bloom_levels[k];
        glBindTexture(GL_TEXTURE_2D, level.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, level.framebuffer);
        gl_ext.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                      level.texture, 0);
        if (gl_ext.check_framebuffer_status &&
            gl_ext.check_framebuffer_status(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
    bloom_size = {w, h};
    return true;
}

static void bind_level_target(const bloom_level_record &level) {
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, level.framebuffer);
    glViewport(0, 0, level.width, level.height);
}

void bloom_chain(int w, int h, float glow_factor) {
    if (w != bloom_size.width || h != bloom_size.height) {
        if (bloom_levels[0].framebuffer != 0) delete_bloom_levels();
        bloom_size = {0, 0};
        if (!make_bloom_levels(w, h)) {
            // Objects made so far are left; bloom never runs again.
            bloom_available = false;
            return;
        }
    }

    copy_frame_to_texture(w, h);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);

    // Down passes: each level replaces itself with the level above, halved.
    for (int k = 0; k < bloom_level_count; k++) {
        bind_level_target(bloom_levels[k]);
        if (k == 0) {
            glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
            draw_textured_quad(0.0f, 0.0f, (float)w / frame_copy.width,
                               (float)h / frame_copy.height);
        } else {
            glBindTexture(GL_TEXTURE_2D, bloom_levels[k - 1].texture);
            draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        }
    }

    // Up passes: each level adds a tent-filtered, enlarged copy of the level
    // below it, which already carries all smaller levels.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    for (int d = bloom_level_count - 2; d >= 0; d--) {
        const bloom_level_record &source = bloom_levels[d + 1];
        bind_level_target(bloom_levels[d]);
        glBindTexture(GL_TEXTURE_2D, source.texture);
        for (int i = 0; i < 9; i++) {
            float ds = (float)(i % 3 - 1) / source.width;
            float dt = (float)(i / 3 - 1) / source.height;
            float weight = tent_taps[i] / 16.0f * up_pass_gain;
            glColor3f(weight, weight, weight);
            draw_textured_quad(ds, dt, ds + 1.0f, dt + 1.0f);
        }
    }

    // Composite onto the frame.
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
    float gain = composite_gain * glow_factor;
    glColor3f(gain, gain, gain);
    draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);

    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
