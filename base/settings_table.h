// The settings record and its one table: every settings-file key with its
// type, default, range and key step, in file order (the ranges are stated
// nowhere else). Loading, the defaults,
// the key steps and the checks of a saved file all read the table; nothing
// here touches a file or GL.
#pragma once

#include <limits>

struct settings_record {
    float speed;        // percent; negative is reverse flight
    float tumble;       // percent
    float tumble_var;   // percent
    float render_dist;  // world units
    int   density;      // bodies at render distance 140
    float size_min;     // body size
    float size_max;     // body size
    float hue;          // degrees
    float hue_cycle;    // percent (100 = 120 degrees per second)
    int   multicolor;   // switch
    int   cycle_shapes; // switch
    float glow;         // percent
    float flicker;      // percent
    int   mag_count;    // extra magnifier bodies
    int   glass_count;  // extra glass-ball bodies
    int   mirror_count; // extra mirror-ball bodies
    int   fullscreen;   // switch
};

// How a value is kept in its range.
enum settings_rule {
    RULE_RANGE,       // raised to low, then cut at high
    RULE_ABOVE_SIZE,  // as RULE_RANGE with low the record's size_min
    RULE_WRAP,        // turned into low..high (one turn); not finite: the default
    RULE_SWITCH,      // any value but 0 is 1
};

// No upper bound (size_min).
constexpr double SETTINGS_UNBOUNDED = std::numeric_limits<double>::infinity();

// One key of the settings file. Exactly one of `real` and `whole` is set.
struct settings_field {
    const char           *key;
    float settings_record::*real;    // a number with a fraction
    int settings_record::*whole;     // a whole number or a switch
    double                default_value;
    double                low;
    double                high;
    settings_rule         rule;
    double                key_step;  // what one key press adds (density: bodies shown); 0 for switches
};

// Every settings-file key, in file order. size_min comes before size_max,
// whose low end it is.
inline constexpr settings_field SETTINGS_FIELDS[] = {
    // key            real                            whole                            default  low    high                 rule             key step
    {"speed",         &settings_record::speed,        nullptr,                         35.0,  -100.0,  100.0,               RULE_RANGE,      2.5},
    {"tumble",        &settings_record::tumble,       nullptr,                         40.0,     0.0,  100.0,               RULE_RANGE,      2.5},
    {"tumble_var",    &settings_record::tumble_var,   nullptr,                         50.0,     0.0,  100.0,               RULE_RANGE,      5.0},
    {"render_dist",   &settings_record::render_dist,  nullptr,                        140.0,    40.0, 1520.0,               RULE_RANGE,     10.0},
    {"density",       nullptr,                        &settings_record::density,       50.0,     1.0, 7200.0,               RULE_RANGE,     10.0},
    {"size_min",      &settings_record::size_min,     nullptr,                          1.4,     0.4, SETTINGS_UNBOUNDED,   RULE_RANGE,      0.2},
    {"size_max",      &settings_record::size_max,     nullptr,                          4.6,     0.4,   54.0,               RULE_ABOVE_SIZE, 0.2},
    {"hue",           &settings_record::hue,          nullptr,                        200.0,     0.0,  360.0,               RULE_WRAP,       6.0},
    {"hue_cycle",     &settings_record::hue_cycle,    nullptr,                          0.0,     0.0,  100.0,               RULE_RANGE,      5.0},
    {"multicolor",    nullptr,                        &settings_record::multicolor,     0.0,     0.0,    1.0,               RULE_SWITCH,     0.0},
    {"cycle_shapes",  nullptr,                        &settings_record::cycle_shapes,   0.0,     0.0,    1.0,               RULE_SWITCH,     0.0},
    {"glow",          &settings_record::glow,         nullptr,                         45.0,     0.0,  100.0,               RULE_RANGE,      5.0},
    {"flicker",       &settings_record::flicker,      nullptr,                         18.0,     0.0,  100.0,               RULE_RANGE,      5.0},
    {"mag_count",     nullptr,                        &settings_record::mag_count,      0.0,     0.0, 1000.0,               RULE_RANGE,      1.0},
    {"glass_count",   nullptr,                        &settings_record::glass_count,    0.0,     0.0, 1000.0,               RULE_RANGE,      1.0},
    {"mirror_count",  nullptr,                        &settings_record::mirror_count,   0.0,     0.0, 1000.0,               RULE_RANGE,      1.0},
    {"fullscreen",    nullptr,                        &settings_record::fullscreen,     0.0,     0.0,    1.0,               RULE_SWITCH,     0.0},
};
constexpr int SETTINGS_FIELD_COUNT = (int)(sizeof SETTINGS_FIELDS / sizeof SETTINGS_FIELDS[0]);
static_assert(SETTINGS_FIELD_COUNT == 17, "one entry per settings field");

// The record holding every field's default.
constexpr settings_record settings_defaults_from_table() {
    settings_record s = {};
    for (const settings_field &f : SETTINGS_FIELDS) {
        if (f.real) s.*f.real = (float)f.default_value;
        else        s.*f.whole = (int)f.default_value;
    }
    return s;
}

inline constexpr settings_record default_settings = settings_defaults_from_table();

// The table row of a field; null for a member the table does not hold.
const settings_field *settings_field_of(float settings_record::*field);
const settings_field *settings_field_of(int settings_record::*field);

// Keeps one field of the record in its range by its rule.
void clamp_setting(settings_record *s, const settings_field &f);
// Enforces every field's range on the record, in table order, as loading does.
void clamp_settings(settings_record *s);
