// The shape tool's file handling on Windows: no FIFOs live among files, so a
// read checks the kind with _stat; the replacement is created new beside the
// target (its name carries the process id) and moved over it
// (shape_tool_files.cpp holds the steps around these calls).
#include "tools/shape_tool_files.h"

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

bool names_other_than_regular_file(const char *path) {
    struct _stat st;
    return _stat(path, &st) == 0 && (st.st_mode & _S_IFMT) != _S_IFREG;
}

FILE *create_file_beside(const char *target, std::string *temp) {
    *temp = std::string(target) + "." + std::to_string(_getpid()) + ".tmp";
    int fd = _open(temp->c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                   _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    FILE *file = _fdopen(fd, "wb");
    if (!file) {
        _close(fd);
        DeleteFileA(temp->c_str());
    }
    return file;
}

bool sync_to_disk(FILE *file) { return _commit(_fileno(file)) == 0; }

bool replace_file(const char *from, const char *to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void remove_file(const char *path) { DeleteFileA(path); }
