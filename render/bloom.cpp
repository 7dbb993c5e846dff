// The bloom chain: the frame is reduced through six half-size framebuffer
// textures, filtered back up level by level with a 3 x 3 tent, and the
// result is added onto the frame.
//
// The levels are 16-bit textures where the implementation offers them, so
// that faint glow is not cut into steps by rounding between passes; they
// hold half the chain's values, which keeps the brightest sums below 1, and
// the composite scales the result back up through the texture combiner
// (colour times texture times 4), so the glow keeps growing up to glow 100.
// The tent's nine taps are summed in one fragment by several texture units,
// a few quads a level instead of nine blended ones. Each level reads the one
// drawn just before it, so the chain is a dozen render passes in strict
// order; on a software rasteriser every pass is a full hand-off to its
// threads and back, which is most of the chain's cost.
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "render/gl_entry_points.h"
#include "render/glow.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif
#ifndef GL_TEXTURE0
#define GL_TEXTURE0 0x84C0
#endif
#ifndef GL_MAX_TEXTURE_UNITS
#define GL_MAX_TEXTURE_UNITS 0x84E2
#endif
#ifndef GL_COMBINE
#define GL_COMBINE        0x8570
#define GL_COMBINE_RGB    0x8571
#define GL_COMBINE_ALPHA  0x8572
#define GL_RGB_SCALE      0x8573
#define GL_INTERPOLATE    0x8575
#define GL_CONSTANT       0x8576
#define GL_PRIMARY_COLOR  0x8577
#define GL_PREVIOUS       0x8578
#define GL_SOURCE0_RGB    0x8580
#define GL_SOURCE1_RGB    0x8581
#define GL_SOURCE2_RGB    0x8582
#define GL_SOURCE0_ALPHA  0x8588
#define GL_OPERAND0_RGB   0x8590
#define GL_OPERAND1_RGB   0x8591
#define GL_OPERAND2_RGB   0x8592
#define GL_OPERAND0_ALPHA 0x8598
#endif

bloom_level_record bloom_levels[bloom_level_count] = {};
bloom_size_record  bloom_size = {0, 0};
bloom_setup_record bloom_setup = {8, 1.0f, 1, false};
bloom_work_record  bloom_work = {0, 0};

// The part of the levels' values that the 16-bit levels hold.
static const float deep_level_scale = 0.5f;
// Most texture units the tent taps of one quad use.
static const int max_tap_units = 9;

// A tap of the up passes' tent: its offset in source texels and its weight
// in sixteenths.
struct tent_tap {
    float dx, dy;
    int   weight;
};

// The 3 x 3 tent as nine taps at whole-texel offsets, in the order of
// bloom_tent_taps. (Four bilinear taps at half-texel offsets give the same
// tent only where they land on source texel centres; the up passes sample
// a quarter texel off them, where that tent is narrower and the halos of
// bright areas come out several levels short.)
static const tent_tap tent_taps[9] = {
    {-1, -1, 1}, {0, -1, 2}, {1, -1, 1},
    {-1,  0, 2}, {0,  0, 4}, {1,  0, 2},
    {-1,  1, 1}, {0,  1, 2}, {1,  1, 1},
};
static const int tent_tap_count = 9;

static void delete_bloom_levels() {
    for (int k = 0; k < bloom_level_count; k++) {
        gl_ext.delete_framebuffers(1, &bloom_levels[k].framebuffer);
        glDeleteTextures(1, &bloom_levels[k].texture);
        bloom_levels[k] = {0, 0, 0, 0};
    }
}

// True when the texture combiner of OpenGL 1.3 (or its extension) is there.
static bool texture_combine_available() {
    const char *version = (const char *)glGetString(GL_VERSION);
    if (version && (std::atoi(version) > 1 || (version[0] == '1' && version[1] == '.' &&
                                                 std::atoi(version + 2) >= 3)))
        return true;
    const char *extensions = (const char *)glGetString(GL_EXTENSIONS);
    return extensions && std::strstr(extensions, "GL_ARB_texture_env_combine");
}

static int tap_units_available() {
    if (!multitexture_entry_points_found() || !bloom_setup.combine) return 1;
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    return units < 1 ? 1 : units > max_tap_units ? max_tap_units : units;
}

// Makes the six levels for a w x h framebuffer with textures of the given
// internal format; false when one of them is not a complete framebuffer
// (the default framebuffer is bound either way).
static bool make_bloom_levels(int w, int h, GLenum format) {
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
        glTexImage2D(GL_TEXTURE_2D, 0, format, level.width, level.height, 0, GL_RGBA,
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
    return true;
}

// Bits of red the implementation gave level 0's texture.
static int level_texture_bits() {
    GLint bits = 8;
    glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &bits);
    return bits;
}

// 16-bit levels where they are honoured and complete, else 8-bit ones;
// false when neither makes complete framebuffers.
static bool make_levels_deep_or_plain(int w, int h) {
    if (make_bloom_levels(w, h, GL_RGBA16) && level_texture_bits() >= 12) {
        bloom_setup.level_bits = 16;
        bloom_setup.level_scale = deep_level_scale;
    } else {
        delete_bloom_levels();
        if (!make_bloom_levels(w, h, GL_RGBA8)) return false;
        bloom_setup.level_bits = 8;
        bloom_setup.level_scale = 1.0f;
    }
    bloom_setup.combine = texture_combine_available();
    bloom_setup.tap_units = tap_units_available();
    bloom_size = {w, h};
    return true;
}

static void bind_level_target(const bloom_level_record &level) {
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, level.framebuffer);
    glViewport(0, 0, level.width, level.height);
    bloom_work.passes++;
}

static void set_combine(GLenum mode, GLenum alpha_source) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, mode);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, alpha_source);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
}

// Unit 0 passes its texture on with the primary colour's alpha; each
// further unit of the group mixes its own tap into the running average
// with its share of the weights (GL_INTERPOLATE: tap x c + previous x
// (1 - c)). The quad's fragment is then the group's weighted mean, and the
// blending (source alpha, one) adds it times the group's total weight.
static void set_tap_group_combiners(int units, const tent_tap *taps) {
    int weight_so_far = 0;
    for (int u = 0; u < units; u++) {
        gl_ext.active_texture(GL_TEXTURE0 + u);
        glEnable(GL_TEXTURE_2D);
        weight_so_far += taps[u].weight;
        if (u == 0) {
            set_combine(GL_REPLACE, GL_PRIMARY_COLOR);
            glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
            glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            continue;
        }
        float share = (float)taps[u].weight / weight_so_far;
        const GLfloat constant[4] = {share, share, share, share};
        set_combine(GL_INTERPOLATE, GL_PREVIOUS);
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, constant);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_CONSTANT);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_COLOR);
    }
    gl_ext.active_texture(GL_TEXTURE0);
}

// The unit square with each unit's texture shifted by its tap's offset in
// source texels.
static void draw_tap_group_quad(int units, const tent_tap *taps, const bloom_level_record &source) {
    static const float corner_x[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static const float corner_y[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    glBegin(GL_QUADS);
    for (int v = 0; v < 4; v++) {
        for (int u = 0; u < units; u++) {
            float ds = taps[u].dx / source.width;
            float dt = taps[u].dy / source.height;
            if (units > 1) gl_ext.multi_tex_coord_2f(GL_TEXTURE0 + u, corner_x[v] + ds, corner_y[v] + dt);
            else glTexCoord2f(corner_x[v] + ds, corner_y[v] + dt);
        }
        glVertex2f(corner_x[v], corner_y[v]);
    }
    glEnd();
    bloom_work.quads++;
}

// Up pass into level d: adds 0.78 x the tent of level d + 1, the taps split
// into as few even groups as the texture units allow.
static void up_pass(int d) {
    const bloom_level_record &source = bloom_levels[d + 1];
    const tent_tap *all = tent_taps;
    const int tap_count = tent_tap_count;
    bind_level_target(bloom_levels[d]);
    int units = bloom_setup.tap_units;
    int groups = (tap_count + units - 1) / units;
    int per_group = (tap_count + groups - 1) / groups;
    for (int first = 0; first < tap_count; first += per_group) {
        const tent_tap *taps = all + first;
        int count = tap_count - first < per_group ? tap_count - first : per_group;
        int weight = 0;
        for (int u = 0; u < count; u++) {
            weight += taps[u].weight;
            if (count > 1) {
                gl_ext.active_texture(GL_TEXTURE0 + u);
                glBindTexture(GL_TEXTURE_2D, source.texture);
            }
        }
        if (count > 1) gl_ext.active_texture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source.texture);
        if (units > 1) set_tap_group_combiners(count, taps);
        glColor4f(1.0f, 1.0f, 1.0f, weight / 16.0f * bloom_up_gain);
        draw_tap_group_quad(count, taps, source);
        for (int u = 1; u < count; u++) {
            gl_ext.active_texture(GL_TEXTURE0 + u);
            glDisable(GL_TEXTURE_2D);
        }
        if (count > 1) gl_ext.active_texture(GL_TEXTURE0);
    }
}

// Adds gain x level 0 onto the frame: with the combiner's scale of up to 4
// on colour x texture, gains above 1 take one quad; without the combiner,
// as many quads of gain at most 1 as the gain needs.
static void composite(float gain, bool combine) {
    glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
    float scale = 1.0f;
    if (combine) {
        scale = gain > 2.0f ? 4.0f : gain > 1.0f ? 2.0f : 1.0f;
        set_combine(GL_MODULATE, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, scale);
    }
    int draws = 1;
    while (gain / (scale * draws) > 1.0f) draws++;
    float colour = gain / (scale * draws);
    glColor4f(colour, colour, colour, 1.0f);
    for (int i = 0; i < draws; i++) {
        draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        bloom_work.quads++;
    }
    bloom_work.passes++;
}

void bloom_chain(int w, int h, float glow_factor) {
    if (w != bloom_size.width || h != bloom_size.height) {
        if (bloom_levels[0].framebuffer != 0) delete_bloom_levels();
        bloom_size = {0, 0};
        if (!make_levels_deep_or_plain(w, h)) {
            // Objects made so far are left; bloom never runs again.
            bloom_available = false;
            return;
        }
    }
    bloom_work = {0, 0};

    copy_frame_to_texture(w, h);

    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    // Down passes: each level replaces itself with the level above, halved;
    // level 0 also takes the levels' scale.
    for (int k = 0; k < bloom_level_count; k++) {
        bind_level_target(bloom_levels[k]);
        if (k == 0) {
            float s = bloom_setup.level_scale;
            glColor4f(s, s, s, 1.0f);
            glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
            draw_textured_quad(0.0f, 0.0f, (float)w / frame_copy.width,
                               (float)h / frame_copy.height);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        } else {
            glBindTexture(GL_TEXTURE_2D, bloom_levels[k - 1].texture);
            draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        }
        bloom_work.quads++;
    }

    // Up passes: each level adds a tent-filtered, enlarged copy of the level
    // below it, which already carries all smaller levels.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (int d = bloom_level_count - 2; d >= 0; d--) up_pass(d);

    // Composite onto the frame.
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glBlendFunc(GL_ONE, GL_ONE);
    composite(bloom_composite_gain * glow_factor / bloom_setup.level_scale, bloom_setup.combine);

    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
