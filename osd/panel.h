// The fading settings panel at the top left and the performance readout at
// the top right, with the text they show formatted apart from the drawing.
#pragma once

#include "base/settings_table.h"
#include "base/view_records.h"
#include "osd/key_table.h"
#include "render/look.h"
#include "render/wireframe.h"

constexpr int PANEL_LINES    = KEY_LINE_COUNT;
constexpr int PANEL_LINE_MAX = 80;
constexpr int HUD_LINES      = 8;
constexpr int HUD_LINE_MAX   = 64;

// Writes line `line` (0..23) of the settings panel, the setting's name and
// keys from the key table's line and then its value; returns its length.
int format_panel_line(int line, const settings_record &s, const view_flags_record &flags,
                      const camera_record &cam, bool has_bloom, char *out, int out_size);
// Panel strength: 1 up to 10 s after the last key activity, then falling to
// 0 over 4 s.
float panel_strength(double now, double last_activity);

// Writes line `line` (0..7) of the performance readout; returns its length.
// `look` is the name of the look the frame is drawn in.
int format_hud_line(int line, const frame_stats_record &stats, int live_count,
                    const frame_counters_record &counters, int vsync, bool bloom,
                    const char *look, char *out, int out_size);
// Colour of the frame-rate line: orange below 55 frames per second, else green.
const float *fps_colour(float fps);

// What the overlays show: the settings and switches, the camera, the glow
// the frame can have, and the frame's statistics and counts.
struct overlay_inputs {
    settings_record       settings;
    view_flags_record     flags;
    camera_record         camera;
    bool                  has_bloom;   // bloom can run here
    frame_stats_record    stats;
    int                   live_count;  // bodies in the field
    frame_counters_record counters;
    look_kind             look;        // the look the frame is drawn in
};

// Both draw in framebuffer pixels, keep the matrices, and leave the frame's
// baseline GL state (render/gl_baseline.h) behind them.
void draw_settings_panel(int w, int h, double now, double last_activity,
                         const overlay_inputs &in);
void draw_perf_hud(int w, int h, const overlay_inputs &in);
