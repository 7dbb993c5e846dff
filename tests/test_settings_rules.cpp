// The settings file's rules that need no file: a line longer than the line
// buffer, UTF-16 text, the temporary files' names, and the rewrite in place
// cut short after every byte it writes.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "app/settings_file.h"
#include "settings_cases.h"
#include "settings_text.h"

namespace {

std::string saved_text(const settings_record &s) {
    char text[1024];
    format_settings(&s, text, sizeof text);
    return text;
}

settings_record loaded(const std::string &text) {
    settings_record s = default_settings;
    load_settings_text(&s, text.data(), text.size());
    return s;
}

// A line longer than 255 characters is one line: its start is read as any
// line is, the rest of it is never read as a line of its own.
TEST(settings_lines, an_overlong_line_is_one_line_ignored_past_its_255th_character) {
    const std::string x300(300, 'x');
    struct overlong_case { std::string text; const char *what; float settings_record::*field; float expected; };
    const overlong_case cases[] = {
        {"# " + x300 + "glow=95\n",            "a comment's tail",           &settings_record::glow,   45},
        {x300 + "speed=77\ntumble=9\n",        "a tail after no key",        &settings_record::speed,  35},
        {x300 + "speed=77\ntumble=9\n",        "the next line still counts", &settings_record::tumble, 9},
        {"speed=7" + x300 + "\nglow=5=\n",     "a value with a long tail",   &settings_record::speed,  7},
        {"#" + std::string(254, '-') + "glow=95\n", "a key just past the 255th", &settings_record::glow,   45},
        {std::string(255, '#') + "\nglow=3\n", "255 characters and a newline", &settings_record::glow,  3},
    };
    for (const overlong_case &c : cases)
        EXPECT_EQ(loaded(c.text).*c.field, c.expected) << c.what;
}

// UTF-16 text of either byte order, with its byte-order mark, reads as the
// same text in UTF-8 does.
TEST(settings_lines, utf16_text_reads_by_its_byte_order_mark) {
    for (const utf16_case &c : UTF16_CASES) {
        for (bool little_endian : {true, false}) {
            std::string text = utf16_text(c.text, little_endian);
            settings_record s = loaded(text);
            EXPECT_EQ(s.*c.field, c.expected) << c.what << (little_endian ? " (LE)" : " (BE)");
        }
    }
}

TEST(settings_temp_names, are_ours_only_with_a_pid_and_six_characters) {
    EXPECT_EQ(settings_temp_file_pid(settings_temp_name(4321, 0x123456789ull).c_str()), 4321);
    EXPECT_NE(settings_temp_name(1, 1), settings_temp_name(1, 2));
    const char *const not_ours[] = {".tessaviron.tmp-12-short", ".tessaviron.tmp-12", ".tessaviron.tmp-x12-abcdef",
                                    ".tessaviron.backup", "tsv1A2B.tmp", ".tessaviron.tmp--abcdef"};
    for (const char *name : not_ours) EXPECT_EQ(settings_temp_file_pid(name), 0) << name;
}

// Applies the plan's writes to `file`, the last of them only for its first
// `bytes` bytes.
void apply_writes(std::string *file, const in_place_rewrite &plan, int writes, int bytes) {
    for (int i = 0; i <= writes && i < plan.write_count; i++) {
        const rewrite_write &w = plan.writes[i];
        int n = i == writes ? bytes : w.length;
        if ((long long)file->size() < w.offset + n) file->resize((size_t)(w.offset + n), '\0');
        file->replace((size_t)w.offset, (size_t)n, plan.text + w.start, (size_t)n);
    }
}

// The old files of the rewrite in place, each against a new text: a file far
// longer than the new text whose last line would win over the new values, one
// shorter than the new text, one with no newline at its end, CRLF lines,
// repeated and out-of-range keys, and one holding what an earlier rewrite
// killed before its cut left.
TEST(in_place_rewrite, cut_short_after_any_byte_loads_as_the_old_or_the_new_settings) {
    settings_record fresh = default_settings;
    fresh.glow = 100;
    fresh.speed = -3.25f;
    fresh.hue = 123.456f;
    const std::string new_text = saved_text(fresh);
    std::string long_file;
    while (long_file.size() < 75000) long_file += "# a note the user keeps about the looks they like\n";
    long_file += "glow=90";
    in_place_rewrite earlier;
    const std::string small = "speed=5\n";
    ASSERT_TRUE(plan_in_place_rewrite(small.data(), small.size(), DEFAULT_TEXT, sizeof DEFAULT_TEXT - 1, &earlier));
    std::string killed_before_the_cut = small;
    apply_writes(&killed_before_the_cut, earlier, earlier.front_write, earlier.writes[earlier.front_write].length / 2);
    struct old_file { std::string text; const char *what; };
    const old_file olds[] = {
        {long_file,                                    "75 kB ending glow=90"},
        {small,                                        "shorter than the new text"},
        {"hue=7\nglow=3",                              "no newline at the end"},
        {"speed=12\r\ntumble=7\r\n",                   "CRLF lines"},
        {"glow=1\nglow=2\nsize_min=60\nhue=-30\ndensity=3.9\n", "repeated and out-of-range keys"},
        {std::string(300, '#') + "\nspeed=-1.23456789\n", "an overlong line and a long fraction"},
        {killed_before_the_cut,                        "an earlier rewrite killed before its cut"},
    };
    const std::string new_values = saved_text(loaded(new_text));
    for (const old_file &old : olds) {
        const std::string old_values = saved_text(loaded(old.text));
        in_place_rewrite plan;
        ASSERT_TRUE(plan_in_place_rewrite(old.text.data(), old.text.size(), new_text.data(), new_text.size(), &plan))
            << old.what;
        int checked = 0;
        for (int i = 0; i < plan.write_count; i++) {
            for (int bytes = 0; bytes <= plan.writes[i].length; bytes++) {
                // The long file is checked at every 7th byte and the ends.
                if (old.text.size() > 10000 && bytes % 7 != 0 && bytes != plan.writes[i].length) continue;
                std::string file = old.text;
                apply_writes(&file, plan, i, bytes);
                ASSERT_EQ(saved_text(loaded(file)), old_values)
                    << old.what << ": cut in write " << i << " after " << bytes << " bytes";
                checked++;
            }
        }
        std::string file = old.text;
        apply_writes(&file, plan, plan.write_count, 0);
        file.resize((size_t)plan.new_length);
        EXPECT_EQ(file, new_text) << old.what << ": the cut leaves the new text alone";
        EXPECT_EQ(saved_text(loaded(file)), new_values);
        EXPECT_GT(checked, 17) << old.what;
        // A failure before the new text is written is undone by the cut back.
        file = old.text;
        apply_writes(&file, plan, plan.front_write - 1, plan.writes[plan.front_write - 1].length);
        file.resize((size_t)plan.old_length);
        EXPECT_EQ(file, old.text) << old.what;
    }
}

TEST(in_place_rewrite, is_refused_where_it_cannot_be_safe) {
    in_place_rewrite plan;
    const std::string utf16 = utf16_text("speed=5\n", true);
    EXPECT_FALSE(plan_in_place_rewrite(utf16.data(), utf16.size(), DEFAULT_TEXT, sizeof DEFAULT_TEXT - 1, &plan))
        << "a UTF-16 file would not read the restated lines";
    const std::string near_the_limit((size_t)SETTINGS_FILE_MAX_BYTES - 100, '\n');
    EXPECT_FALSE(plan_in_place_rewrite(near_the_limit.data(), near_the_limit.size(), DEFAULT_TEXT,
                                       sizeof DEFAULT_TEXT - 1, &plan))
        << "the restated lines would take the file beyond the size a settings file may have";
}

}  // namespace
