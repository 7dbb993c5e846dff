// Counts the heap allocations the program's own code makes while the frame
// loop runs. This binary replaces malloc, calloc, realloc, free and the global
// operator new and delete; while counting, each call's stack is walked to the
// first frame outside the C and C++ run-time libraries. When that frame is in
// this executable (the program's code is linked in statically) the call is the
// program's; when it is in a shared library (GL driver, X, GLFW, the JIT) or
// on another thread, it is not. About two hundred frames are drawn after
// start-up under changing settings, window sizes and every mapped key; the
// program's allocations must be none.
#include <gtest/gtest.h>

#include "render/glfw_headers.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/frame.h"
#include "app/keyboard.h"
#include "app/settings.h"
#include "tests/e2e_util.h"

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void  __libc_free(void *p);
void *__libc_memalign(size_t alignment, size_t size);
}

namespace {

struct code_range {
    uintptr_t lo, hi;
};

const int MAX_RANGES = 32;
code_range own_code[MAX_RANGES];      // this executable's loaded segments
int        own_count = 0;
code_range runtime_code[MAX_RANGES];  // libc, libstdc++, libgcc_s, libm, the loader
int        runtime_count = 0;
// The unwinder and the loader call malloc and free while holding the locks
// that walking the stack takes; a call made straight from them is never the
// program's and is not walked.
code_range locking_code[MAX_RANGES];
int        locking_count = 0;

const int STACK_DEPTH = 24;
struct allocation_site {
    const char *kind;
    size_t      size;
    int         depth;
    void       *frames[STACK_DEPTH];
};

const int MAX_SITES = 4;  // sites kept for the report
allocation_site  sites[MAX_SITES];
std::atomic<int> own_allocations{0};
std::atomic<int> own_frees{0};
std::atomic<int> foreign_calls{0};
std::atomic<bool> counting{false};
thread_local int inside_hook = 0;

bool in_ranges(const code_range *r, int n, uintptr_t a) {
    for (int i = 0; i < n; i++)
        if (a >= r[i].lo && a < r[i].hi) return true;
    return false;
}

bool name_starts_with_one_of(const char *path, const char *const *prefixes, int n) {
    const char *base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    for (int i = 0; i < n; i++)
        if (std::strncmp(base, prefixes[i], std::strlen(prefixes[i])) == 0) return true;
    return false;
}

const char *const RUNTIME[] = {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so", "ld-linux",
                               "libpthread.so"};
const char *const LOCKING[] = {"libgcc_s.so", "ld-linux"};

int note_segments(struct dl_phdr_info *info, size_t, void *) {
    bool own = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
    bool runtime = !own && name_starts_with_one_of(info->dlpi_name, RUNTIME, 6);
    bool locking = !own && name_starts_with_one_of(info->dlpi_name, LOCKING, 2);
    if (!own && !runtime) return 0;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        code_range r = {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz};
        if (own && own_count < MAX_RANGES) own_code[own_count++] = r;
        if (runtime && runtime_count < MAX_RANGES) runtime_code[runtime_count++] = r;
        if (locking && locking_count < MAX_RANGES) locking_code[locking_count++] = r;
    }
    return 0;
}

// `caller` is the return address of the replaced allocation function. In the
// walked stack frame 0 is this function and frame 1 that allocation function.
__attribute__((noinline)) void note_call(const char *kind, size_t size, bool is_free, void *caller) {
    if (!counting.load(std::memory_order_relaxed) || inside_hook) return;
    uintptr_t from = (uintptr_t)caller;
    if (in_ranges(locking_code, locking_count, from) ||
        (!in_ranges(own_code, own_count, from) && !in_ranges(runtime_code, runtime_count, from))) {
        foreign_calls++;  // made straight from a library: decided without a walk
        return;
    }
    inside_hook++;
    void *frames[STACK_DEPTH];
    int depth = backtrace(frames, STACK_DEPTH);
    bool own = false;
    for (int i = 2; i < depth; i++) {
        uintptr_t a = (uintptr_t)frames[i];
        if (in_ranges(runtime_code, runtime_count, a)) continue;
        own = in_ranges(own_code, own_count, a);
        break;
    }
    if (!own) {
        foreign_calls++;
    } else if (is_free) {
        own_frees++;
    } else {
        int n = own_allocations++;
        if (n < MAX_SITES) {
            allocation_site &s = sites[n];
            s.kind = kind;
            s.size = size;
            s.depth = depth;
            std::memcpy(s.frames, frames, sizeof frames);
        }
    }
    inside_hook--;
}

// Inlined into the operators, so that their return address is the caller's.
__attribute__((always_inline)) inline void *counted_new(size_t size, const char *kind) {
    note_call(kind, size, false, __builtin_return_address(0));
    void *p = __libc_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

__attribute__((always_inline)) inline void *counted_aligned_new(size_t size, std::align_val_t align, const char *kind) {
    note_call(kind, size, false, __builtin_return_address(0));
    void *p = __libc_memalign((size_t)align, size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

__attribute__((always_inline)) inline void counted_delete(void *p, const char *kind) {
    if (!p) return;
    note_call(kind, 0, true, __builtin_return_address(0));
    __libc_free(p);
}

std::string describe_site(const allocation_site &s) {
    std::string out = std::string(s.kind) + " of " + std::to_string(s.size) + " bytes from:\n";
    char **names = backtrace_symbols(s.frames, s.depth);
    for (int i = 2; i < s.depth; i++) {
        out += "    ";
        out += names ? names[i] : "?";
        out += "\n";
    }
    std::free(names);
    return out;
}

}  // namespace

extern "C" {
void *malloc(size_t size) {
    note_call("malloc", size, false, __builtin_return_address(0));
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size) {
    note_call("calloc", count * size, false, __builtin_return_address(0));
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size) {
    note_call("realloc", size, false, __builtin_return_address(0));
    return __libc_realloc(p, size);
}
void free(void *p) {
    if (p) note_call("free", 0, true, __builtin_return_address(0));
    __libc_free(p);
}
}

void *operator new(size_t size) { return counted_new(size, "operator new"); }
void *operator new[](size_t size) { return counted_new(size, "operator new[]"); }
void *operator new(size_t size, const std::nothrow_t &) noexcept {
    note_call("operator new", size, false, __builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept {
    note_call("operator new[]", size, false, __builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}
void *operator new(size_t size, std::align_val_t a) { return counted_aligned_new(size, a, "operator new"); }
void *operator new[](size_t size, std::align_val_t a) { return counted_aligned_new(size, a, "operator new[]"); }
void operator delete(void *p) noexcept { counted_delete(p, "operator delete"); }
void operator delete[](void *p) noexcept { counted_delete(p, "operator delete[]"); }
void operator delete(void *p, size_t) noexcept { counted_delete(p, "operator delete"); }
void operator delete[](void *p, size_t) noexcept { counted_delete(p, "operator delete[]"); }
void operator delete(void *p, std::align_val_t) noexcept { counted_delete(p, "operator delete"); }
void operator delete[](void *p, std::align_val_t) noexcept { counted_delete(p, "operator delete[]"); }
void operator delete(void *p, size_t, std::align_val_t) noexcept { counted_delete(p, "operator delete"); }
void operator delete[](void *p, size_t, std::align_val_t) noexcept { counted_delete(p, "operator delete[]"); }

namespace {

// The keys phase presses every key the app maps (the key table's keys and
// aliases, camera keys and Esc included), then one it does not map.
int mapped_key_count() {
    int n = 0;
    for (int k = 0; k < KEY_ROW_COUNT; k++)
        for (const key_code &c : KEY_TABLE[k].codes) n += c.glfw_key != 0;
    return n;
}

const int PRESSED_KEYS = mapped_key_count() + 1;

// The k-th key code of the table; F12, which no row maps, after the last.
int pressed_key(int k) {
    for (int r = 0; r < KEY_ROW_COUNT; r++)
        for (const key_code &c : KEY_TABLE[r].codes) {
            if (!c.glfw_key) break;
            if (k-- == 0) return c.glfw_key;
        }
    return GLFW_KEY_F12;
}

// One stretch of frames under one set of looks.
struct frame_phase {
    const char *name;
    int         frames;
    int         width, height;  // window size for the phase
    bool        press_keys;     // one mapped key pressed, repeated and released per frame
    void (*set_up)();
};

void looks_default() { settings = default_settings; }
void looks_lenses() {
    settings.mag_count = 4;
    settings.glass_count = 4;
    settings.mirror_count = 4;
    settings.multicolor = 1;
    settings.cycle_shapes = 1;
    settings.hue_cycle = 50;
}
void looks_legacy_glow() {
    view_flags.bloom_mode = 0;
    view_flags.perf_hud = 1;
    settings.glow = 100;
    settings.flicker = 100;
}
void looks_crowded() {
    view_flags.bloom_mode = 1;
    settings.density = 2000;
    settings.render_dist = 600;
    settings.size_max = 20;
    settings.speed = -100;
    settings.tumble = 100;
}
void looks_paused() {
    view_flags.paused = 1;
    settings.density = 10;
    settings.render_dist = 40;
}

// Each frame moves the clock on by two refresh periods: the software GL driver
// takes 10 to 50 ms a frame here, the counting itself next to nothing, so the
// phases span the same time (and whatever happens once a second) with half
// the frames. The keys phase presses one key a frame, every key once.
const double FRAME_STEP = 2.0 / 60.0;
const frame_phase PHASES[] = {
    {"defaults",    40, 1100, 760, false, looks_default},
    {"lenses",      40, 1100, 760, false, looks_lenses},
    {"legacy glow", 30,  640, 480, false, looks_legacy_glow},
    {"crowded",     20, 1100, 760, false, looks_crowded},
    {"paused",      20,  320, 200, false, looks_paused},
    {"keys",        48, 1100, 760, true,  looks_default},
};

// An X server of its own when Xvfb is there, so that the program's window
// covers no other test's window under ctest -j.
struct frame_allocations : ::testing::Test {
    private_display own_display;
    void TearDown() override { stop_private_display(&own_display); }
};

TEST_F(frame_allocations, none_by_the_program_in_the_frame_loop) {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display: set DISPLAY (tools/run_tests.sh starts Xvfb)";
    char home[] = "/tmp/tessaviron-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(home));
    start_private_display(home, &own_display);
    setenv("HOME", home, 1);
    unsetenv("USERPROFILE");

    dl_iterate_phdr(note_segments, nullptr);
    ASSERT_GT(own_count, 0);
    ASSERT_GT(runtime_count, 0);
    void *warm[4];
    backtrace(warm, 4);  // loads the unwinder before counting starts

    // The counting itself: allocations made here, directly and through the
    // C++ library, are the program's.
    counting = true;
    void *volatile block = std::malloc(24);
    std::free(block);
    int *volatile number = new int(7);
    delete number;
    std::string text(100, 'x');
    counting = false;
    ASSERT_EQ(own_allocations.load(), 3) << "the allocation counting does not work here";
    own_allocations = 0;
    own_frees = 0;

    // The app's run, its settings file in the private home.
    ASSERT_EQ(program_startup(app_run()), 0);
    double now = glfwGetTime();
    int frames = 0;
    counting = true;
    for (const frame_phase &phase : PHASES) {
        glfwSetWindowSize(app_window, phase.width, phase.height);
        phase.set_up();
        int key = 0;
        for (int i = 0; i < phase.frames; i++) {
            if (phase.press_keys && key < PRESSED_KEYS) {
                on_key(app_window, pressed_key(key), 0, GLFW_PRESS, 0);
                on_key(app_window, pressed_key(key), 0, GLFW_REPEAT, 0);
                on_key(app_window, pressed_key(key), 0, GLFW_RELEASE, 0);
                key++;
            }
            now += FRAME_STEP;
            run_frame(now);
            frames++;
        }
    }
    counting = false;
    glfwSetWindowShouldClose(app_window, GLFW_FALSE);
    program_shutdown();

    std::string report;
    int shown = own_allocations < MAX_SITES ? own_allocations.load() : MAX_SITES;
    for (int i = 0; i < shown; i++) report += describe_site(sites[i]);
    std::printf("%d frames: %d allocations and %d frees by the program, %d calls by libraries\n",
                frames, own_allocations.load(), own_frees.load(), foreign_calls.load());
    EXPECT_EQ(own_allocations.load(), 0) << report;
    EXPECT_EQ(own_frees.load(), 0);
    std::string cleanup = std::string("rm -rf '") + home + "'";
    if (std::system(cleanup.c_str()) != 0) {}
}

}  // namespace
