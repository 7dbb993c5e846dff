// The shape tool's file handling on Windows: no FIFOs live among files, so a
// read checks the kind with _stat; the replacement is created new beside the
// target (its name carries the process id) and moved over it.
#include "tools/shape_tool_files.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

FILE *open_regular_file(const char *path, const char **why) {
    struct _stat st;
    if (_stat(path, &st) != 0) {
        *why = "cannot open it";
        return nullptr;
    }
    if ((st.st_mode & _S_IFMT) != _S_IFREG) {
        *why = "not a regular file";
        return nullptr;
    }
    FILE *file = std::fopen(path, "rb");
    if (!file) *why = "cannot open it";
    return file;
}

FILE *create_replacement(const char *target, std::string *temp, const char **why) {
    struct _stat st;
    if (_stat(target, &st) == 0 && (st.st_mode & _S_IFMT) != _S_IFREG) {
        *why = "not a regular file";
        return nullptr;
    }
    *temp = std::string(target) + "." + std::to_string(_getpid()) + ".tmp";
    int fd = _open(temp->c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                   _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        *why = "cannot make a file beside it";
        return nullptr;
    }
    FILE *file = _fdopen(fd, "wb");
    if (!file) {
        _close(fd);
        DeleteFileA(temp->c_str());
        *why = "cannot make a file beside it";
    }
    return file;
}

bool commit_replacement(FILE *file, const std::string &temp, const char *target) {
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && _commit(_fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && MoveFileExA(temp.c_str(), target,
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        int error = errno;   // the failed step's, for the message
        DeleteFileA(temp.c_str());
        errno = error;
    }
    return ok;
}
