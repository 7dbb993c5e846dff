// Saving the settings file as root for a user's home (sudo keeping HOME) and
// as one user where another can plant links: with test accounts of their own
// (made with useradd, removed after), root and a link, a swapped folder, a new
// file, and a shared sticky folder. Skipped where the suite does not run as
// root or no account can be made.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app_state.h"
#include "app/settings.h"
#include "e2e_util.h"

namespace {

struct test_account {
    std::string name;
    uid_t       uid = 0;
    gid_t       gid = 0;
};

// Runs useradd or userdel, again while another one holds the account files'
// lock (status 1 or 10), for ten seconds at most.
bool run_account_tool(const std::string &command) {
    for (int attempt = 0; attempt < 100; attempt++) {
        int status = std::system((command + " >/dev/null 2>&1").c_str());
        if (status == 0) return true;
        if (!WIFEXITED(status) || (WEXITSTATUS(status) != 1 && WEXITSTATUS(status) != 10)) return false;
        sleep_seconds(0.1);
    }
    return false;
}

// Removes the accounts that runs of these tests which were killed left: those
// whose process id no longer runs.
void remove_stale_accounts() {
    std::vector<std::string> stale;
    setpwent();
    while (const struct passwd *user = getpwent()) {
        std::string name = user->pw_name;
        if (name.size() < 7 || name.compare(0, 5, "tsv31") != 0) continue;
        long pid = std::atol(name.c_str() + 6);
        if (pid > 0 && kill((pid_t)pid, 0) != 0 && errno == ESRCH) stale.push_back(name);
    }
    endpwent();
    for (const std::string &name : stale) run_account_tool("userdel " + name);
}

// A new account "tsv31" + letter + this process's id, with a group of its own
// and no home folder.
bool make_account(char letter, test_account *account) {
    remove_stale_accounts();
    account->name = std::string("tsv31") + letter + std::to_string((long)getpid());
    if (!run_account_tool("useradd -M -U -s /usr/sbin/nologin " + account->name)) return false;
    const struct passwd *user = getpwnam(account->name.c_str());
    if (!user) return false;
    account->uid = user->pw_uid;
    account->gid = user->pw_gid;
    return true;
}

void remove_account(const test_account &account) {
    if (!account.name.empty()) run_account_tool("userdel " + account.name);
}

// Runs `body` in a child process with the account's rights (or as root when
// `account` is null); true when it returned.
template <typename function>
bool run_as(const test_account *account, function body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (account && (setgroups(1, &account->gid) != 0 || setgid(account->gid) != 0 ||
                        setuid(account->uid) != 0))
            _exit(2);
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct file_state {
    bool        exists;
    uid_t       uid;
    std::string text;
};

file_state state_of(const std::string &path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return {false, 0, ""};
    return {true, st.st_uid, read_file(path)};
}

bool is_link(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A user's home (the account owns it, 0755) and a folder of root's beside it,
// with HOME naming the home as sudo keeps it.
struct settings_accounts : ::testing::Test {
    test_account user, other;
    std::string home, vault;
    std::string saved_home;
    bool had_home = false;

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root, to save for another user's home";
        if (!make_account('a', &user)) GTEST_SKIP() << "no test account can be made here (useradd)";
        home = make_temp_dir();
        vault = make_temp_dir();
        ASSERT_EQ(chown(home.c_str(), user.uid, user.gid), 0);
        ASSERT_EQ(chmod(home.c_str(), 0755), 0);
        ASSERT_EQ(chmod(vault.c_str(), 0755), 0);
        if (const char *h = std::getenv("HOME")) { had_home = true; saved_home = h; }
        setenv("HOME", home.c_str(), 1);
        unsetenv("USERPROFILE");
        settings = default_settings;
        settings.glow = 10;
    }
    void TearDown() override {
        if (had_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
        settings = default_settings;
        if (!home.empty()) remove_tree(home);
        if (!vault.empty()) remove_tree(vault);
        remove_account(user);
        remove_account(other);
    }
    std::string file() const { return home + "/.tessaviron"; }
    // A link at `path` to `target`, owned by the account.
    void plant_link(const std::string &target, const std::string &path, const test_account &owner) {
        ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
        ASSERT_EQ(lchown(path.c_str(), owner.uid, owner.gid), 0);
    }
    void write_owned(const std::string &path, const std::string &text, uid_t uid, gid_t gid, mode_t mode) {
        write_file(path, text);
        ASSERT_EQ(chown(path.c_str(), uid, gid), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }
};

// The user links ~/.tessaviron to a place only root may write: a file of
// root's in a folder only root may enter, a name there that does not exist
// yet, a file of root's that all may read, and one mounted on its own.
// Root's save writes none of them; the link stays.
TEST_F(settings_accounts, a_root_save_never_writes_through_a_link_where_the_user_could_not) {
    const std::string locked = vault + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0700), 0);
    write_owned(locked + "/secret", "root's text\n", 0, 0, 0600);
    write_owned(vault + "/readable", "root's text\n", 0, 0, 0644);
    write_owned(vault + "/mounted", "", 0, 0, 0644);
    bool mounted = mount((locked + "/secret").c_str(), (vault + "/mounted").c_str(), nullptr, MS_BIND, nullptr) == 0;
    struct link_case { std::string target; const char *what; };
    const link_case cases[] = {
        {locked + "/secret",  "a file of root's in a folder of root's"},
        {locked + "/created", "a name that does not exist in a folder of root's"},
        {vault + "/readable", "a file of root's that the user may read"},
        {vault + "/mounted",  "a file of root's mounted on its own"},
    };
    for (const link_case &c : cases) {
        if (c.target == vault + "/mounted" && !mounted) {
            std::printf("skip %s: this machine does not allow a bind mount\n", c.what);
            continue;
        }
        file_state before = state_of(c.target);
        plant_link(c.target, file(), user);
        save_settings();
        file_state after = state_of(c.target);
        EXPECT_EQ(after.exists, before.exists) << c.what;
        EXPECT_EQ(after.uid, before.uid) << c.what;
        EXPECT_EQ(after.text, before.text) << c.what;
        EXPECT_TRUE(is_link(file())) << c.what;
        EXPECT_EQ(run_capture("ls -A '" + locked + "' '" + vault + "' | grep -c '^.tessaviron.tmp'"), "0\n") << c.what;
        unlink(file().c_str());
    }
    if (mounted) umount((vault + "/mounted").c_str());
}

// A link the user made to a file of theirs (as dotfile managers link dotfiles
// into a repository) is followed, and the file stays theirs.
TEST_F(settings_accounts, a_root_save_follows_the_users_link_to_a_file_of_theirs) {
    const std::string dotfiles = home + "/dotfiles";
    ASSERT_EQ(mkdir(dotfiles.c_str(), 0755), 0);
    ASSERT_EQ(chown(dotfiles.c_str(), user.uid, user.gid), 0);
    write_owned(dotfiles + "/tessaviron", "glow=3\n", user.uid, user.gid, 0644);
    plant_link("dotfiles/tessaviron", file(), user);
    save_settings();
    EXPECT_TRUE(is_link(file()));
    EXPECT_NE(read_file(dotfiles + "/tessaviron").find("glow=10\n"), std::string::npos);
    struct stat st;
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user.uid);
    EXPECT_EQ(st.st_gid, user.gid);
}

// Root's first save in a user's home makes the file the user's, so that the
// user's own saves go on working.
TEST_F(settings_accounts, a_new_file_made_by_root_belongs_to_the_homes_owner) {
    save_settings();
    struct stat st;
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user.uid);
    EXPECT_EQ(st.st_gid, user.gid);
    EXPECT_NE(read_file(file()).find("glow=10\n"), std::string::npos);
    ASSERT_TRUE(run_as(&user, [] {
        settings.glow = 55;
        save_settings();
    }));
    EXPECT_NE(read_file(file()).find("glow=55\n"), std::string::npos) << "the user's save is kept";
    EXPECT_EQ(run_capture("ls -A '" + home + "'"), ".tessaviron\n");
}

// ~/.tessaviron links to d/passwd, d a folder of the user's, while the user
// swaps d with a link to a folder of root's that holds a passwd of its own
// (RENAME_EXCHANGE, over and over). Whatever moment each save meets, root's
// file is never written, never handed to the user, and gets no temporary
// file beside it.
TEST_F(settings_accounts, a_folder_swapped_while_root_saves_never_hands_over_a_root_file) {
    const std::string d = home + "/d";
    ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
    ASSERT_EQ(chown(d.c_str(), user.uid, user.gid), 0);
    write_owned(d + "/passwd", "the user's text\n", user.uid, user.gid, 0644);
    write_owned(vault + "/passwd", "root's text\n", 0, 0, 0644);
    plant_link(vault, home + "/e", user);
    plant_link("d/passwd", file(), user);

    // The swapping process, as the user; it counts its swaps where the test
    // can read them.
    auto *swaps = (volatile long *)mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE,
                                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE((void *)swaps, MAP_FAILED);
    *swaps = 0;
    pid_t swapper = fork();
    if (swapper == 0) {
        if (setgroups(1, &user.gid) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(2);
        int h = open(home.c_str(), O_RDONLY | O_DIRECTORY);
        for (;;)
            if (renameat2(h, "d", h, "e", RENAME_EXCHANGE) == 0) (*swaps)++;
    }
    for (int i = 0; i < 1000 && *swaps == 0; i++) sleep_seconds(0.01);
    ASSERT_GT(*swaps, 0) << "the folders are swapped";

    const int saves = 400;
    int root_file_touched = 0, user_file_written = 0;
    for (int i = 0; i < saves; i++) {
        settings.glow = (float)(i % 100);
        save_settings();
        file_state root_file = state_of(vault + "/passwd");
        if (root_file.uid != 0 || root_file.text != "root's text\n") {
            root_file_touched++;
            write_owned(vault + "/passwd", "root's text\n", 0, 0, 0644);
        }
        if (run_capture("ls -A '" + vault + "'") != "passwd\n") root_file_touched++;
    }
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    std::string user_text = read_file(home + "/d/passwd") + read_file(home + "/e/passwd");
    user_file_written = user_text.find("glow=") != std::string::npos;
    std::printf("%d saves during %ld swaps: root's file touched after %d; the user's file written: %s\n", saves,
                (long)*swaps, root_file_touched, user_file_written ? "yes" : "no");
    EXPECT_EQ(root_file_touched, 0);
    munmap((void *)swaps, sizeof(long));
}

// In a folder that all may write into and that sticks to its owners (1777,
// as /tmp), with HOME unset: a link another user planted is not followed,
// whether root or a second user runs the app there; the runner's own link
// is.
TEST_F(settings_accounts, a_link_of_another_user_in_a_sticky_folder_is_not_followed) {
    if (!make_account('b', &other)) GTEST_SKIP() << "no second test account can be made here (useradd)";
    const std::string shared = vault + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string others = vault + "/others";
    ASSERT_EQ(mkdir(others.c_str(), 0755), 0);
    ASSERT_EQ(chown(others.c_str(), other.uid, other.gid), 0);
    const std::string roots_notes = vault + "/notes.txt", others_notes = others + "/notes.txt";
    struct sticky_case { const test_account *link_owner, *runner; std::string target; bool followed; const char *what; };
    const sticky_case cases[] = {
        {&user,  nullptr, roots_notes,  false, "the user's link, root runs"},
        {&user,  &other,  others_notes, false, "the user's link, the other user runs"},
        {&other, &other,  others_notes, true,  "the other user's own link"},
    };
    for (const sticky_case &c : cases) {
        write_owned(roots_notes, "notes\n", 0, 0, 0644);
        write_owned(others_notes, "notes\n", other.uid, other.gid, 0644);
        plant_link(c.target, shared + "/.tessaviron", *c.link_owner);
        ASSERT_TRUE(run_as(c.runner, [&] {
            unsetenv("HOME");
            if (chdir(shared.c_str()) != 0) _exit(3);
            save_settings();
        })) << c.what;
        bool written = read_file(c.target).find("glow=10\n") != std::string::npos;
        EXPECT_EQ(written, c.followed) << c.what;
        EXPECT_TRUE(is_link(shared + "/.tessaviron")) << c.what;
        unlink((shared + "/.tessaviron").c_str());
    }
}

}  // namespace
