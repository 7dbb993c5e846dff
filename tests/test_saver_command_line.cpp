// The programs' command lines and the saver's cursor rule, without a
// window: the app's options; the saver's one-letter switch, window ids, the
// options of screensaver daemons, the preview's window number and the long
// commands; and the movement threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/saver.h"

namespace {

// The letter after a leading slash or dash decides, in either case, and text after it does not
// matter: "/c:1234" configures just as "-C" does. Everything unrecognised falls back to running,
// including an unknown letter, a bare slash, an empty string and a word with no prefix such as
// "abc".
TEST(saver_switch, first_argument_picks_run_configure_or_preview) {
    // A null arg stands for a command line with no argument at all, which must be accepted and
    // means run.
    struct switch_case { const char *arg; saver_command expected; };
    const switch_case cases[] = {
        {nullptr,   SAVER_RUN},       {"/s", SAVER_RUN},       {"/S", SAVER_RUN},
        {"-s",      SAVER_RUN},       {"abc", SAVER_RUN},      {"/", SAVER_RUN},
        {"",        SAVER_RUN},       {"/x", SAVER_RUN},
        {"/c",      SAVER_CONFIGURE}, {"-C", SAVER_CONFIGURE}, {"/c:1234", SAVER_CONFIGURE},
        {"/p",      SAVER_PREVIEW},   {"-P", SAVER_PREVIEW},
    };
    // The null case has no text to print, so a failure there is labelled "(none)".
    for (const switch_case &c : cases)
        EXPECT_EQ(parse_saver_switch(c.arg), c.expected) << (c.arg ? c.arg : "(none)");
}

// The calls share one record, so their order matters: the first call fixes the reference position
// and the later ones are measured against it.
TEST(saver_cursor_rule, threshold_counts_from_the_first_position) {
    // The record starts as all zeros, yet the first event at (5000, -300) must not count as a move
    // from (0, 0). The function therefore has to tell "no position yet" from a real position at
    // the origin.
    saver_cursor_record c = {0, 0, 0};
    EXPECT_FALSE(saver_cursor_moved(&c, 5000, -300)) << "the first event never ends the run";
    // Each axis is judged by itself: 6 pixels on both is about 8.5 along the diagonal, and still
    // no move.
    EXPECT_FALSE(saver_cursor_moved(&c, 5006, -306)) << "6 pixels on each axis";
    // This point is 12 pixels per axis from the previous event but only 6 from the first, so it
    // would fail if the reference followed the pointer.
    EXPECT_FALSE(saver_cursor_moved(&c, 4994, -294));
    // Positions may be fractional. The limit is exclusive: 6 is tolerated, 6.5 is a move.
    EXPECT_TRUE(saver_cursor_moved(&c, 5006.5, -300)) << "6.5 pixels on one axis";

    // A fresh record is needed, since the one above is already tied to its own first position.
    saver_cursor_record drift = {0, 0, 0};
    // This call only sets the reference to (100, 100), so its result is not looked at.
    saver_cursor_moved(&drift, 100, 100);
    bool ended = false;
    // Each step is 1 pixel from the last, so comparing neighbouring events would miss the drift.
    // Against the first position, y = 107 at step 7 is already 7 pixels away, and ten steps leave
    // some slack.
    for (int step = 1; step <= 10 && !ended; step++)
        ended = saver_cursor_moved(&drift, 100, 100 + step);
    EXPECT_TRUE(ended) << "slow drift adds up against the first position";
}

// The whole string must be a number from 1 to 4294967295, the largest 32-bit value. Leading
// blanks, signs and trailing characters are refused, although strtoul alone would let them
// through.
TEST(saver_window_id, decimal_and_hex_numbers_only) {
    struct id_case { const char *text; bool ok; unsigned long id; };
    // Zero is refused in both forms because it is no window. 4294967296 fits a 64-bit unsigned
    // long, so it takes an explicit range check, not just overflow detection, to refuse it.
    const id_case cases[] = {
        {"12345",      true,  12345},      {"0x3039",     true,  0x3039},
        {"0X1fA",      true,  0x1fa},      {"4294967295", true,  4294967295ul},
        {"0xffffffff", true,  0xffffffff}, {"007",        true,  7},
        {"0",          false, 0},          {"0x0",        false, 0},
        {"",           false, 0},          {"0x",         false, 0},
        {"12junk",     false, 0},          {"-5",         false, 0},
        {" 12",        false, 0},          {"0x1g",       false, 0},
        {"4294967296", false, 0},          {"0x100000000", false, 0},
    };
    for (const id_case &c : cases) {
        // Reset for each case, so that a number left by an earlier one cannot satisfy the
        // comparison.
        unsigned long id = 0;
        EXPECT_EQ(parse_window_id(c.text, &id), c.ok) << '"' << c.text << '"';
        // After a refusal only the return value is checked; what the output then holds is left
        // open.
        if (c.ok) {
            EXPECT_EQ(id, c.id) << c.text;
        }
    }
    unsigned long id = 0;
    EXPECT_FALSE(parse_window_id(nullptr, &id));
}

// Where the window comes from has an order: an id on the command line beats the variable, and the
// variable beats the root window. With "-root" and "0x99" the target is window 0x99; with an empty
// variable, which counts as unset, it is the root.
TEST(saver_command_line, daemon_options_and_one_letter_switches) {
    struct line_case {
        std::vector<const char *> args;  // after the program name
        const char   *env;               // XSCREENSAVER_WINDOW, nullptr when unset
        saver_command command;
        saver_target  target;
        unsigned long id;
        // When true, only the presence of an error message is tested, so the other expected values
        // in that row are placeholders.
        bool          error;
    };
    // A variable that is set but unusable is an error, not a reason to fall back to the full
    // screen or the root: see "12junk" and "0x". A preview differs, since a bad number there gives
    // no error.
    const line_case cases[] = {
        {{},                               nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"/s"},                           nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"/c"},                           nullptr, SAVER_CONFIGURE, SAVER_FULL_SCREEN, 0,     false},
        // A preview draws in the window whose number follows, in either form;
        // without a usable number it has nowhere to draw.
        {{"/p", "1234"},                   nullptr, SAVER_PREVIEW,   SAVER_IN_WINDOW,   1234,  false},
        {{"/p:5678"},                      nullptr, SAVER_PREVIEW,   SAVER_IN_WINDOW,   5678,  false},
        {{"-P", "0x4d"},                   nullptr, SAVER_PREVIEW,   SAVER_IN_WINDOW,   0x4d,  false},
        {{"/p"},                           nullptr, SAVER_PREVIEW,   SAVER_FULL_SCREEN, 0,     false},
        {{"/p", "abc"},                    nullptr, SAVER_PREVIEW,   SAVER_FULL_SCREEN, 0,     false},
        {{"/p:"},                          nullptr, SAVER_PREVIEW,   SAVER_FULL_SCREEN, 0,     false},
        {{"/p:12", "34"},                  nullptr, SAVER_PREVIEW,   SAVER_IN_WINDOW,   12,    false},
        {{"--window-id", "77"},            nullptr, SAVER_RUN,       SAVER_IN_WINDOW,   77,    false},
        {{"-window-id", "0x4d"},           nullptr, SAVER_RUN,       SAVER_IN_WINDOW,   0x4d,  false},
        {{"--window-id", "77"},            "0x99",  SAVER_RUN,       SAVER_IN_WINDOW,   77,    false},
        {{"--root", "-window-id", "5"},    "0x99",  SAVER_RUN,       SAVER_IN_WINDOW,   5,     false},
        {{"--root"},                       nullptr, SAVER_RUN,       SAVER_ON_ROOT,     0,     false},
        {{"-root"},                        "0x99",  SAVER_RUN,       SAVER_IN_WINDOW,   0x99,  false},
        {{"-root"},                        "",      SAVER_RUN,       SAVER_ON_ROOT,     0,     false},
        {{},                               "4660",  SAVER_RUN,       SAVER_IN_WINDOW,   4660,  false},
        // An explicit one-letter switch keeps its meaning under a daemon's variable.
        {{"/s"},                           "4660",  SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"/c"},                           "4660",  SAVER_CONFIGURE, SAVER_FULL_SCREEN, 0,     false},
        {{"/p"},                           "4660",  SAVER_PREVIEW,   SAVER_FULL_SCREEN, 0,     false},
        {{"--window-id"},                  nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     true},
        {{"--window-id", "abc"},           nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     true},
        {{"-window-id", "0"},              nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     true},
        {{},                               "12junk", SAVER_RUN,      SAVER_FULL_SCREEN, 0,     true},
        {{"--root"},                       "0x",    SAVER_RUN,       SAVER_FULL_SCREEN, 0,     true},
        // The long commands, which no host passes, anywhere on the line.
        {{"--help"},                       "4660",  SAVER_HELP,      SAVER_FULL_SCREEN, 0,     false},
        {{"--root", "--help"},             nullptr, SAVER_HELP,      SAVER_FULL_SCREEN, 0,     false},
        {{"--version"},                    nullptr, SAVER_VERSION,   SAVER_FULL_SCREEN, 0,     false},
        {{"--version", "--help"},          nullptr, SAVER_HELP,      SAVER_FULL_SCREEN, 0,     false},
        {{"--add-to-xscreensaver"},        nullptr, SAVER_ADD_TO_XSCREENSAVER, SAVER_FULL_SCREEN, 0, false},
        {{"--add-to-xscreensaver", "--only"}, nullptr, SAVER_ADD_ONLY_TO_XSCREENSAVER, SAVER_FULL_SCREEN, 0, false},
        {{"--only", "--add-to-xscreensaver"}, nullptr, SAVER_ADD_ONLY_TO_XSCREENSAVER, SAVER_FULL_SCREEN, 0, false},
        {{"--remove-from-xscreensaver"},   nullptr, SAVER_REMOVE_FROM_XSCREENSAVER, SAVER_FULL_SCREEN, 0, false},
        {{"--add-to-xscreensaver", "/s"},  nullptr, SAVER_ADD_TO_XSCREENSAVER, SAVER_FULL_SCREEN, 0, true},
        {{"--remove-from-xscreensaver", "--only"}, nullptr, SAVER_REMOVE_FROM_XSCREENSAVER, SAVER_FULL_SCREEN, 0, true},
        {{"--add-to-xscreensaver", "--remove-from-xscreensaver"}, nullptr, SAVER_REMOVE_FROM_XSCREENSAVER, SAVER_FULL_SCREEN, 0, true},
        // Anything else keeps the one-letter rule: these all run.
        {{"--only"},                       nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"-help"},                        nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"--h"},                          nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"-s"},                           nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
        {{"--versions"},                   nullptr, SAVER_RUN,       SAVER_FULL_SCREEN, 0,     false},
    };
    for (const line_case &c : cases) {
        // The program's name fills argv[0], so the case's own arguments start at index 1.
        std::vector<const char *> argv = {"tessaviron_saver"};
        std::string shown;
        for (const char *a : c.args) {
            argv.push_back(a);
            shown += std::string(" ") + a;
        }
        // Rows can differ in the variable alone, so the failure text has to show it, with unset
        // kept apart from empty.
        shown += std::string(" env=") + (c.env ? c.env : "(unset)");
        // The vector holds exactly argc pointers with no null after them, unlike main's argv, so
        // the parser must stop by the count.
        saver_command_line line = parse_saver_command_line((int)argv.size(), argv.data(), c.env);
        // An empty message means success: the first character alone tells the two apart.
        EXPECT_EQ(line.error[0] != 0, c.error) << shown << ": " << line.error;
        if (c.error) continue;
        EXPECT_EQ(line.command, c.command) << shown;
        EXPECT_EQ(line.target, c.target) << shown;
        // The id is compared even when the target is not a window, so it must then be 0.
        EXPECT_EQ(line.window_id, c.id) << shown;
    }
}

// The app is strict where the saver is lenient: an unknown word, an empty string or "/s" is an
// error instead of a plain run. Letter case counts too, so "-h" is help but "-H" is refused.
TEST(app_command_line, help_version_and_anything_else) {
    struct app_case {
        std::vector<const char *> args;  // after the program name
        app_command command;
        bool        error;               // exit 2 with the usage
    };
    // Help wins over version in either order, and one unknown argument makes the whole line an
    // error even after a valid "--help". Options must match in full: "--light" is not taken for
    // "--light-look".
    const app_case cases[] = {
        {{},                         APP_RUN,     false},
        {{"--help"},                 APP_HELP,    false},
        {{"-h"},                     APP_HELP,    false},
        {{"--version"},              APP_VERSION, false},
        {{"--version", "-h"},        APP_HELP,    false},
        {{"-h", "--version"},        APP_HELP,    false},
        {{"--bogus"},                APP_RUN,     true},
        {{"--help", "--bogus"},      APP_HELP,    true},
        {{"/s"},                     APP_RUN,     true},
        {{"file"},                   APP_RUN,     true},
        {{"-H"},                     APP_RUN,     true},
        {{""},                       APP_RUN,     true},
        // The look options run the app; the entry point reads them.
        {{"--light-look"},           APP_RUN,     false},
        {{"--full-look", "--version"}, APP_VERSION, false},
        {{"--light-look", "--bogus"}, APP_RUN,    true},
        {{"--light"},                APP_RUN,     true},
    };
    for (const app_case &c : cases) {
        std::vector<const char *> argv = {"tessaviron"};
        std::string shown;
        for (const char *a : c.args) {
            argv.push_back(a);
            shown += std::string(" ") + a;
        }
        app_command_line line = parse_app_command_line((int)argv.size(), argv.data());
        EXPECT_EQ(line.error[0] != 0, c.error) << shown << ": " << line.error;
        // The command is compared only for accepted lines; in error rows the table's command is
        // not checked.
        if (!c.error) {
            EXPECT_EQ(line.command, c.command) << shown;
        }
    }
}

}  // namespace
