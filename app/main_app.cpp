// Entry point of the interactive app `tessaviron`. A termination signal
// (a logout, a closed terminal, Ctrl-C) ends it as Esc does: settings saved,
// status 0. --full-look or --light-look (or TESSAVIRON_LOOK) forces a look.
#include <cstdlib>

#include "app/frame.h"
#include "app/look_choice.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/run_description.h"

int main(int argc, char **argv) {
    open_missing_standard_streams();
    attach_parent_console();
    install_termination_handlers();
    run_description run = app_run();
    run.look = parse_look_request(argc, argv, std::getenv("TESSAVIRON_LOOK"));
    return run_program(run);
}
