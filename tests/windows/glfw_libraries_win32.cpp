// Keeps the libraries that GLFW loads at glfwInit and frees at glfwTerminate
// loaded for the whole test process. The GL tests start and end GLFW many
// times; under Wine, freeing the input libraries (DirectInput, XInput) can
// unmap code that a worker thread of theirs is still running, which ends the
// process with a page fault now and then on a busy machine. The programs
// start GLFW once and never see this.
#include <windows.h>

namespace {

struct library_pin {
    library_pin() {
        static const char *const names[] = {
            "dinput8.dll",     "xinput1_4.dll", "xinput1_3.dll", "xinput9_1_0.dll",
            "xinput1_2.dll",   "xinput1_1.dll", "winmm.dll",     "dwmapi.dll",
            "shcore.dll",      "opengl32.dll",
        };
        for (const char *name : names) LoadLibraryA(name);
    }
};

const library_pin pin;

}  // namespace
