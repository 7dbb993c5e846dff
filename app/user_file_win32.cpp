// The user's files on Windows: XScreenSaver is an X11 program, so there is
// no file of its to edit; the calls refuse.
#include "app/user_file.h"

const char XSCREENSAVER_UNAVAILABLE[] =
    "XScreenSaver runs on X11 desktops; on Windows pick Tessaviron in the Screen Saver Settings";

bool running_as_administrator() { return false; }

bool program_found(const char *, const char *) { return false; }

user_file_status read_user_file(const std::string &, std::string *, std::string *, std::string *why) {
    *why = XSCREENSAVER_UNAVAILABLE;
    return USER_FILE_REFUSED;
}

bool read_system_file(const std::string &, std::string *) { return false; }

bool replace_user_file(const std::string &, const std::string &, const std::string &,
                       const std::string &, std::string *why) {
    *why = XSCREENSAVER_UNAVAILABLE;
    return false;
}
