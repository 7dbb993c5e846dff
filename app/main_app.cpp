// Entry point of the interactive app `tessaviron`. A termination signal
// (a logout, a closed terminal, Ctrl-C) ends it as Esc does: settings saved,
// status 0. --help and --version print and exit before anything else is
// touched; an unknown argument prints one line and the usage and exits 2.
// --full-look or --light-look (or TESSAVIRON_LOOK) forces a look.
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "app/frame.h"
#include "app/look_choice.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/run_description.h"

int main(int argc, char **argv) {
    open_missing_standard_streams();
    attach_parent_console();
    app_command_line line = parse_app_command_line(argc, argv);
    if (line.error[0]) {
        std::fprintf(stderr, "%s\n", line.error);
        print_app_usage(stderr);
        return 2;
    }
    if (line.command == APP_HELP) {
        print_app_usage(stdout);
        return 0;
    }
    if (line.command == APP_VERSION) {
        print_version(stdout, "tessaviron");
        return 0;
    }
    install_termination_handlers();
    run_description run = app_run();
    run.look = parse_look_request(argc, argv, std::getenv("TESSAVIRON_LOOK"));
    return run_program(run);
}
