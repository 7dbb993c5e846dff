// Entry point of the interactive app `tessaviron`. A termination signal
// (a logout, a closed terminal, Ctrl-C) ends it as Esc does: settings saved,
// status 0.
#include "app/frame.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/run_description.h"

int main() {
    open_missing_standard_streams();
    attach_parent_console();
    install_termination_handlers();
    return run_program(app_run());
}
