// The screensaver: its one-letter command-line switch and its input, where
// any key, click or real mouse movement ends the run.
#pragma once

struct GLFWwindow;

enum saver_command { SAVER_RUN, SAVER_CONFIGURE, SAVER_PREVIEW };

// The switch is the first argument ("/s" when there is none): "/" or "-"
// followed by c (configure) or p (preview) in either case; anything else runs.
saver_command parse_saver_switch(const char *first_argument);

// Cursor reference for the movement threshold (window coordinates).
struct saver_cursor_record {
    int    cursor_recorded;
    double x0, y0;
};

extern saver_cursor_record saver_cursor;

// The first position is the reference; later ones end the run when they are
// more than 6 pixels from it on either axis. Returns true when that happens.
bool saver_cursor_moved(saver_cursor_record *c, double x, double y);

void install_saver_callbacks(GLFWwindow *window);

// The title and text of the configure box.
extern const char SAVER_INFO_TITLE[];
extern const char SAVER_INFO_TEXT[];
