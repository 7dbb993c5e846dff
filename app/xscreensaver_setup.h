// The saver's --add-to-xscreensaver and --remove-from-xscreensaver: the
// change of app/xscreensaver_list.h made to the user's ~/.xscreensaver, with
// what was done said on standard output (errors on standard error).
#pragma once

#include "app/xscreensaver_list.h"

// Where XScreenSaver keeps its defaults on Debian, and elsewhere.
extern const char *const XSCREENSAVER_DEFAULTS_FILES[2];

// Makes `change` to the file of the user named by HOME; `defaults_files`
// are tried in order for a new file's list. Returns the exit status: 0 when
// the file is as asked (changed or already so), 1 when nothing could be done.
int change_xscreensaver_file(xscreensaver_change change, const char *const *defaults_files,
                             int defaults_count);
