// Drawing into a window given by its HWND, on Windows: the little monitor of
// the Screen Saver Settings dialog, which starts the screensaver with
// "/p HWND". The program's GLFW window keeps its own GL context and becomes a
// child window filling the given one; it is disabled, so clicks and keys go
// to the dialog. The dialog destroys its window (and with it ours) when the
// preview is no longer wanted: the run then ends.
#include "app/embed.h"

#include <windows.h>

#include "render/gl_headers.h"
#define GLFW_EXPOSE_NATIVE_WIN32
#include <GLFW/glfw3native.h>

embed_target_record embed_target = {0, 0, 0, 0, 0, 0, 0};

static HWND handle(unsigned long id) { return (HWND)(ULONG_PTR)id; }

// The size of the given window's client area, at least 1 x 1.
static void client_size(HWND window, int *width, int *height) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(window, &r);
    *width = r.right - r.left > 0 ? r.right - r.left : 1;
    *height = r.bottom - r.top > 0 ? r.bottom - r.top : 1;
}

bool prepare_embedding(int on_root, unsigned long window_id) {
    // Windows has no root window to draw on in place of the desktop.
    embed_target.parent = window_id;
    if (on_root || !window_id || !IsWindow(handle(window_id))) return false;
    embed_target.active = 1;
    return true;
}

GLFWwindow *create_embedded_window(const char *title) {
    HWND parent = handle(embed_target.parent);
    if (!IsWindow(parent)) return nullptr;
    client_size(parent, &embed_target.width, &embed_target.height);

    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_DECORATED, GLFW_FALSE);
    glfwWindowHint(GLFW_FOCUSED, GLFW_FALSE);
    GLFWwindow *window =
        glfwCreateWindow(embed_target.width, embed_target.height, title, nullptr, nullptr);
    if (!window) return nullptr;

    HWND child = glfwGetWin32Window(window);
    embed_target.child = (unsigned long)(ULONG_PTR)child;
    // A child window: its style says so before it changes parent.
    LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    style &= ~(LONG_PTR)(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX |
                         WS_MAXIMIZEBOX);
    SetWindowLongPtrW(child, GWL_STYLE, style | WS_CHILD);
    LONG_PTR ex_style = GetWindowLongPtrW(child, GWL_EXSTYLE);
    SetWindowLongPtrW(child, GWL_EXSTYLE, ex_style & ~(LONG_PTR)WS_EX_APPWINDOW);
    SetParent(child, parent);
    SetWindowPos(child, HWND_TOP, 0, 0, embed_target.width, embed_target.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    EnableWindow(child, FALSE);
    return window;
}

void follow_embedding_parent() {
    HWND parent = handle(embed_target.parent);
    if (embed_target.lost) return;
    if (!IsWindow(parent) || !IsWindow(handle(embed_target.child))) {
        embed_target.lost = 1;
        return;
    }
    int width = 0, height = 0;
    client_size(parent, &width, &height);
    if (width != embed_target.width || height != embed_target.height) {
        embed_target.width = width;
        embed_target.height = height;
        SetWindowPos(handle(embed_target.child), nullptr, 0, 0, width, height,
                     SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    }
}

void watch_x_connection(void (*)()) {}

// GLFW's windows leave the background to GL (they erase nothing), so the one
// black frame the caller draws stays.
void paint_window_black(GLFWwindow *) {}
