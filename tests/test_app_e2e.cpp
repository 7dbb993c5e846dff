// The real app under an X server: its window, Esc and the close button both
// saving the settings, faults on the settings path, and start-up without a
// display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "e2e_util.h"
#include "settings_text.h"

namespace {

// Each test gets a fresh temporary directory that the app sees as its HOME, so the settings file
// it loads and saves is the one the test prepares and inspects.
struct app_run : ::testing::Test {
    std::string home;
    void SetUp() override {
        // Skipping inside SetUp keeps the test body from running, so without a display no program
        // is started.
        if (!display_available()) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
        home = make_temp_dir();
    }
    void TearDown() override { remove_tree(home); }
    std::string settings_file() const { return home + "/.tessaviron"; }

    // Starts the app, waits for its window, ends it with Esc (or the close
    // request) and returns the exit status.
    int run_and_close(bool with_escape, child_process *out = nullptr) {
        child_process p = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
        unsigned long w = find_program_window(&p, 60);
        EXPECT_NE(w, 0u) << no_window_note(p);
        // ASSERT_NE cannot be used here because it needs a void function. The -3 makes a caller
        // that expects status 0 fail too.
        if (!w) { wait_for_exit(&p, 0.1); return -3; }
        int status;
        if (with_escape) {
            status = close_with_keys(&p, w, {"Escape"}, 60);
        } else {
            request_close(w);
            status = wait_for_exit(&p, 60);
        }
        if (out) *out = p;
        return status;
    }
};

// No settings file exists beforehand, so the file read back must have been created by the save on
// Esc, with the default values.
TEST_F(app_run, window_size_and_escape_saves_the_settings) {
    child_process p = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&p, 60);
    ASSERT_NE(w, 0u) << no_window_note(p);
    window_box box = window_box_of(w);
    EXPECT_EQ(box.width, 1100);
    EXPECT_EQ(box.height, 760);
    EXPECT_EQ(close_with_keys(&p, w, {"Escape"}, 60), 0);
    EXPECT_EQ(read_file(settings_file()), DEFAULT_TEXT);
    std::string out = read_file(p.out_path);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(out.rfind("Tessaviron: ", 0), 0u) << out;
    EXPECT_NE(out.find(" shape types loaded.\n"), std::string::npos);
}

TEST_F(app_run, close_request_saves_like_escape) {
    // Here speed is the first line, with no newline before it. The search below for
    // "\nspeed=-40\n" therefore cannot match this text as written; it passes only once the app has
    // saved its own, longer version.
    write_file(settings_file(), "speed=-40\nhue=10\n");
    EXPECT_EQ(run_and_close(false), 0);
    std::string text = read_file(settings_file());
    EXPECT_NE(text.find("\nspeed=-40\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nhue=10\n"), std::string::npos) << text;
}

TEST_F(app_run, settings_path_faults_never_stop_the_app) {
    // A FIFO: not read (it would block) and not written.
    ASSERT_EQ(mkfifo(settings_file().c_str(), 0644), 0);
    EXPECT_EQ(run_and_close(true), 0);
    struct stat st;
    // lstat looks at the entry itself and follows no link, so it shows whether the save replaced
    // the FIFO with another kind of file.
    ASSERT_EQ(lstat(settings_file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The name must be free again, since mkdir fails on an existing entry. The rmdir below clears
    // the way for symlink in the same manner.
    unlink(settings_file().c_str());

    // A directory in its place stays a directory.
    ASSERT_EQ(mkdir(settings_file().c_str(), 0755), 0);
    EXPECT_EQ(run_and_close(true), 0);
    ASSERT_EQ(lstat(settings_file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    rmdir(settings_file().c_str());

    // A dangling link: the app runs; the save creates the link's target.
    ASSERT_EQ(symlink("elsewhere", settings_file().c_str()), 0);
    EXPECT_EQ(run_and_close(true), 0);
    // The relative target resolves against the directory that holds the link, which is home.
    EXPECT_EQ(read_file(home + "/elsewhere"), DEFAULT_TEXT);
}

// Root ignores permission bits, so under root this passes only if the app itself respects the
// mode. A save would show, because it writes more than this single line.
TEST_F(app_run, read_only_file_is_not_saved) {
    const std::string text = "speed=-40\n";
    write_file(settings_file(), text);
    ASSERT_EQ(chmod(settings_file().c_str(), 0444), 0);
    child_process p = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&p, 60);
    ASSERT_NE(w, 0u) << no_window_note(p);
    EXPECT_EQ(close_with_keys(&p, w, {"o", "Escape"}, 60), 0);
    EXPECT_EQ(read_file(settings_file()), text);
    struct stat st;
    ASSERT_EQ(stat(settings_file().c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits, so 0444 must have survived
    // unchanged.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A full disk: no new file can be written whole beside the old one, so the
// save rewrites the old file in place (its one block has room for the new
// text) and leaves no temporary file.
TEST_F(app_run, full_disk_rewrites_the_file_in_place) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    std::string disk = home + "/disk";
    ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
    write_file(disk + "/.tessaviron", "speed=-20\n");
    // Fill the rest of the small disk.
    std::string fill = "dd if=/dev/zero of='" + disk + "/fill' bs=4k count=64 2>/dev/null";
    if (std::system(fill.c_str())) {}
    child_process p = start_program(TESSAVIRON_PATH, {}, {"HOME=" + disk, "USERPROFILE="}, home);
    unsigned long w = find_program_window(&p, 60);
    ASSERT_NE(w, 0u) << no_window_note(p);
    EXPECT_EQ(close_with_keys(&p, w, {"Escape"}, 60), 0);
    std::string expected = DEFAULT_TEXT;
    expected.replace(expected.find("speed=35"), 8, "speed=-20");
    EXPECT_EQ(read_file(disk + "/.tessaviron"), expected);
    EXPECT_EQ(run_capture("ls -A '" + disk + "'"), ".tessaviron\nfill\n") << "no temporary left";
    umount(disk.c_str());
}

// This stays outside the app_run fixture, whose SetUp would skip it on a machine with no display.
TEST(app_start, without_a_display_fails_with_status_one) {
    std::string dir = make_temp_dir();
    child_process p = start_program(TESSAVIRON_PATH, {}, {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=" + dir}, dir);
    EXPECT_EQ(wait_for_exit(&p, 60), 1);
    EXPECT_NE(read_file(p.err_path).find("Failed to init GLFW\n"), std::string::npos)
        << read_file(p.err_path);
    EXPECT_NE(access((dir + "/.tessaviron").c_str(), F_OK), 0) << "nothing saved on failure";
    remove_tree(dir);
}

}  // namespace
