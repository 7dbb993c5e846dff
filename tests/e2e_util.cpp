// End-to-end test helpers: processes, temporary folders, X windows.
#include "e2e_util.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Starts programs as child processes, captures their output in files, and examines or drives their
// X windows. The waits poll through wait_for_exit_or_running, which reaps an ended child and sets
// pid to -1, so that later calls answer from the recorded status instead of waiting for it again.
// Window queries open a short-lived Xlib connection each, while searching and key presses go
// through xdotool. Both find the server through DISPLAY, so start_private_display has to run
// before the programs and queries meant for the private server, and stop_private_display after
// them.
bool display_available() {
    const char *d = std::getenv("DISPLAY");
    if (!d || !*d) return false;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XCloseDisplay(dpy);
    return true;
}

// mkdtemp fills in the X's in place, so the template is a writable array. Its prefix must stay the
// one that remove_tree checks, or the folder would be left behind.
std::string make_temp_dir() {
    char templ[] = "/tmp/tessaviron-test-XXXXXX";
    const char *d = mkdtemp(templ);
    return d ? d : "";
}

void remove_tree(const std::string &path) {
    // rfind from position 0 can match only at the start, which makes this a prefix test: any other
    // path is left alone.
    if (path.rfind("/tmp/tessaviron-test-", 0) != 0) return;
    // Permissions come first, because rm cannot empty a folder that a test has made unwritable.
    std::string cmd = "chmod -R u+rwx '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
    if (std::system(cmd.c_str()) != 0) {}
}

// A file that cannot be opened reads as an empty text, so a poller can call this before the file
// exists.
std::string read_file(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string &path, const std::string &text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

void sleep_seconds(double s) {
    struct timespec ts;
    ts.tv_sec = (time_t)s;
    // The fraction left after the whole seconds: 2.5 gives tv_sec 2 and tv_nsec 500000000.
    ts.tv_nsec = (long)((s - (double)ts.tv_sec) * 1e9);
    nanosleep(&ts, nullptr);
}

double monotonic_seconds() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + ts.tv_nsec * 1e-9;
}

// The environment changes happen in the child after the fork, so the test's own environment stays
// as it was.
child_process start_program(const std::string &path, const std::vector<std::string> &args,
                            const std::vector<std::string> &env, const std::string &out_dir) {
    child_process p;
    // Shared by all calls in this process, so two programs started with the same out_dir get
    // separate output files.
    static int counter = 0;
    counter++;
    p.out_path = out_dir + "/stdout." + std::to_string(counter);
    p.err_path = out_dir + "/stderr." + std::to_string(counter);
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string &e : env) {
            // Splits at the first '=', so a value may hold more of them: "A=b=c" sets A to "b=c".
            size_t eq = e.find('=');
            std::string name = e.substr(0, eq);
            std::string value = e.substr(eq + 1);
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        int out = open(p.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(p.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(in, 0);
        // The pointers borrow from path and args, which outlive the execv call; execv needs the
        // closing null.
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(path.c_str()));
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the caller sees status 127.
        _exit(127);
    }
    // If fork failed this is -1, and the waits return the initial exit_status of -3 at once.
    p.pid = pid;
    return p;
}

int wait_for_exit_or_running(child_process *p, double limit_s) {
    if (p->pid <= 0) return p->exit_status;
    double end = monotonic_seconds() + limit_s;
    for (;;) {
        int status = 0;
        // WNOHANG makes this return 0 while the child runs, so the loop keeps control of the time
        // limit.
        pid_t r = waitpid(p->pid, &status, WNOHANG);
        if (r == p->pid) {
            p->pid = -1;
            p->exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            p->end_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            return p->exit_status;
        }
        // No child is left to wait for, for example; it counts as ended, with no signal recorded.
        // EINTR just polls again.
        if (r < 0 && errno != EINTR) {
            p->pid = -1;
            p->exit_status = -1;
            return -1;
        }
        // Checked after waitpid, so even a limit of 0 notices a child that has already ended.
        if (monotonic_seconds() > end) return -2;
        sleep_seconds(0.05);
    }
}

// On a timeout the caller gets -2 but the record says -1 and SIGKILL, so a second call returns -1.
// The blocking waitpid reaps the killed child.
int wait_for_exit(child_process *p, double limit_s) {
    int status = wait_for_exit_or_running(p, limit_s);
    if (status == -2) {
        kill(p->pid, SIGKILL);
        waitpid(p->pid, nullptr, 0);
        p->pid = -1;
        p->exit_status = -1;
        p->end_signal = SIGKILL;
    }
    return status;
}

// Also reaps: once this returns false, the status and signal are already in `p`.
bool still_running(child_process *p) { return wait_for_exit_or_running(p, 0) == -2; }

std::string exit_note(const child_process &p) {
    if (p.pid > 0) return "the program is still running";
    std::string how = p.exit_status == -1 ? "on signal " + std::to_string(p.end_signal)
                                          : "with status " + std::to_string(p.exit_status);
    return "the program ended " + how + "; its standard error:\n" + read_file(p.err_path);
}

std::string wait_note(wait_outcome outcome, const child_process &p, const std::string &what) {
    if (outcome == WAIT_PROGRAM_ENDED) return what + ": " + exit_note(p);
    if (outcome == WAIT_TIMED_OUT) return what + ": timed out";
    return "";
}

std::string start_private_x_server(const std::string &path, const std::vector<std::string> &args,
                                   const std::string &out_dir, child_process *server) {
    static int counter = 0;
    std::string numbered = out_dir + "/display-number." + std::to_string(++counter);
    // With sh -c, the first argument after the script becomes $0, here the helper file to source;
    // "$@" is then the number file, the server's path and its arguments.
    std::vector<std::string> all = {"-c", ". \"$0\" && exec_x_server \"$@\"",
                                    TESSAVIRON_SOURCE_DIR "/tools/private_xvfb.sh", numbered, path};
    all.insert(all.end(), args.begin(), args.end());
    *server = start_program("/bin/sh", all, {}, out_dir);
    std::string name;
    auto numbered_line = [&] {
        std::string text = read_file(numbered);
        // The newline shows that the number is complete, as a poll may catch the file half
        // written. "12\n" gives ":12".
        if (text.size() < 2 || text.back() != '\n') return false;
        name = ":" + text.substr(0, text.size() - 1);
        return true;
    };
    if (wait_while_running(server, 30, numbered_line) == WAIT_MET) return name;
    // Kills and reaps a server that is still running but gave no number in time.
    wait_for_exit(server, 0);
    return "";
}

std::string run_capture(const std::string &command) {
    std::string out;
    FILE *f = popen(command.c_str(), "r");
    if (!f) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, f)) out += buf;
    pclose(f);
    return out;
}

bool start_private_display(const std::string &out_dir, private_display *d) {
    std::string xvfb = run_capture("command -v Xvfb");
    while (!xvfb.empty() && xvfb.back() == '\n') xvfb.pop_back();
    if (xvfb.empty()) return false;
    std::string name =
        start_private_x_server(xvfb, {"-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, out_dir, &d->server);
    if (name.empty()) return false;
    const char *previous = std::getenv("DISPLAY");
    d->previous = previous ? previous : "";
    // Set in the test process itself, so programs started later inherit it and
    // XOpenDisplay(nullptr) follows it.
    setenv("DISPLAY", name.c_str(), 1);
    return true;
}

void stop_private_display(private_display *d) {
    // Without a running server DISPLAY was never changed, so there is nothing to put back.
    if (d->server.pid <= 0) return;
    kill(d->server.pid, SIGTERM);   // lets it remove its lock file
    wait_for_exit(&d->server, 10);
    if (d->previous.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", d->previous.c_str(), 1);
}

unsigned long find_program_window(child_process *p, double limit_s) {
    unsigned long id = 0;
    auto shown = [&] {
        if (p->pid <= 0) return false;
        // --all demands that both the process id and the name match, and the anchors make the
        // pattern cover the whole title.
        std::string out = run_capture("xdotool search --all --onlyvisible --pid " + std::to_string(p->pid) +
                                      " --name '^Tessaviron$' 2>/dev/null");
        // Takes the first id printed; no output parses as 0, which keeps the poll going.
        id = std::strtoul(out.c_str(), nullptr, 10);
        return id != 0;
    };
    if (p->pid <= 0 || wait_while_running(p, limit_s, shown) != WAIT_MET) return 0;
    return id;
}

std::string no_window_note(const child_process &p) {
    if (p.pid > 0) return "no window titled Tessaviron showed up in time";
    return "no window titled Tessaviron: " + exit_note(p);
}

static int ignore_x_error(Display *, XErrorEvent *) { return 0; }

int lit_pixels(unsigned long window) {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return 0;
    // A window that is unmapped or already gone counts nothing instead of
    // ending the test on Xlib's error.
    XErrorHandler previous = XSetErrorHandler(ignore_x_error);
    int lit = 0;
    XWindowAttributes a;
    // XGetImage fails on a window that is not viewable, so the state is checked first.
    if (XGetWindowAttributes(dpy, (Window)window, &a) && a.map_state == IsViewable) {
        XImage *image = XGetImage(dpy, (Window)window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        for (int y = 0; image && y < a.height; y++)
            for (int x = 0; x < a.width; x++) {
                unsigned long p = XGetPixel(image, x, y);
                // One channel above 40 is enough: 0x002900 counts, 0x282828 does not. The shifts
                // assume 8 bits each for red, green and blue.
                if (((p >> 16) & 255) > 40 || ((p >> 8) & 255) > 40 || (p & 255) > 40) lit++;
            }
        if (image) XDestroyImage(image);
    }
    // Brings in outstanding errors while they are still ignored; after the next line they would
    // reach the previous handler.
    XSync(dpy, False);
    XSetErrorHandler(previous);
    XCloseDisplay(dpy);
    return lit;
}

wait_outcome wait_for_drawn_frames(child_process *p, unsigned long window, double limit_s) {
    return wait_while_running(p, limit_s, [&] { return lit_pixels(window) > 30; });
}

window_box window_box_of(unsigned long window) {
    window_box box = {0, 0, 0, 0};
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return box;
    XErrorHandler previous = XSetErrorHandler(ignore_x_error);  // a gone window gives zeros
    XWindowAttributes a;
    if (XGetWindowAttributes(dpy, (Window)window, &a)) {
        Window child;
        // a.x and a.y are relative to the parent, which may be a window manager's frame, so the
        // window's own corner is translated to the root.
        XTranslateCoordinates(dpy, (Window)window, a.root, 0, 0, &box.x, &box.y, &child);
        box.width = a.width;
        box.height = a.height;
    }
    XSync(dpy, False);
    XSetErrorHandler(previous);
    XCloseDisplay(dpy);
    return box;
}

void send_keys(unsigned long window, const std::vector<std::string> &keys) {
    std::string w = std::to_string(window);
    for (const std::string &k : keys) {
        // xdotool presses through XTEST when the window has the focus; if the
        // key closes the window, its release fails and the key stays down in
        // the server, auto-repeating into later windows. The second call
        // releases it for sure.
        std::string cmd = "xdotool windowfocus --sync " + w + " key " + k + " >/dev/null 2>&1; "
                          "xdotool keyup " + k + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) {}
        sleep_seconds(0.05);
    }
}

int close_with_keys(child_process *p, unsigned long window, const std::vector<std::string> &keys,
                    double limit_s) {
    double end = monotonic_seconds() + limit_s;
    for (;;) {
        send_keys(window, keys);
        double wait = end - monotonic_seconds();
        // Rounds last at most 3 seconds: with a limit of 8 the waits are about 3, 3 and under 2,
        // with the keys sent before each.
        int status = wait_for_exit_or_running(p, wait < 3 ? wait : 3);
        if (status != -2 || monotonic_seconds() >= end) {
            if (status == -2) return wait_for_exit(p, 0);
            return status;
        }
    }
}

void request_close(unsigned long window) {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) return;
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = (Window)window;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(dpy, (Window)window, False, NoEventMask, &ev);
    XFlush(dpy);
    XCloseDisplay(dpy);
}

// A timeout returns -2 rather than the SIGKILL it causes, so it cannot be mistaken for the
// program's own crash.
int wait_for_signal(child_process *p, double limit_s) {
    if (wait_for_exit_or_running(p, limit_s) == -2) {
        wait_for_exit(p, 0);
        return -2;
    }
    return p->end_signal;
}
