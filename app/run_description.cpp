// The runs of the two programs, as their entry points give them to
// program_startup.
#include "app/run_description.h"

#include "app/app_state.h"

run_description current_run;

run_description app_run() {
    run_description app;
    app.window = WINDOW_APP;
    app.input = INPUT_APP_KEYS;
    app.overlays = true;
    app.console_text = true;
    app.reads_settings_file = true;
    app.saves_settings = true;
    app.saver_end_checks = false;
    app.seed = -1;
    app.tune_allocator = true;
    app.look = LOOK_BY_RENDERER;
    return app;
}

// The app's run with what the saver does otherwise.
run_description saver_run(run_window_kind window) {
    run_description saver = app_run();
    saver.window = window;
    saver.input = window == WINDOW_FULL_SCREEN ? INPUT_ENDS_RUN : INPUT_NONE;
    saver.overlays = false;
    saver.console_text = false;
    saver.saves_settings = false;
    saver.saver_end_checks = true;
    return saver;
}
