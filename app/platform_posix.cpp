// The POSIX side of the platform calls: the information box through a
// desktop dialog program, environment text as it is, the process id and
// signals, and the settings file read only when it is a regular file and
// replaced through a temporary file and a rename (links followed, the old
// file's permissions, owner and group kept), or rewritten in place where it
// cannot be replaced.
#include "app/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
FILE *open_settings_for_reading(const char *path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    if (!f) close(fd);
    return f;
}

// Follows a chain of symbolic links to the path of the file finally named.
static std::string resolve_links(std::string path) {
    for (int hop = 0; hop < 40; hop++) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[4096];
        ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0 || n >= (ssize_t)sizeof target - 1) return path;
        target[n] = '\0';
        if (target[0] == '/') {
            path = target;
        } else {
            size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
        }
    }
    return path;
}

static bool write_all(int fd, const char *text, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text += n;
        length -= (size_t)n;
    }
    return true;
}

// Temporary files are named ".tessaviron.tmp-PID-XXXXXX" after the saving
// process, so that a later save can tell its own leftovers (from a save that
// was killed) from anything else in the folder.
static const char TEMP_PREFIX[] = ".tessaviron.tmp-";

// The process id in a temporary file's name; 0 when the name is not one of
// ours.
static long temp_file_pid(const char *name) {
    size_t prefix = sizeof TEMP_PREFIX - 1;
    if (std::strncmp(name, TEMP_PREFIX, prefix) != 0) return 0;
    const char *p = name + prefix;
    long pid = 0;
    const char *digits = p;
    while (*p >= '0' && *p <= '9' && pid < 100000000) pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p != '-' || std::strlen(p + 1) != 6) return 0;
    return pid;
}

// Removes the temporary files in `dir` that a save left behind: those of a
// process that no longer runs, and any older than a minute (its process id
// may since have been given to another program). A file a live save is
// writing at this moment is neither.
static void remove_stale_temp_files(const std::string &dir) {
    DIR *d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    time_t now = time(nullptr);
    while (struct dirent *entry = readdir(d)) {
        long pid = temp_file_pid(entry->d_name);
        if (pid <= 0 || pid == (long)getpid()) continue;
        std::string path = dir + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        bool process_gone = kill((pid_t)pid, 0) != 0 && errno == ESRCH;
        if (process_gone || now - st.st_mtime > 60) unlink(path.c_str());
    }
    closedir(d);
}

enum replace_outcome { REPLACED_OR_FAILED, NO_TEMP_FILE, RENAME_REFUSED };

// Writes the text to a temporary file beside `target` and renames it over the
// target, so the old file stays whole until the new one is. The new file gets
// the old one's permissions and, where this process may give them, its owner
// and group: a save by root (sudo keeping HOME) leaves the user's file the
// user's. NO_TEMP_FILE when the temporary file cannot be made,
// RENAME_REFUSED when the target cannot be renamed over (a file mounted on
// its own, as containers bind files into place).
static replace_outcome replace_file(const std::string &target, const char *text, size_t length,
                                    const struct stat *old) {
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    remove_stale_temp_files(dir);
    std::string temp = dir + TEMP_PREFIX + std::to_string((long)getpid()) + "-XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) return NO_TEMP_FILE;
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
    bool ok = write_all(fd, text, length) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    int rename_error = 0;
    if (ok && rename(temp.c_str(), target.c_str()) != 0) {
        rename_error = errno;
        ok = false;
    }
    if (!ok) unlink(temp.c_str());
    return rename_error == EBUSY || rename_error == EXDEV ? RENAME_REFUSED : REPLACED_OR_FAILED;
}

// The fallback where the file cannot be replaced (no temporary file can be
// made in its folder, or it is mounted on its own): rewrites an existing
// regular file in place. The new text goes over the old first, padded with
// empty lines to the old length, and only then is the length cut: an
// interruption at any point leaves either the old text or the new one (with
// empty lines after it, which loading skips), never an empty file.
static void rewrite_in_place(const std::string &target, const char *text, size_t length) {
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::string padded(text, length);
        if ((off_t)length < st.st_size && st.st_size < 65536) padded.resize((size_t)st.st_size, '\n');
        if (write_all(fd, padded.data(), padded.size()) && ftruncate(fd, (off_t)length) == 0) fsync(fd);
    }
    close(fd);
}

// A file we may not write, or one with no write permission for anyone (root
// could write it, but its owner has locked it), is left as it is; so is one
// we may not read, whose values this run could not load and would replace
// with the defaults.
static bool file_is_writable(const std::string &path, const struct stat *st) {
    if ((st->st_mode & 0222) == 0) return false;
    return access(path.c_str(), W_OK) == 0 && access(path.c_str(), R_OK) == 0;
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
    std::string target = resolve_links(path);
    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return;   // never write over a non-file
    if (exists && !file_is_writable(target, &st)) return;
    if (replace_file(target, text, length, exists ? &st : nullptr) == REPLACED_OR_FAILED) return;
    if (exists) rewrite_in_place(target, text, length);
}

void keep_freed_heap_memory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
