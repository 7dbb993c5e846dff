// libFuzzer target over the settings loader: any bytes as the settings file.
// After loading, every field must lie within its range; saving the record and
// loading the saved text must give the same record (to the six significant
// digits the file keeps), and from then on saving and loading change nothing;
// and the input rewritten in place loads as it did at every cut.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/settings.h"

// Ends the process through abort, which libFuzzer reports as a crash on the current input, so the
// checks after a failing one do not run. The record is printed in the settings-file form.
static void fail(const char *what, const settings_record &s) {
    char text[1024];
    format_settings(&s, text, sizeof text);
    std::fprintf(stderr, "settings fuzz: %s\n--- record as saved ---\n%s", what, text);
    std::abort();
}

// A NaN fails both comparisons and so counts as out of range.
static bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }
static bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The limits are literals here, so a change to a range in the loader must be repeated in this
// list.
static void check_ranges(const settings_record &s) {
    if (!within(s.speed, -100.0f, 100.0f)) fail("speed out of range", s);
    if (!within(s.tumble, 0.0f, 100.0f)) fail("tumble out of range", s);
    if (!within(s.tumble_var, 0.0f, 100.0f)) fail("tumble_var out of range", s);
    if (!within(s.render_dist, 40.0f, 1520.0f)) fail("render_dist out of range", s);
    if (!within(s.density, 1, 7200)) fail("density out of range", s);
    // No upper limit is checked for size_min, hence the separate test for infinity; the negated
    // comparison also catches NaN.
    if (!(s.size_min >= 0.4f) || !std::isfinite(s.size_min)) fail("size_min out of range", s);
    if (!within(s.size_max, 0.4f, 54.0f)) fail("size_max out of range", s);
    // size_max may lie below size_min only when it sits at its cap: 60 with 54 passes, 10 with 8
    // fails.
    if (s.size_max < s.size_min && s.size_max != 54.0f) fail("size_max below size_min", s);
    if (!within(s.hue, 0.0f, 360.0f)) fail("hue out of range", s);
    if (!within(s.hue_cycle, 0.0f, 100.0f)) fail("hue_cycle out of range", s);
    if (!within(s.multicolor, 0, 1)) fail("multicolor not 0/1", s);
    if (!within(s.cycle_shapes, 0, 1)) fail("cycle_shapes not 0/1", s);
    if (!within(s.glow, 0.0f, 100.0f)) fail("glow out of range", s);
    if (!within(s.flicker, 0.0f, 100.0f)) fail("flicker out of range", s);
    if (!within(s.mag_count, 0, 1000)) fail("mag_count out of range", s);
    if (!within(s.glass_count, 0, 1000)) fail("glass_count out of range", s);
    if (!within(s.mirror_count, 0, 1000)) fail("mirror_count out of range", s);
    if (!within(s.fullscreen, 0, 1)) fail("fullscreen not 0/1", s);
}

// "%g" keeps six significant digits; hue may wrap from just below 360 to 0.
static bool close_enough(float a, float b, bool circular) {
    // On the hue circle 359.9999 and 0 differ by 359.9999, which becomes 0.0001, well inside the
    // tolerance of 360 * 6e-6 = 0.00216.
    double d = std::fabs((double)a - (double)b);
    if (circular && d > 180.0) d = 360.0 - d;
    double scale = circular ? 360.0 : std::fmax(std::fabs((double)a), std::fabs((double)b));
    // Rounding to six digits shifts a value by at most 5 parts in a million (1.000005 against
    // 1.00000); the rest of the 6e-6 leaves room for float rounding. Two zeros pass because the
    // comparison includes equality.
    return d <= scale * 6e-6;
}

// Integers must match exactly, floats within the tolerance, and hue alone is compared on the
// circle. A new settings field needs its own term here.
static void check_same(const settings_record &a, const settings_record &b, const char *what) {
    bool same =
        close_enough(a.speed, b.speed, false) && close_enough(a.tumble, b.tumble, false) &&
        close_enough(a.tumble_var, b.tumble_var, false) &&
        close_enough(a.render_dist, b.render_dist, false) && a.density == b.density &&
        close_enough(a.size_min, b.size_min, false) && close_enough(a.size_max, b.size_max, false) &&
        close_enough(a.hue, b.hue, true) && close_enough(a.hue_cycle, b.hue_cycle, false) &&
        a.multicolor == b.multicolor && a.cycle_shapes == b.cycle_shapes &&
        close_enough(a.glow, b.glow, false) && close_enough(a.flicker, b.flicker, false) &&
        a.mag_count == b.mag_count && a.glass_count == b.glass_count &&
        a.mirror_count == b.mirror_count && a.fullscreen == b.fullscreen;
    if (!same) {
        char text[1024];
        format_settings(&a, text, sizeof text);
        std::fprintf(stderr, "--- first record ---\n%s", text);
        fail(what, b);
    }
}

// A record unlike any loaded one, so that a key missing from the saved text
// shows up as a changed field.
static const settings_record POISON = {
    -77.7f, 77.7f, 77.7f, 777.0f, 777, 7.7f, 7.7f, 77.7f, 77.7f,
    1,      1,     77.7f, 77.7f,  777, 777,  777,  1,
};

// The input as an old file rewritten in place with the saved defaults: cut
// after any write, and in the middle of each, it loads exactly as the old
// file did until the cut; the cut leaves the new text.
static void check_in_place_rewrite(const char *old_text, size_t old_length, const settings_record &old) {
    char fresh[1024];
    int fresh_length = format_settings(&default_settings, fresh, sizeof fresh);
    in_place_rewrite plan;
    if (!plan_in_place_rewrite(old_text, old_length, fresh, (size_t)fresh_length, &plan)) {
        if (!settings_text_is_utf16(old_text, old_length)) fail("an in-place rewrite was refused", old);
        return;
    }
    std::string file(old_text, old_length);
    for (int i = 0; i < plan.write_count; i++) {
        const rewrite_write &w = plan.writes[i];
        for (int bytes : {w.length / 2, w.length}) {
            std::string cut = file;
            if ((long long)cut.size() < w.offset + bytes) cut.resize((size_t)(w.offset + bytes), '\0');
            cut.replace((size_t)w.offset, (size_t)bytes, plan.text + w.start, (size_t)bytes);
            settings_record s = default_settings;
            load_settings_text(&s, cut.data(), cut.size());
            if (std::memcmp(&s, &old, sizeof s) != 0) fail("a rewrite in place cut short does not load as the old file", s);
            if (bytes == w.length) file = cut;
        }
    }
    file.resize((size_t)plan.new_length);
    if (file != std::string(fresh, (size_t)fresh_length)) fail("the rewrite in place does not leave the new text", old);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    settings_record first = default_settings;
    load_settings_text(&first, (const char *)data, size);
    check_ranges(first);

    char saved[1024];
    int length = format_settings(&first, saved, sizeof saved);
    if (length <= 0 || length >= (int)sizeof saved) fail("saved text does not fit", first);

    settings_record second = POISON;
    load_settings_text(&second, saved, (size_t)length);
    check_ranges(second);
    check_same(first, second, "load -> save -> load changed the record");

    char saved_again[1024];
    int length_again = format_settings(&second, saved_again, sizeof saved_again);
    settings_record third = POISON;
    load_settings_text(&third, saved_again, (size_t)length_again);
    if (std::memcmp(&second, &third, sizeof second) != 0)
        fail("a record read from saved text changed when saved and read again", third);
    char saved_third[1024];
    format_settings(&third, saved_third, sizeof saved_third);
    if (std::strcmp(saved_again, saved_third) != 0) fail("saved text is not stable", third);
    // One small input in sixteen (picked by its bytes, so that a found input
    // fails again): the check loads the input twice per write, where the rest
    // loads it thrice, and the rules it checks do not depend on the length.
    unsigned pick = 2166136261u;
    for (size_t i = 0; i < size; i++) pick = (pick ^ data[i]) * 16777619u;
    if (size <= 512 && pick % 16 == 0) check_in_place_rewrite((const char *)data, size, first);
    return 0;
}
