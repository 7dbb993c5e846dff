// The screensaver's entry in XScreenSaver's settings file ~/.xscreensaver:
// adding it to the `programs:` list (and making it the only one shown),
// taking it out again, and a new file's text from the daemon's own
// defaults. Text in, text out: no files, no display.
//
/* The list is one X resource whose lines are continued with a backslash;
   its entries are separated by the two characters \n, one entry a line as
   XScreenSaver writes it:

     programs:                                  \
                     maze --root                \n\
     -               pyro --root                \n\
       GL:           "Tessaviron" tessaviron_saver --root  \n\

   A leading "-" switches an entry off; "GL:" asks for a GL visual; a quoted
   name is the one the settings tool lists. `mode:` is one of random, one,
   blank, off and the like, and `selected:` the index of the entry that
   "one" shows, counting every entry of the list, switched off or not. */
#pragma once

#include <string>

// The line the screensaver adds, without its continuation.
extern const char XSCREENSAVER_ENTRY[];

enum xscreensaver_change {
    XSCREENSAVER_ADD,        // in the list and switched on
    XSCREENSAVER_ADD_ONLY,   // that, and mode one with the entry selected
    XSCREENSAVER_REMOVE,     // every entry of tessaviron_saver taken out
};

enum xscreensaver_outcome {
    XSCREENSAVER_CHANGED,    // `out` holds the new text
    XSCREENSAVER_UNCHANGED,  // the file is as asked already
    XSCREENSAVER_CANNOT,     // the list is laid out in a way this edit does not touch
    XSCREENSAVER_NO_LIST,    // adding to a file without a list: it needs the defaults' list first
};

struct xscreensaver_edit {
    xscreensaver_outcome outcome;
    std::string          said;  // what was done (or why not), for the user
};

// Makes `change` to the text of a settings file. Every line that the change
// does not need to touch comes out byte for byte as it went in; the entry is
// added as the list's last, so the indexes of the others (and `selected:`)
// stay as they were. Applying the same change again leaves the text as it is.
xscreensaver_edit edit_xscreensaver_text(const std::string &text, xscreensaver_change change,
                                         std::string *out);

// The `*programs:` resource of XScreenSaver's application defaults (the
// text given) as a settings file writes it, "programs:" and its lines.
// False when the defaults hold no such list.
bool xscreensaver_list_from_defaults(const std::string &defaults, std::string *out);

// A settings file for an account that has none: the `programs:` list of
// XScreenSaver's application defaults (the `*programs:` resource of the
// text given), with the mode and selection the daemon starts with. False
// when the defaults hold no such list.
bool xscreensaver_text_from_defaults(const std::string &defaults, std::string *out);
