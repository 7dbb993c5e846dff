// The soak's check of a saved settings file, run on files that differ from
// the app's saved text in one way each: a whole file passes; a value out of
// range, a missing, repeated or unknown key, another header, a number not
// written as the app writes it and a cut-off end fail.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/settings.h"
#include "e2e_util.h"

namespace {

std::string saved_text(const settings_record &s) {
    char text[1024];
    int n = format_settings(&s, text, sizeof text);
    return std::string(text, (size_t)n);
}

// The saved text of the defaults with `from` replaced by `to`.
std::string edited(const std::string &from, const std::string &to) {
    std::string text = saved_text(default_settings);
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct file_case {
    const char *what;
    std::string text;
    bool        passes;
    const char *reported;
};

TEST(soak_check, passes_only_a_whole_saved_file_in_range) {
    settings_record large = default_settings;
    large.size_min = 60.0f;
    large.size_max = 54.0f;
    const file_case cases[] = {
        {"the defaults as saved",        saved_text(default_settings),                 true,  ""},
        {"size_min above size_max's top", saved_text(large),                           true,  ""},
        {"speed out of range",           edited("speed=35\n", "speed=135\n"),          false, "speed=135 out of its range"},
        {"size_max below size_min",      edited("size_max=4.6\n", "size_max=1\n"),     false, "size_max=1 out of its range"},
        {"density 0",                    edited("density=50\n", "density=0\n"),        false, "density=0 out of its range"},
        {"switch at 2",                  edited("fullscreen=0\n", "fullscreen=2\n"),   false, "fullscreen=2 out of its range"},
        {"a key missing",                edited("glow=45\n", ""),                      false, "not the text saved"},
        {"a key twice",                  edited("glow=45\n", "glow=45\nglow=45\n"),    false, "not the text saved"},
        {"an unknown key",               edited("glow=45\n", "glow=45\nshine=3\n"),    false, "not the text saved"},
        {"another header",               edited("auto-saved", "saved"),                false, "not the text saved"},
        {"a number written otherwise",   edited("hue=200\n", "hue=2e2\n"),             false, "not the text saved"},
        {"the end cut off",              edited("fullscreen=0\n", "fullscreen=0"),     false, "not the text saved"},
    };
    std::string dir = make_temp_dir();
    std::string path = dir + "/settings";
    for (const file_case &c : cases) {
        std::ofstream(path, std::ios::binary) << c.text;
        std::string out = run_capture(std::string("'") + SOAK_CHECK_PATH + "' --settings '" + path +
                                      "'; echo status=$?");
        EXPECT_NE(out.find(c.passes ? "status=0" : "status=1"), std::string::npos)
            << c.what << ":\n" << out;
        EXPECT_NE(out.find(c.reported), std::string::npos) << c.what << ":\n" << out;
    }
    run_capture("rm -rf '" + dir + "'");
}

}  // namespace
