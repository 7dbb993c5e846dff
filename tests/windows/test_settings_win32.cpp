// The settings file on Windows: the load cases read through the Windows file
// calls, saved with CRLF line ends and read back the same, found under
// USERPROFILE when HOME is unset (also below a folder name
// that is not ASCII), replaced in one step so that a replace that fails keeps
// the old text, a read-only file left alone, and no temporary file left over.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "settings_cases.h"
#include "settings_text.h"

namespace {

std::wstring wide(const std::string &utf8) {
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &out[0], n);
    out.resize((size_t)n - 1);
    return out;
}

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
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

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
    std::string folder;  // UTF-8
    std::wstring wfolder;
    std::wstring saved_home, saved_profile;
    bool had_home = false, had_profile = false;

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
        wchar_t value[32768];
        if (GetEnvironmentVariableW(L"HOME", value, 32768)) { had_home = true; saved_home = value; }
        if (GetEnvironmentVariableW(L"USERPROFILE", value, 32768)) { had_profile = true; saved_profile = value; }
        SetEnvironmentVariableW(L"HOME", nullptr);
        make_folder("profile");
        settings = default_settings;
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"HOME", had_home ? saved_home.c_str() : nullptr);
        SetEnvironmentVariableW(L"USERPROFILE", had_profile ? saved_profile.c_str() : nullptr);
        settings = default_settings;
        for (const std::wstring &name : folder_entries(wfolder)) {
            std::wstring path = wfolder + L"\\" + name;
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
        settings = default_settings;
        load_settings();
        double got = c.float_field ? (double)(settings.*c.float_field) : (double)(settings.*c.int_field);
        EXPECT_NEAR(got, c.expected, 1e-5) << c.what << ": " << c.text;
    }
}

TEST_F(windows_settings, a_profile_folder_name_beyond_ascii_works) {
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
    settings = default_settings;
    load_settings();
    EXPECT_EQ(settings.speed, 5) << "it is still read";
}

TEST_F(windows_settings, a_folder_in_place_of_the_file_is_neither_read_nor_written) {
    CreateDirectoryW(file().c_str(), nullptr);
    settings.speed = 60;
    save_settings();
    DWORD attributes = GetFileAttributesW(file().c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    settings = default_settings;
    EXPECT_FALSE(load_settings_file(&settings, settings_path().c_str()));
    RemoveDirectoryW(file().c_str());
}

}  // namespace
