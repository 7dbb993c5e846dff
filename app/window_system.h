// The window system's interface, beside what GLFW does: whether the window
// system can be reached at all and the end of either program when the X
// display connection is lost; a window manager's stale check window cleared
// before start-up; the pointer's position on the screen; a full-screen
// window kept on its monitor; windows painted plain black; and the
// screensaver inside a window it is handed (an X11 screensaver daemon's
// window, given by --window-id or the root window, or the preview monitor
// of Windows' Screen Saver Settings, /p HWND): checking that the window
// exists, bringing the scene into it at its size (on X11 the program's own
// GL window becomes its child; on Windows the scene is drawn offscreen and
// copied into it), following its size and noticing when it goes away.
// window_system_x11.cpp is the only place that talks to Xlib,
// window_system_win32.cpp the Windows side; the build picks one.
#pragma once

struct GLFWwindow;
struct GLFWmonitor;

struct embed_target_record {
    int           active;   // the scene is drawn inside a given window
    int           on_root;  // that window is the root window itself
    unsigned long parent;   // the given window (X id, or HWND)
    unsigned long child;    // the program's window (inside it, unless drawn offscreen)
    int           width;    // last known size of the given window
    int           height;
    int           lost;     // the given window (or the display) has gone away
};

// Before start-up: checks the window (on X11 on the display named by
// DISPLAY; the root window of its default screen when `on_root`) and makes it
// the target, `parent` holding its id. Returns false when the window does
// not exist. When no X display can be opened it returns true and leaves the
// failure to GLFW's start-up.
bool prepare_embedding(int on_root, unsigned long window_id);

// Whether the window system can be reached at all: on X11, whether the
// display named by DISPLAY accepts a connection. Always true on Windows.
bool window_system_reachable();

// After glfwInit: a window of the target's size that takes no input (input
// stays with the given window) and keeps the cursor as it is. On X11 it is
// made a child of the given window and shown, and the error handler is
// installed, so that requests on a window that has vanished mark the target
// lost instead of ending the process; on Windows it stays hidden until
// start_embedded_drawing. Returns nullptr when the window cannot be made.
GLFWwindow *create_embedded_window(const char *title);

// Once the window's context is current and the GL entry points are looked
// up. On Windows the frame is drawn into an offscreen framebuffer of the
// given window's size (bound, and named in frame_framebuffer) and copied into
// that window, because a window of another process is not always shown
// inside it (Wine never shows it); where no complete framebuffer can be made,
// the program's window becomes a child of the given one instead, as on X11,
// where there is nothing left to do.
void start_embedded_drawing();

// After a frame is drawn: copies it into the given window and returns true
// when it was drawn offscreen; false when the caller swaps the buffers.
bool present_embedded_frame();

// Once per frame, before drawing: resizes the program's window (or the
// offscreen framebuffer) when the given one changed size, and marks the
// target lost when it has gone away.
void follow_embedding_parent();

// Before glfwInit: a window manager that has ended (killed, or crashed)
// leaves the root window's _NET_SUPPORTING_WM_CHECK naming a window that no
// longer exists, and GLFW's start-up then leaves an error handler installed
// that makes its next window creation abort. The stale property is removed
// (it says a window manager runs where none does). Nothing to do on Windows.
void clear_stale_window_manager_check();

// After glfwInit: when the display connection is lost, `on_lost` runs (the
// shell saves the app's settings there; it must make no GL or X call) and
// the process ends with status 0, instead of Xlib's message and status 1
// with nothing saved. (Windows has no display connection to lose.)
void watch_x_connection(void (*on_lost)());

// The pointer's position on the screen (root window coordinates on X11),
// asked of the window system directly; false when it cannot be read. Unlike
// a window-relative position plus the window's position, it does not jump
// while a window manager is still moving the window into place.
bool pointer_screen_position(GLFWwindow *window, double *x, double *y);

// After a window went full screen on `monitor`: where GLFW placed it itself
// (on X11 without a window manager) at a monitor position it could not read
// (an X server without RandR: whatever was on its stack), so that it lies
// off the screen, moves it to glfwGetMonitorPos's position, which is (0, 0)
// when that cannot be read either. Nothing to do on Windows.
void keep_full_screen_window_on_monitor(GLFWwindow *window, GLFWmonitor *monitor);

// Makes the window's own background black, so the window system keeps it
// black without any drawing.
void paint_window_black(GLFWwindow *window);
