// The user's ~/.xscreensaver changed for them: refused for root, made from
// the daemon's defaults when missing, replaced whole with a backup.
#include "app/xscreensaver_setup.h"

#include <cstdio>

#include "app/platform.h"
#include "app/user_file.h"

const char *const XSCREENSAVER_DEFAULTS_FILES[2] = {"/etc/X11/app-defaults/XScreenSaver",
                                                    "/usr/share/X11/app-defaults/XScreenSaver"};

static const char ME[] = "tessaviron_saver";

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
    std::string path = home + (home.back() == '/' ? "" : "/") + ".xscreensaver";

    std::string old_text, real_path, why;
    user_file_status status = read_user_file(path, &old_text, &real_path, &why);
    if (status == USER_FILE_REFUSED) return fail("cannot change " + path + ": " + why);

    std::string base = old_text, made_from;
    if (status == USER_FILE_MISSING) {
        if (change == XSCREENSAVER_REMOVE) {
            std::printf("%s: there is no %s, so Tessaviron is in no list of yours: nothing changed\n",
                        ME, path.c_str());
            return 0;
        }
        std::string defaults;
        for (int i = 0; i < defaults_count && made_from.empty(); i++)
            if (read_system_file(defaults_files[i], &defaults) &&
                xscreensaver_text_from_defaults(defaults, &base))
                made_from = defaults_files[i];
        if (made_from.empty())
            return fail(std::string("XScreenSaver's defaults (") + defaults_files[0] +
                        ") are not there: install XScreenSaver first (apt-get install "
                        "xscreensaver xscreensaver-gl, as root)");
        real_path = path;
    }

    std::string new_text;
    xscreensaver_edit edit = edit_xscreensaver_text(base, change, &new_text);
    if (edit.outcome == XSCREENSAVER_CANNOT)
        return fail("left " + path + " as it is: " + edit.said +
                    ". Add this line to its programs list by hand:\n" + XSCREENSAVER_ENTRY + "\\");
    if (edit.outcome == XSCREENSAVER_UNCHANGED && made_from.empty()) {
        std::printf("%s: %s in %s: nothing changed\n", ME, edit.said.c_str(), path.c_str());
        return 0;
    }
    if (made_from.empty()) {
        std::string backup = real_path + ".tessaviron-backup";
        if (!replace_user_file(real_path, new_text, backup, old_text, &why))
            return fail("left " + path + " as it was: " + why);
        std::printf("%s: %s in %s (the file as it was is kept as %s)\n", ME, edit.said.c_str(),
                    path.c_str(), backup.c_str());
    } else {
        if (edit.outcome == XSCREENSAVER_UNCHANGED) new_text = base;
        if (!replace_user_file(real_path, new_text, "", "", &why))
            return fail("could not make " + path + ": " + why);
        std::printf("%s: made %s with XScreenSaver's list of screensavers from %s; %s\n", ME,
                    path.c_str(), made_from.c_str(), edit.said.c_str());
    }
    std::printf("%s: a running XScreenSaver reads the changed file by itself; "
                "xscreensaver-settings shows the list\n", ME);
    return 0;
}
