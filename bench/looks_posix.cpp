// --looks S: the two looks side by side, every figure the median of rounds
// that interleave all the runs, each run a child process of its own (a
// window's samples are fixed when it is made, so one process cannot draw
// both looks):
// - the saver's frames on the root window (--saver-root, so at the
//   display's size) in the full and the light look, S seconds each, with
//   the cores they keep busy and their frame rate; each peer (--peer CMD, a
//   shell command such as a stock XScreenSaver hack with -root) over the
//   same S seconds, its cores read from /proc; the saver's cores to the
//   first peer's;
// - the app's frames at the settings given, in the look the renderer
//   decides, against the app's at glow 0 in the full look (the goal pair);
// - the saver's frame step by step in each look (--steps);
// - the picture difference between the looks: one frame at rest of the same
//   seed in each look, per 8-bit channel value, mean and 99th percentile;
// - the start-up: to the first frame finished, with the renderer probed and
//   with the same look forced (no probe), and a bare window's (GLFW, a
//   window, one swap).
// Lines printed:
//   looks: saver_full_cores= fps= saver_light_cores= fps= size=WxH
//   looks: peer N cores= (COMMAND)
//   looks: full_to_peer= light_to_peer=
//   looks: app_cores= fps= look= app_full_glow0_cores= app_to_full_glow0=
//   looks: steps: look= cpu_ms: clear= scene= chain= swap= wall_ms: ... (steps.cpp)
//   looks: picture mean= p99= max=
//   startup: probed_ms= forced_ms= bare_ms= probe_ms= bare_with_probe_to_bare=
#include "bench/bench_frames.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Runs `command` through the shell and returns its first output line that
// starts with `prefix`, or "" when there is none.
static std::string child_line(const std::string &command, const char *prefix) {
    FILE *out = popen(command.c_str(), "r");
    if (!out) return "";
    char line[512];
    std::string found;
    while (std::fgets(line, sizeof line, out))
        if (found.empty() && std::strncmp(line, prefix, std::strlen(prefix)) == 0) found = line;
    pclose(out);
    return found;
}

// The number after "key=" in `line`, or 0.
static double field(const std::string &line, const char *key) {
    std::string k = std::string(" ") + key + "=";
    size_t at = (" " + line).find(k);
    return at == std::string::npos ? 0.0 : std::atof(line.c_str() + at + k.size() - 1);
}

static std::string text_field(const std::string &line, const char *key) {
    std::string k = std::string(key) + "=";
    size_t at = line.find(k);
    if (at == std::string::npos) return "";
    size_t end = line.find_first_of(" \n", at + k.size());
    return line.substr(at + k.size(), end == std::string::npos ? std::string::npos : end - at - k.size());
}

static std::string quoted(const char *s) {
    std::string q = "'";
    for (const char *p = s; *p; p++) q += *p == '\'' ? std::string("'\\''") : std::string(1, *p);
    return q + "'";
}

static void sleep_seconds(double s) {
    timespec t = {(time_t)s, (long)((s - (time_t)s) * 1e9)};
    while (nanosleep(&t, &t) != 0) {}
}

// CPU seconds the process has used, from /proc/PID/stat; -1 when unreadable.
static double proc_cpu_seconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = std::fopen(path, "r");
    if (!f) return -1.0;
    char text[1024];
    size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    const char *p = std::strrchr(text, ')');  // the name may hold blanks
    if (!p) return -1.0;
    unsigned long utime = 0, stime = 0;
    // Fields after the name: state (3) ... utime (14), stime (15).
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1.0;
    return (double)(utime + stime) / sysconf(_SC_CLK_TCK);
}

// Cores a shell command keeps busy over `seconds`, after a second to settle.
static double peer_cores(const char *command, double seconds) {
    pid_t pid = fork();
    if (pid < 0) return 0.0;
    if (pid == 0) {
        std::string exec_command = std::string("exec ") + command + " >/dev/null 2>&1";
        execl("/bin/sh", "sh", "-c", exec_command.c_str(), (char *)nullptr);
        _exit(127);
    }
    sleep_seconds(1.0);
    auto start = std::chrono::steady_clock::now();
    double cpu0 = proc_cpu_seconds(pid);
    sleep_seconds(seconds);
    double cpu1 = proc_cpu_seconds(pid);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return cpu0 < 0 || cpu1 < 0 || wall <= 0 ? 0.0 : (cpu1 - cpu0) / wall;
}

// The pixels of a binary PPM as read back by write_ppm's counterpart.
static bool read_ppm(const char *path, std::vector<unsigned char> *rgb, int *w, int *h) {
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    int maxval = 0;
    bool ok = std::fscanf(f, "P6 %d %d %d", w, h, &maxval) == 3 && maxval == 255 && std::fgetc(f) != EOF;
    if (ok) {
        rgb->resize((size_t)*w * *h * 3);
        ok = std::fread(rgb->data(), 1, rgb->size(), f) == rgb->size();
    }
    std::fclose(f);
    return ok;
}

bool measure_looks(const char *self, double seconds, int rounds, const char *const *peers,
                   int peer_count, const std::string &settings_args) {
    const std::string me = quoted(self) + " --frames 0 " + settings_args;
    const std::string cores = " --warmup 30 --cores " + std::to_string((int)seconds);
    std::vector<double> full, light, full_fps, light_fps, app, app_fps, app_plain;
    std::vector<std::vector<double>> peer(peer_count);
    std::string size, app_look;
    for (int r = 0; r < rounds; r++) {
        std::string line = child_line(me + " --saver-root --full-look" + cores, "cores:");
        full.push_back(field(line, "cores"));
        full_fps.push_back(field(line, "fps"));
        size = text_field(line, "size");
        for (int p = 0; p < peer_count; p++) peer[p].push_back(peer_cores(peers[p], seconds));
        line = child_line(me + " --saver-root --light-look" + cores, "cores:");
        light.push_back(field(line, "cores"));
        light_fps.push_back(field(line, "fps"));
        line = child_line(me + cores, "cores:");
        app.push_back(field(line, "cores"));
        app_fps.push_back(field(line, "fps"));
        app_look = text_field(line, "look");
        line = child_line(me + " glow=0 --full-look" + cores, "cores:");
        app_plain.push_back(field(line, "cores"));
    }
    double f = median(full), l = median(light);
    std::printf("looks: saver_full_cores=%.2f fps=%.1f saver_light_cores=%.2f fps=%.1f size=%s\n", f,
                median(full_fps), l, median(light_fps), size.c_str());
    for (int p = 0; p < peer_count; p++)
        std::printf("looks: peer %d cores=%.2f (%s)\n", p, median(peer[p]), peers[p]);
    if (peer_count > 0) {
        double p0 = median(peer[0]);
        std::printf("looks: full_to_peer=%.2f light_to_peer=%.2f\n", p0 > 0 ? f / p0 : 0.0,
                    p0 > 0 ? l / p0 : 0.0);
    }
    double a = median(app), plain = median(app_plain);
    std::printf("looks: app_cores=%.2f fps=%.1f look=%s app_full_glow0_cores=%.2f "
                "app_to_full_glow0=%.2f\n",
                a, median(app_fps), app_look.c_str(), plain, plain > 0 ? a / plain : 0.0);

    // Where the saver's frame goes in each look.
    for (const char *look : {"--full-look", "--light-look"}) {
        std::string line = child_line(me + " --saver-root --warmup 30 --steps 120 " + look, "steps:");
        std::printf("looks: %s", line.empty() ? "steps not measured\n" : line.c_str());
    }

    // The picture: one frame at rest of each look from the same seed.
    char full_path[] = "/tmp/tessaviron_look_full_XXXXXX";
    char light_path[] = "/tmp/tessaviron_look_light_XXXXXX";
    int fd1 = mkstemp(full_path), fd2 = mkstemp(light_path);
    if (fd1 >= 0) close(fd1);
    if (fd2 >= 0) close(fd2);
    child_line(me + " --warmup 0 --seed 1 --full-look --dump-frame " + full_path, "frames=");
    child_line(me + " --warmup 0 --seed 1 --light-look --dump-frame " + light_path, "frames=");
    std::vector<unsigned char> a_rgb, b_rgb;
    int aw = 0, ah = 0, bw = 0, bh = 0;
    if (read_ppm(full_path, &a_rgb, &aw, &ah) && read_ppm(light_path, &b_rgb, &bw, &bh) &&
        aw == bw && ah == bh && !a_rgb.empty()) {
        long long histogram[256] = {};
        double sum = 0;
        int most = 0;
        for (size_t i = 0; i < a_rgb.size(); i++) {
            int d = std::abs((int)a_rgb[i] - (int)b_rgb[i]);
            histogram[d]++;
            sum += d;
            if (d > most) most = d;
        }
        long long below = 0, p99 = 0;
        for (int d = 0; d < 256; d++) {
            below += histogram[d];
            if (below >= (long long)(0.99 * a_rgb.size())) {
                p99 = d;
                break;
            }
        }
        std::printf("looks: picture mean=%.3f p99=%lld max=%d\n", sum / a_rgb.size(), p99, most);
    } else {
        std::printf("looks: picture not compared (the frames could not be dumped)\n");
    }
    unlink(full_path);
    unlink(light_path);

    // The start-up, each kind once a round, interleaved.
    // The forced run draws the look the probe chose, so that only the probe
    // differs.
    std::vector<double> probed, forced, bare;
    for (int r = 0; r < rounds; r++) {
        std::string line = child_line(me + " --warmup 0 --startup", "startup:");
        probed.push_back(field(line, "ms"));
        std::string forced_look = text_field(line, "look") == "LIGHT" ? " --light-look" : " --full-look";
        forced.push_back(field(child_line(me + " --warmup 0 --startup" + forced_look, "startup:"), "ms"));
        bare.push_back(field(child_line(quoted(self) + " --bare-startup", "startup:"), "ms"));
    }
    double pr = median(probed), fo = median(forced), ba = median(bare);
    std::printf("startup: probed_ms=%.1f forced_ms=%.1f bare_ms=%.1f probe_ms=%.1f "
                "bare_with_probe_to_bare=%.2f\n",
                pr, fo, ba, pr - fo, ba > 0 ? (ba + pr - fo) / ba : 0.0);
    return true;
}
