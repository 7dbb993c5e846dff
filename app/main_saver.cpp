// Entry point of the screensaver `tessaviron_saver`: the first argument says
// run (default), configure (an information box) or preview (drawn inside the
// window whose number follows, as Windows' Screen Saver Settings asks; with
// no such window, or no display, it exits at once with status 0); the options of screensaver daemons
// (--window-id, --root and the XSCREENSAVER_WINDOW variable) make the run
// draw into a window they give; --full-look or --light-look (or the
// TESSAVIRON_LOOK variable, for the .scr) forces a look. A termination
// signal ends the run after the frame and then the process by that signal.
// The long commands, which no host passes, print the usage or the version,
// or add the saver to the user's XScreenSaver list or take it out, and open
// no window.
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "app/command_line.h"
#include "app/frame.h"
#include "app/look_choice.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/run_description.h"
#include "app/saver.h"
#include "app/window_system.h"
#include "app/xscreensaver_setup.h"

int main(int argc, char **argv) {
    open_missing_standard_streams();
    saver_command_line line =
        parse_saver_command_line(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    if (line.error[0]) {
        attach_parent_console();
        std::fprintf(stderr, "%s\n", line.error);
        if (line.error_status == 2) print_saver_usage(stderr);
        return line.error_status;
    }
    switch (line.command) {
    case SAVER_HELP:
        attach_parent_console();
        print_saver_usage(stdout);
        return 0;
    case SAVER_VERSION:
        attach_parent_console();
        print_version(stdout, "tessaviron_saver");
        return 0;
    case SAVER_ADD_TO_XSCREENSAVER:
        return change_xscreensaver_file(XSCREENSAVER_ADD, XSCREENSAVER_DEFAULTS_FILES, 2);
    case SAVER_ADD_ONLY_TO_XSCREENSAVER:
        return change_xscreensaver_file(XSCREENSAVER_ADD_ONLY, XSCREENSAVER_DEFAULTS_FILES, 2);
    case SAVER_REMOVE_FROM_XSCREENSAVER:
        return change_xscreensaver_file(XSCREENSAVER_REMOVE, XSCREENSAVER_DEFAULTS_FILES, 2);
    case SAVER_CONFIGURE:
        show_info_box(SAVER_INFO_TITLE, saver_info_text());
        return 0;
    case SAVER_PREVIEW:
        // With no window, or no display to find it on, there is nothing to
        // preview: that is no failure.
        if (line.target != SAVER_IN_WINDOW || !window_system_reachable() ||
            !prepare_embedding(0, line.window_id))
            return 0;
        break;
    case SAVER_RUN:
        if (line.target != SAVER_FULL_SCREEN &&
            !prepare_embedding(line.target == SAVER_ON_ROOT, line.window_id)) {
            std::fprintf(stderr, "tessaviron_saver: no window with id 0x%lx\n", embed_target.parent);
            return 1;
        }
        break;
    }
    install_termination_handlers();
    run_description run =
        saver_run(line.target == SAVER_FULL_SCREEN ? WINDOW_FULL_SCREEN : WINDOW_IN_HOST);
    run.look = parse_look_request(argc, argv, std::getenv("TESSAVIRON_LOOK"));
    int status = run_program(run);
    // A daemon that ended the run by a signal expects to see it end by that
    // signal, not by a plain exit.
    if (status == 0) end_by_termination_signal();
    return status;
}
