// The shape tool's replacement of a file, the same on every system: the
// checks and the order of the steps, around each system's calls
// (shape_tool_files_posix/_win32).
#include "tools/shape_tool_files.h"

#include <cerrno>

FILE *create_replacement(const char *target, std::string *temp, const char **why) {
    // Renaming over a device or a FIFO would replace the node itself.
    if (names_other_than_regular_file(target)) {
        *why = "not a regular file";
        return nullptr;
    }
    FILE *file = create_file_beside(target, temp);
    if (!file) *why = "cannot make a file beside it";
    return file;
}

bool commit_replacement(FILE *file, const std::string &temp, const char *target) {
    bool ok = std::fflush(file) == 0 && !std::ferror(file) && sync_to_disk(file);
    ok = std::fclose(file) == 0 && ok;
    ok = ok && replace_file(temp.c_str(), target);
    if (!ok) {
        int error = errno;   // the failed step's, for the message
        remove_file(temp.c_str());
        errno = error;
    }
    return ok;
}
