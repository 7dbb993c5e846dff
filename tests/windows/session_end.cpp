// Ends the session for one program, as a logoff does: asks the window of the
// given title whether the session may end (WM_QUERYENDSESSION), tells it the
// session ends (WM_ENDSESSION, waiting for it to be handled), and then ends
// the window's process as the system does. Only that program is touched, not
// the other programs of the Wine session.
// Usage: session_end TITLE
// Exit status: 1 when there is no such window, 3 when it refused to end the
// session.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: session_end TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "session_end: no window titled %s\n", argv[1]);
        return 1;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &answer);
    if (!answer) return 3;
    SendMessageTimeoutA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &answer);
    if (process) {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, 20000);
        CloseHandle(process);
    }
    std::printf("ended\n");
    return 0;
}
