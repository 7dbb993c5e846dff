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
// given window's size, at most the primary monitor's (bound, and named in
// frame_framebuffer), and copied into that window, stretched where it was
// capped, because a window of another process is not always shown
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

// Whether the given window can be seen at all: on Windows false while it
// (or the window it belongs to) is hidden or minimised, when nothing is
// drawn; always true on X11.
bool embedding_parent_shown();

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

// Once per frame, and before the end: X errors no longer end the process
// (Xlib's default handler, which GLFW puts back after many of its calls,
// ends it with status 1 at the first request on a window that another
// client destroyed). Returns false once the program's own window has been
// destroyed that way (asked of the server only after a window error); the
// run then ends as if the window were closed, the app saving its settings.
// Always true on Windows, where no other program can destroy the window.
bool program_window_alive(GLFWwindow *window);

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

// Where the window manager takes no full-screen requests (twm, or none at
// all), GLFW keeps it away from a full-screen window with override-redirect,
// but only once the window is shown, by when a manager such as twm has framed
// it (the scene sits below a title bar, partly off the screen) or, without a
// configuration, waits for a click to place it with the server grabbed.
// full_screen_needs_override_redirect says whether that is so (always false
// on Windows; decided at its first call, which comes right after glfwInit,
// when GLFW decides it); prepare_full_screen_window, called before the window goes
// full screen, makes it override-redirect first (a shown window is withdrawn
// from the manager and waited for), and leaving_full_screen, called after it
// went back to a window, hands it back to the manager where it is now.
bool full_screen_needs_override_redirect();
void prepare_full_screen_window(GLFWwindow *window);
// Whether the saver's full-screen windows are made hidden and prepared
// (prepare_full_screen_window) before GLFW shows them full screen: on X11,
// where a manager that does take full-screen requests is told so before the
// window is shown (its _NET_WM_STATE); not on Windows.
bool full_screen_made_hidden();
void leaving_full_screen(GLFWwindow *window);

// The full-screen saver's scene window: on Windows, once another program's
// window becomes active (WM_ACTIVATEAPP), `quit_requested` is set, as a
// Windows screensaver ends when it loses the activation (the window would
// otherwise stay behind the other one, never seeing the user's input). On
// X11 nothing: input reaches the saver's windows under the pointer.
void end_when_deactivated(GLFWwindow *window);

// The size of the whole screen (on X11 the root window's; on Windows the
// virtual screen spanning every monitor), asked without allocating; 0 x 0
// when it cannot be read.
void screen_size(int *width, int *height);

// Makes the window's own background black, so the window system keeps it
// black without any drawing.
void paint_window_black(GLFWwindow *window);
