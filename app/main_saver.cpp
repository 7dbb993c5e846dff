// Entry point of the screensaver `tessaviron_saver`. For now it runs the
// scene in its screensaver form; its command line comes later.
#include "app/app_state.h"
#include "app/frame.h"

int main() {
    saver_mode = 1;
    return run_program();
}
