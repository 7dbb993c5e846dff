// The POSIX side of the platform calls: the information box through a
// desktop dialog program, environment text as it is, the process id and
// signals, and the settings file read only when it is a regular file and
// replaced through a temporary file and a rename (links followed, the old
// file's permissions kept).
#include "app/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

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

// Starts the program found on PATH and waits for it; false if it could not
// be started at all.
static bool run_dialog(const char *const argv[]) {
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char *const *>(argv),
                     environ) != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    // A shell-less spawn of a missing program reports itself as status 127.
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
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

bool local_time_now(std::tm *out) {
    std::time_t now = std::time(nullptr);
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

// Writes the text to a temporary file beside `target` and renames it over the
// target, so the old file stays whole until the new one is. Returns false if
// the temporary file cannot be made.
static bool replace_file(const std::string &target, const char *text, size_t length,
                         const struct stat *old) {
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string temp = dir + ".tessaviron.XXXXXX";
    int fd = mkstemp(&temp[0]);
    if (fd < 0) return false;
    mode_t mode;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    bool ok = write_all(fd, text, length) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return true;
}

// The fallback for a directory where no temporary file can be made: rewrites
// an existing regular file in place.
static void rewrite_in_place(const std::string &target, const char *text, size_t length) {
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd, 0) == 0) {
        write_all(fd, text, length);
        fsync(fd);
    }
    close(fd);
}

// A file we may not write, or one with no write permission for anyone (root
// could write it, but its owner has locked it), is left as it is.
static bool file_is_writable(const std::string &path, const struct stat *st) {
    if ((st->st_mode & 0222) == 0) return false;
    return access(path.c_str(), W_OK) == 0;
}

void write_settings_file(const char *path, const char *text, size_t length) {
    std::string target = resolve_links(path);
    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return;   // never write over a non-file
    if (exists && !file_is_writable(target, &st)) return;
    if (replace_file(target, text, length, exists ? &st : nullptr)) return;
    if (exists) rewrite_in_place(target, text, length);
}

void keep_freed_heap_memory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
