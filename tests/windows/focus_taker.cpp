// Another program taking the focus, as a window that pops up while the
// screensaver runs does: a plain window titled "Tessaviron focus taker"
// that makes itself the active, foreground window, and stays until the
// file STOP exists (60 s at most).
// Usage: focus_taker STOP
#include <windows.h>

#include <cstdio>

static LRESULT CALLBACK taker_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: focus_taker STOP\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = taker_procedure;
    wc.hInstance = instance;
    wc.lpszClassName = "tessaviron_focus_taker";
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    RegisterClassA(&wc);
    HWND window = CreateWindowA(wc.lpszClassName, "Tessaviron focus taker", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                100, 100, 300, 200, nullptr, nullptr, instance, nullptr);
    if (!window) return 2;
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(window);
    for (int tick = 0; tick < 3000 && GetFileAttributesA(argv[1]) == INVALID_FILE_ATTRIBUTES; tick++) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    DestroyWindow(window);
    return 0;
}
