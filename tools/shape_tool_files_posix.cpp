// The shape tool's file handling on POSIX systems: the read is opened without
// blocking and checked with fstat before anything is read; the replacement
// is made by mkstemp beside the target and renamed over it.
#include "tools/shape_tool_files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE *open_regular_file(const char *path, const char **why) {
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = "cannot open it";
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *why = "not a regular file";
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE *file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        *why = "cannot open it";
    }
    return file;
}

FILE *create_replacement(const char *target, std::string *temp, const char **why) {
    // Renaming over a device or a FIFO would replace the node itself.
    struct stat st;
    if (stat(target, &st) == 0 && !S_ISREG(st.st_mode)) {
        *why = "not a regular file";
        return nullptr;
    }
    *temp = std::string(target) + ".XXXXXX";
    int fd = mkstemp(&(*temp)[0]);
    if (fd < 0) {
        *why = "cannot make a file beside it";
        return nullptr;
    }
    // mkstemp makes the file for its owner alone; the sheet is for everyone
    // the umask lets read it.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE *file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        unlink(temp->c_str());
        *why = "cannot make a file beside it";
    }
    return file;
}

bool commit_replacement(FILE *file, const std::string &temp, const char *target) {
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), target) == 0;
    if (!ok) {
        int error = errno;   // the failed step's, for the message
        unlink(temp.c_str());
        errno = error;
    }
    return ok;
}
