// The saver's entry in ~/.xscreensaver, on files that XScreenSaver 6.06's
// own xscreensaver-settings wrote (tests/xscreensaver/: a new account's file
// after one change, a customised list with entries switched off, Random and
// Only One modes, the saver's entry as the settings tool writes it back, and
// that entry switched off there), on hand-written layouts and on the
// daemon's defaults: what changes, that nothing else does, and that a second
// run changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/xscreensaver_list.h"

namespace {

std::string fixture(const char *name) {
    std::ifstream in(std::string(TESSAVIRON_SOURCE_DIR) + "/tests/xscreensaver/" + name,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool starts_with(const std::string &s, const char *head) { return s.rfind(head, 0) == 0; }

// The lines that no edit may touch: all but the saver's entries and the
// mode and selected lines.
std::vector<std::string> untouched_lines(const std::string &text) {
    std::vector<std::string> kept;
    for (const std::string &line : lines_of(text))
        if (line.find("tessaviron_saver") == std::string::npos && !starts_with(line, "mode:") &&
            !starts_with(line, "selected:"))
            kept.push_back(line);
    return kept;
}

std::string resource(const std::string &text, const char *name) {
    for (const std::string &line : lines_of(text)) {
        if (!starts_with(line, name) || line[std::string(name).size()] != ':') continue;
        size_t v = line.find_first_not_of(" \t", std::string(name).size() + 1);
        return v == std::string::npos ? "" : line.substr(v);
    }
    return "";
}

// What the list holds: its entries in order, each "+" (on) or "-" (off)
// and whether it is the saver's, as XScreenSaver counts them for selected.
struct list_view {
    int entries = 0;
    int ours_on = 0, ours_off = 0;
    int ours_index = -1;
};

list_view view_list(const std::string &text) {
    list_view v;
    bool in_list = false;
    for (const std::string &line : lines_of(text)) {
        if (starts_with(line, "programs:")) {
            in_list = true;
            continue;
        }
        if (!in_list) continue;
        if (line.find("\\n") != std::string::npos) {
            if (line.find("tessaviron_saver") != std::string::npos) {
                (line.find_first_not_of(" \t") != std::string::npos &&
                 line[line.find_first_not_of(" \t")] == '-' ? v.ours_off : v.ours_on)++;
                v.ours_index = v.entries;
            }
            v.entries++;
        }
        if (line.empty() || line.back() != '\\') in_list = false;
    }
    return v;
}

struct edit_case {
    const char          *file;
    xscreensaver_change  change;
    xscreensaver_outcome outcome;
    const char          *mode;      // after the change
    const char          *selected;  // after the change
    int                  ours_on;   // entries of the saver switched on after it
};

TEST(xscreensaver_list, changes_to_files_written_by_xscreensaver) {
    const edit_case cases[] = {
        // file                                       change               outcome                 mode      selected on
        {"random_blank_after_changed.xscreensaver", XSCREENSAVER_ADD,      XSCREENSAVER_CHANGED,   "random", "-1",  1},
        {"random_blank_after_changed.xscreensaver", XSCREENSAVER_ADD_ONLY, XSCREENSAVER_CHANGED,   "one",    "249", 1},
        {"random_blank_after_changed.xscreensaver", XSCREENSAVER_REMOVE,   XSCREENSAVER_UNCHANGED, "random", "-1",  0},
        {"random_customised.xscreensaver",          XSCREENSAVER_ADD,      XSCREENSAVER_CHANGED,   "random", "43",  1},
        {"random_customised.xscreensaver",          XSCREENSAVER_ADD_ONLY, XSCREENSAVER_CHANGED,   "one",    "249", 1},
        // Only One of another: adding keeps that choice.
        {"only_one_squirtorus.xscreensaver",        XSCREENSAVER_ADD,      XSCREENSAVER_CHANGED,   "one",    "248", 1},
        {"only_one_squirtorus.xscreensaver",        XSCREENSAVER_ADD_ONLY, XSCREENSAVER_CHANGED,   "one",    "249", 1},
        {"random_with_entry.xscreensaver",          XSCREENSAVER_ADD,      XSCREENSAVER_UNCHANGED, "random", "43",  1},
        {"random_with_entry.xscreensaver",          XSCREENSAVER_ADD_ONLY, XSCREENSAVER_CHANGED,   "one",    "249", 1},
        {"random_with_entry.xscreensaver",          XSCREENSAVER_REMOVE,   XSCREENSAVER_CHANGED,   "random", "43",  0},
        {"only_tessaviron.xscreensaver",            XSCREENSAVER_ADD_ONLY, XSCREENSAVER_UNCHANGED, "one",    "249", 1},
        {"only_tessaviron.xscreensaver",            XSCREENSAVER_ADD,      XSCREENSAVER_UNCHANGED, "one",    "249", 1},
        // Taking out the one shown leaves XScreenSaver picking at random.
        {"only_tessaviron.xscreensaver",            XSCREENSAVER_REMOVE,   XSCREENSAVER_CHANGED,   "random", "-1",  0},
        {"random_entry_switched_off.xscreensaver",  XSCREENSAVER_ADD,      XSCREENSAVER_CHANGED,   "random", "249", 1},
        // The selection that named the entry taken out names none.
        {"random_entry_switched_off.xscreensaver",  XSCREENSAVER_REMOVE,   XSCREENSAVER_CHANGED,   "random", "-1",  0},
    };
    for (const edit_case &c : cases) {
        std::string in = fixture(c.file);
        ASSERT_FALSE(in.empty()) << c.file;
        std::string shown = std::string(c.file) + " change " + std::to_string(c.change);
        std::string out = in;
        xscreensaver_edit edit = edit_xscreensaver_text(in, c.change, &out);
        EXPECT_EQ(edit.outcome, c.outcome) << shown << ": " << edit.said;
        EXPECT_FALSE(edit.said.empty()) << shown;
        if (edit.outcome == XSCREENSAVER_UNCHANGED) out = in;
        EXPECT_EQ(untouched_lines(out), untouched_lines(in)) << shown;
        EXPECT_EQ(resource(out, "mode"), c.mode) << shown;
        EXPECT_EQ(resource(out, "selected"), c.selected) << shown;
        list_view before = view_list(in), after = view_list(out);
        EXPECT_EQ(after.ours_on, c.ours_on) << shown;
        if (c.change == XSCREENSAVER_REMOVE) {
            EXPECT_EQ(after.ours_off, 0) << shown;
            EXPECT_EQ(after.entries, before.entries - before.ours_on - before.ours_off) << shown;
        } else {
            // Added as the last entry, or switched on where it stood.
            EXPECT_EQ(after.ours_index, before.ours_index >= 0 ? before.ours_index : before.entries)
                << shown;
        }
        // The mode and selection lines are changed in place, never added.
        EXPECT_EQ(lines_of(out).size(), lines_of(in).size() + (after.entries - before.entries))
            << shown;

        std::string again = out;
        xscreensaver_edit second = edit_xscreensaver_text(out, c.change, &again);
        EXPECT_EQ(second.outcome, XSCREENSAVER_UNCHANGED) << shown << " twice: " << second.said;
    }
}

TEST(xscreensaver_list, added_entry_is_written_as_xscreensaver_writes_it_back) {
    // random_with_entry is the file after --add-to-xscreensaver, saved again
    // by xscreensaver-settings: adding to the file before gives it back to
    // the byte, but for the settings tool's own header and the value it saved.
    std::string before = fixture("random_customised.xscreensaver");
    std::string out;
    ASSERT_EQ(edit_xscreensaver_text(before, XSCREENSAVER_ADD, &out).outcome, XSCREENSAVER_CHANGED);
    std::vector<std::string> ours = lines_of(out), theirs = lines_of(fixture("random_with_entry.xscreensaver"));
    ASSERT_EQ(ours.size(), theirs.size());
    int differing = 0;
    for (size_t i = 0; i < ours.size(); i++)
        if (ours[i] != theirs[i]) differing++;
    EXPECT_EQ(differing, 2) << "only the time stamp and timeout lines differ";

    // Adding and taking out again gives the file back byte for byte.
    std::string back;
    ASSERT_EQ(edit_xscreensaver_text(out, XSCREENSAVER_REMOVE, &back).outcome, XSCREENSAVER_CHANGED);
    EXPECT_EQ(back, before);
}

struct layout_case {
    const char          *text;
    xscreensaver_change  change;
    xscreensaver_outcome outcome;
    const char          *expected;  // the whole text after it, when changed
};

TEST(xscreensaver_list, hand_written_layouts) {
    const layout_case cases[] = {
        // The last entry ends the resource without a continuation.
        {"programs:\t\\\n  maze --root \\n\\\n  GL: gears --root \\n\ntimeout: 0:05:00\n",
         XSCREENSAVER_ADD, XSCREENSAVER_CHANGED,
         "programs:\t\\\n  maze --root \\n\\\n  GL: gears --root \\n\\\n"
         "  GL: \t\t  \"Tessaviron\" \ttessaviron_saver --root\t\t\t    \\n\ntimeout: 0:05:00\n"},
        // ... without even its separator.
        {"programs:\t\\\n  maze --root\ntimeout: 0:05:00\n", XSCREENSAVER_ADD, XSCREENSAVER_CHANGED,
         "programs:\t\\\n  maze --root \\n\\\n"
         "  GL: \t\t  \"Tessaviron\" \ttessaviron_saver --root\t\t\t    \\n\ntimeout: 0:05:00\n"},
        // Taking out the entry that ends the resource ends it on the one before.
        {"programs:\t\\\n  maze --root \\n\\\n  GL: \"T\" /usr/libexec/xscreensaver/tessaviron_saver --root \\n\n"
         "timeout: 0:05:00\n",
         XSCREENSAVER_REMOVE, XSCREENSAVER_CHANGED, "programs:\t\\\n  maze --root \\n\ntimeout: 0:05:00\n"},
        // An empty list, and a file with no line end at its end.
        {"programs:\n", XSCREENSAVER_ADD, XSCREENSAVER_CHANGED,
         "programs:\t\\\n  GL: \t\t  \"Tessaviron\" \ttessaviron_saver --root\t\t\t    \\n\n"},
        {"mode: one\nselected: 0\nprograms: \\\n  maze --root \\n\\\n\n", XSCREENSAVER_ADD_ONLY,
         XSCREENSAVER_CHANGED,
         "mode: one\nselected: 1\nprograms: \\\n  maze --root \\n\\\n"
         "  GL: \t\t  \"Tessaviron\" \ttessaviron_saver --root\t\t\t    \\n\\\n\n"},
        // What this edit does not touch: entries on the programs line, or two to a line.
        {"programs: maze --root \\n\\\n  GL: gears --root \\n\\\n\n", XSCREENSAVER_ADD,
         XSCREENSAVER_CANNOT, nullptr},
        {"programs: \\\n  maze --root \\n gears --root \\n\\\n\n", XSCREENSAVER_REMOVE,
         XSCREENSAVER_CANNOT, nullptr},
        // No list: the daemon's defaults are needed first; nothing to take out.
        {"timeout: 0:05:00\n", XSCREENSAVER_ADD, XSCREENSAVER_NO_LIST, nullptr},
        {"timeout: 0:05:00\n", XSCREENSAVER_REMOVE, XSCREENSAVER_UNCHANGED, nullptr},
        // A "programs:" inside another resource's continued lines is no list.
        {"textProgram: fortune \\\nprograms: x\n", XSCREENSAVER_ADD, XSCREENSAVER_NO_LIST, nullptr},
    };
    for (const layout_case &c : cases) {
        std::string out;
        xscreensaver_edit edit = edit_xscreensaver_text(c.text, c.change, &out);
        EXPECT_EQ(edit.outcome, c.outcome) << c.text << ": " << edit.said;
        if (c.expected && edit.outcome == XSCREENSAVER_CHANGED) {
            EXPECT_EQ(out, c.expected) << c.text;
            std::string again;
            EXPECT_EQ(edit_xscreensaver_text(out, c.change, &again).outcome, XSCREENSAVER_UNCHANGED)
                << c.text;
        }
    }
}

TEST(xscreensaver_list, new_file_from_the_daemons_defaults) {
    std::ifstream in("/etc/X11/app-defaults/XScreenSaver", std::ios::binary);
    if (!in) GTEST_SKIP() << "XScreenSaver is not installed";
    std::stringstream defaults;
    defaults << in.rdbuf();
    std::string made, out;
    ASSERT_TRUE(xscreensaver_text_from_defaults(defaults.str(), &made));
    EXPECT_EQ(resource(made, "mode"), "random");
    list_view v = view_list(made);
    EXPECT_GT(v.entries, 100) << "the daemon's whole list";
    EXPECT_EQ(v.ours_on + v.ours_off, 0);
    ASSERT_EQ(edit_xscreensaver_text(made, XSCREENSAVER_ADD_ONLY, &out).outcome, XSCREENSAVER_CHANGED);
    list_view after = view_list(out);
    EXPECT_EQ(after.entries, v.entries + 1);
    EXPECT_EQ(after.ours_index, v.entries);
    EXPECT_EQ(resource(out, "selected"), std::to_string(v.entries));
    EXPECT_FALSE(xscreensaver_text_from_defaults("! no list here\n", &made));
}

}  // namespace
