// What one run of the scene is: the window it draws into, who handles the
// input, whether the overlays are drawn, whether the settings file is read
// and written, how the random source is seeded, whether the allocator is
// tuned and which look is asked for. Each entry point gives one to
// program_startup (the app, the saver full screen, the saver in a host's
// window, the Windows preview), and so do the tests and the benchmark, which
// change the products' runs where they differ; start-up, the frame and the
// exit read it and nothing else decides those differences.
#pragma once

#include "render/look.h"

enum run_window_kind {
    WINDOW_APP,          // the app's own window; the saved full-screen choice applies
    WINDOW_FULL_SCREEN,  // full screen on the primary monitor, the others covered in black
    WINDOW_IN_HOST,      // inside a window given by a daemon or by the Windows preview
};

enum run_input_kind {
    INPUT_APP_KEYS,  // the key callback and the camera keys polled each frame
    INPUT_ENDS_RUN,  // any key, click or pointer movement ends the run; cursor hidden
    INPUT_NONE,      // no callbacks: the host's window keeps the input
};

struct run_description {
    run_window_kind window;
    run_input_kind  input;
    bool overlays;             // the settings panel and the performance readout are drawn
    bool console_text;         // the shape count and the key help are printed at start-up
    bool reads_settings_file;  // the settings file is read at start-up
    bool saves_settings;       // the settings file is written at exit
    bool saver_end_checks;     // each frame runs saver_frame_check; quit_requested ends the loop
    long seed;                 // 0 or more: the random source's seed; else the process seed
    bool tune_allocator;       // freed heap memory stays with the process (the GL driver's)
    look_request look;         // by the renderer, or a look forced (app/look_choice.h)
};

// The interactive app: its own window and keys, the overlays, the settings
// file read at start-up and written at exit, the process seed, the look by
// the renderer.
run_description app_run();
// The screensaver drawing in `window` (full screen, or in a host's window:
// a daemon's, or the Windows preview): the settings file read and never
// written, no overlays, nothing printed. Full screen, the user's first key,
// click or movement ends it; in a host's window the host keeps the input.
run_description saver_run(run_window_kind window);
