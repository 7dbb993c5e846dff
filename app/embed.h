// The screensaver inside a window it is handed: an X11 screensaver daemon's
// window (--window-id, or the root window), or the preview monitor of
// Windows' Screen Saver Settings (/p HWND). Checking that the window exists,
// putting the program's own GL window inside it at its size, following its
// size, noticing when it goes away, and painting plain black windows; and, for
// both programs, the end when the X display connection is lost.
// embed_x11.cpp is the only place that talks to Xlib, embed_win32.cpp the
// Windows side; the build picks one.
#pragma once

struct GLFWwindow;

struct embed_target_record {
    int           active;   // the scene is drawn inside a given window
    int           on_root;  // that window is the root window itself
    unsigned long parent;   // the given window (X id, or HWND)
    unsigned long child;    // the program's window inside it
    int           width;    // last known size of the given window
    int           height;
    int           lost;     // the given window (or the display) has gone away
};

extern embed_target_record embed_target;

// Before start-up: checks the window (on X11 on the display named by
// DISPLAY; the root window of its default screen when `on_root`) and makes it
// the target, `parent` holding its id. Returns false when the window does
// not exist. When no X display can be opened it returns true and leaves the
// failure to GLFW's start-up.
bool prepare_embedding(int on_root, unsigned long window_id);

// After glfwInit: a window of the target's size, made a child of it and
// shown, that takes no input (input stays with the given window) and keeps
// the cursor as it is. On X11 it installs the error handler, so that requests
// on a window that has vanished mark the target lost instead of ending the
// process. Returns nullptr when the window cannot be made.
GLFWwindow *create_embedded_window(const char *title);

// Once per frame: resizes the program's window when the given one changed
// size, and marks the target lost when it has gone away.
void follow_embedding_parent();

// After glfwInit: when the display connection is lost, `on_lost` runs (the
// shell saves the app's settings there; it must make no GL or X call) and
// the process ends with status 0, instead of Xlib's message and status 1
// with nothing saved. (Windows has no display connection to lose.)
void watch_x_connection(void (*on_lost)());

// Makes the window's own background black, so the window system keeps it
// black without any drawing.
void paint_window_black(GLFWwindow *window);
