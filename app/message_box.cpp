// The information box. On Windows the system's message box; on other
// desktops the first dialog program that starts (zenity, kdialog, xmessage),
// run with a fixed argument vector and no shell, waited for until closed.
#include "app/message_box.h"

#include <cstdio>
#include <string>

#ifdef _WIN32

extern "C" __declspec(dllimport) int __stdcall MessageBoxA(void *owner, const char *text,
                                                           const char *caption, unsigned type);

static const unsigned BOX_OK = 0x0;
static const unsigned BOX_ICON_INFORMATION = 0x40;

void show_info_box(const char *title, const char *text) {
    MessageBoxA(nullptr, text, title, BOX_OK | BOX_ICON_INFORMATION);
}

#else

#include <spawn.h>
#include <sys/wait.h>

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

#endif
