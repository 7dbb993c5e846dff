// Entry point of the screensaver `tessaviron_saver`: the first argument says
// run (default), configure (an information box) or preview (exit at once);
// the options of screensaver daemons (--window-id, --root and the
// XSCREENSAVER_WINDOW variable) make the run draw into a window they give.
// A termination signal ends the run after the frame and then the process by
// that signal.
#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/message_box.h"
#include "app/process.h"
#include "app/saver.h"
#include "app/x11_embed.h"

int main(int argc, char **argv) {
    saver_command_line line =
        parse_saver_command_line(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    if (line.error[0]) {
        std::fprintf(stderr, "%s\n", line.error);
        return 1;
    }
    switch (line.command) {
    case SAVER_CONFIGURE:
        show_info_box(SAVER_INFO_TITLE, SAVER_INFO_TEXT);
        return 0;
    case SAVER_PREVIEW:
        return 0;
    case SAVER_RUN:
        break;
    }
    if (line.target != SAVER_FULL_SCREEN &&
        !prepare_embedding(line.target == SAVER_ON_ROOT, line.window_id))
        return 1;
    install_termination_handlers();
    saver_mode = 1;
    int status = run_program();
    // A daemon that ended the run by a signal expects to see it end by that
    // signal, not by a plain exit.
    if (status == 0) end_by_termination_signal();
    return status;
}
