// The user's ~/.xscreensaver changed for them: refused for root, made from
// the daemon's defaults when missing, replaced whole with a backup.
#include "app/xscreensaver_setup.h"

#include <cstdio>

#include "app/platform.h"
#include "app/user_file.h"

// Works on text in memory and writes once, near the end: the settings file is read,
// edit_xscreensaver_text makes the new text, and replace_user_file puts it in place. Every refusal
// before that call returns through fail with the file untouched. A missing file, or one without a
// list, takes a detour in which the daemon's default list becomes part of the base text and the
// edit runs on that. made_from, once filled, marks that detour for the later steps and messages.
const char *const XSCREENSAVER_DEFAULTS_FILES[2] = {"/etc/X11/app-defaults/XScreenSaver",
                                                    "/usr/share/X11/app-defaults/XScreenSaver"};

static const char ME[] = "tessaviron_saver";

// Where XScreenSaver looks for its screensavers besides the PATH.
static const char XSCREENSAVER_HACK_FOLDERS[] = "/usr/libexec/xscreensaver";

// Hands back exit status 1, so a caller can report and leave in one return statement.
static int fail(const std::string &line) {
    std::fprintf(stderr, "%s: %s\n", ME, line.c_str());
    return 1;
}

int change_xscreensaver_file(xscreensaver_change change, const char *const *defaults_files,
                             int defaults_count) {
    if (XSCREENSAVER_UNAVAILABLE[0]) return fail(XSCREENSAVER_UNAVAILABLE);
    if (running_as_administrator())
        return fail("not as root: XScreenSaver runs no screensavers for root. Run this as the "
                    "user whose screen it is, without sudo or su, to change that user's "
                    "~/.xscreensaver");
    std::string home = environment_text("HOME");
    if (home.empty()) return fail("HOME is not set, so there is no ~/.xscreensaver to change");
    // HOME as /home/u and as /home/u/ both give /home/u/.xscreensaver; back() relies on the empty
    // check just above.
    std::string path = home + (home.back() == '/' ? "" : "/") + ".xscreensaver";

    std::string old_text, real_path, why;
    user_file_status status = read_user_file(path, &old_text, &real_path, &why);
    if (status == USER_FILE_REFUSED) return fail("cannot change " + path + ": " + why);

    // Removing from a missing file counts as done, so no file is created for it; past this point a
    // missing file means an entry is being added.
    if (status == USER_FILE_MISSING && change == XSCREENSAVER_REMOVE) {
        std::printf("%s: there is no %s, so Tessaviron is in no list of yours: nothing changed\n",
                    ME, path.c_str());
        return 0;
    }
    std::string base = old_text, made_from, new_text;
    // Starting at NO_LIST sends a missing file, which skips the edit below, into the same branch
    // as a file without a list.
    xscreensaver_edit edit = {XSCREENSAVER_NO_LIST, ""};
    if (status == USER_FILE_READ) edit = edit_xscreensaver_text(base, change, &new_text);
    if (edit.outcome == XSCREENSAVER_NO_LIST) {
        // A new file, or one without a list of its own (the daemon then uses
        // its defaults' list): that list is written into it first.
        std::string defaults, list;
        // The first file that yields a list ends the loop, and one that reads but holds no list is
        // passed over. `defaults` then still holds the text the list came from, which the new file
        // is built from.
        for (int i = 0; i < defaults_count && made_from.empty(); i++)
            if (read_system_file(defaults_files[i], &defaults) &&
                xscreensaver_list_from_defaults(defaults, &list))
                made_from = defaults_files[i];
        if (made_from.empty())
            return fail(std::string("XScreenSaver's defaults (") + defaults_files[0] +
                        ") are not there: install XScreenSaver first (apt-get install "
                        "xscreensaver xscreensaver-gl, as root)");
        if (status == USER_FILE_MISSING) {
            xscreensaver_text_from_defaults(defaults, &base);
            real_path = path;
        } else {
            // Leaves one blank line before the list: text ending in a newline gets one more, text
            // ending mid-line gets two.
            base = old_text + (old_text.empty() || old_text.back() == '\n' ? "\n" : "\n\n") + list;
        }
        edit = edit_xscreensaver_text(base, change, &new_text);
    }
    if (edit.outcome == XSCREENSAVER_CANNOT)
        return fail("left " + path + " as it is: " + edit.said +
                    ". Add this line to its programs list by hand:\n" + XSCREENSAVER_ENTRY + "\\");
    if (edit.outcome != XSCREENSAVER_CHANGED && edit.outcome != XSCREENSAVER_UNCHANGED)
        return fail("left " + path + " as it is: " + edit.said);
    // Unchanged ends the run only if no list was written in; otherwise the base already differs
    // from the file on disk and must still be saved.
    if (edit.outcome == XSCREENSAVER_UNCHANGED && made_from.empty()) {
        std::printf("%s: %s: %s; nothing changed\n", ME, path.c_str(), edit.said.c_str());
        return 0;
    }
    if (edit.outcome == XSCREENSAVER_UNCHANGED) new_text = base;
    if (status == USER_FILE_READ) {
        // Messages name `path`, but the write and the backup go to the real_path that
        // read_user_file gave.
        std::string backup = real_path + ".tessaviron-backup";
        if (!replace_user_file(real_path, new_text, backup, old_text, &why))
            return fail("left " + path + " as it was: " + why);
        if (!made_from.empty())
            std::printf("%s: %s had no list of screensavers: wrote in XScreenSaver's from %s\n",
                        ME, path.c_str(), made_from.c_str());
        std::printf("%s: %s: %s\n%s: the file as it was is kept as %s\n", ME, path.c_str(),
                    edit.said.c_str(), ME, backup.c_str());
    } else {
        if (!replace_user_file(real_path, new_text, "", "", &why))
            return fail("could not make " + path + ": " + why);
        std::printf("%s: made %s with XScreenSaver's list of screensavers from %s\n%s: %s\n", ME,
                    path.c_str(), made_from.c_str(), ME, edit.said.c_str());
    }
    std::printf("%s: a running XScreenSaver reads the changed file by itself; "
                "xscreensaver-settings shows the list\n", ME);
    // Only a note: the list is already changed, so the status stays 0.
    if (change != XSCREENSAVER_REMOVE && !program_found("tessaviron_saver", XSCREENSAVER_HACK_FOLDERS))
        std::printf("%s: note: XScreenSaver looks for tessaviron_saver in %s and on the PATH, and "
                    "it is not there yet: install the package to have it found\n",
                    ME, XSCREENSAVER_HACK_FOLDERS);
    return 0;
}
