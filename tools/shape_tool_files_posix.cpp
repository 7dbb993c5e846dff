// The shape tool's file handling on POSIX systems: the read is opened without
// blocking and checked with fstat before anything is read; the replacement
// is made by mkstemp beside the target and renamed over it
// (shape_tool_files.cpp holds the steps around these calls).
#include "tools/shape_tool_files.h"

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

bool names_other_than_regular_file(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && !S_ISREG(st.st_mode);
}

FILE *create_file_beside(const char *target, std::string *temp) {
    *temp = std::string(target) + ".XXXXXX";
    int fd = mkstemp(&(*temp)[0]);
    if (fd < 0) return nullptr;
    // mkstemp makes the file for its owner alone; the sheet is for everyone
    // the umask lets read it.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    FILE *file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        unlink(temp->c_str());
    }
    return file;
}

bool sync_to_disk(FILE *file) { return fsync(fileno(file)) == 0; }

bool replace_file(const char *from, const char *to) { return std::rename(from, to) == 0; }

void remove_file(const char *path) { unlink(path); }
