// Holds a file open sharing it with no one, as an editor or a backup program
// may, so that no other program can open it. Prints "locked" once it holds
// it and keeps it until it is ended.
// Usage: file_locker FILE
// Exit status: 1 when the file cannot be held.
#include <windows.h>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: file_locker FILE\n");
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "file_locker: cannot open %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
