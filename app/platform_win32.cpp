// The Windows side of the platform calls: MessageBoxA for the information
// box, environment text and file names as UTF-8 over the system's UTF-16
// calls, the settings file written with CRLF line ends into a temporary file
// beside it and moved over the old one in one step, and the console of the
// program that started the app.
#include "app/platform.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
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

void catch_termination_signals(void (*handler)(int)) {
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

// True for an existing plain file (not a directory or device).
static bool is_file(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_DEVICE);
}

FILE *open_settings_for_reading(const char *path) {
    std::wstring name = wide(path);
    if (!is_file(GetFileAttributesW(name.c_str()))) return nullptr;
    // Binary, as on POSIX: the line parser ignores the CR of a CRLF line end,
    // and a stray Ctrl-Z does not end the text early.
    return _wfopen(name.c_str(), L"rb");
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

void write_settings_file(const char *path, const char *text, size_t length) {
    std::wstring target = wide(path);
    if (target.empty()) return;
    DWORD attributes = GetFileAttributesW(target.c_str());
    bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (!is_file(attributes) || (attributes & FILE_ATTRIBUTE_READONLY))) return;

    std::string crlf;
    crlf.reserve(length + 32);
    for (size_t i = 0; i < length; i++) {
        if (text[i] == '\n') crlf += '\r';
        crlf += text[i];
    }

    // The temporary file sits in the target's folder, so that the move is a
    // rename on one volume.
    size_t slash = target.find_last_of(L"/\\");
    std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : target.substr(0, slash + 1);
    wchar_t temp[MAX_PATH + 1];
    if (GetTempFileNameW(folder.c_str(), L"tsv", 0, temp) == 0) return;
    HANDLE file = CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileW(temp);
        return;
    }
    bool ok = write_whole(file, crlf.data(), crlf.size()) && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    // One step: readers see the old file or the new one, and a failed move
    // (the old file held open, no rights) leaves the old one as it was.
    if (ok) ok = MoveFileExW(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileW(temp);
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
