// The settings panel (every setting with its keys and value, fading out after
// key activity stops) and the performance readout, both drawn with the
// stroke font over the finished frame.
#include "osd/panel.h"

#include "render/gl_headers.h"

#include <cstdio>

#include "field/body_field.h"
#include "osd/stroke_font.h"
#include "render/gl_baseline.h"
#include "render/wireframe_maths.h"

static const char *on_off(int flag) { return flag ? "ON" : "OFF"; }

// Bloom is named only when it is both chosen and able to run, so the line shows the glow in effect
// and not just the switch. draw_perf_hud applies the same condition.
static const char *glow_mode_name(bool has_bloom, int bloom_mode) {
    return has_bloom && bloom_mode ? "BLOOM" : "LEGACY";
}

// The value column of a line, in the key table's line order; empty for the
// line that shows none.
static int format_panel_value(int line, const settings_record &s, const view_flags_record &flags,
                              const camera_record &cam, bool has_bloom, char *out, int out_size) {
    // The case numbers are positions in the key table's line order, which nothing checks against
    // this switch. Each case returns snprintf's length, and format_panel_line reads 0 as a line
    // without a value.
    switch (line) {
    // The sign test uses the unrounded speed: -40 shows as "-40% REV", and -0.3 as "-0% REV".
    case 0:  return std::snprintf(out, out_size, "%.0f%%%s", s.speed, s.speed < 0 ? " REV" : "");
    case 1:  return std::snprintf(out, out_size, "%.0f%%", s.tumble);
    case 2:  return std::snprintf(out, out_size, "%.0f%%", s.tumble_var);
    case 3:  return std::snprintf(out, out_size, "%.0f", s.render_dist);
    // Density is shown as a number of bodies, worked out from the render distance as well, so this
    // line can change when only the distance is stepped.
    case 4:  return std::snprintf(out, out_size, "%d", base_body_count(s.density, s.render_dist));
    case 5:  return std::snprintf(out, out_size, "%.1f", s.size_min);
    case 6:  return std::snprintf(out, out_size, "%.1f", s.size_max);
    case 7:  return std::snprintf(out, out_size, "%.0f", s.hue);
    case 8:
        // Rates up to 0.001 read as OFF. A rate just above that still counts as on, though it is
        // rounded to "0%".
        if (s.hue_cycle > 0.001f) return std::snprintf(out, out_size, "%.0f%%", s.hue_cycle);
        return std::snprintf(out, out_size, "OFF");
    case 9:  return std::snprintf(out, out_size, "%s", s.multicolor ? "MULTI" : "SINGLE");
    case 10: return std::snprintf(out, out_size, "%.0f%%", s.glow);
    case 11: return std::snprintf(out, out_size, "%.0f%%", s.flicker);
    case 12: return std::snprintf(out, out_size, "%d", s.mag_count);
    case 13: return std::snprintf(out, out_size, "%d", s.glass_count);
    case 14: return std::snprintf(out, out_size, "%d", s.mirror_count);
    case 15: return std::snprintf(out, out_size, "%s", s.cycle_shapes ? "CYCLE" : "RANDOM");
    case 16: return std::snprintf(out, out_size, "%+.0f %+.0f", cam.pan_x, cam.pan_y);
    case 17: return std::snprintf(out, out_size, "%+.0f %+.0f", cam.yaw, cam.pitch);
    case 18: return std::snprintf(out, out_size, "%s", on_off(s.fullscreen));
    case 19: return std::snprintf(out, out_size, "%s", on_off(flags.perf_hud));
    case 20: return std::snprintf(out, out_size, "%s", on_off(flags.vsync));
    case 21: return std::snprintf(out, out_size, "%s", glow_mode_name(has_bloom, flags.bloom_mode));
    case 22: return std::snprintf(out, out_size, "%s", flags.paused ? "PAUSED" : "RUNNING");
    default: break;
    }
    if (out_size > 0) out[0] = '\0';
    return 0;
}

int format_panel_line(int line, const settings_record &s, const view_flags_record &flags,
                      const camera_record &cam, bool has_bloom, char *out, int out_size) {
    // This has to come before the table look-up: for a line that does not exist key_line_first_row
    // returns an index one past the last row.
    if (line < 0 || line >= PANEL_LINES) {
        if (out_size > 0) out[0] = '\0';
        return 0;
    }
    const key_row &keys = KEY_TABLE[key_line_first_row(line)];
    char value[PANEL_LINE_MAX];
    // Without a value the keys are left unpadded, so the text has no trailing blanks. With one,
    // the name takes 11 characters and the keys 8, so the values of all lines start at the same
    // column.
    if (!format_panel_value(line, s, flags, cam, has_bloom, value, sizeof value))
        return std::snprintf(out, out_size, "%-11s%s", keys.panel_name, keys.panel_keys);
    return std::snprintf(out, out_size, "%-11s%-8s%s", keys.panel_name, keys.panel_keys, value);
}

float panel_strength(double now, double last_activity) {
    double idle = now - last_activity;
    if (idle <= 10.0) return 1.0f;
    double s = 1.0 - (idle - 10.0) * 0.25;
    return s > 0.0 ? (float)s : 0.0f;
}

int format_hud_line(int line, const frame_stats_record &stats, int live_count,
                    const frame_counters_record &counters, int vsync, bool bloom,
                    const char *look, char *out, int out_size) {
    switch (line) {
    case 0: return std::snprintf(out, out_size, "FPS %.0f  %.2f MS", stats.fps, stats.frame_ms);
    case 1: return std::snprintf(out, out_size, "BODIES  %d", live_count);
    case 2: return std::snprintf(out, out_size, "DRAWN   %u", (unsigned)counters.drawn);
    case 3: return std::snprintf(out, out_size, "BATCHES %u", (unsigned)counters.batches);
    // Whole thousands, rounded down: 12999 vertices show as 12K and 999 as 0K.
    case 4: return std::snprintf(out, out_size, "VERTS   %luK",
                                 (unsigned long)(counters.verts / 1000));
    case 5: return std::snprintf(out, out_size, "VSYNC   %s", on_off(vsync));
    case 6: return std::snprintf(out, out_size, "GLOW    %s", bloom ? "BLOOM" : "LEGACY");
    case 7: return std::snprintf(out, out_size, "LOOK    %s", look);
    default: break;
    }
    if (out_size > 0) out[0] = '\0';
    return 0;
}

// Returns three floats, red, green and blue, in static storage, so the pointer stays valid after
// the call. Exactly 55 already counts as good.
const float *fps_colour(float fps) {
    static const float low[3]  = {1.0f, 0.55f, 0.35f};
    static const float good[3] = {0.4f, 1.0f, 0.35f};
    return fps < 55.0f ? low : good;
}

// Pixel coordinates with y up; the colour and line width the overlays set
// are saved, the blending they change returns to the baseline.
static void begin_overlay(int w, int h) {
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel with the origin at the lower left, so the overlays measure their tops
    // down from h.
    gluOrtho2D(0.0, (double)w, 0.0, (double)h);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

// Undoes begin_overlay push for push, so the two must be called in pairs. Each matrix stack has to
// be selected before its own pop.
static void end_overlay() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    set_gl_baseline();
}

void draw_settings_panel(int w, int h, double now, double last_activity,
                         const overlay_inputs &in) {
    float s = panel_strength(now, last_activity);
    // Leaves before begin_overlay, so a faded panel touches no GL state and there is nothing to
    // pop.
    if (s <= 0.001f) return;
    begin_overlay(w, h);

    float top = h - 18.0f;
    // The box is sized for 24 lines: the last baseline lies at top - 41 - 22 x 23 = top - 547, 9
    // pixels above the lower edge. Another line needs 22 pixels more here.
    float left = 8.0f, right = 384.0f, upper = top + 10.0f, lower = top - 556.0f;
    // Ordinary alpha blending lets the backing darken the frame behind the text; the additive
    // blending set again below could only brighten it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.02f, 0.03f, 0.06f, 0.55f * s);
    glBegin(GL_QUADS);
    glVertex2f(left, upper);
    glVertex2f(right, upper);
    glVertex2f(right, lower);
    glVertex2f(left, lower);
    glEnd();
    glColor4f(0.3f, 0.6f, 0.9f, 0.35f * s);
    glBegin(GL_LINE_LOOP);
    glVertex2f(left, upper);
    glVertex2f(right, upper);
    glVertex2f(right, lower);
    glVertex2f(left, lower);
    glEnd();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    rgb_colour text_colour = hsv_to_rgb(in.settings.hue, 0.35f);
    // The strength goes into the colour and into the alpha, and the blending multiplies the two.
    // At strength 0.5 the text therefore adds a quarter of its light, and it fades faster than the
    // backing.
    float r = text_colour.r * s, g = text_colour.g * s, b = text_colour.b * s;
    glColor4f(r, g, b, s);
    glLineWidth(2.4f);
    draw_text("- TESSAVIRON -", 22.0f, top - 13.0f, 16.0f);

    char text[PANEL_LINE_MAX];
    for (int i = 0; i < PANEL_LINES; ++i) {
        format_panel_line(i, in.settings, in.flags, in.camera, in.has_bloom, text, sizeof text);
        float y = top - 41.0f - 22.0f * i;
        // Each line is drawn twice at the same place, wide and dim first, then narrow and bright.
        // The two add up to a bright stroke with a soft edge.
        glColor4f(0.6f * r, 0.6f * g, 0.6f * b, 0.5f * s);
        glLineWidth(3.0f);
        draw_text(text, 22.0f, y, 13.0f);
        glColor4f(r, g, b, s);
        glLineWidth(1.5f);
        draw_text(text, 22.0f, y, 13.0f);
    }
    end_overlay();
}

void draw_perf_hud(int w, int h, const overlay_inputs &in) {
    begin_overlay(w, h);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    float x = w - 220.0f, y = h - 26.0f;
    bool bloom = in.has_bloom && in.flags.bloom_mode;
    char text[HUD_LINE_MAX];
    for (int i = 0; i < HUD_LINES; ++i) {
        if (i == 0) {
            const float *c = fps_colour(in.stats.fps);
            glLineWidth(1.8f);
            glColor4f(c[0], c[1], c[2], 1.0f);
        } else if (i == 1) {
            glColor4f(0.5f, 0.8f, 1.0f, 1.0f);
            glLineWidth(1.5f);
        }
        format_hud_line(i, in.stats, in.live_count, in.counters, in.flags.vsync, bloom,
                        look_rows[in.look].name, text, sizeof text);
        draw_text(text, x, y - 21.0f * i, 13.0f);
    }
    end_overlay();
}
