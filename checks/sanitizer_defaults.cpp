// Run-time options built into every program of a sanitizer build: stop at the
// first report of any kind.
#include <dlfcn.h>

extern "C" {

const char *__asan_default_options() {
    return "detect_leaks=1:halt_on_error=1:strict_string_checks=1:"
           "detect_stack_use_after_return=1:check_initialization_order=1";
}

const char *__ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Libraries stay loaded until the process ends. The GL driver is unloaded
// when GLFW terminates, and the blocks it keeps for the life of the process
// would then show up in the leak check at exit as leaks of an unknown module;
// kept loaded, they are still reachable from the driver and are not reported,
// while a block our own code loses still is.
int dlclose(void *) { return 0; }

}
