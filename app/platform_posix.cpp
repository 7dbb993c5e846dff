// The POSIX side of the platform calls: the information box through a
// desktop dialog program, environment text as it is, the process id and
// signals, and the settings file read only when it is a regular file and
// replaced through a temporary file and a rename (the old file's permissions,
// owner and group kept), or rewritten in place where it cannot be replaced:
// every step against the opened folder, with the folder owner's rights when
// root saves for another user, and links followed only as the kernel's
// protected_symlinks rule would.
#include "app/platform.h"
#include "app/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <spawn.h>
#include <sys/fsuid.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

const char SETTINGS_FILE_SHOWN[] = "~/.tessaviron";
const char APP_PROGRAM_SHOWN[] = "tessaviron";

// Starts the program found on PATH and waits for it; true when it showed its
// box. It did not when it could not be started, or when it failed saying why
// on its standard error (zenity with no display to open exits 1 with
// "cannot open display"). A box dismissed by Esc or its close button also
// ends with a status other than 0, but with nothing said.
static bool run_dialog(const char *const argv[]) {
    char said_path[] = "/tmp/.tessaviron-dialog-XXXXXX";
    int said = mkstemp(said_path);
    if (said >= 0) unlink(said_path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (said >= 0) posix_spawn_file_actions_adddup2(&actions, said, 2);
    pid_t pid;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char *const *>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned == 0)
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    struct stat st;
    bool said_something = said >= 0 && fstat(said, &st) == 0 && st.st_size > 0;
    if (said >= 0) close(said);
    if (spawned != 0) return false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    // A shell-less spawn of a missing program reports itself as status 127.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return false;
    return !said_something;
}

void show_info_box(const char *title, const char *text) {
    std::string zenity_title = std::string("--title=") + title;
    // With --no-markup zenity shows the text as it is: nothing is escaped.
    std::string zenity_text = std::string("--text=") + text;
    const char *zenity[] = {"zenity", "--info", "--no-markup", zenity_title.c_str(),
                            zenity_text.c_str(), nullptr};
    const char *kdialog[] = {"kdialog", "--title", title, "--msgbox", text, nullptr};
    const char *xmessage[] = {"xmessage", "-title", title, "-center", "-buttons", "OK",
                              "-default", "OK", text, nullptr};
    if (run_dialog(zenity) || run_dialog(kdialog) || run_dialog(xmessage)) return;
    std::fprintf(stderr, "%s\n\n%s\n", title, text);
}

std::string environment_text(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

// What /etc/localtime was when the zone was last read, and the minute of
// the last look.
struct zone_file_stamp {
    int    known;   // 0 before the first look, -1 when there was no file
    dev_t  device;
    ino_t  inode;
    time_t modified;
    time_t changed;
    off_t  size;
};

static zone_file_stamp zone_stamp = {0, 0, 0, 0, 0, 0};
static long long       zone_minute = 0;

void follow_time_zone(std::time_t now) {
    long long minute = (long long)now / 60;
    if (zone_stamp.known != 0 && minute == zone_minute) return;
    zone_minute = minute;
    struct stat s;
    zone_file_stamp seen = {-1, 0, 0, 0, 0, 0};
    if (stat("/etc/localtime", &s) == 0)
        seen = {1, s.st_dev, s.st_ino, s.st_mtime, s.st_ctime, s.st_size};
    bool same = seen.known == zone_stamp.known && seen.device == zone_stamp.device &&
                seen.inode == zone_stamp.inode && seen.modified == zone_stamp.modified &&
                seen.changed == zone_stamp.changed && seen.size == zone_stamp.size;
    zone_stamp = seen;
    if (!same) tzset();
}

bool local_time_now(std::tm *out) {
    std::time_t now = std::time(nullptr);
    follow_time_zone(now);
    return localtime_r(&now, out) != nullptr;
}

unsigned long long process_id() { return (unsigned long long)getpid(); }

double process_cpu_seconds() {
    rusage usage;
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void catch_termination_signals(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void attach_parent_console() {}

void open_missing_standard_streams() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number: this one, as the lower ones are open.
        int opened = open("/dev/null", O_RDWR | O_NOCTTY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

// Opens the settings file for reading only when it is a regular file (a link
// to one counts). Opening without blocking keeps a FIFO from stalling start-up.
FILE *open_settings_for_reading(const char *path, settings_file_found *found) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *found = errno == ENOENT ? SETTINGS_FILE_MISSING : SETTINGS_FILE_UNREADABLE;
        return nullptr;
    }
    *found = SETTINGS_FILE_UNREADABLE;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > SETTINGS_FILE_MAX_BYTES) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    if (!f) close(fd);
    else *found = SETTINGS_FILE_OPENED;
    return f;
}

static bool write_all(int fd, const char *text, size_t length, off_t offset) {
    while (length > 0) {
        ssize_t n = pwrite(fd, text, length, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        text += n;
        offset += n;
        length -= (size_t)n;
    }
    return true;
}

// Bits for a temporary file's name: from the kernel's random source, or the
// clock where that fails.
static unsigned long long random_bits() {
    unsigned long long bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == (ssize_t)sizeof bits) return bits;
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    static unsigned long long calls = 0;
    return (unsigned long long)t.tv_nsec * 6364136223846793005ull + (unsigned long long)t.tv_sec + ++calls;
}

// Removes the temporary files in the folder that a save left behind: those
// of a process that no longer runs, and any older than a minute (its process
// id may since have been given to another program). A file a live save is
// writing at this moment is neither.
static void remove_stale_temp_files(int folder) {
    int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR *d = fdopendir(listing);
    if (!d) {
        close(listing);
        return;
    }
    time_t now = time(nullptr);
    while (struct dirent *entry = readdir(d)) {
        long pid = settings_temp_file_pid(entry->d_name);
        if (pid <= 0 || pid == (long)getpid()) continue;
        struct stat st;
        if (fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        bool process_gone = kill((pid_t)pid, 0) != 0 && errno == ESRCH;
        if (process_gone || now - st.st_mtime > 60) unlinkat(folder, entry->d_name, 0);
    }
    closedir(d);
}

// Writes the text to a new temporary file in the folder and renames it over
// `name` there, so the old file stays whole until the new one is. The new
// file gets the old one's permissions and, where this process may give them,
// its owner and group (both read from the opened old file): a save by root
// (sudo keeping HOME) in its own folder leaves a user's file the user's.
// False, with the temporary file removed, when any step fails: none can be
// made, it cannot be written whole (a full disk), or the rename is refused (a
// file mounted on its own, as containers bind files into place).
static bool replace_file(int folder, const char *name, const char *text, size_t length,
                         const struct stat *old) {
    remove_stale_temp_files(folder);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        temp = settings_temp_name((unsigned long long)getpid(), random_bits());
        fd = openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    mode_t mode;
    if (old) {
        // The owner first: a change of owner clears the set-id bits.
        if (fchown(fd, old->st_uid, old->st_gid) != 0) {}
        mode = old->st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    bool ok = write_all(fd, text, length, 0) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && renameat(folder, temp.c_str(), folder, name) == 0) return true;
    unlinkat(folder, temp.c_str(), 0);
    return false;
}

// The fallback where the file cannot be replaced: rewrites the opened file in
// place by the plan of app/settings_file.h, so that an interruption at any
// point (a kill, a full disk, a file-size limit) leaves a file that loads as
// the old or the new settings, never an empty one. A failure while the old
// values are restated at its end cuts it back to the old bytes.
static void rewrite_in_place(int fd, const char *text, size_t length) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > SETTINGS_FILE_MAX_BYTES) return;
    std::string old((size_t)st.st_size, '\0');
    size_t got = 0;
    while (got < old.size()) {
        ssize_t n = pread(fd, &old[got], old.size() - got, (off_t)got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        got += (size_t)n;
    }
    in_place_rewrite plan;
    if (!plan_in_place_rewrite(old.data(), old.size(), text, length, &plan)) return;
    for (int i = 0; i < plan.write_count; i++) {
        const rewrite_write &w = plan.writes[i];
        // The restated old values reach the disk before the start changes.
        bool ok = i != plan.front_write || fsync(fd) == 0;
        ok = ok && write_all(fd, plan.text + w.start, (size_t)w.length, (off_t)w.offset);
        if (!ok) {
            if (i <= plan.front_write && ftruncate(fd, (off_t)plan.old_length) != 0) {}
            return;
        }
    }
    if (ftruncate(fd, (off_t)plan.new_length) == 0) fsync(fd);
}

// A regular file `name` in the folder: replaced, or rewritten in place where
// it cannot be replaced. Left alone when no one has write permission (root
// could write it, but its owner has locked it), when it is larger than a
// settings file, and when this process may not both read and write it (the
// open, made with the save's rights, is the check): a file whose values this
// run could not load would be replaced with the defaults.
static void save_over_file(int folder, const char *name, const struct stat *seen, const char *text,
                           size_t length) {
    if ((seen->st_mode & 0222) == 0 || seen->st_size > SETTINGS_FILE_MAX_BYTES) return;
    int fd = openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_ino == seen->st_ino &&
        opened.st_dev == seen->st_dev && (opened.st_mode & 0222) != 0 &&
        !replace_file(folder, name, text, length, &opened))
        rewrite_in_place(fd, text, length);
    close(fd);
}

// Whether a link in `folder` may be followed by a save made as `saver`: in a
// folder that others may write into (sticky, or writable by all) only the
// saver's own links and the folder owner's, as the kernel's
// protected_symlinks rule has it, whatever that setting is here. Elsewhere
// the save's rights bound where a link can lead.
static bool link_may_be_followed(const struct stat &link, const struct stat &folder, uid_t saver) {
    bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) != 0;
    return !shared || link.st_uid == saver || link.st_uid == folder.st_uid;
}

// Splits a path at its last slash: the folder part keeps the slash ("" when
// there is none), the name is what follows.
static void split_path(const std::string &path, std::string *folder, std::string *name) {
    size_t slash = path.rfind('/');
    *folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Saves as `name` in the opened folder, following a chain of links one
// folder at a time (each opened relative to the one before, never resolved
// again from a path): a regular file at the end is saved over, nothing there
// is created, anything else is left alone.
static void save_in_folder(int folder, std::string name, uid_t saver, const char *text, size_t length) {
    int opened = -1;  // a folder this call opened
    for (int hop = 0; hop < 40 && !name.empty(); hop++) {
        struct stat folder_st, st;
        if (fstat(folder, &folder_st) != 0) break;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) replace_file(folder, name.c_str(), text, length, nullptr);
            break;
        }
        if (S_ISREG(st.st_mode)) save_over_file(folder, name.c_str(), &st, text, length);
        if (!S_ISLNK(st.st_mode) || !link_may_be_followed(st, folder_st, saver)) break;
        char target[4096];
        ssize_t n = readlinkat(folder, name.c_str(), target, sizeof target - 1);
        if (n <= 0 || n >= (ssize_t)sizeof target - 1) break;
        target[n] = '\0';
        std::string next_folder;
        split_path(target, &next_folder, &name);
        if (next_folder.empty()) continue;
        int next = openat(folder, next_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0) break;
        if (opened >= 0) close(opened);
        folder = opened = next;
    }
    if (opened >= 0) close(opened);
}

// The rights a save runs with: a process running as root for a folder that
// belongs to another user takes that user's rights for its file calls (the
// file-system user and group, which only this thread's calls use, and the
// user's groups), taken from the opened folder's owner; every other process
// saves with its own.
struct save_rights {
    bool  switched;
    uid_t uid;                 // the saver
    gid_t own_gid;             // this thread's own file-system group, given back after
    gid_t own_groups[256];
    int   own_group_count;
};

// The thread's supplementary groups, set for this thread alone (the C
// library's setgroups sets them for every thread of the process).
static bool set_thread_groups(int count, const gid_t *groups) {
    return syscall(SYS_setgroups, (long)count, groups) == 0;
}

static bool take_folder_owner_rights(const struct stat &folder, save_rights *rights) {
    rights->switched = false;
    rights->uid = geteuid();
    if (rights->uid != 0 || folder.st_uid == 0) return true;
    gid_t gid = folder.st_gid;
    gid_t groups[256];
    int count = 0;
    if (const struct passwd *user = getpwuid(folder.st_uid)) {
        gid = user->pw_gid;
        count = (int)(sizeof groups / sizeof groups[0]);
        if (getgrouplist(user->pw_name, gid, groups, &count) < 0) count = 0;
    }
    if (count == 0) groups[count++] = gid;
    rights->own_gid = getegid();
    rights->own_group_count = getgroups((int)(sizeof rights->own_groups / sizeof rights->own_groups[0]),
                                        rights->own_groups);
    if (rights->own_group_count < 0) return false;
    if (!set_thread_groups(count, groups)) return false;
    rights->switched = true;
    rights->uid = folder.st_uid;
    setfsgid(gid);
    setfsuid(folder.st_uid);
    // Each call returns the value it replaced: asking again tells whether it took.
    return (uid_t)setfsuid(folder.st_uid) == folder.st_uid && (gid_t)setfsgid(gid) == gid;
}

static void give_back_rights(const save_rights &rights) {
    if (!rights.switched) return;
    setfsuid(geteuid());
    setfsgid(rights.own_gid);
    set_thread_groups(rights.own_group_count, rights.own_groups);
}

// A file larger than the process may write (a file-size limit) makes the
// write fail with an error, instead of the signal ending the program while
// it saves.
static void ignore_file_size_signal() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

void write_settings_file(const char *path, const char *text, size_t length) {
    ignore_file_size_signal();
    std::string folder_path, name;
    split_path(path, &folder_path, &name);
    int folder = open(folder_path.empty() ? "." : folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    struct stat folder_st;
    save_rights rights = {};
    if (fstat(folder, &folder_st) == 0 && take_folder_owner_rights(folder_st, &rights))
        save_in_folder(folder, name, rights.uid, text, length);
    give_back_rights(rights);
    close(folder);
}

void watch_session_end(void (*)()) {}

void keep_freed_heap_memory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
