// Entry point of the screensaver `tessaviron_saver`: the first argument says
// run (default), configure (an information box) or preview (exit at once).
#include "app/app_state.h"
#include "app/frame.h"
#include "app/message_box.h"
#include "app/saver.h"

int main(int argc, char **argv) {
    switch (parse_saver_switch(argc > 1 ? argv[1] : nullptr)) {
    case SAVER_CONFIGURE:
        show_info_box(SAVER_INFO_TITLE, SAVER_INFO_TEXT);
        return 0;
    case SAVER_PREVIEW:
        return 0;
    case SAVER_RUN:
        break;
    }
    saver_mode = 1;
    return run_program();
}
