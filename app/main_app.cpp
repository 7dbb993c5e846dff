// Entry point of the interactive app `tessaviron`.
#include "app/frame.h"
#include "app/platform.h"

int main() {
    attach_parent_console();
    return run_program();
}
