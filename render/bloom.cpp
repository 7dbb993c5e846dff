// The bloom chain: the frame is reduced through six half-size framebuffer
// textures, filtered back up level by level with a 3 x 3 tent, and the
// result is added onto the frame.
//
// The levels are 16-bit textures where the implementation offers them, so
// that faint glow is not cut into steps by rounding between passes; they
// hold a fifth of the chain's values, which keeps even a white frame's sums
// (3.52 x) below 1, and the composite scales the result back up through the
// texture combiner (colour times texture times up to 8), so the glow keeps
// growing up to glow 100. Where the frame can be resolved and halved by one
// blit, that replaces the full-frame copy and the first down pass, and
// level 0's tent runs as two separable passes of three taps. The taps of a
// pass are summed in one fragment by several texture units, one or two
// quads a pass instead of nine blended ones. Where 16-bit textures are not
// honoured the chain runs the same way in 8 bits, rounding once a quad.
//
// Each level reads the one drawn just before it, so the chain is a dozen
// render passes in strict order; on a software rasteriser every pass is a
// hand-off to its threads and back, and the blit and the composite, each
// over the whole multisampled frame, are the rest of the cost. The light look
// (render/look.h) starts the levels at a quarter of the frame, from the half
// frame, which quarters the fill of every level and of the composite's
// reads; it makes five of them, so that the smallest is the full look's
// smallest and the glow reaches as far, and two passes fewer.
#include "render/bloom.h"

#include "render/gl_headers.h"

#include "render/frame_copy.h"
#include "render/gl_baseline.h"
#include "render/gl_entry_points.h"
#include "render/look.h"
#include "render/render_state.h"

bool               bloom_available = false;
bloom_level_record bloom_levels[bloom_level_count] = {};
bloom_level_record bloom_half_frame = {0, 0, 0, 0};
bloom_level_record bloom_tent_rows = {0, 0, 0, 0};
bloom_size_record  bloom_size = {0, 0};
bloom_setup_record bloom_setup = {8, 1.0f, 1, false, false, false, bloom_level_count};
bloom_work_record  bloom_work = {0, 0};

float bloom_level_compensation(int levels) {
    float all = 0.0f, used = 0.0f, weight = 1.0f;
    for (int k = 0; k < bloom_level_count; k++) {
        all += weight;
        if (k < levels) used += weight;
        weight *= bloom_up_gain;
    }
    return used > 0.0f ? all / used : 1.0f;
}

void bloom_level_sizes(int w, int h, int widths[bloom_level_count],
                       int heights[bloom_level_count]) {
    for (int k = 0; k < bloom_level_count; k++) {
        w = w <= 1 ? 1 : w >> 1;
        h = h <= 1 ? 1 : h >> 1;
        widths[k] = w;
        heights[k] = h;
    }
}

// The part of the levels' values that the 16-bit levels hold: below a
// quarter, so that a white frame's sums (3.52 x) stay below 1 and
// level 0's own part plus its tent (0.2 + 0.78) is one quad's weight.
static const float deep_level_scale = 0.2f;
// The filter of the half-frame blit, settled with the levels.
static GLenum half_frame_filter = GL_LINEAR;
// Most texture units the taps of one quad use.
static const int max_tap_units = 9;

// The 3 x 3 tent of the up passes: offsets in source texels, in the order
// of bloom_tent_taps. (Four bilinear taps at half-texel offsets give the
// same tent only where they land on source texel centres; the up passes
// sample a quarter texel off them, where that tent is narrower and the
// halos of bright areas come out several levels short.)
static const int tent_offsets[9][2] = {
    {-1, -1}, {0, -1}, {1, -1},
    {-1,  0}, {0,  0}, {1,  0},
    {-1,  1}, {0,  1}, {1,  1},
};

// One texture read of an up pass: the texture, its offset in texture
// coordinates and its weight in the chain's sum.
struct chain_tap {
    unsigned texture;
    float    ds, dt;
    float    weight;
};

static void delete_level(bloom_level_record *level) {
    gl_ext.delete_framebuffers(1, &level->framebuffer);
    glDeleteTextures(1, &level->texture);
    *level = {0, 0, 0, 0};
}

static void delete_bloom_levels() {
    for (int k = 0; k < bloom_level_count; k++) delete_level(&bloom_levels[k]);
    delete_level(&bloom_half_frame);
    delete_level(&bloom_tent_rows);
}

// Makes a framebuffer with a w x h colour texture of the given internal
// format, linear filtering and clamp-to-edge; false when it is not complete
// (it is left bound then).
static bool make_level(bloom_level_record *level, int w, int h, GLenum format) {
    gl_ext.gen_framebuffers(1, &level->framebuffer);
    if (level->framebuffer == 0) return false;   // no framebuffer names: no bloom
    glGenTextures(1, &level->texture);
    level->width = w;
    level->height = h;
    glBindTexture(GL_TEXTURE_2D, level->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, level->framebuffer);
    gl_ext.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                  level->texture, 0);
    return !gl_ext.check_framebuffer_status ||
           gl_ext.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Makes the first `count` levels for a w x h framebuffer, from half its size
// or, with `quarter`, from a quarter; the half-size frame when the frame is blitted
// or the levels start at a quarter; and the tent-row target when the frame
// is blitted into levels that start at half size. Textures of the given
// internal format; false when one of them is not a complete framebuffer.
// The frame's framebuffer is bound either way.
static bool make_bloom_levels(int w, int h, GLenum format, bool blit, bool quarter, int count) {
    int half_widths[bloom_level_count], half_heights[bloom_level_count];
    bloom_level_sizes(w, h, half_widths, half_heights);
    int widths[bloom_level_count], heights[bloom_level_count];
    bloom_level_sizes(quarter ? half_widths[0] : w, quarter ? half_heights[0] : h, widths, heights);
    bool complete = true;
    for (int k = 0; k < count && complete; k++)
        complete = make_level(&bloom_levels[k], widths[k], heights[k], format);
    if (complete && (blit || quarter))
        complete = make_level(&bloom_half_frame, half_widths[0], half_heights[0], format);
    if (complete && blit && !quarter)
        complete = make_level(&bloom_tent_rows, widths[0], heights[1], format);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, frame_framebuffer);
    return complete;
}

// Bits of red the implementation gave level 0's texture.
static int level_texture_bits() {
    GLint bits = 8;
    glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &bits);
    return bits;
}

// Sets the half-frame blit's filter: a plain linear one for a window
// without multisampling, else the scaled resolve.
static bool half_frame_blit_available() {
    GLint sample_buffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sample_buffers);
    half_frame_filter = sample_buffers > 0 ? GL_SCALED_RESOLVE_NICEST_EXT : GL_LINEAR;
    return decide_half_frame_blit(gl_context_capabilities, bloom_setup.tap_units,
                                  sample_buffers > 0);
}

// 16-bit levels where they are honoured and complete, else 8-bit ones;
// false when neither makes complete framebuffers.
static bool make_levels_deep_or_plain(int w, int h) {
    bloom_setup.combine = gl_context_capabilities.texture_combine;
    bloom_setup.tap_units = decide_tap_units(gl_context_capabilities, max_tap_units);
    bool blit = half_frame_blit_available();
    bool quarter = look_rows[frame_look].bloom_from_quarter;
    int count = look_rows[frame_look].bloom_levels;
    bloom_setup.from_quarter = quarter;
    bloom_setup.level_count = count;
    if (make_bloom_levels(w, h, GL_RGBA16, blit, quarter, count) && level_texture_bits() >= 12) {
        bloom_setup.level_bits = 16;
        bloom_setup.level_scale = deep_level_scale;
        bloom_setup.half_frame_blit = blit;
    } else {
        delete_bloom_levels();
        if (!make_bloom_levels(w, h, GL_RGBA8, false, quarter, count)) return false;
        bloom_setup.level_bits = 8;
        bloom_setup.level_scale = 1.0f;
        bloom_setup.half_frame_blit = false;
    }
    bloom_size = {w, h};
    return true;
}

static void bind_level_target(const bloom_level_record &level) {
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, level.framebuffer);
    glViewport(0, 0, level.width, level.height);
    bloom_work.passes++;
}

// The current unit's combiner: `mode` on the colours of up to three sources
// (0 leaves a source unset), the alpha taken from `alpha_source`.
static void set_combine(GLenum mode, GLenum alpha_source, GLenum source0, GLenum source1 = 0,
                        GLenum source2 = 0) {
    static const GLenum source_names[3]  = {GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB};
    static const GLenum operand_names[3] = {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
    const GLenum sources[3] = {source0, source1, source2};
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, mode);
    for (int i = 0; i < 3 && sources[i]; i++) {
        glTexEnvi(GL_TEXTURE_ENV, source_names[i], sources[i]);
        glTexEnvi(GL_TEXTURE_ENV, operand_names[i], GL_SRC_COLOR);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, alpha_source);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
}

// Unit 0 passes its texture on with the primary colour's alpha; each
// further unit mixes its own tap into the running average with its share
// of the weights (GL_INTERPOLATE: tap x c + previous x (1 - c)). The quad's
// fragment is then the group's weighted mean, and blending by source alpha
// weighs it by the group's total.
static void set_tap_group_combiners(int units, const chain_tap *taps) {
    float weight_so_far = 0.0f;
    for (int u = 0; u < units; u++) {
        gl_ext.active_texture(GL_TEXTURE0 + u);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, taps[u].texture);
        weight_so_far += taps[u].weight;
        if (u == 0) {
            set_combine(GL_REPLACE, GL_PRIMARY_COLOR, GL_TEXTURE);
            continue;
        }
        float share = taps[u].weight / weight_so_far;
        const GLfloat constant[4] = {share, share, share, share};
        set_combine(GL_INTERPOLATE, GL_PREVIOUS, GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT);
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, constant);
    }
    gl_ext.active_texture(GL_TEXTURE0);
}

// The unit square with each unit's texture shifted by its tap's offset.
static void draw_tap_group_quad(int units, const chain_tap *taps) {
    static const float corner_x[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static const float corner_y[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    glBegin(GL_QUADS);
    for (int v = 0; v < 4; v++) {
        for (int u = 0; u < units; u++) {
            float s = corner_x[v] + taps[u].ds, t = corner_y[v] + taps[u].dt;
            if (units > 1) gl_ext.multi_tex_coord_2f(GL_TEXTURE0 + u, s, t);
            else glTexCoord2f(s, t);
        }
        glVertex2f(corner_x[v], corner_y[v]);
    }
    glEnd();
    bloom_work.quads++;
}

// Draws the taps into the bound target, split into as few even groups as
// the texture units allow, each added with its total weight (at most 1: it
// is the fragment's alpha); with `replace` the first group replaces what
// the target held.
static void draw_taps(const chain_tap *taps, int count, bool replace) {
    int units = bloom_setup.tap_units;
    int groups = (count + units - 1) / units;
    int per_group = (count + groups - 1) / groups;
    for (int first = 0; first < count; first += per_group) {
        const chain_tap *group = taps + first;
        int n = count - first < per_group ? count - first : per_group;
        float weight = 0.0f;
        for (int u = 0; u < n; u++) weight += group[u].weight;
        glBlendFunc(GL_SRC_ALPHA, replace && first == 0 ? GL_ZERO : GL_ONE);
        if (units > 1) set_tap_group_combiners(n, group);
        else glBindTexture(GL_TEXTURE_2D, group[0].texture);
        glColor4f(1.0f, 1.0f, 1.0f, weight);
        draw_tap_group_quad(n, group);
        for (int u = 1; u < n; u++) {
            gl_ext.active_texture(GL_TEXTURE0 + u);
            glDisable(GL_TEXTURE_2D);
        }
        if (n > 1) gl_ext.active_texture(GL_TEXTURE0);
    }
}

// Up pass into level d: adds 0.78 x the tent of level d + 1 onto level d.
static void up_pass(int d) {
    const bloom_level_record &source = bloom_levels[d + 1];
    bind_level_target(bloom_levels[d]);
    chain_tap taps[9];
    for (int i = 0; i < 9; i++)
        taps[i] = {source.texture, (float)tent_offsets[i][0] / source.width,
                   (float)tent_offsets[i][1] / source.height,
                   bloom_tent_taps[i] / 16.0f * bloom_up_gain};
    draw_taps(taps, 9, false);
}

// Level 0's up pass with the half frame blitted: level 0 has had no down
// pass, and it is level 0's fill that costs, so the tent goes in two
// passes of three taps, as it is separable. First the tent's rows: level
// 1 filtered along x at level 0's columns (a target level 0 wide and level
// 1 high, so each of its rows reads one row of level 1); then level 0 is
// replaced by its own part (the half frame times the levels' scale) plus
// 0.78 x those rows filtered along y. The sum is the nine-tap tent's.
static void split_up_pass_into_level_0() {
    const bloom_level_record &source = bloom_levels[1];
    bind_level_target(bloom_tent_rows);
    chain_tap taps[4];
    for (int i = 0; i < 3; i++)
        taps[i] = {source.texture, (float)(i - 1) / source.width, 0.0f,
                   bloom_tent_taps[i] / 4.0f};
    draw_taps(taps, 3, true);

    bind_level_target(bloom_levels[0]);
    taps[0] = {bloom_half_frame.texture, 0.0f, 0.0f, bloom_setup.level_scale};
    for (int i = 0; i < 3; i++)
        taps[1 + i] = {bloom_tent_rows.texture, 0.0f, (float)(i - 1) / bloom_tent_rows.height,
                       bloom_tent_taps[i] / 4.0f * bloom_up_gain};
    draw_taps(taps, 4, true);
}

// Adds gain x level 0 onto the frame. The combiner scales colour x texture
// by up to 4, and a second unit doubles that again, so gains up to 8 take
// one quad; beyond what the combiner gives, more quads of the rest. Each
// stage clamps at 1, which changes nothing: only scales of 1 or more
// follow, and the frame clamps the sum anyway.
static void composite(float gain) {
    glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
    float scale = 1.0f;
    bool second_unit = false;
    if (bloom_setup.combine) {
        scale = gain > 2.0f ? 4.0f : gain > 1.0f ? 2.0f : 1.0f;
        set_combine(GL_MODULATE, GL_PRIMARY_COLOR, GL_TEXTURE, GL_PRIMARY_COLOR);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, scale);
        second_unit = gain > 4.0f && bloom_setup.tap_units > 1;
    }
    if (second_unit) {
        gl_ext.active_texture(GL_TEXTURE0 + 1);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, bloom_levels[0].texture);
        set_combine(GL_REPLACE, GL_PREVIOUS, GL_PREVIOUS);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 2.0f);
        gl_ext.active_texture(GL_TEXTURE0);
        scale *= 2.0f;
    }
    int draws = 1;
    while (gain / (scale * draws) > 1.0f) draws++;
    float colour = gain / (scale * draws);
    glColor4f(colour, colour, colour, 1.0f);
    for (int i = 0; i < draws; i++) {
        draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        bloom_work.quads++;
    }
    if (second_unit) {
        gl_ext.active_texture(GL_TEXTURE0 + 1);
        glDisable(GL_TEXTURE_2D);
        gl_ext.active_texture(GL_TEXTURE0);
    }
    bloom_work.passes++;
}

// Resolves and halves the frame into bloom_half_frame in one blit.
static void blit_half_frame(int w, int h) {
    settle_line_smoothing();
    gl_ext.bind_framebuffer(GL_READ_FRAMEBUFFER, frame_framebuffer);
    gl_ext.bind_framebuffer(GL_DRAW_FRAMEBUFFER, bloom_half_frame.framebuffer);
    glReadBuffer(frame_read_buffer());
    gl_ext.blit_framebuffer(0, 0, w, h, 0, 0, bloom_half_frame.width, bloom_half_frame.height,
                            GL_COLOR_BUFFER_BIT, half_frame_filter);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, frame_framebuffer);
    bloom_work.passes++;
}

void bloom_chain(int w, int h, float glow_factor) {
    if (w != bloom_size.width || h != bloom_size.height ||
        bloom_setup.from_quarter != look_rows[frame_look].bloom_from_quarter ||
        bloom_setup.level_count != look_rows[frame_look].bloom_levels) {
        if (bloom_levels[0].framebuffer != 0) delete_bloom_levels();
        bloom_size = {0, 0};
        if (!make_levels_deep_or_plain(w, h)) {
            // Objects made so far are left; bloom never runs again.
            bloom_available = false;
            return;
        }
    }
    bloom_work = {0, 0};
    const bool blit = bloom_setup.half_frame_blit;
    const bool quarter = bloom_setup.from_quarter;
    // The half frame is level 0's own part (its down pass skipped) only
    // where it is blitted for levels that start at half size.
    const bool split = blit && !quarter;
    const float s = bloom_setup.level_scale;
    const int levels = bloom_setup.level_count;

    // The chain draws no lines: line smoothing goes off for it. Both ways of
    // reading the frame settle it first (on softpipe a copy or blit just
    // after smooth lines came out one flat colour, which the composite
    // added over the whole frame, brighter with every frame that fed back).
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LINE_SMOOTH);

    if (blit) blit_half_frame(w, h);
    else copy_frame_to_texture(w, h);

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

    // Levels that start at a quarter are drawn from the half frame: where
    // no blit made it, the copied frame is halved into it first, at full
    // value, so that each pass averages 2 x 2 texels and no thin line falls
    // between the samples.
    if (quarter && !blit) {
        bind_level_target(bloom_half_frame);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
        draw_textured_quad(0.0f, 0.0f, (float)w / frame_copy.width, (float)h / frame_copy.height);
        bloom_work.quads++;
    }

    // Down passes: each level replaces itself with the level above, halved;
    // the first one drawn from the frame also takes the levels' scale.
    for (int k = split ? 1 : 0; k < levels; k++) {
        bind_level_target(bloom_levels[k]);
        bool from_half_frame = (k == 0 && quarter) || (k == 1 && split);
        bool from_frame = k == 0 || from_half_frame;
        glColor4f(from_frame ? s : 1.0f, from_frame ? s : 1.0f, from_frame ? s : 1.0f, 1.0f);
        if (k == 0 && !quarter) {
            glBindTexture(GL_TEXTURE_2D, frame_copy.texture);
            draw_textured_quad(0.0f, 0.0f, (float)w / frame_copy.width,
                               (float)h / frame_copy.height);
        } else {
            glBindTexture(GL_TEXTURE_2D,
                          from_half_frame ? bloom_half_frame.texture : bloom_levels[k - 1].texture);
            draw_textured_quad(0.0f, 0.0f, 1.0f, 1.0f);
        }
        bloom_work.quads++;
    }

    // Up passes: each level adds a tent-filtered, enlarged copy of the level
    // below it, which already carries all smaller levels.
    glEnable(GL_BLEND);
    for (int d = levels - 2; d >= 1; d--) up_pass(d);
    if (split) split_up_pass_into_level_0();
    else up_pass(0);

    // Composite onto the frame.
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, frame_framebuffer);
    glViewport(0, 0, w, h);
    glBlendFunc(GL_ONE, GL_ONE);
    composite(bloom_composite_gain * glow_factor / s * bloom_level_compensation(levels));

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    set_gl_baseline();
}
