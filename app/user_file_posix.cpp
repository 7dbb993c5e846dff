// The user's files on POSIX: owner checks on the open descriptor, links
// followed only when they are the user's, replacement by rename(2) of a
// temporary file made with O_EXCL beside the target.
#include "app/user_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads and replaces files through POSIX calls, giving failure as a return value and, for the
// user's own files, usually a phrase in `why`. read_user_file checks the path first and then the
// descriptor it opened, and hands back the resolved path; a rename onto a link's own path would
// replace the link instead of the file behind it. replace_user_file sends the optional backup and
// then the new text through put_in_place, so a failure before the rename leaves the target as it
// was.
const char XSCREENSAVER_UNAVAILABLE[] = "";

bool running_as_administrator() { return geteuid() == 0; }

bool program_found(const char *name, const char *folders) {
    const char *path = std::getenv("PATH");
    std::string list = std::string(folders) + ":" + (path ? path : "");
    size_t start = 0;
    // The bound includes list.size() so that the piece after a final colon is visited too: "/a:"
    // gives starts 0 and 3, then 4 ends the loop. Empty pieces are skipped, so they never stand
    // for the current folder.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string folder = list.substr(start, end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

static std::string error_text() { return std::strerror(errno); }

// Reads all of an open descriptor.
static bool read_all(int fd, std::string *text) {
    text->clear();
    char buffer[8192];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text->append(buffer, (size_t)n);
    }
}

user_file_status read_user_file(const std::string &path, std::string *text, std::string *real_path,
                                std::string *why) {
    struct stat link;
    // lstat describes the link itself, so the owner compared below is the link's and not its
    // target's.
    if (lstat(path.c_str(), &link) != 0) {
        // Only this first lookup reports a missing file, with `why` and `real_path` left
        // untouched; a dangling link is refused instead.
        if (errno == ENOENT) return USER_FILE_MISSING;
        *why = error_text();
        return USER_FILE_REFUSED;
    }
    *real_path = path;
    if (S_ISLNK(link.st_mode)) {
        if (link.st_uid != getuid()) {
            *why = "it is a link that is not yours";
            return USER_FILE_REFUSED;
        }
        char *resolved = realpath(path.c_str(), nullptr);
        if (!resolved) {
            if (errno == ENOENT) {
                *why = "it is a link to a file that does not exist";
            } else {
                *why = error_text();
            }
            return USER_FILE_REFUSED;
        }
        *real_path = resolved;
        std::free(resolved);
    }
    // O_NOFOLLOW fails with ELOOP if the last part of the path has become a link since the checks
    // above, and O_NONBLOCK keeps a FIFO from blocking the open before its type is known.
    int fd = open(real_path->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = errno == ELOOP ? "it is a link that changed while it was read" : error_text();
        return USER_FILE_REFUSED;
    }
    struct stat st;
    // Asked of the descriptor, so type and owner belong to the very file that is read, even if the
    // path is replaced meanwhile.
    bool ok = fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        *why = "it is not a plain file";
        ok = false;
    } else if (ok && st.st_uid != getuid()) {
        *why = "it is not yours";
        ok = false;
    } else if (ok && !read_all(fd, text)) {
        *why = error_text();
        ok = false;
    }
    close(fd);
    return ok ? USER_FILE_READ : USER_FILE_REFUSED;
}

bool read_system_file(const std::string &path, std::string *text) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && read_all(fd, text);
    close(fd);
    return ok;
}

static bool write_all(int fd, const std::string &text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // write may take only part: if 4096 of 10000 bytes go, the next call offers the remaining
        // 5904.
        done += (size_t)n;
    }
    return true;
}

// Puts `text` in place of the file at `path` (or as a new file there) by a
// temporary file in the same folder: mode `mode`, on disk, then renamed.
static bool put_in_place(const std::string &path, const std::string &text, mode_t mode,
                         std::string *why) {
    std::string temp = path + ".tessaviron-XXXXXX";
    std::string name = temp;
    // mkstemp fills in the X's inside `name`, which from here on is the temporary file's real
    // name.
    int fd = mkstemp(&name[0]);
    if (fd < 0) {
        *why = "cannot make a file beside " + path + ": " + error_text();
        return false;
    }
    // fchmod sets the mode exactly, unaffected by the umask; fsync comes before the rename so that
    // the new name does not reach the disk ahead of its contents.
    bool ok = fchmod(fd, mode) == 0 && write_all(fd, text) && fsync(fd) == 0;
    if (!ok) *why = "cannot write " + name + ": " + error_text();
    // The descriptor is closed even after a failure, but an earlier reason in `why` is kept.
    if (close(fd) != 0 && ok) {
        *why = "cannot write " + name + ": " + error_text();
        ok = false;
    }
    if (ok && rename(name.c_str(), path.c_str()) != 0) {
        *why = "cannot replace " + path + ": " + error_text();
        ok = false;
    }
    if (!ok) unlink(name.c_str());
    return ok;
}

bool replace_user_file(const std::string &path, const std::string &text, const std::string &backup,
                       const std::string &old_text, std::string *why) {
    mode_t mode = 0644;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once; a mask of 077 turns
        // 0644 into 0600.
        mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    // The backup goes first: if it fails, the file at `path` has not been touched.
    if (!backup.empty() && !put_in_place(backup, old_text, mode, why)) return false;
    if (!put_in_place(path, text, mode, why)) return false;
    // The rename is on disk once the folder is.
    std::string folder = path.substr(0, path.rfind('/') + 1);
    // Without a slash, rfind gives npos and npos + 1 is 0, so the folder is empty and "." is
    // opened. Failure here does not change the result, as the new text is already in place.
    int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
