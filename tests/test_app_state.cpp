// The per-frame computations of the application shell, with no window: the
// frame parameters derived from the settings (approach speed, tumble, glow
// and flicker factors, the step cap, when the bloom runs), the hue cycling
// and its wrap, the camera keys with the pan clamp and the angle wrap, and
// the frame-rate readout over its quarter-second window.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/settings.h"

namespace {

struct frame_params_case {
    const char *what;
    float speed, tumble, tumble_var, glow, flicker, dt;
    bool  bloom_available;
    int   bloom_mode;
    // expected
    float step, approach_speed, approach_tolerance, tumble_rate, spin_spread, glow_factor,
        flicker_factor;
    int bloom_now;
};

// clang-format off
const frame_params_case frame_params_cases[] = {
    // what                     speed tumble var  glow flick  dt    bloom mode  step   approach  tol    tumble  spread glow  flick bloom
    {"default speed",            35,   0,    0,   0,   0,    0.016f, false, 0,  0.016f,  22.4f,  0.05f,  0,      0,     0,    0,    0},
    {"full speed",              100,   0,    0,   0,   0,    0.016f, false, 0,  0.016f, 120.0f,  0.01f,  0,      0,     0,    0,    0},
    {"slowest forward",           2.5f, 0,   0,   0,   0,    0.016f, false, 0,  0.016f,   0.33f, 0.005f, 0,      0,     0,    0,    0},
    {"reverse flight",          -35,   0,    0,   0,   0,    0.016f, false, 0,  0.016f, -22.4f,  0.05f,  0,      0,     0,    0,    0},
    {"full reverse",           -100,   0,    0,   0,   0,    0.016f, false, 0,  0.016f, -120.0f, 0.01f,  0,      0,     0,    0,    0},
    {"standing still",            0,   0,    0,   0,   0,    0.016f, false, 0,  0.016f,   0.0f,  0.0f,   0,      0,     0,    0,    0},
    {"full tumble",              35, 100,   50,   0,   0,    0.016f, false, 0,  0.016f,  22.4f,  0.05f,  3.2f,   0.5f,  0,    0,    0},
    {"half tumble",              35,  50,  100,   0,   0,    0.016f, false, 0,  0.016f,  22.4f,  0.05f,  1.2126f, 1.0f, 0,    0,    0},
    {"glow and flicker",         35,   0,    0,  60,  40,    0.016f, false, 0,  0.016f,  22.4f,  0.05f,  0,      0,     0.6f, 0.4f, 0},
    {"long frame: step capped",  35,   0,    0,   0,   0,    0.2f,   false, 0,  0.05f,   22.4f,  0.05f,  0,      0,     0,    0,    0},
    {"frame at the cap",         35,   0,    0,   0,   0,    0.05f,  false, 0,  0.05f,   22.4f,  0.05f,  0,      0,     0,    0,    0},
    {"bloom on and glowing",     35,   0,    0,  50,   0,    0.016f, true,  1,  0.016f,  22.4f,  0.05f,  0,      0,     0.5f, 0,    1},
    {"bloom without glow",       35,   0,    0,   0,   0,    0.016f, true,  1,  0.016f,  22.4f,  0.05f,  0,      0,     0,    0,    0},
    {"bloom not preferred",      35,   0,    0,  50,   0,    0.016f, true,  0,  0.016f,  22.4f,  0.05f,  0,      0,     0.5f, 0,    0},
    {"no bloom on this GL",      35,   0,    0,  50,   0,    0.016f, false, 1,  0.016f,  22.4f,  0.05f,  0,      0,     0.5f, 0,    0},
};
// clang-format on

TEST(app_state, frame_params_follow_the_settings) {
    for (const frame_params_case &c : frame_params_cases) {
        SCOPED_TRACE(c.what);
        settings_record s = default_settings;
        s.speed = c.speed;
        s.tumble = c.tumble;
        s.tumble_var = c.tumble_var;
        s.glow = c.glow;
        s.flicker = c.flicker;
        frame_params_record p = compute_frame_params(s, c.dt, c.bloom_available, c.bloom_mode);
        EXPECT_FLOAT_EQ(p.step, c.step);
        EXPECT_NEAR(p.approach_speed, c.approach_speed, c.approach_tolerance);
        EXPECT_NEAR(p.tumble_rate, c.tumble_rate, 1e-4);
        EXPECT_FLOAT_EQ(p.spin_spread, c.spin_spread);
        EXPECT_FLOAT_EQ(p.glow_factor, c.glow_factor);
        EXPECT_FLOAT_EQ(p.flicker_factor, c.flicker_factor);
        EXPECT_EQ(p.bloom_now, c.bloom_now);
    }
}

struct hue_case {
    const char *what;
    float hue, rate, step;
    float after;
};

TEST(app_state, hue_cycles_at_its_rate_and_wraps) {
    // A rate of 100 turns the hue by 120 degrees a second.
    const hue_case cases[] = {
        // what                         hue    rate   step   after
        {"full rate, one frame",       200.0f, 100.0f, 0.05f, 206.0f},
        {"half rate, half a second",   200.0f,  50.0f, 0.5f,  230.0f},
        {"past 360 wraps to 0",        350.0f,  50.0f, 0.5f,   20.0f},
        {"exactly to 360 is 0",        354.0f, 100.0f, 0.05f,   0.0f},
        {"rate 0 leaves it",           200.0f,   0.0f, 0.05f, 200.0f},
        {"rate at the threshold",      200.0f,  0.001f, 10.0f, 200.0f},
    };
    for (const hue_case &c : cases) {
        SCOPED_TRACE(c.what);
        settings_record s = default_settings;
        s.hue = c.hue;
        s.hue_cycle = c.rate;
        cycle_hue(&s, c.step);
        EXPECT_NEAR(s.hue, c.after, 1e-3);
        EXPECT_GE(s.hue, 0.0f);
        EXPECT_LT(s.hue, 360.0f);
    }
}

struct camera_case {
    const char   *what;
    camera_record before;
    camera_keys   keys;
    float         step;
    camera_record after;
    bool          held;
};

// The keys with only `key` held.
camera_keys only(bool camera_keys::*key) {
    camera_keys keys = {};
    keys.*key = true;
    return keys;
}

TEST(app_state, camera_keys_pan_turn_clamp_and_wrap) {
    // 42 units and 60 degrees a second; pans stop at +-180, angles wrap at 360.
    const camera_keys none = {}, w = only(&camera_keys::w), s = only(&camera_keys::s),
                      d = only(&camera_keys::d), a = only(&camera_keys::a),
                      left = only(&camera_keys::left), right = only(&camera_keys::right),
                      up = only(&camera_keys::up), down = only(&camera_keys::down);
    const camera_case cases[] = {
        // what                    before (pan x, pan y, yaw, pitch)  keys   step   after                      held
        {"no key",                 {10, 20, 30, 40},                  none,  1.0f, {10, 20, 30, 40},           false},
        {"W pans up",              {0, 0, 0, 0},                      w,     0.5f, {0, 21, 0, 0},              true},
        {"S pans down",            {0, 0, 0, 0},                      s,     0.5f, {0, -21, 0, 0},             true},
        {"D pans right",           {0, 0, 0, 0},                      d,     0.5f, {21, 0, 0, 0},              true},
        {"A pans left",            {0, 0, 0, 0},                      a,     0.5f, {-21, 0, 0, 0},             true},
        {"left turns",             {0, 0, 0, 0},                      left,  0.5f, {0, 0, -30, 0},             true},
        {"right turns",            {0, 0, 0, 0},                      right, 0.5f, {0, 0, 30, 0},              true},
        {"up pitches",             {0, 0, 0, 0},                      up,    0.5f, {0, 0, 0, 30},              true},
        {"down pitches",           {0, 0, 0, 0},                      down,  0.5f, {0, 0, 0, -30},             true},
        {"pan up stops at 180",    {0, 175, 0, 0},                    w,     0.5f, {0, 180, 0, 0},             true},
        {"pan left stops at -180", {-170, 0, 0, 0},                   a,     1.0f, {-180, 0, 0, 0},            true},
        {"yaw wraps past 360",     {0, 0, 350, 0},                    right, 1.0f, {0, 0, 50, 0},              true},
        {"yaw wraps past -360",    {0, 0, -350, 0},                   left,  1.0f, {0, 0, -50, 0},             true},
        {"pitch wraps past 360",   {0, 0, 0, 330},                    up,    1.0f, {0, 0, 0, 30},              true},
    };
    for (const camera_case &c : cases) {
        SCOPED_TRACE(c.what);
        camera_record cam = c.before;
        EXPECT_EQ(move_camera(&cam, c.keys, c.step), c.held);
        EXPECT_NEAR(cam.pan_x, c.after.pan_x, 1e-3);
        EXPECT_NEAR(cam.pan_y, c.after.pan_y, 1e-3);
        EXPECT_NEAR(cam.yaw, c.after.yaw, 1e-3);
        EXPECT_NEAR(cam.pitch, c.after.pitch, 1e-3);
    }
}

// One call of advance_frame_timing after the other, from a fresh record.
struct timing_step {
    double now;
    float  dt;              // returned: the unclamped time since the last call
    int    frames_counted;  // in the current window after the call
    float  fps, frame_ms;   // the readout after the call (0: none yet)
};

TEST(app_state, frame_rate_readout_over_quarter_second_windows) {
    // clang-format off
    const timing_step steps[] = {
        //  now     dt     frames  fps      frame ms
        {10.00,  0.0f,   1,   0.0f,    0.0f},    // the first call only starts the clock
        {10.10,  0.1f,   2,   0.0f,    0.0f},
        {10.20,  0.1f,   3,   0.0f,    0.0f},
        {10.30,  0.1f,   0,  13.333f, 75.0f},    // 4 frames in 0.3 s
        {10.40,  0.1f,   1,  13.333f, 75.0f},    // the readout holds until the next window
        {10.50,  0.1f,   2,  13.333f, 75.0f},
        {10.60,  0.1f,   0,  10.0f,  100.0f},    // 3 frames in 0.3 s
        {11.60,  1.0f,   0,   1.0f, 1000.0f},    // one long frame fills a window alone
    };
    // clang-format on
    frame_timing_record t = {0, 0, 0};
    frame_stats_record stats = {0, 0};
    for (const timing_step &s : steps) {
        SCOPED_TRACE(s.now);
        EXPECT_NEAR(advance_frame_timing(&t, &stats, s.now), s.dt, 1e-5);
        EXPECT_EQ(t.frames_in_window, s.frames_counted);
        EXPECT_NEAR(stats.fps, s.fps, 1e-2);
        EXPECT_NEAR(stats.frame_ms, s.frame_ms, 1e-2);
    }
}

}  // namespace
