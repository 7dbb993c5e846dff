// --cpu S: the cores the app keeps busy at its real frame rate. The app's
// frames with bloom, with glow 0 and a bare window's run paced to the
// refresh rate as the app paces them, S seconds each, interleaved in rounds;
// cores are process CPU time over wall time (the GL driver's threads
// included), the median of the rounds:
//   cpu: app_cores= glow0_cores= bare_cores= app_to_bare= fps: app= glow0= bare=
// --cores S: the app's frames alone, paced, for S seconds once, with the
// look and the window's size (the looks mode's children):
//   cores: cores= fps= look= size=WxH
#include "render/glfw_headers.h"

#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/platform.h"
#include "bench/bench_frames.h"
#include "render/look.h"
#include "render/render_state.h"

// Cores busy and frames per second while running `frame` for `seconds`.
static void cores_while(void (*frame)(), double seconds, double *cores, double *fps) {
    double cpu = process_cpu_seconds(), start = glfwGetTime();
    int frames = 0;
    while (glfwGetTime() - start < seconds && program_running()) {
        frame();
        frames++;
    }
    double wall = glfwGetTime() - start;
    *cores = wall > 0 ? (process_cpu_seconds() - cpu) / wall : 0;
    *fps = wall > 0 ? frames / wall : 0;
}

static void run_app_frame() { run_frame(glfwGetTime()); }
static void run_glow0_frame() {
    float glow = settings.glow;
    settings.glow = 0.0f;
    run_frame(glfwGetTime());
    settings.glow = glow;
}

void measure_cpu(double seconds, int rounds) {
    view_flags.vsync = 1;
    glfwSwapInterval(1);
    std::vector<double> app, plain, bare;
    double app_fps = 0, plain_fps = 0, bare_fps = 0, cores = 0;
    for (int r = 0; r < rounds && program_running(); r++) {
        cores_while(run_app_frame, seconds, &cores, &app_fps);
        app.push_back(cores);
        cores_while(run_glow0_frame, seconds, &cores, &plain_fps);
        plain.push_back(cores);
        cores_while(run_bare_frame, seconds, &cores, &bare_fps);
        bare.push_back(cores);
    }
    double a = median(app), p = median(plain), b = median(bare);
    std::printf("cpu: app_cores=%.2f glow0_cores=%.2f bare_cores=%.2f app_to_bare=%.2f "
                "fps: app=%.1f glow0=%.1f bare=%.1f\n",
                a, p, b, b > 0 ? a / b : 0, app_fps, plain_fps, bare_fps);
    view_flags.vsync = 0;
    glfwSwapInterval(0);
}

void measure_cores(double seconds) {
    view_flags.vsync = 1;
    glfwSwapInterval(1);
    double cores = 0, fps = 0;
    cores_while(run_app_frame, seconds, &cores, &fps);
    int w = 0, h = 0;
    glfwGetFramebufferSize(app_window, &w, &h);
    std::printf("cores: cores=%.3f fps=%.2f look=%s size=%dx%d\n", cores, fps,
                look_rows[frame_look].name, w, h);
    view_flags.vsync = 0;
    glfwSwapInterval(0);
}
