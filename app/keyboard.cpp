// Keyboard controls of the app. Each press or repeat of a mapped key is one
// step of a setting or a flip of a switch; the GLFW calls a few keys need
// (close, fullscreen, swap interval) are made by on_key alone.
#include "app/keyboard.h"

#include "render/glfw_headers.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/window_system.h"
#include "field/body_field.h"

window_geometry_record window_geometry = {100, 100, APP_WINDOW_WIDTH, APP_WINDOW_HEIGHT};

// Keys that move a setting by its key step (settings table) within its
// range, up (+1) or down (-1).
struct step_key {
    int                     key;
    float settings_record::*real;
    int settings_record::*whole;
    int                     direction;
};

static const step_key step_keys[] = {
    // key               number field                     whole field                     way
    {GLFW_KEY_PAGE_UP,   &settings_record::speed,         nullptr,                        +1},
    {GLFW_KEY_PAGE_DOWN, &settings_record::speed,         nullptr,                        -1},
    {GLFW_KEY_E,         &settings_record::tumble,        nullptr,                        +1},
    {GLFW_KEY_Q,         &settings_record::tumble,        nullptr,                        -1},
    {GLFW_KEY_T,         &settings_record::tumble_var,    nullptr,                        +1},
    {GLFW_KEY_Y,         &settings_record::tumble_var,    nullptr,                        -1},
    {GLFW_KEY_X,         &settings_record::render_dist,   nullptr,                        +1},
    {GLFW_KEY_Z,         &settings_record::render_dist,   nullptr,                        -1},
    {GLFW_KEY_C,         &settings_record::hue_cycle,     nullptr,                        +1},
    {GLFW_KEY_V,         &settings_record::hue_cycle,     nullptr,                        -1},
    {GLFW_KEY_O,         &settings_record::glow,          nullptr,                        +1},
    {GLFW_KEY_L,         &settings_record::glow,          nullptr,                        -1},
    {GLFW_KEY_G,         &settings_record::flicker,       nullptr,                        +1},
    {GLFW_KEY_H,         &settings_record::flicker,       nullptr,                        -1},
    {GLFW_KEY_B,         nullptr,                         &settings_record::mag_count,    +1},
    {GLFW_KEY_P,         nullptr,                         &settings_record::mag_count,    -1},
    {GLFW_KEY_1,         nullptr,                         &settings_record::glass_count,  +1},
    {GLFW_KEY_2,         nullptr,                         &settings_record::glass_count,  -1},
    {GLFW_KEY_3,         nullptr,                         &settings_record::mirror_count, +1},
    {GLFW_KEY_4,         nullptr,                         &settings_record::mirror_count, -1},
};

const mapped_key MAPPED_KEYS[] = {
    // GLFW key              xdotool name    use
    {GLFW_KEY_SPACE,         "space",        KEY_TAPPED},
    {GLFW_KEY_PAGE_UP,       "Prior",        KEY_TAPPED},
    {GLFW_KEY_PAGE_DOWN,     "Next",         KEY_TAPPED},
    {GLFW_KEY_E,             "e",            KEY_TAPPED},
    {GLFW_KEY_Q,             "q",            KEY_TAPPED},
    {GLFW_KEY_T,             "t",            KEY_TAPPED},
    {GLFW_KEY_Y,             "y",            KEY_TAPPED},
    {GLFW_KEY_X,             "x",            KEY_TAPPED},
    {GLFW_KEY_Z,             "z",            KEY_TAPPED},
    {GLFW_KEY_U,             "u",            KEY_TAPPED},
    {GLFW_KEY_J,             "j",            KEY_TAPPED},
    {GLFW_KEY_I,             "i",            KEY_TAPPED},
    {GLFW_KEY_K,             "k",            KEY_TAPPED},
    {GLFW_KEY_RIGHT_BRACKET, "bracketright", KEY_TAPPED},
    {GLFW_KEY_LEFT_BRACKET,  "bracketleft",  KEY_TAPPED},
    {GLFW_KEY_C,             "c",            KEY_TAPPED},
    {GLFW_KEY_V,             "v",            KEY_TAPPED},
    {GLFW_KEY_O,             "o",            KEY_TAPPED},
    {GLFW_KEY_L,             "l",            KEY_TAPPED},
    {GLFW_KEY_G,             "g",            KEY_TAPPED},
    {GLFW_KEY_H,             "h",            KEY_TAPPED},
    {GLFW_KEY_B,             "b",            KEY_TAPPED},
    {GLFW_KEY_P,             "p",            KEY_TAPPED},
    {GLFW_KEY_1,             "1",            KEY_TAPPED},
    {GLFW_KEY_2,             "2",            KEY_TAPPED},
    {GLFW_KEY_3,             "3",            KEY_TAPPED},
    {GLFW_KEY_4,             "4",            KEY_TAPPED},
    {GLFW_KEY_EQUAL,         "equal",        KEY_TAPPED},
    {GLFW_KEY_MINUS,         "minus",        KEY_TAPPED},
    {GLFW_KEY_M,             "m",            KEY_TAPPED},
    {GLFW_KEY_N,             "n",            KEY_TAPPED},
    {GLFW_KEY_F,             "f",            KEY_TAPPED},
    {GLFW_KEY_F11,           "F11",          KEY_TAPPED},
    {GLFW_KEY_F1,            "F1",           KEY_TAPPED},
    {GLFW_KEY_F2,            "F2",           KEY_TAPPED},
    {GLFW_KEY_F3,            "F3",           KEY_TAPPED},
    {GLFW_KEY_W,             "w",            KEY_HELD},
    {GLFW_KEY_A,             "a",            KEY_HELD},
    {GLFW_KEY_S,             "s",            KEY_HELD},
    {GLFW_KEY_D,             "d",            KEY_HELD},
    {GLFW_KEY_LEFT,          "Left",         KEY_HELD},
    {GLFW_KEY_RIGHT,         "Right",        KEY_HELD},
    {GLFW_KEY_UP,            "Up",           KEY_HELD},
    {GLFW_KEY_DOWN,          "Down",         KEY_HELD},
    {GLFW_KEY_ESCAPE,        "Escape",       KEY_ENDS},
};
const int MAPPED_KEY_COUNT = (int)(sizeof MAPPED_KEYS / sizeof MAPPED_KEYS[0]);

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

float step_hue(float hue, float delta) {
    float h = hue + delta;
    if (h >= 360.0f) h -= 360.0f;
    if (h < 0.0f) h += 360.0f;
    return h;
}

int shown_body_count(const settings_record &s) { return base_body_count(s.density, s.render_dist); }

int density_after_step(const settings_record &s, int direction) {
    int shown = shown_body_count(s);
    int step = (int)settings_field_of(&settings_record::density)->key_step;
    int e = direction > 0 ? shown + step : shown - step;
    if (e > MAX_BODIES) e = MAX_BODIES;
    if (e <= 0) e = 1;
    int density = (int)(e * (140.0 / s.render_dist) + 0.5);
    if (density > MAX_BODIES) return MAX_BODIES;
    return density <= 0 ? 1 : density;
}

key_follow_up apply_key_action(int key) {
    settings_record &s = settings;
    for (const step_key &k : step_keys) {
        if (k.key != key) continue;
        if (k.real) {
            const settings_field &f = field_row(k.real);
            s.*k.real = step_clamped(s.*k.real, k.direction * (float)f.key_step, (float)f.low,
                                     (float)f.high);
        } else {
            const settings_field &f = *settings_field_of(k.whole);
            s.*k.whole = step_clamped(s.*k.whole, k.direction * (int)f.key_step, (int)f.low,
                                      (int)f.high);
        }
        return follow_none;
    }
    float size_step = (float)field_row(&settings_record::size_min).key_step;
    float hue_step = (float)field_row(&settings_record::hue).key_step;
    switch (key) {
    case GLFW_KEY_U:             set_size_min(&s, s.size_min + size_step); break;
    case GLFW_KEY_J:             set_size_min(&s, s.size_min - size_step); break;
    case GLFW_KEY_I:             set_size_max(&s, s.size_max + size_step); break;
    case GLFW_KEY_K:             set_size_max(&s, s.size_max - size_step); break;
    case GLFW_KEY_RIGHT_BRACKET: s.hue = step_hue(s.hue, hue_step); break;
    case GLFW_KEY_LEFT_BRACKET:  s.hue = step_hue(s.hue, -hue_step); break;
    case GLFW_KEY_EQUAL:
        s.density = density_after_step(s, 1);
        return follow_sync_bodies;
    case GLFW_KEY_MINUS:         s.density = density_after_step(s, -1); break;
    case GLFW_KEY_M:             s.multicolor = !s.multicolor; break;
    case GLFW_KEY_N:
        s.cycle_shapes = !s.cycle_shapes;
        body_field.cycle_counter = 0;
        break;
    case GLFW_KEY_SPACE:         view_flags.paused = !view_flags.paused; break;
    case GLFW_KEY_F1:            view_flags.perf_hud = !view_flags.perf_hud; break;
    case GLFW_KEY_F2:
        view_flags.vsync = !view_flags.vsync;
        return follow_swap_interval;
    case GLFW_KEY_F3:            view_flags.bloom_mode = !view_flags.bloom_mode; break;
    case GLFW_KEY_F:
    case GLFW_KEY_F11:           return follow_toggle_fullscreen;
    case GLFW_KEY_ESCAPE:        return follow_close_window;
    default:                     break;
    }
    return follow_none;
}

void on_key(GLFWwindow *window, int key, int, int action, int) {
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    last_activity_time = glfwGetTime();
    switch (apply_key_action(key)) {
    case follow_none:              break;
    case follow_close_window:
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
    if (!window) return;
    int was_fullscreen = settings.fullscreen;
    settings.fullscreen = !settings.fullscreen;
    if (was_fullscreen) {
        glfwSetWindowMonitor(window, nullptr, window_geometry.x, window_geometry.y,
                             window_geometry.width, window_geometry.height, 0);
        return;
    }
    glfwGetWindowPos(window, &window_geometry.x, &window_geometry.y);
    glfwGetWindowSize(window, &window_geometry.width, &window_geometry.height);
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    keep_full_screen_window_on_monitor(window, monitor);
}

// Begins with a newline and ends with one empty line.
const char key_help_text[] =
    "\n"
    "TESSAVIRON \u2014 vector solids & asteroids tumbling through space\n"
    "------------------------------------------------------------\n"
    "  W/A/S/D         move (pan) camera    Arrows            rotate camera\n"
    "  PgUp/PgDn       approach speed (PgDn past 0 = reverse)\n"
    "                                       Q / E             tumble rate\n"
    "  T / Y           tumble variance      Z / X             render distance\n"
    "  U / J           size min             I / K             size max\n"
    "  [ / ]           hue                  C / V             hue-cycle rate\n"
    "  O / L           glow                 G / H             flicker\n"
    "  B / P           magnifier count      1 / 2             glass-ball count\n"
    "  3 / 4           mirror-ball count    (each 0..1000, extra of the density)\n"
    "  + / -           density              M  color   N  shapes\n"
    "  F / F11         fullscreen           Space pause   Esc quit\n"
    "  F1              perf HUD             F2    VSync on/off (uncap FPS)\n"
    "  F3              bloom / legacy glow\n"
    "\n"
    "  (all settings are also shown in the on-screen display)\n"
    "\n";

void print_key_help() {
    std::fputs(key_help_text, stdout);
    std::fflush(stdout);
}
