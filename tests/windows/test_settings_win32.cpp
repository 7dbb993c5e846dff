// The settings file on Windows: the load cases read through the Windows file
// calls, saved with CRLF line ends and read back the same, found under
// USERPROFILE when HOME is unset (also below a folder name
// that is not ASCII, and longer than the classic path limit), replaced in one
// step so that a replace that fails keeps the old text, a read-only file and
// one held at start-up left alone, UTF-16 files read, no temporary file left
// over (those of killed saves removed), and the save at the session's end.
#include <gtest/gtest.h>

#include <windows.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/platform.h"
#include "app/settings.h"
#include "settings_cases.h"
#include "settings_text.h"

namespace {

// A length of -1 makes Windows count the terminating null as well, so the buffer holds n
// characters and the last one is cut off afterwards. An empty string gives n = 1 and an empty
// result.
std::wstring wide(const std::string &utf8) {
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &out[0], n);
    out.resize((size_t)n - 1);
    return out;
}

// Reads the bytes unchanged, so CRLF stays visible to the tests. Any failure to open gives
// "(missing)", which then shows up in the failed comparison.
std::string read_whole(const std::wstring &path) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "(missing)";
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
    CloseHandle(f);
    return text;
}

// Replaces earlier content and writes the bytes as given, without turning \n into CRLF. A failed
// ASSERT_NE leaves only this helper; the calling test goes on.
void write_whole(const std::wstring &path, const std::string &text) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    WriteFile(f, text.data(), (DWORD)text.size(), &n, nullptr);
    CloseHandle(f);
}

// Names of the files in a folder, "." and ".." left out.
std::vector<std::wstring> folder_entries(const std::wstring &folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already delivered the first entry, so it is handled before asking for the
    // next.
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

// Expects plain \n line ends; a text that already had CRLF would get a second \r.
std::string crlf(const char *text) {
    std::string out;
    for (const char *p = text; *p; p++) {
        if (*p == '\n') out += '\r';
        out += *p;
    }
    return out;
}

// A fresh profile folder, named by USERPROFILE with HOME unset, as Windows
// starts programs.
struct windows_settings : ::testing::Test {
    // The same path in two forms: UTF-8 to compare with settings_path(), wide for the Windows
    // calls.
    std::string folder;  // UTF-8
    std::wstring wfolder;
    std::wstring saved_home, saved_profile;
    bool had_home = false, had_profile = false;

    // The process id in the name keeps test processes running at the same time apart. GetTempPathW
    // ends its result with a backslash, so none is added. Because it also sets USERPROFILE, a
    // second call moves the settings file to the new folder.
    void make_folder(const char *leaf) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        wchar_t unique[32];
        swprintf(unique, 32, L"tsv%lu_", GetCurrentProcessId());
        wfolder = std::wstring(temp) + unique + wide(leaf);
        CreateDirectoryW(wfolder.c_str(), nullptr);
        int n = WideCharToMultiByte(CP_UTF8, 0, wfolder.c_str(), -1, nullptr, 0, nullptr, nullptr);
        folder.assign((size_t)n, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wfolder.c_str(), -1, &folder[0], n, nullptr, nullptr);
        folder.resize((size_t)n - 1);
        SetEnvironmentVariableW(L"USERPROFILE", wfolder.c_str());
    }
    void SetUp() override {
        // The longest value a Windows environment variable can have, terminating null included.
        wchar_t value[32768];
        if (GetEnvironmentVariableW(L"HOME", value, 32768)) { had_home = true; saved_home = value; }
        if (GetEnvironmentVariableW(L"USERPROFILE", value, 32768)) { had_profile = true; saved_profile = value; }
        SetEnvironmentVariableW(L"HOME", nullptr);
        make_folder("profile");
        settings = default_settings;
    }
    void TearDown() override {
        // A null value removes the variable, which restores the state in which it was not set.
        SetEnvironmentVariableW(L"HOME", had_home ? saved_home.c_str() : nullptr);
        SetEnvironmentVariableW(L"USERPROFILE", had_profile ? saved_profile.c_str() : nullptr);
        settings = default_settings;
        for (const std::wstring &name : folder_entries(wfolder)) {
            std::wstring path = wfolder + L"\\" + name;
            // DeleteFileW refuses read-only files, and RemoveDirectoryW needs an empty folder, so
            // the attribute goes first, then the files, then the folder.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
        RemoveDirectoryW(wfolder.c_str());
    }
    std::wstring file() const { return wfolder + L"\\.tessaviron"; }
};

TEST_F(windows_settings, saved_with_crlf_under_the_profile_and_read_back_the_same) {
    EXPECT_EQ(settings_path(), folder + "/.tessaviron");
    save_settings();
    EXPECT_EQ(read_whole(file()), crlf(DEFAULT_TEXT));

    settings.speed = -12.5f;
    settings.hue = 3;
    settings.multicolor = 1;
    settings.mirror_count = 7;
    // Kept apart because the global is reset before loading. Without that reset the old values
    // would still be in memory and the test would pass even if nothing was read.
    const settings_record saved = settings;
    save_settings();
    settings = default_settings;
    load_settings();
    EXPECT_EQ(settings.speed, saved.speed);
    EXPECT_EQ(settings.hue, saved.hue);
    EXPECT_EQ(settings.multicolor, 1);
    EXPECT_EQ(settings.mirror_count, 7);
    EXPECT_EQ(folder_entries(wfolder).size(), 1u) << "only the settings file is left";
}

TEST_F(windows_settings, load_cases_read_from_the_file) {
    for (const load_case &c : LOAD_CASES) {
        write_whole(file(), c.text);
        // Starts each case from the defaults, so a value loaded by the case before cannot satisfy
        // this one.
        settings = default_settings;
        load_settings();
        // A case names its field by one of two member pointers: with no float_field, int_field
        // must be set, as it is used unchecked.
        double got = c.float_field ? (double)(settings.*c.float_field) : (double)(settings.*c.int_field);
        EXPECT_NEAR(got, c.expected, 1e-5) << c.what << ": " << c.text;
    }
}

TEST_F(windows_settings, a_profile_folder_name_beyond_ascii_works) {
    // The folder from SetUp is still empty and can go directly. TearDown only knows the folder
    // made last, so this one would be left behind.
    RemoveDirectoryW(wfolder.c_str());
    make_folder("J\xc3\xb6rg \xe6\x97\xa5\xe6\x9c\xac");  // "Jörg 日本"
    settings.glow = 77;
    save_settings();
    EXPECT_NE(read_whole(file()).find("glow=77\r\n"), std::string::npos);
    settings = default_settings;
    load_settings();
    EXPECT_EQ(settings.glow, 77);
}

TEST_F(windows_settings, a_replace_that_fails_keeps_the_old_text) {
    const std::string old_text = "# kept\r\nspeed=-40\r\n";
    write_whole(file(), old_text);
    // Held open without delete sharing: the file cannot be replaced.
    HANDLE held = CreateFileW(file().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    settings.speed = 90;
    save_settings();
    // Closed before the checks, as an open handle without delete sharing would also stop TearDown
    // from deleting the file.
    CloseHandle(held);
    EXPECT_EQ(read_whole(file()), old_text);
    EXPECT_EQ(folder_entries(wfolder).size(), 1u) << "the temporary file is removed";
}

TEST_F(windows_settings, a_read_only_file_is_left_alone) {
    const std::string old_text = "speed=5\r\n";
    write_whole(file(), old_text);
    SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_READONLY);
    settings.speed = 60;
    save_settings();
    EXPECT_EQ(read_whole(file()), old_text);
    // 5 can then come only from the file, not from the 60 set above.
    settings = default_settings;
    load_settings();
    EXPECT_EQ(settings.speed, 5) << "it is still read";
}

TEST_F(windows_settings, a_folder_in_place_of_the_file_is_neither_read_nor_written) {
    CreateDirectoryW(file().c_str(), nullptr);
    settings.speed = 60;
    save_settings();
    DWORD attributes = GetFileAttributesW(file().c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too, so that bit alone would
    // also be found for a missing path.
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    settings = default_settings;
    EXPECT_FALSE(load_settings_file(&settings, settings_path().c_str()));
    // TearDown clears the profile with DeleteFileW, which does not remove folders, so this one has
    // to go here.
    RemoveDirectoryW(file().c_str());
}

// A file held by another program (shared with no one) when the settings are
// loaded is not read, and the save at the end does not replace it with the
// defaults, though it is free by then.
TEST_F(windows_settings, a_file_held_at_start_up_is_never_saved_over) {
    const std::string old_text = "speed=-40\r\nhue=2\r\n";
    write_whole(file(), old_text);
    HANDLE held = CreateFileW(file().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    load_settings();
    CloseHandle(held);
    EXPECT_EQ(settings.speed, 35) << "not read";
    save_settings();
    EXPECT_EQ(read_whole(file()), old_text);
}

// UTF-16 files of either byte order (PowerShell 5's ">", Notepad's
// "Unicode") read by their byte-order mark; a save writes the app's own text.
TEST_F(windows_settings, utf16_files_are_read_and_saved_as_the_apps_own_text) {
    for (const utf16_case &c : UTF16_CASES) {
        for (bool little_endian : {true, false}) {
            write_whole(file(), utf16_text(c.text, little_endian));
            settings = default_settings;
            load_settings();
            EXPECT_EQ(settings.*c.field, c.expected) << c.what << (little_endian ? " (LE)" : " (BE)");
        }
    }
    save_settings();
    EXPECT_EQ(read_whole(file()).compare(0, 14, "# Tessaviron s"), 0);
}

// The profile folder's path longer than the classic 260-character limit:
// the save works (no buffer of that size is overrun) and reads back; a path
// far beyond any the system allows is not saved, and the run goes on.
TEST_F(windows_settings, a_long_profile_path_is_saved_and_one_too_long_is_not) {
    std::wstring deep = L"\\\\?\\" + wfolder;
    for (int i = 0; i < 6; i++) {
        deep += L"\\" + std::wstring(45, (wchar_t)(L'a' + i));
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
            << GetLastError();
    }
    const std::wstring profile = deep.substr(4);
    ASSERT_GT(profile.size(), 298u);
    SetEnvironmentVariableW(L"USERPROFILE", profile.c_str());
    settings.glow = 77;
    save_settings();
    EXPECT_NE(read_whole(deep + L"\\.tessaviron").find("glow=77\r\n"), std::string::npos);
    settings = default_settings;
    load_settings();
    EXPECT_EQ(settings.glow, 77);
    EXPECT_EQ(folder_entries(deep).size(), 1u);

    const std::wstring too_long = profile + L"\\" + std::wstring(40000, L'x');
    SetEnvironmentVariableW(L"USERPROFILE", too_long.c_str());
    save_settings();
    SetEnvironmentVariableW(L"USERPROFILE", wfolder.c_str());
    DeleteFileW((deep + L"\\.tessaviron").c_str());
    for (int i = 0; i < 6; i++) {
        RemoveDirectoryW(deep.c_str());
        deep.resize(deep.rfind(L'\\'));
    }
}

// A process that has been started and has ended, whose id stays taken while
// its handle is open.
struct ended_process {
    PROCESS_INFORMATION info = {};
    bool start(bool end_it) {
        wchar_t exe[4096];
        GetModuleFileNameW(nullptr, exe, 4096);
        std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_list_tests";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                            &startup, &info))
            return false;
        if (end_it) {
            TerminateProcess(info.hProcess, 0);
            WaitForSingleObject(info.hProcess, INFINITE);
        }
        return true;
    }
    ~ended_process() {
        if (!info.hProcess) return;
        TerminateProcess(info.hProcess, 0);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
};

// Temporary files are named as on Linux, and a save removes those of saves
// that were killed (their process has ended, or they are older than a
// minute), and nothing else.
TEST_F(windows_settings, a_save_removes_the_temporary_files_of_killed_saves_only) {
    ended_process gone_process, live_process;
    ASSERT_TRUE(gone_process.start(true));
    ASSERT_TRUE(live_process.start(false));
    const std::string gone = std::to_string(gone_process.info.dwProcessId);
    const std::string live = std::to_string(live_process.info.dwProcessId);
    std::vector<leftover_case> leftovers = leftover_cases(gone, live);
    leftovers.push_back({"tsv1A2B.tmp", true, false});  // not ours either
    for (const leftover_case &l : leftovers) {
        std::wstring path = wfolder + L"\\" + std::wstring(l.name.begin(), l.name.end());
        write_whole(path, "speed=1\r\n");
        if (l.old) {
            HANDLE f = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            FILETIME now;
            GetSystemTimeAsFileTime(&now);
            ULARGE_INTEGER t;
            t.LowPart = now.dwLowDateTime;
            t.HighPart = now.dwHighDateTime;
            t.QuadPart -= 120ull * 10000000ull;
            FILETIME earlier = {t.LowPart, t.HighPart};
            SetFileTime(f, nullptr, nullptr, &earlier);
            CloseHandle(f);
        }
    }
    save_settings();
    for (const leftover_case &l : leftovers) {
        std::wstring path = wfolder + L"\\" + std::wstring(l.name.begin(), l.name.end());
        EXPECT_EQ(GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES, l.removed) << l.name;
    }
    EXPECT_EQ(read_whole(file()), crlf(DEFAULT_TEXT));
}

int session_end_calls = 0;
int termination_signal_seen = 0;

// The session's end reaches the app's own thread inside WM_ENDSESSION (the
// process may be ended as soon as that is handled): the call given runs
// there once, and the run is asked to end as by SIGTERM. A session that goes
// on (wParam FALSE) calls nothing.
TEST(windows_session_end, runs_the_save_inside_wm_endsession_and_ends_the_run) {
    catch_termination_signals([](int number) { termination_signal_seen = number; });
    watch_session_end([] { session_end_calls++; });
    HWND window = CreateWindowExW(0, L"STATIC", L"session", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_EQ(session_end_calls, 0);
    EXPECT_EQ(termination_signal_seen, 0);
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(session_end_calls, 1);
    EXPECT_EQ(termination_signal_seen, SIGTERM);
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(session_end_calls, 1) << "once";
    DestroyWindow(window);
}

}  // namespace
