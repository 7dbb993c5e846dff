// The program's spine: the fixed start-up sequence, the frame (timing, view,
// field, bodies, bloom, lenses, overlays, then the swap and the event poll),
// and the orderly exit (after Esc, the close button, a termination signal or
// a screensaver quit), each as the run's description says.
#include "app/frame.h"

#include "field/field_state.h"
#include "render/glfw_headers.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/frame_pacing.h"
#include "app/keyboard.h"
#include "app/look_choice.h"
#include "app/platform.h"
#include "app/process.h"
#include "app/run_description.h"
#include "app/saver.h"
#include "app/saver_screens.h"
#include "app/settings.h"
#include "app/window_system.h"
#include "field/body_field.h"
#include "osd/panel.h"
#include "render/bloom.h"
#include "render/frame_copy.h"
#include "render/frustum.h"
#include "render/gl_baseline.h"
#include "render/gl_setup.h"
#include "render/lenses.h"
#include "render/render_state.h"
#include "render/wireframe.h"
#include "shapes/animated_shapes.h"
#include "shapes/clock_shapes.h"
#include "shapes/shape_registry.h"
#include "shapes/shape_table.h"
#include "shapes/shapes_state.h"

// Set once another client has destroyed the program's window (seen after a
// request on it failed): nothing more is drawn, and the run ends.
static bool window_destroyed = false;

static bool window_gone() {
    if (!window_destroyed && !program_window_alive(app_window)) window_destroyed = true;
    return window_destroyed;
}

static GLFWwindow *create_window(run_window_kind kind) {
    // A full-screen window stays shown when another window takes the focus
    // (GLFW would iconify it, and window managers such as fluxbox and
    // metacity take the focus from a new full-screen window at once): the
    // saver's, and the app's after F11.
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    if (kind == WINDOW_APP)
        return glfwCreateWindow(APP_WINDOW_WIDTH, APP_WINDOW_HEIGHT, "Tessaviron", nullptr, nullptr);
    if (kind == WINDOW_IN_HOST) return create_embedded_window("Tessaviron");
    GLFWmonitor *monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return nullptr;
    // The user's pointer stays where it is: its position is the reference
    // that movement is measured from.
    glfwWindowHint(GLFW_CENTER_CURSOR, GLFW_FALSE);
    GLFWwindow *window = make_full_screen_window(monitor, mode, true);
    if (window) {
        keep_full_screen_window_on_monitor(window, monitor);
        cover_other_monitors(window, monitor, install_saver_callbacks);
        watch_screen_layout();
    }
    return window;
}

// The process before any window: the allocator, the random source, the
// shape table and the clocks.
static void prepare_process(const run_description &run) {
    if (run.tune_allocator) keep_freed_heap_memory();
    seed_rand15(run.seed >= 0 ? (unsigned)run.seed : process_seed());
    shape_registry();
    // The first read of the local time sets up the time zone (which
    // allocates): done here, before the frame loop.
    update_clock_shapes();
}

static void read_settings(const run_description &run) {
    if (run.reads_settings_file) load_settings();
    if (run.console_text) std::printf("Tessaviron: %d shape types loaded.\n", shape_count);
}

// GLFW, the window and its current context. False after printing the
// failure (GLFW terminated again when only the window failed).
static bool open_window(const run_description &run) {
    clear_stale_window_manager_check();
    if (!glfwInit()) {
        std::fprintf(stderr, "Failed to init GLFW\n");
        return false;
    }
    watch_x_connection(save_settings_at_exit);
    watch_session_end(save_settings_at_exit);
    full_screen_needs_override_redirect();   // decided when GLFW decides it
    frame_look = choose_look(run.look);
    glfwWindowHint(GLFW_SAMPLES, look_rows[frame_look].samples);
    app_window = create_window(run.window);
    if (!app_window) {
        std::fprintf(stderr, "Failed to create window\n");
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(app_window);
    glfwSwapInterval(view_flags.vsync);
    return true;
}

static void install_input(const run_description &run) {
    switch (run.input) {
    case INPUT_APP_KEYS:
        glfwSetKeyCallback(app_window, on_key);
        break;
    case INPUT_ENDS_RUN:
        glfwSetInputMode(app_window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
        install_saver_callbacks(app_window);
        end_when_deactivated(app_window);
        break;
    case INPUT_NONE:
        // Inside a daemon's window the cursor stays and input is the daemon's.
        break;
    }
}

// The GL limits and entry points, and the drawing into a host's window.
static void start_gl(const run_description &run) {
    read_line_width_range();

    init_gl_extensions();
    if (run.window == WINDOW_IN_HOST) start_embedded_drawing();
}

// The loaded settings take effect: the app's saved full-screen choice, the
// density's range, the first population; then the app's key help.
static void apply_settings(const run_description &run) {
    if (run.window == WINDOW_APP && settings.fullscreen) {
        settings.fullscreen = 0;
        toggle_fullscreen(app_window);
    }
    clamp_setting(&settings, *settings_field_of(&settings_record::density));
    sync_body_count();
    if (run.console_text) print_key_help();
}

int program_startup(const run_description &run) {
    current_run = run;
    prepare_process(run);
    read_settings(run);
    if (!open_window(run)) return 1;
    install_input(run);
    start_gl(run);
    apply_settings(run);
    set_gl_baseline();
    last_activity_time = glfwGetTime();
    return 0;
}

void update_clock_shapes() {
    std::tm local;
    // A clock that cannot be read shows midnight.
    if (local_time_now(&local)) build_clock_shapes(local.tm_hour, local.tm_min, local.tm_sec);
    else                        build_clock_shapes(0, 0, 0);
}

overlay_inputs overlay_inputs_now() {
    overlay_inputs in;
    in.settings = settings;
    in.flags = view_flags;
    in.camera = camera;
    in.has_bloom = bloom_available;
    in.stats = frame_stats;
    in.live_count = body_field.live_count;
    in.counters = frame_counters;
    in.look = frame_look;
    return in;
}

static camera_keys held_camera_keys(GLFWwindow *w) {
    camera_keys k;
    k.w = glfwGetKey(w, GLFW_KEY_W) == GLFW_PRESS;
    k.s = glfwGetKey(w, GLFW_KEY_S) == GLFW_PRESS;
    k.d = glfwGetKey(w, GLFW_KEY_D) == GLFW_PRESS;
    k.a = glfwGetKey(w, GLFW_KEY_A) == GLFW_PRESS;
    k.left = glfwGetKey(w, GLFW_KEY_LEFT) == GLFW_PRESS;
    k.right = glfwGetKey(w, GLFW_KEY_RIGHT) == GLFW_PRESS;
    k.up = glfwGetKey(w, GLFW_KEY_UP) == GLFW_PRESS;
    k.down = glfwGetKey(w, GLFW_KEY_DOWN) == GLFW_PRESS;
    return k;
}

void draw_frame(double now) {
    // Timing; all motion uses the capped step.
    float dt = advance_frame_timing(&frame_timing, &frame_stats, now);

    // Counters and viewport.
    reset_frame_counters();
    // Inside a given window the size is the one last read from it (checked
    // each frame): GLFW asked about a window that X has just destroyed
    // together with the given one returns whatever was on the stack, and GL
    // sizes taken from that corrupt the software driver's memory.
    int w = 0, h = 0;
    if (current_run.window == WINDOW_IN_HOST) {
        w = embed_target.width;
        h = embed_target.height;
    } else {
        glfwGetFramebufferSize(app_window, &w, &h);
        // Asked of a window another client destroyed, the size is garbage.
        if (window_gone()) return;
    }
    if (h < 1) h = 1;
    glViewport(0, 0, w, h);

    // Camera keys (the app's input only).
    float step = capped_frame_step(dt);
    if (current_run.input == INPUT_APP_KEYS &&
        move_camera(&camera, held_camera_keys(app_window), step))
        last_activity_time = now;

    // Projection and modelview.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, (double)w / h, 0.5, settings.render_dist + 80.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(camera.pitch, 1, 0, 0);
    glRotatef(camera.yaw, 0, 1, 0);
    glTranslatef(-camera.pan_x, -camera.pan_y, 0);

    // View volume and clear.
    extract_frustum_planes();
    glClearColor(0.006f, 0.01f, 0.035f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    // Hue cycling and the derived parameters.
    cycle_hue(&settings, step);
    frame_params = compute_frame_params(settings, dt, bloom_available, view_flags.bloom_mode);

    // Population, clocks and animated shapes.
    sync_body_count();
    if (clock_slots[0] >= 0) update_clock_shapes();
    update_animated_shapes((float)now);

    // The bodies: the field moves, recycles and lists them, the renderer
    // culls and draws the ordinary ones inside the vertex-array bracket.
    run_body_loop();
    draw_field_bodies(settings, frame_params);

    // Bloom.
    if (frame_params.bloom_now) bloom_chain(w, h, frame_params.glow_factor);

    // Lens passes over one copy of the frame.
    if (listed_lens_bodies() > 0) {
        copy_frame_to_texture(w, h);
        if (magnifier_list.count > 0) draw_magnifiers(settings, magnifier_list.count, w, h);
        if (glass_list.count > 0) draw_glass_balls(settings, glass_list.count, w, h);
        if (mirror_list.count > 0) draw_mirror_balls(settings, mirror_list.count, w, h);
    }

    // Overlays (when the run shows them).
    if (current_run.overlays) {
        overlay_inputs in = overlay_inputs_now();
        draw_settings_panel(w, h, now, last_activity_time, in);
        if (view_flags.perf_hud) draw_perf_hud(w, h, in);
    }
}

void run_frame(double now) {
    if (current_run.saver_end_checks && !saver_frame_check()) return;
    if (wait_while_iconified(app_window)) return;
    draw_frame(now);
    if (window_destroyed) return;
    bool presented = current_run.window == WINDOW_IN_HOST && present_embedded_frame();
    if (!presented) glfwSwapBuffers(app_window);
    pace_frame(app_window);
    glfwPollEvents();
}

bool program_running() {
    if (window_gone() || glfwWindowShouldClose(app_window) || termination_signal()) return false;
    return !(current_run.saver_end_checks && quit_requested);
}

void save_settings_at_exit() {
    if (current_run.saves_settings) save_settings();
}

void program_shutdown() {
    save_settings_at_exit();
    // A window destroyed by another client is left to the process's end:
    // GLFW's clean-up would make requests on it.
    if (!window_destroyed) {
        glfwDestroyWindow(app_window);
        glfwTerminate();
    }
    app_window = nullptr;
}

int run_program(const run_description &run) {
    int status = program_startup(run);
    if (status != 0) return status;
    while (program_running()) run_frame(glfwGetTime());
    program_shutdown();
    return 0;
}
