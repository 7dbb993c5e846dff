// Range rules of the settings table and the look-up of a field's row.
#include "base/settings_table.h"

#include <cmath>

// Looks up a member's table row by comparing member pointers in a linear scan, and forces values
// into the range their row states, for one field or the whole record.
const settings_field *settings_field_of(float settings_record::*field) {
    for (const settings_field &f : SETTINGS_FIELDS)
        if (f.real == field) return &f;
    return nullptr;
}

const settings_field *settings_field_of(int settings_record::*field) {
    for (const settings_field &f : SETTINGS_FIELDS)
        if (f.whole == field) return &f;
    return nullptr;
}

static float raise_then_cut(float v, float lo, float hi) {
    // The cut comes last, so high wins over low: with size_min 60, a size_max of 4.6 becomes 60,
    // then 54.
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

void clamp_setting(settings_record *s, const settings_field &f) {
    if (f.whole) {
        int &v = s->*f.whole;
        if (f.rule == RULE_SWITCH) v = v != 0;
        else if (v < (int)f.low) v = (int)f.low;
        else if (v > (int)f.high) v = (int)f.high;
        return;
    }
    float &v = s->*f.real;
    switch (f.rule) {
    case RULE_RANGE:      v = raise_then_cut(v, (float)f.low, (float)f.high); break;
    case RULE_ABOVE_SIZE: v = raise_then_cut(v, s->size_min, (float)f.high); break;
    case RULE_WRAP:
        v = std::fmod(v, (float)f.high);
        if (v < (float)f.low) v += (float)f.high;
        // A value just below low comes round to high itself in a float: that
        // is low again (a hue of 360 is 0, and loads as 0 when saved).
        if (v >= (float)f.high) v = (float)f.low;
        if (!std::isfinite(v)) v = (float)f.default_value;
        break;
    case RULE_SWITCH:     v = v != 0.0f; break;
    }
}

void clamp_settings(settings_record *s) {
    // The size_min row comes first, so size_max is raised to an already clamped value.
    for (const settings_field &f : SETTINGS_FIELDS) clamp_setting(s, f);
}
