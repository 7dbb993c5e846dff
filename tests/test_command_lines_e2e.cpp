// The programs' command lines as a user types them, run for real with no
// display and an empty home folder: help and version print and exit 0, an
// unknown argument exits 2 with the usage on standard error, and none of them
// opens a window, needs a display or writes a file. The saver's XScreenSaver
// commands refuse to run as root and, as a user (nobody, for a test run by
// root), make and edit that user's ~/.xscreensaver with a backup.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e_util.h"

namespace {

// The names in a folder (without . and ..).
std::vector<std::string> folder_names(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

struct line_case {
    const char               *program;
    std::vector<std::string>  args;
    int                       status;
    const char               *out_start;  // standard output begins with it ("" for empty)
    const char               *err_start;  // standard error begins with it ("" for empty)
};

TEST(command_lines, help_version_and_unknown_options_without_a_display) {
    const line_case cases[] = {
        {TESSAVIRON_PATH,       {"--help"},            0, "usage: tessaviron [options]\n", ""},
        {TESSAVIRON_PATH,       {"-h"},                0, "usage: tessaviron [options]\n", ""},
        {TESSAVIRON_PATH,       {"--version"},         0, "tessaviron 1.", ""},
        {TESSAVIRON_PATH,       {"--bogus"},           2, "", "tessaviron: unknown option: --bogus\nusage: tessaviron"},
        {TESSAVIRON_PATH,       {"settings.txt"},      2, "", "tessaviron: unknown argument: settings.txt\nusage:"},
        // A look option is no unknown option: the app goes on to start (and
        // without a display stops there).
        {TESSAVIRON_PATH,       {"--light-look"},      1, "Tessaviron: ", "Failed to init GLFW\n"},
        {TESSAVIRON_SAVER_PATH, {"--help"},            0, "usage: tessaviron_saver ", ""},
        {TESSAVIRON_SAVER_PATH, {"--version"},         0, "tessaviron_saver 1.", ""},
        {TESSAVIRON_SAVER_PATH, {"--add-to-xscreensaver", "--bogus"}, 2, "",
         "tessaviron_saver: --add-to-xscreensaver takes no \"--bogus\"\nusage: tessaviron_saver"},
        {TESSAVIRON_SAVER_PATH, {"--remove-from-xscreensaver", "--only"}, 2, "", "tessaviron_saver: "},
    };
    for (const line_case &c : cases) {
        std::string home = make_temp_dir();
        std::string out = make_temp_dir();
        std::string shown = std::string(c.program);
        for (const std::string &a : c.args) shown += " " + a;
        child_process p = start_program(c.program, c.args,
                                        {"HOME=" + home, "USERPROFILE=", "DISPLAY=", "WAYLAND_DISPLAY=",
                                         "XSCREENSAVER_WINDOW="}, out);
        EXPECT_EQ(wait_for_exit(&p, 60), c.status) << shown << ": " << exit_note(p);
        std::string stdout_text = read_file(p.out_path), stderr_text = read_file(p.err_path);
        EXPECT_EQ(stdout_text.rfind(c.out_start, 0), 0u) << shown << " printed: " << stdout_text;
        EXPECT_EQ(stderr_text.rfind(c.err_start, 0), 0u) << shown << " printed on stderr: " << stderr_text;
        if (!*c.out_start) {
            EXPECT_EQ(stdout_text, "") << shown;
        }
        if (!*c.err_start) {
            EXPECT_EQ(stderr_text, "") << shown;
        }
        EXPECT_TRUE(folder_names(home).empty()) << shown << " wrote into the home folder";
        remove_tree(home);
        remove_tree(out);
    }
}

// Runs the saver with `args` as the user of the test, or, for a test run
// by root, as nobody through setpriv (util-linux).
child_process start_saver_as_user(const std::vector<std::string> &args,
                                  const std::vector<std::string> &env, const std::string &out) {
    if (geteuid() != 0) return start_program(TESSAVIRON_SAVER_PATH, args, env, out);
    std::vector<std::string> line = {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                     TESSAVIRON_SAVER_PATH};
    line.insert(line.end(), args.begin(), args.end());
    return start_program("/usr/bin/setpriv", line, env, out);
}

TEST(command_lines, xscreensaver_commands_refused_as_root_and_done_as_a_user) {
    std::string home = make_temp_dir();
    std::string out = make_temp_dir();
    std::vector<std::string> env = {"HOME=" + home, "DISPLAY="};
    struct stat st;
    if (geteuid() == 0) {
        child_process p = start_program(TESSAVIRON_SAVER_PATH, {"--add-to-xscreensaver"}, env, out);
        EXPECT_EQ(wait_for_exit(&p, 60), 1) << exit_note(p);
        EXPECT_NE(read_file(p.err_path).find("not as root"), std::string::npos) << read_file(p.err_path);
        EXPECT_TRUE(folder_names(home).empty());
        // The rest as nobody, in a home folder of nobody's.
        if (stat("/usr/bin/setpriv", &st) != 0 || chown(home.c_str(), 65534, 65534) != 0) {
            remove_tree(home);
            remove_tree(out);
            GTEST_SKIP() << "run as root without setpriv: only the refusal is checked";
        }
    }
    if (stat("/etc/X11/app-defaults/XScreenSaver", &st) != 0) {
        remove_tree(home);
        remove_tree(out);
        GTEST_SKIP() << "XScreenSaver is not installed";
    }
    const std::string file = home + "/.xscreensaver";
    child_process add = start_saver_as_user({"--add-to-xscreensaver", "--only"}, env, out);
    ASSERT_EQ(wait_for_exit(&add, 60), 0) << exit_note(add);
    std::string made = read_file(file);
    EXPECT_NE(made.find("tessaviron_saver --root"), std::string::npos);
    EXPECT_NE(made.find("mode:\t\tone"), std::string::npos);
    EXPECT_NE(read_file(add.out_path).find("made " + file), std::string::npos) << read_file(add.out_path);

    child_process again = start_saver_as_user({"--add-to-xscreensaver", "--only"}, env, out);
    ASSERT_EQ(wait_for_exit(&again, 60), 0) << exit_note(again);
    EXPECT_EQ(read_file(file), made);
    EXPECT_NE(read_file(again.out_path).find("nothing changed"), std::string::npos);

    child_process remove = start_saver_as_user({"--remove-from-xscreensaver"}, env, out);
    ASSERT_EQ(wait_for_exit(&remove, 60), 0) << exit_note(remove);
    EXPECT_EQ(read_file(file).find("tessaviron_saver --root"), std::string::npos);
    EXPECT_EQ(read_file(file + ".tessaviron-backup"), made) << "the file before the change is kept";

    // A link to a file that is not the user's is refused.
    remove_tree(file);
    ASSERT_EQ(symlink("/etc/X11/app-defaults/XScreenSaver", file.c_str()), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(lchown(file.c_str(), 65534, 65534), 0);
    }
    child_process linked = start_saver_as_user({"--add-to-xscreensaver"}, env, out);
    EXPECT_EQ(wait_for_exit(&linked, 60), 1) << exit_note(linked);
    EXPECT_NE(read_file(linked.err_path).find("not yours"), std::string::npos) << read_file(linked.err_path);
    remove_tree(home);
    remove_tree(out);
}

}  // namespace
