// Settings record: loading with its range rules, the path fallback, the exact
// saved text, and saving that never loses the old file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/run_description.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "e2e_util.h"
#include "settings_cases.h"
#include "settings_text.h"

namespace {

struct settings_files : ::testing::Test {
    std::string dir;
    std::string saved_home, saved_profile;
    bool had_home = false, had_profile = false;

    void SetUp() override {
        dir = make_temp_dir();
        if (const char *h = std::getenv("HOME")) { had_home = true; saved_home = h; }
        if (const char *p = std::getenv("USERPROFILE")) { had_profile = true; saved_profile = p; }
        setenv("HOME", dir.c_str(), 1);
        unsetenv("USERPROFILE");
        settings = default_settings;
    }
    void TearDown() override {
        if (had_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
        if (had_profile) setenv("USERPROFILE", saved_profile.c_str(), 1); else unsetenv("USERPROFILE");
        settings = default_settings;
        remove_tree(dir);
    }
    std::string file() const { return dir + "/.tessaviron"; }
    settings_record load_text(const std::string &text) {
        write_file(file(), text);
        settings = default_settings;
        load_settings();
        return settings;
    }
};

TEST_F(settings_files, load_cases) {
    for (const load_case &c : LOAD_CASES) {
        settings_record s = load_text(c.text);
        double got = c.float_field ? (double)(s.*c.float_field) : (double)(s.*c.int_field);
        EXPECT_NEAR(got, c.expected, 1e-5) << c.what << ": " << c.text;
    }
}

TEST_F(settings_files, long_line_is_read_in_parts) {
    std::string text = std::string(300, 'x') + "speed=77\n";
    // The tail of the long line, read as a line of its own, starts with x's
    // and so names no key; the next real line still loads.
    settings_record s = load_text(text + "tumble=9\n");
    EXPECT_EQ(s.speed, 35.0f);
    EXPECT_EQ(s.tumble, 9.0f);
}

// A file far larger than any settings file (here sparse, so it costs no
// disk) is neither read, which would hold up the start for seconds, nor saved
// over: it is left alone like one that cannot be read.
TEST_F(settings_files, a_file_beyond_the_size_limit_is_neither_read_nor_written) {
    const long long sizes[] = {SETTINGS_FILE_MAX_BYTES + 1, 4LL << 30};
    for (long long size : sizes) {
        write_file(file(), "glow=95\n");
        ASSERT_EQ(truncate(file().c_str(), (off_t)size), 0);
        settings = default_settings;
        load_settings();
        EXPECT_EQ(settings.glow, 45.0f) << size << " bytes";
        settings.glow = 10;
        save_settings();
        struct stat st;
        ASSERT_EQ(stat(file().c_str(), &st), 0);
        EXPECT_EQ((long long)st.st_size, size);
        char start[8] = {};
        FILE *f = std::fopen(file().c_str(), "rb");
        ASSERT_TRUE(f);
        EXPECT_EQ(std::fread(start, 1, 7, f), 7u);
        std::fclose(f);
        EXPECT_STREQ(start, "glow=95");
        unlink(file().c_str());
    }
}

// A file there at start-up that could not be read is not saved over, even
// once it can be: its values were never loaded.
TEST_F(settings_files, a_file_unreadable_at_start_up_is_never_saved_over) {
    write_file(file(), "speed=-7\n");
    ASSERT_EQ(chmod(file().c_str(), 0200), 0);
    // Root reads a file of any mode: as root the run is a child that has
    // given up its privileges, and owns the folder and the file.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(file().c_str(), 65534, 65534), 0);
    }
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        load_settings();
        if (chmod(file().c_str(), 0600) != 0) _exit(3);
        settings.speed = 50;
        save_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(file()), "speed=-7\n");
}

TEST_F(settings_files, missing_file_keeps_the_record_unclamped) {
    settings.speed = 500;  // no file: nothing is enforced
    load_settings();
    EXPECT_EQ(settings.speed, 500.0f);
}

// The save at the end of a run (and when the display goes away) follows the
// run: the app writes the file, the screensaver in any window never does.
TEST_F(settings_files, the_end_of_a_run_saves_only_for_the_app) {
    struct run_case {
        const char     *what;
        run_description run;
        bool            saves;
    };
    const run_case runs[] = {
        {"the app", app_run(), true},
        {"the saver full screen", saver_run(WINDOW_FULL_SCREEN), false},
        {"the saver in a host's window", saver_run(WINDOW_IN_HOST), false},
    };
    for (const run_case &r : runs) {
        unlink(file().c_str());
        current_run = r.run;
        save_settings_at_exit();
        struct stat st;
        EXPECT_EQ(stat(file().c_str(), &st) == 0, r.saves) << r.what;
    }
    current_run = run_description{};
}

TEST_F(settings_files, saved_defaults_are_exact) {
    save_settings();
    EXPECT_EQ(read_file(file()), DEFAULT_TEXT);
}

// The table's rows: each names one field, and the defaults they give are
// already within the ranges they give, so that a fresh record needs no
// clamping.
TEST(settings_table, every_row_names_one_field_and_its_default_is_in_range) {
    for (const settings_field &f : SETTINGS_FIELDS)
        EXPECT_NE(f.real == nullptr, f.whole == nullptr) << f.key;
    settings_record clamped = default_settings;
    clamp_settings(&clamped);
    char a[1024], b[1024];
    format_settings(&default_settings, a, sizeof a);
    format_settings(&clamped, b, sizeof b);
    EXPECT_STREQ(a, b);
}

TEST_F(settings_files, load_after_save_gives_the_same_record) {
    settings.speed = -12.5f; settings.tumble = 3; settings.render_dist = 1520;
    settings.density = 7200; settings.size_min = 2.2f; settings.size_max = 9.8f;
    settings.hue = 359.5f; settings.hue_cycle = 55; settings.multicolor = 1;
    settings.cycle_shapes = 1; settings.glow = 0; settings.flicker = 100;
    settings.mag_count = 1000; settings.glass_count = 7; settings.mirror_count = 3;
    settings.fullscreen = 1;
    settings_record before = settings;
    save_settings();
    settings = default_settings;
    load_settings();
    std::string again_text;
    char a[1024], b[1024];
    format_settings(&before, a, sizeof a);
    format_settings(&settings, b, sizeof b);
    EXPECT_STREQ(a, b);
}

TEST(settings_path, falls_back_from_home_to_userprofile_to_here) {
    std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct path_case { const char *home, *profile, *expected; };
    const path_case cases[] = {
        {"/h",     "/u", "/h/.tessaviron"},
        {"",       "/u", "/u/.tessaviron"},
        {nullptr,  "/u", "/u/.tessaviron"},
        {nullptr,  "",   ".tessaviron"},
        {nullptr,  nullptr, ".tessaviron"},
    };
    for (const path_case &c : cases) {
        if (c.home) setenv("HOME", c.home, 1); else unsetenv("HOME");
        if (c.profile) setenv("USERPROFILE", c.profile, 1); else unsetenv("USERPROFILE");
        EXPECT_EQ(settings_path(), c.expected);
    }
    std::string long_home = "/" + std::string(2000, 'd');
    setenv("HOME", long_home.c_str(), 1);
    EXPECT_EQ(settings_path(), long_home + "/.tessaviron") << "a long path is never cut";
    setenv("HOME", saved_home.c_str(), 1);
    unsetenv("USERPROFILE");
}

TEST_F(settings_files, no_home_reads_and_writes_the_current_directory) {
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.c_str()), 0);
    unsetenv("HOME");
    write_file(".tessaviron", "speed=-5\n");
    load_settings();
    EXPECT_EQ(settings.speed, -5.0f);
    settings.speed = 6;
    save_settings();
    EXPECT_NE(read_file(".tessaviron").find("speed=6\n"), std::string::npos);
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(settings_files, only_a_regular_file_is_read) {
    ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
    load_settings();  // must not block on the FIFO
    EXPECT_EQ(settings.speed, 35.0f);
    unlink(file().c_str());

    ASSERT_EQ(mkdir(file().c_str(), 0755), 0);
    load_settings();
    save_settings();  // never writes over a directory
    struct stat st;
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    rmdir(file().c_str());

    write_file(dir + "/real", "speed=44\n");
    ASSERT_EQ(symlink("real", file().c_str()), 0);
    load_settings();
    EXPECT_EQ(settings.speed, 44.0f) << "a link to a regular file is read";
}

TEST_F(settings_files, saving_through_a_link_keeps_the_link) {
    write_file(dir + "/real", "speed=44\n");
    ASSERT_EQ(symlink("real", file().c_str()), 0);
    save_settings();
    struct stat st;
    ASSERT_EQ(lstat(file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read_file(dir + "/real"), DEFAULT_TEXT);
}

TEST_F(settings_files, saving_through_a_dangling_link_creates_its_target) {
    ASSERT_EQ(symlink("target", file().c_str()), 0);
    save_settings();
    EXPECT_EQ(read_file(dir + "/target"), DEFAULT_TEXT);
}

// Root ignores directory permissions, so as root the save runs in a child
// process that has given up its privileges.
static void save_as_unprivileged_user(const std::string &dir) {
    if (geteuid() != 0) {
        save_settings();
        return;
    }
    std::string chown_cmd = "chown -R 65534:65534 '" + dir + "'";
    ASSERT_EQ(std::system(chown_cmd.c_str()), 0);
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        save_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(settings_files, read_only_directory_rewrites_a_writable_file_in_place) {
    write_file(file(), "speed=1\n");
    chmod(dir.c_str(), 0555);
    save_as_unprivileged_user(dir);
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(read_file(file()), DEFAULT_TEXT);
}

TEST_F(settings_files, read_only_directory_without_a_file_saves_nothing) {
    chmod(dir.c_str(), 0555);
    save_as_unprivileged_user(dir);
    chmod(dir.c_str(), 0755);
    EXPECT_NE(access(file().c_str(), F_OK), 0);
}

TEST_F(settings_files, read_only_file_is_left_alone) {
    // Directly, and as the final target of a chain of links.
    const char *const names[] = {".tessaviron", "locked"};
    for (const char *name : names) {
        std::string locked = dir + "/" + name;
        write_file(locked, "speed=-7\n");
        ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
        if (locked != file()) {
            ASSERT_EQ(symlink("middle", file().c_str()), 0);
            ASSERT_EQ(symlink(name, (dir + "/middle").c_str()), 0);
        }
        save_settings();
        EXPECT_EQ(read_file(locked), "speed=-7\n") << name;
        struct stat st;
        ASSERT_EQ(stat(locked.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u) << name;
        EXPECT_EQ(run_capture("ls -A '" + dir + "' | grep -c '^.tessaviron.'"), "0\n")
            << "no temporary left beside " << name;
        unlink(locked.c_str());
        unlink(file().c_str());
        unlink((dir + "/middle").c_str());
    }
}

// Another user's file in a folder we may write: renaming over it would work,
// but the file is not ours to write.
TEST_F(settings_files, file_writable_only_by_its_owner_is_left_alone) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    write_file(file(), "speed=-7\n");
    ASSERT_EQ(chmod(file().c_str(), 0644), 0);
    ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        save_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read_file(file()), "speed=-7\n");
}

TEST_F(settings_files, saving_leaves_no_temporary_files) {
    save_settings();
    save_settings();
    std::string listing = run_capture("ls -A '" + dir + "'");
    EXPECT_EQ(listing, ".tessaviron\n");
}

// Root saving a user's file (sudo keeping HOME): the new file is still the
// user's, with the old permissions.
TEST_F(settings_files, root_saving_a_users_file_keeps_its_owner_and_group) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    write_file(file(), "speed=-7\n");
    ASSERT_EQ(chown(file().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(file().c_str(), 0640), 0);
    save_settings();
    EXPECT_EQ(read_file(file()), DEFAULT_TEXT);
    struct stat st;
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A file we may write but not read: its values could not be loaded, so the
// defaults would replace them.
TEST_F(settings_files, file_that_cannot_be_read_is_left_alone) {
    write_file(file(), "speed=-7\n");
    ASSERT_EQ(chmod(file().c_str(), 0200), 0);
    save_as_unprivileged_user(dir);
    ASSERT_EQ(chmod(file().c_str(), 0600), 0);
    EXPECT_EQ(read_file(file()), "speed=-7\n");
}

// A file mounted on its own (as a container binds one into place) cannot be
// renamed over: it is rewritten in place instead.
TEST_F(settings_files, bind_mounted_file_is_rewritten_in_place) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
    const std::string source = dir + "/source";
    write_file(source, "speed=-7\n");
    write_file(file(), "");
    if (mount(source.c_str(), file().c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "this machine does not allow a bind mount";
    save_settings();
    EXPECT_EQ(read_file(file()), DEFAULT_TEXT);
    umount(file().c_str());
    EXPECT_EQ(read_file(source), DEFAULT_TEXT);
    EXPECT_EQ(run_capture("ls -A '" + dir + "'"), ".tessaviron\nsource\n") << "no temporary left";
}

// Under a file-size limit (prlimit --fsize) the write fails instead of the
// signal ending the process in the middle of the save; the old file stays.
TEST_F(settings_files, file_size_limit_fails_the_save_and_keeps_the_old_file) {
    write_file(file(), "speed=-7\n");
    pid_t pid = fork();
    if (pid == 0) {
        struct rlimit limit = {0, 0};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        save_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exited");
    EXPECT_EQ(read_file(file()), "speed=-7\n");
    EXPECT_EQ(run_capture("ls -A '" + dir + "'"), ".tessaviron\n") << "no temporary left";
}

// A save removes the temporary files of saves that were killed (their
// process has ended, or they are older than a minute), and nothing else.
TEST_F(settings_files, saving_removes_the_leftovers_of_killed_saves_only) {
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string live = std::to_string((long)getppid());  // a process that runs on
    const std::string gone = std::to_string((long)ended);
    std::vector<leftover_case> leftovers = leftover_cases(gone, live);
    leftovers.push_back({".tessaviron.tmp-" + gone, false, false});
    leftovers.push_back({".tessaviron.tmp-x" + gone + "-j1K2l3", false, false});
    for (const leftover_case &l : leftovers) {
        write_file(dir + "/" + l.name, "speed=1\n");
        if (l.old) {
            struct timeval times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
            ASSERT_EQ(utimes((dir + "/" + l.name).c_str(), times), 0);
        }
    }
    save_settings();
    for (const leftover_case &l : leftovers)
        EXPECT_EQ(access((dir + "/" + l.name).c_str(), F_OK) != 0, l.removed) << l.name;
    EXPECT_EQ(read_file(file()), DEFAULT_TEXT);
}

}  // namespace
