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
// With "huge" the monitor is 6000 x 4500, far larger than any screen. With
// "measure", once the file STOP.measure exists, two seconds with the monitor
// shown, then it is hidden, and two seconds more after a second to settle
// (Wine does not count the GL driver's threads in GetProcessTimes, so the
// caller takes the CPU time from the system at each line), and then the
// screensaver's memory, and the monitor is shown again:
//   shown / hiding / hidden / memory MB
// Usage: preview_host SAVER STOP [colon] [huge] [measure]
// Exit status: the screensaver's, or 3 when it was still running 30 s after
// the window went, 4 when it ended before the window went.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>

static LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

static bool exists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

static void say(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

static bool has_option(int argc, char **argv, const char *name) {
    for (int i = 3; i < argc; i++)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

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
        std::fprintf(stderr, "usage: preview_host SAVER STOP [colon] [huge] [measure]\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // No frames: the whole windows are their client areas, so that anything
    // drawn outside the monitor shows against the green.
    HWND host = CreateWindowA(register_class("tessaviron_preview_host", RGB(64, 128, 64)),
                              "Tessaviron preview host", WS_POPUP | WS_VISIBLE, 40, 40, 320, 240,
                              nullptr, nullptr, instance, nullptr);
    if (!host) return 2;
    bool huge = has_option(argc, argv, "huge");
    HWND monitor = CreateWindowA(register_class("tessaviron_preview_monitor", RGB(255, 0, 255)),
                                 "", WS_POPUP | WS_VISIBLE, 124, 104, huge ? 6000 : 152,
                                 huge ? 4500 : 112, host, nullptr, instance, nullptr);
    if (!monitor) return 2;
    UpdateWindow(host);
    UpdateWindow(monitor);

    char command[1024];
    unsigned long long number = (unsigned long long)(ULONG_PTR)monitor;
    std::snprintf(command, sizeof command,
                  has_option(argc, argv, "colon") ? "\"%s\" /p:%llu" : "\"%s\" /p %llu", argv[1],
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

    // The measurement: its steps and when each began (GetTickCount64).
    const std::string measure_file = std::string(argv[2]) + ".measure";
    enum { WAITING, SHOWN, SETTLING, HIDDEN, DONE } step =
        has_option(argc, argv, "measure") ? WAITING : DONE;
    unsigned long long step_start = 0;

    int status = 4;
    bool window_gone = false;
    for (;;) {
        unsigned long long now = GetTickCount64();
        if (step == WAITING && exists(measure_file.c_str())) {
            say("shown");
            step = SHOWN;
            step_start = now;
        } else if (step == SHOWN && now - step_start >= 2000) {
            say("hiding");
            ShowWindow(monitor, SW_HIDE);
            step = SETTLING;
            step_start = now;
        } else if (step == SETTLING && now - step_start >= 1000) {
            say("hidden");
            step = HIDDEN;
            step_start = now;
        } else if (step == HIDDEN && now - step_start >= 2000) {
            PROCESS_MEMORY_COUNTERS memory = {};
            memory.cb = sizeof memory;
            GetProcessMemoryInfo(pi.hProcess, &memory, sizeof memory);
            ShowWindow(monitor, SW_SHOWNOACTIVATE);
            std::printf("memory %.0f\n", memory.PagefileUsage / 1048576.0);
            std::fflush(stdout);
            step = DONE;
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
