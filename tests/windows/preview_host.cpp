// Stands in for the preview monitor of Windows' Screen Saver Settings dialog:
// opens a plain window, starts the screensaver with "/p HWND" (or "/p:HWND")
// for it, and destroys the window once the file STOP exists. Prints the
// window number, then how the screensaver ended.
// Usage: preview_host SAVER STOP [colon]
// Exit status: the screensaver's, or 3 when it was still running 30 s after
// the window went, 4 when it ended before the window went.
#include <windows.h>

#include <cstdio>

static LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_ERASEBKGND) return 1;  // the screensaver's child draws it all
    return DefWindowProcA(window, message, w, l);
}

static bool exists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: preview_host SAVER STOP [colon]\n");
        return 2;
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = host_procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "tessaviron_preview_host";
    wc.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    RegisterClassA(&wc);
    HWND host = CreateWindowA(wc.lpszClassName, "Tessaviron preview host",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 240, nullptr, nullptr,
                              wc.hInstance, nullptr);
    if (!host) return 2;

    char command[1024];
    unsigned long long number = (unsigned long long)(ULONG_PTR)host;
    std::snprintf(command, sizeof command, argc > 3 ? "\"%s\" /p:%llu" : "\"%s\" /p %llu", argv[1],
                  number);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "preview_host: cannot start %s\n", argv[1]);
        return 2;
    }
    std::printf("window %llu\n", number);
    std::fflush(stdout);

    int status = 4;
    bool window_gone = false, child_seen = false;
    for (;;) {
        HWND child = GetWindow(host, GW_CHILD);
        if (!child_seen && child && IsWindowVisible(child)) {
            RECT c, r;
            GetClientRect(host, &c);
            GetWindowRect(child, &r);
            std::printf("child %ldx%ld in %ldx%ld\n", r.right - r.left, r.bottom - r.top, c.right, c.bottom);
            std::fflush(stdout);
            child_seen = true;
        }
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
