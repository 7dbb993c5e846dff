// The Windows side of the platform calls: MessageBoxA for the information
// box, environment text and file names as UTF-8 over the system's UTF-16
// calls (paths of any length), the settings file read only when no other
// program holds it and written with CRLF line ends into a temporary file
// beside it and moved over the old one in one step, the console's events and
// the session's end taken as termination, and the console of the program
// that started the app.
#include "app/platform.h"
#include "app/settings_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

const char SETTINGS_FILE_SHOWN[] = "%USERPROFILE%\\.tessaviron";
const char APP_PROGRAM_SHOWN[] = "tessaviron.exe";

void show_info_box(const char *title, const char *text) {
    MessageBoxA(nullptr, text, title, MB_OK | MB_ICONINFORMATION);
}

static std::wstring wide(const char *utf8) {
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &out[0], n);
    out.resize((size_t)n - 1);
    return out;
}

static std::string utf8(const wchar_t *text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize((size_t)n - 1);
    return out;
}

std::string environment_text(const char *name) {
    std::wstring wide_name = wide(name);
    DWORD n = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (n == 0) return std::string();
    std::wstring value((size_t)n, L'\0');
    n = GetEnvironmentVariableW(wide_name.c_str(), &value[0], n);
    value.resize(n);
    return utf8(value.c_str());
}

static long long zone_minute = -1;

void follow_time_zone(std::time_t now) {
    long long minute = (long long)now / 60;
    if (minute == zone_minute) return;
    zone_minute = minute;
    _tzset();
}

bool local_time_now(std::tm *out) {
    std::time_t now = std::time(nullptr);
    follow_time_zone(now);
    return localtime_s(out, &now) == 0;
}

unsigned long long process_id() { return (unsigned long long)GetCurrentProcessId(); }

double process_cpu_seconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0.0;
    auto seconds = [](const FILETIME &t) {
        return (((unsigned long long)t.dwHighDateTime << 32) | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

// The handler given for the termination signals, also called for the
// console's events and at the session's end.
static void (*termination_handler)(int) = nullptr;

// The console's close, logoff, shutdown and Ctrl-Break events come on a
// thread of their own, and the system ends the process as soon as the
// handler returns: the run is asked to end as by SIGTERM, and the handler
// waits. The program's own thread saves and ends the process, which ends
// this thread too (the system ends a process that takes too long).
static BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT &&
        event != CTRL_SHUTDOWN_EVENT)
        return FALSE;  // Ctrl-C is SIGINT's
    if (termination_handler) termination_handler(SIGTERM);
    Sleep(INFINITE);
    return TRUE;
}

void catch_termination_signals(void (*handler)(int)) {
    termination_handler = handler;
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

static void (*session_end_call)() = nullptr;
static HHOOK session_end_hook = nullptr;

// Sees every message sent to this thread's windows before their window
// procedure (GLFW's) does. A session that ends may end the process as soon
// as WM_ENDSESSION has been handled, so the save happens inside it.
static LRESULT CALLBACK on_window_message(int code, WPARAM wparam, LPARAM lparam) {
    const CWPSTRUCT *message = (const CWPSTRUCT *)lparam;
    if (code == HC_ACTION && message->message == WM_ENDSESSION && message->wParam && session_end_call) {
        void (*call)() = session_end_call;
        session_end_call = nullptr;
        call();
        if (termination_handler) termination_handler(SIGTERM);
    }
    return CallNextHookEx(session_end_hook, code, wparam, lparam);
}

void watch_session_end(void (*on_end)()) {
    session_end_call = on_end;
    if (!session_end_hook)
        session_end_hook = SetWindowsHookExW(WH_CALLWNDPROC, on_window_message, nullptr, GetCurrentThreadId());
}

// True for an existing plain file (not a directory or device).
static bool is_file(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_DEVICE);
}

// The full path, in the form without a length limit ("\\?\C:\...") where it
// is longer than the classic limit leaves room for beside it; sized to the
// path, never cut. Empty when it cannot be made.
static std::wstring full_path(const std::wstring &path) {
    DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0) return std::wstring();
    std::wstring full((size_t)n, L'\0');
    n = GetFullPathNameW(path.c_str(), n, &full[0], nullptr);
    if (n == 0 || n >= full.size()) return std::wstring();
    full.resize(n);
    if (full.size() + 40 < MAX_PATH || full.compare(0, 4, L"\\\\?\\") == 0) return full;
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

static bool error_means_missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

FILE *open_settings_for_reading(const char *path, settings_file_found *found) {
    std::wstring name = full_path(wide(path));
    *found = SETTINGS_FILE_UNREADABLE;
    if (name.empty()) return nullptr;
    // Sharing everything: the app's own save may replace the file meanwhile.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Held by a program that shares it with no one, or not ours to read:
        // there, but unreadable.
        if (error_means_missing(GetLastError())) *found = SETTINGS_FILE_MISSING;
        return nullptr;
    }
    LARGE_INTEGER size;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !GetFileSizeEx(file, &size) ||
        size.QuadPart > SETTINGS_FILE_MAX_BYTES) {
        CloseHandle(file);
        return nullptr;
    }
    // Binary, as on POSIX: the line parser ignores the CR of a CRLF line end,
    // and a stray Ctrl-Z does not end the text early.
    int fd = _open_osfhandle((intptr_t)file, _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        return nullptr;
    }
    FILE *f = _fdopen(fd, "rb");
    if (!f) _close(fd);
    else *found = SETTINGS_FILE_OPENED;
    return f;
}

static bool write_whole(HANDLE file, const char *text, size_t length) {
    while (length > 0) {
        DWORD written = 0;
        DWORD chunk = length > 65536 ? 65536 : (DWORD)length;
        if (!WriteFile(file, text, chunk, &written, nullptr) || written == 0) return false;
        text += written;
        length -= written;
    }
    return true;
}

static std::wstring widened(const std::string &ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Bits for a temporary file's name (its creation fails rather than open a
// file that is there, so they need not be unpredictable).
static unsigned long long random_bits() {
    static unsigned long long calls = 0;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (unsigned long long)now.QuadPart * 6364136223846793005ull + GetTickCount64() + ++calls;
}

// Whether no process of that id runs any more.
static bool process_gone(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return gone;
}

// Removes the temporary files in `folder` (ending in a backslash) that a
// save left behind, as on POSIX: those of a process that no longer runs, and
// any older than a minute.
static void remove_stale_temp_files(const std::wstring &folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + widened(SETTINGS_TEMP_PREFIX) + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now_time;
    GetSystemTimeAsFileTime(&now_time);
    auto ticks = [](const FILETIME &t) { return ((unsigned long long)t.dwHighDateTime << 32) | t.dwLowDateTime; };
    do {
        long pid = settings_temp_file_pid(utf8(found.cFileName).c_str());
        if (pid <= 0 || (DWORD)pid == GetCurrentProcessId() || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        bool old = ticks(now_time) > ticks(found.ftLastWriteTime) + 60ull * 10000000ull;
        if (old || process_gone((DWORD)pid)) DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

static void report_path_too_long(const char *path) {
    std::fprintf(stderr, "Tessaviron: the settings were not saved: the path is too long: %s\n", path);
}

static bool error_means_too_long(DWORD error) {
    return error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_BUFFER_OVERFLOW;
}

void write_settings_file(const char *path, const char *text, size_t length) {
    std::wstring target = full_path(wide(path));
    if (target.empty()) {
        if (GetLastError() == ERROR_FILENAME_EXCED_RANGE || std::strlen(path) >= 32000) report_path_too_long(path);
        return;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    bool exists = GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &data) != 0;
    if (!exists && error_means_too_long(GetLastError())) {
        report_path_too_long(path);
        return;
    }
    if (exists && (!is_file(data.dwFileAttributes) || (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ||
                   (((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow) > SETTINGS_FILE_MAX_BYTES))
        return;

    std::string crlf;
    crlf.reserve(length + 32);
    for (size_t i = 0; i < length; i++) {
        if (text[i] == '\n') crlf += '\r';
        crlf += text[i];
    }

    // The temporary file sits in the target's folder, so that the move is a
    // rename on one volume.
    size_t slash = target.find_last_of(L"\\");
    if (slash == std::wstring::npos) return;
    std::wstring folder = target.substr(0, slash + 1);
    remove_stale_temp_files(folder);
    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; attempt++) {
        temp = folder + widened(settings_temp_name(process_id(), random_bits()));
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        if (error_means_too_long(GetLastError())) report_path_too_long(path);
        return;
    }
    bool ok = write_whole(file, crlf.data(), crlf.size()) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    // One step: readers see the old file or the new one, and a failed move
    // (the old file held open, no rights) leaves the old one as it was.
    if (ok) ok = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(temp.c_str());
}

void open_missing_standard_streams() {}

void attach_parent_console() {
    // Output already goes somewhere (a file, a pipe): leave it there.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

void keep_freed_heap_memory() {}
