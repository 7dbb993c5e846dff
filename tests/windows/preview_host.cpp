// Stands in for Windows' Screen Saver Settings dialog: a plain window in a
// solid green with, over it at an offset, a preview monitor of the dialog's
// size (152 x 112) painted magenta; starts the screensaver with "/p HWND"
// (or "/p:HWND") for the monitor, and destroys the two windows once the file
// STOP exists. The dialog's monitor is a child window; here it is a window
// of its own that the green one owns, because Wine shows GDI drawing of
// another process in a top-level window but not in a child window. Prints
// the monitor's window number and where the two are on the screen, then how
// the screensaver ended:
//   window N
//   host X Y W H        (the whole window)
//   preview X Y W H     (the monitor's client area)
// Usage: preview_host SAVER STOP [colon]
// Exit status: the screensaver's, or 3 when it was still running 30 s after
// the window went, 4 when it ended before the window went.
#include <windows.h>

#include <cstdio>

static LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

static bool exists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// A window class of a solid background colour.
static const char *register_class(const char *name, COLORREF colour) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = host_procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    wc.hbrBackground = CreateSolidBrush(colour);
    RegisterClassA(&wc);
    return name;
}

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: preview_host SAVER STOP [colon]\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // No frames: the whole windows are their client areas, so that anything
    // drawn outside the monitor shows against the green.
    HWND host = CreateWindowA(register_class("tessaviron_preview_host", RGB(64, 128, 64)),
                              "Tessaviron preview host", WS_POPUP | WS_VISIBLE, 40, 40, 320, 240,
                              nullptr, nullptr, instance, nullptr);
    if (!host) return 2;
    HWND monitor = CreateWindowA(register_class("tessaviron_preview_monitor", RGB(255, 0, 255)),
                                 "", WS_POPUP | WS_VISIBLE, 124, 104, 152, 112, host, nullptr,
                                 instance, nullptr);
    if (!monitor) return 2;
    UpdateWindow(host);
    UpdateWindow(monitor);

    char command[1024];
    unsigned long long number = (unsigned long long)(ULONG_PTR)monitor;
    std::snprintf(command, sizeof command, argc > 3 ? "\"%s\" /p:%llu" : "\"%s\" /p %llu", argv[1],
                  number);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "preview_host: cannot start %s\n", argv[1]);
        return 2;
    }
    RECT h, m;
    GetWindowRect(host, &h);
    GetClientRect(monitor, &m);
    POINT corner = {0, 0};
    ClientToScreen(monitor, &corner);
    std::printf("window %llu\n", number);
    std::printf("host %ld %ld %ld %ld\n", h.left, h.top, h.right - h.left, h.bottom - h.top);
    std::printf("preview %ld %ld %ld %ld\n", corner.x, corner.y, m.right, m.bottom);
    std::fflush(stdout);

    int status = 4;
    bool window_gone = false;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (!window_gone && exists(argv[2])) {
            DestroyWindow(host);
            window_gone = true;
            std::printf("window destroyed\n");
            std::fflush(stdout);
            if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
                TerminateProcess(pi.hProcess, 1);
                status = 3;
                break;
            }
        }
        DWORD code = 0;
        if (GetExitCodeProcess(pi.hProcess, &code) && code != STILL_ACTIVE) {
            if (window_gone) status = (int)code;
            std::printf("saver exit %lu\n", (unsigned long)code);
            break;
        }
        MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20, QS_ALLINPUT);
    }
    std::fflush(stdout);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return status;
}
