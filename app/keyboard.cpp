// Keyboard controls of the app. Each press or repeat of a mapped key is one
// step of a setting or a flip of a switch; the GLFW calls a few keys need
// (close, fullscreen, swap interval) are made by on_key alone.
#include "app/keyboard.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/window_system.h"
#include "field/body_field.h"

// Turns key events into setting changes and makes the window calls that some of them need. on_key
// passes a key to apply_key_action, which looks up its row in the key table, changes the shared
// settings, view_flags or body_field, and returns a key_follow_up. on_key then carries out that
// follow-up, so the action itself can run without a window. toggle_fullscreen keeps the windowed
// position and size in window_geometry between leaving and restoring the window. The help text is
// built from the same key table.
window_geometry_record window_geometry = {100, 100, APP_WINDOW_WIDTH, APP_WINDOW_HEIGHT};

// The lookup result is dereferenced unchecked, so the field must have a row in the settings table.
static const settings_field &field_row(float settings_record::*field) {
    return *settings_field_of(field);
}

float step_clamped(float value, float delta, float lo, float hi) {
    float v = value + delta;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

int step_clamped(int value, int delta, int lo, int hi) {
    int v = value + delta;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

// Both size fields in their ranges by the table's rules, size_min first.
static void clamp_sizes(settings_record *s) {
    // The order matters: size_min is the lower bound of size_max, so it must be settled first.
    // Raising size_min to 5 with size_max at 4 then lifts size_max to 5.
    clamp_setting(s, field_row(&settings_record::size_min));
    clamp_setting(s, field_row(&settings_record::size_max));
}

void set_size_min(settings_record *s, float new_min) {
    s->size_min = new_min;
    clamp_sizes(s);
}

void set_size_max(settings_record *s, float new_max) {
    s->size_max = new_max;
    clamp_sizes(s);
}

// One wrap is enough only while hue is in range and delta is less than a full turn: 355 + 10 gives
// 365, then 5; 5 - 10 gives -5, then 355.
float step_hue(float hue, float delta) {
    float h = hue + delta;
    if (h >= 360.0f) h -= 360.0f;
    if (h < 0.0f) h += 360.0f;
    return h;
}

int shown_body_count(const settings_record &s) { return base_body_count(s.density, s.render_dist); }

// Steps the count the user sees and converts it back to a density, which is relative to a render
// distance of 140. With render_dist 70 and 100 bodies shown, a step of 10 up gives 110, stored as
// 110 * 2 = 220.
int density_after_step(const settings_record &s, int direction) {
    int shown = shown_body_count(s);
    int step = (int)settings_field_of(&settings_record::density)->key_step;
    int e = direction > 0 ? shown + step : shown - step;
    if (e > MAX_BODIES) e = MAX_BODIES;
    if (e <= 0) e = 1;
    int density = (int)(e * (140.0 / s.render_dist) + 0.5);
    // Limited again because a render distance below 140 scales the count up, possibly past
    // MAX_BODIES.
    if (density > MAX_BODIES) return MAX_BODIES;
    return density <= 0 ? 1 : density;
}

key_follow_up apply_key_action(int key) {
    const key_row *row = key_row_of(key);
    if (!row) return follow_none;
    settings_record &s = settings;
    int way = row->direction;
    switch (row->action) {
    case STEP_SETTING:
        // A row names its setting by a member pointer, either real (float) or whole (int); a null
        // real selects the int branch.
        if (row->real) {
            const settings_field &f = field_row(row->real);
            s.*row->real = step_clamped(s.*row->real, way * (float)f.key_step, (float)f.low,
                                        (float)f.high);
        } else {
            const settings_field &f = *settings_field_of(row->whole);
            s.*row->whole = step_clamped(s.*row->whole, way * (int)f.key_step, (int)f.low,
                                         (int)f.high);
        }
        break;
    case STEP_SIZE_MIN:
        set_size_min(&s, s.size_min + way * (float)field_row(&settings_record::size_min).key_step);
        break;
    case STEP_SIZE_MAX:
        set_size_max(&s, s.size_max + way * (float)field_row(&settings_record::size_max).key_step);
        break;
    case STEP_HUE:
        s.hue = step_hue(s.hue, way * (float)field_row(&settings_record::hue).key_step);
        break;
    case STEP_DENSITY:
        s.density = density_after_step(s, way);
        // A step up is applied at once, a step down by the next frame.
        return way > 0 ? follow_sync_bodies : follow_none;
    case FLIP_SETTING:      s.*row->whole = !(s.*row->whole); break;
    case FLIP_SHAPE_CYCLE:
        s.*row->whole = !(s.*row->whole);
        // Restarts the cycle count on every flip, whether the switch goes on or off.
        body_field.cycle_counter = 0;
        break;
    case FLIP_VIEW_FLAG:    view_flags.*row->flag = !(view_flags.*row->flag); break;
    case FLIP_VSYNC:
        view_flags.*row->flag = !(view_flags.*row->flag);
        return follow_swap_interval;
    case TOGGLE_FULLSCREEN: return follow_toggle_fullscreen;
    case QUIT:              return follow_close_window;
    case MOVE_CAMERA:       break;
    }
    return follow_none;
}

void on_key(GLFWwindow *window, int key, int, int action, int) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    // Runs before the lookup, so an unmapped key also counts as activity.
    last_activity_time = glfwGetTime();
    switch (apply_key_action(key)) {
    case follow_none:              break;
    case follow_close_window:
        // Only sets the window's close flag; the window stays open until the code polling that
        // flag acts on it.
        if (window) glfwSetWindowShouldClose(window, GLFW_TRUE);
        break;
    case follow_toggle_fullscreen: toggle_fullscreen(window); break;
    case follow_swap_interval:
        // Needs the window's context to be current.
        if (window) glfwSwapInterval(view_flags.vsync);
        break;
    case follow_sync_bodies:       sync_body_count(); break;
    }
}

void toggle_fullscreen(GLFWwindow *window) {
    // Returns before the setting is flipped, so a null window leaves it unchanged.
    if (!window) return;
    int was_fullscreen = settings.fullscreen;
    settings.fullscreen = !settings.fullscreen;
    if (was_fullscreen) {
        // A null monitor selects windowed mode, where GLFW ignores the refresh rate.
        glfwSetWindowMonitor(window, nullptr, window_geometry.x, window_geometry.y,
                             window_geometry.width, window_geometry.height, 0);
        return;
    }
    // Saved before the switch below, after which GLFW would report the full-screen geometry
    // instead.
    glfwGetWindowPos(window, &window_geometry.x, &window_geometry.y);
    glfwGetWindowSize(window, &window_geometry.width, &window_geometry.height);
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    // Passing the monitor's current size and refresh rate keeps its video mode as it is.
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    keep_full_screen_window_on_monitor(window, monitor);
}

// The help's title and closing note, around one line per key line.
static const char help_title[] =
    "\n"
    "TESSAVIRON \u2014 vector solids & asteroids tumbling through space\n"
    "------------------------------------------------------------\n";
static const char help_close[] =
    "\n"
    "  (all settings are also shown in the on-screen display)\n"
    "\n";

// Makes two passes over the key lines: the first finds the widest key text, the second pads to it
// so that the help column lines up. Needs out_size of at least 1.
int format_key_help(char *out, int out_size) {
    char keys[64];
    int width = 0;
    for (int line = 0; line < KEY_LINE_COUNT; line++) {
        int n = format_key_line_keys(line, keys, sizeof keys);
        if (n > width) width = n;
    }
    int n = std::snprintf(out, out_size, "%s", help_title);
    // snprintf returns the length it wanted to write, so n can pass out_size on truncation; the
    // check stops before out_size - n turns negative.
    for (int line = 0; line < KEY_LINE_COUNT && n < out_size; line++) {
        format_key_line_keys(line, keys, sizeof keys);
        const key_row &first = KEY_TABLE[key_line_first_row(line)];
        n += std::snprintf(out + n, out_size - n, "  %-*s  %s\n", width, keys, first.help);
    }
    if (n < out_size) n += std::snprintf(out + n, out_size - n, "%s", help_close);
    // On truncation, returns the length actually stored: with out_size 100 and n at 130, that is
    // 99 characters plus the terminator.
    return n < out_size ? n : out_size - 1;
}

void print_key_help() {
    static char text[KEY_HELP_MAX];
    format_key_help(text, sizeof text);
    std::fputs(text, stdout);
    std::fflush(stdout);
}
