// Drawing into a window given by its HWND, on Windows: the little monitor of
// the Screen Saver Settings dialog, which starts the screensaver with
// "/p HWND". The program's GLFW window stays hidden and lends its GL context:
// each frame is drawn into a framebuffer object the size of the given window,
// read back and copied into that window with GDI, which shows whichever
// process owns the window (a child window of another process is not always
// shown inside it: Wine never shows it). Where no complete framebuffer can be
// made, the GLFW window becomes a child window filling the given one,
// disabled, so that clicks and keys go to the dialog. The dialog destroys its
// window when the preview is no longer wanted: the run then ends.
#include "app/app_state.h"
#include "app/window_system.h"

#include <windows.h>

#include <cstdlib>

#include "render/glfw_headers.h"
#define GLFW_EXPOSE_NATIVE_WIN32
#include <GLFW/glfw3native.h>

#include "render/frame_copy.h"
#include "render/gl_entry_points.h"
#include "render/render_state.h"

embed_target_record embed_target = {0, 0, 0, 0, 0, 0, 0};

// The offscreen frame and the copy of its pixels that GDI draws from; made
// at start-up and remade only when the given window changes size.
struct offscreen_frame_record {
    GLuint         framebuffer;  // 0 while the scene goes to a child window instead
    GLuint         texture;      // its colour attachment
    int            width;        // size the texture and the pixels have
    int            height;
    unsigned char *pixels;       // width x height BGRA pixels, bottom row first
    BITMAPINFO     info;         // the same rows as a 32-bit bottom-up DIB
};

static offscreen_frame_record offscreen = {};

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
    embed_target.child = (unsigned long)(ULONG_PTR)glfwGetWin32Window(window);
    return window;
}

// Makes the program's window a child window filling the given one, shown.
static void become_child_window() {
    HWND child = handle(embed_target.child);
    // A child window: its style says so before it changes parent.
    LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    style &= ~(LONG_PTR)(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX |
                         WS_MAXIMIZEBOX);
    SetWindowLongPtrW(child, GWL_STYLE, style | WS_CHILD);
    LONG_PTR ex_style = GetWindowLongPtrW(child, GWL_EXSTYLE);
    SetWindowLongPtrW(child, GWL_EXSTYLE, ex_style & ~(LONG_PTR)WS_EX_APPWINDOW);
    SetParent(child, handle(embed_target.parent));
    SetWindowPos(child, HWND_TOP, 0, 0, embed_target.width, embed_target.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    EnableWindow(child, FALSE);
}

// Gives the offscreen frame the target's size: the texture's storage, the
// pixel copy and its DIB header. False when the framebuffer is not complete
// at that size or the pixels cannot be had.
static bool size_offscreen_frame() {
    const int w = embed_target.width, h = embed_target.height;
    std::free(offscreen.pixels);
    offscreen.pixels = (unsigned char *)std::malloc((size_t)w * h * 4);
    offscreen.width = w;
    offscreen.height = h;
    if (!offscreen.pixels) return false;
    BITMAPINFOHEADER &header = offscreen.info.bmiHeader;
    header = {};
    header.biSize = sizeof header;
    header.biWidth = w;
    header.biHeight = h;  // positive: bottom row first, as GL reads them
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;

    glBindTexture(GL_TEXTURE_2D, offscreen.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl_ext.bind_framebuffer(GL_FRAMEBUFFER, offscreen.framebuffer);
    gl_ext.framebuffer_texture_2d(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                  offscreen.texture, 0);
    return !gl_ext.check_framebuffer_status ||
           gl_ext.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// The frame goes back to the program's own window, now a child window.
static void leave_offscreen_frame() {
    if (offscreen.framebuffer) {
        gl_ext.bind_framebuffer(GL_FRAMEBUFFER, 0);
        gl_ext.delete_framebuffers(1, &offscreen.framebuffer);
        glDeleteTextures(1, &offscreen.texture);
    }
    std::free(offscreen.pixels);
    offscreen = {};
    frame_framebuffer = 0;
    become_child_window();
}

void start_embedded_drawing() {
    if (!framebuffer_entry_points_found()) {
        become_child_window();
        return;
    }
    gl_ext.gen_framebuffers(1, &offscreen.framebuffer);
    glGenTextures(1, &offscreen.texture);
    glBindTexture(GL_TEXTURE_2D, offscreen.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (!size_offscreen_frame()) {
        leave_offscreen_frame();
        return;
    }
    frame_framebuffer = offscreen.framebuffer;
}

bool present_embedded_frame() {
    if (!offscreen.framebuffer) return false;
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, offscreen.width, offscreen.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 offscreen.pixels);
    HWND parent = handle(embed_target.parent);
    HDC dc = GetDC(parent);
    if (dc) {
        SetDIBitsToDevice(dc, 0, 0, offscreen.width, offscreen.height, 0, 0, 0, offscreen.height,
                          offscreen.pixels, &offscreen.info, DIB_RGB_COLORS);
        ReleaseDC(parent, dc);
    }
    return true;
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
    if (width == embed_target.width && height == embed_target.height) return;
    embed_target.width = width;
    embed_target.height = height;
    if (offscreen.framebuffer) {
        if (!size_offscreen_frame()) leave_offscreen_frame();
        return;
    }
    SetWindowPos(handle(embed_target.child), nullptr, 0, 0, width, height,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

void watch_x_connection(void (*)()) {}

// GLFW's windows leave the background to GL (they erase nothing), so the one
// black frame the caller draws stays.
void paint_window_black(GLFWwindow *) {}

bool pointer_screen_position(GLFWwindow *, double *x, double *y) {
    POINT p;
    if (!GetCursorPos(&p)) return false;
    *x = p.x;
    *y = p.y;
    return true;
}

void keep_full_screen_window_on_monitor(GLFWwindow *, GLFWmonitor *) {}

bool window_system_reachable() { return true; }

void clear_stale_window_manager_check() {}
