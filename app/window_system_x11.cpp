// Drawing into a window handed over by a screensaver daemon, and black
// backgrounds, on X11. The program's GLFW window keeps its own GL visual and
// context and becomes a child of the given window: whatever visual the daemon
// chose for its window, the context is GLFW's as in every other run. Also the
// end of either program when the X connection is lost.
#include "app/app_state.h"
#include "app/window_system.h"

#include "render/glfw_headers.h"
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

embed_target_record embed_target = {0, 0, 0, 0, 0, 0, 0};

// Errors on the given window or on ours mean it has gone away; every other
// error is ignored rather than ending the process as Xlib's default does.
static int on_x_error(Display *, XErrorEvent *e) {
    bool window_error = e->error_code == BadWindow || e->error_code == BadDrawable;
    if (window_error && (e->resourceid == embed_target.parent || e->resourceid == embed_target.child))
        embed_target.lost = 1;
    return 0;
}

// The display connection is gone (the X server ended with the session, or
// was killed): no X or GL call can work any more, and Xlib ends the process
// if this returns. The shell's last words run (the app saves what the user
// set); then the process ends at once with the status of a normal end,
// running no exit handler (the GL driver's would talk to the lost display).
static void (*connection_lost_call)() = nullptr;

static int on_x_io_error(Display *) {
    if (connection_lost_call) connection_lost_call();
    _exit(0);
}

void watch_x_connection(void (*on_lost)()) {
    connection_lost_call = on_lost;
    if (glfwGetX11Display()) XSetIOErrorHandler(on_x_io_error);
}

static int check_failed = 0;

static int on_check_error(Display *, XErrorEvent *) {
    check_failed = 1;
    return 0;
}

// Whether `w` names a window on the display, asked with X errors caught, so
// that a window id naming nothing is an answer rather than a fatal error.
static bool window_exists(Display *dpy, Window w) {
    check_failed = 0;
    XErrorHandler previous = XSetErrorHandler(on_check_error);
    XWindowAttributes a;
    Status found = XGetWindowAttributes(dpy, w, &a);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return found && !check_failed;
}

void clear_stale_window_manager_check() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return;
    Window root = DefaultRootWindow(dpy);
    Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (check != None &&
        XGetWindowProperty(dpy, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32) {
        if (!window_exists(dpy, *(Window *)data)) {
            XDeleteProperty(dpy, root, check);
            XSync(dpy, False);
        }
    }
    if (data) XFree(data);
    XCloseDisplay(dpy);
}

bool prepare_embedding(int on_root, unsigned long window_id) {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        embed_target.active = 1;
        embed_target.parent = window_id;
        return true;
    }
    Window id = on_root ? DefaultRootWindow(dpy) : (Window)window_id;
    embed_target.parent = id;
    bool exists = window_exists(dpy, id);
    XCloseDisplay(dpy);
    if (!exists) return false;
    embed_target.active = 1;
    embed_target.on_root = on_root;
    return true;
}

bool window_system_reachable() {
    Display *dpy = XOpenDisplay(nullptr);
    if (dpy) XCloseDisplay(dpy);
    return dpy != nullptr;
}

GLFWwindow *create_embedded_window(const char *title) {
    Display *dpy = glfwGetX11Display();
    if (!dpy) return nullptr;
    XSetErrorHandler(on_x_error);
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, (Window)embed_target.parent, &a)) return nullptr;
    embed_target.width = a.width;
    embed_target.height = a.height;

    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_DECORATED, GLFW_FALSE);
    glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(a.width, a.height, title, nullptr, nullptr);
    // Window creation puts Xlib's default handler back when it is done.
    XSetErrorHandler(on_x_error);
    if (!window) return nullptr;

    Window child = glfwGetX11Window(window);
    embed_target.child = child;
    // No key, button or pointer events: they pass on to the daemon's window.
    // Override-redirect keeps a window manager away when the parent is the root.
    XSetWindowAttributes change;
    change.event_mask = StructureNotifyMask | ExposureMask | PropertyChangeMask | VisibilityChangeMask;
    change.override_redirect = True;
    XChangeWindowAttributes(dpy, child, CWEventMask | CWOverrideRedirect, &change);
    XReparentWindow(dpy, child, (Window)embed_target.parent, 0, 0);
    XMapWindow(dpy, child);
    // On the root the scene takes the place of the desktop background, under
    // every other window.
    if (embed_target.on_root) XLowerWindow(dpy, child);
    XSync(dpy, False);
    return window;
}

// The program's window is the given window's child from its creation on.
void start_embedded_drawing() {}

bool present_embedded_frame() { return false; }

void follow_embedding_parent() {
    Display *dpy = glfwGetX11Display();
    if (!dpy || embed_target.lost) return;
    XSetErrorHandler(on_x_error);
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    if (!XGetGeometry(dpy, (Window)embed_target.parent, &root, &x, &y, &width, &height, &border,
                      &depth)) {
        embed_target.lost = 1;
        return;
    }
    if ((int)width != embed_target.width || (int)height != embed_target.height) {
        embed_target.width = (int)width;
        embed_target.height = (int)height;
        XResizeWindow(dpy, (Window)embed_target.child, width, height);
    }
}

bool pointer_screen_position(GLFWwindow *window, double *x, double *y) {
    Display *dpy = glfwGetX11Display();
    if (!dpy) return false;
    Window root, child;
    int root_x, root_y, win_x, win_y;
    unsigned mask;
    if (!XQueryPointer(dpy, glfwGetX11Window(window), &root, &child, &root_x, &root_y, &win_x, &win_y,
                       &mask))
        return false;   // the pointer is on another screen of the display
    *x = root_x;
    *y = root_y;
    return true;
}

void keep_full_screen_window_on_monitor(GLFWwindow *window, GLFWmonitor *monitor) {
    Display *dpy = glfwGetX11Display();
    if (!dpy || !window || !monitor) return;
    Window w = glfwGetX11Window(window);
    XWindowAttributes a;
    // A window manager places a window that is not override-redirect.
    if (!XGetWindowAttributes(dpy, w, &a) || !a.override_redirect) return;
    // Where GLFW could read the monitor's position the window lies on the
    // screen; the monitor is not asked again then (the frame loop's F11
    // makes no allocation that way).
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy, w, a.root, 0, 0, &x, &y, &child);
    if (x >= 0 && y >= 0 && x + a.width <= WidthOfScreen(a.screen) &&
        y + a.height <= HeightOfScreen(a.screen))
        return;
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitor, &mx, &my);
    XMoveWindow(dpy, w, mx, my);
    XFlush(dpy);
}

void paint_window_black(GLFWwindow *window) {
    Display *dpy = glfwGetX11Display();
    if (!dpy) return;
    Window w = glfwGetX11Window(window);
    XSetWindowBackground(dpy, w, BlackPixel(dpy, DefaultScreen(dpy)));
    XClearWindow(dpy, w);
    XFlush(dpy);
}

