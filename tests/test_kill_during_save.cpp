// A save cut short by SIGKILL, at random moments, many times: the settings
// file is always either the old or the new complete text. With a process that
// does nothing but save (replacing the file, and rewriting it in place where
// no temporary file can be made), and once with the real app killed around its
// exit (where it saves), on an X server of its own so that it can run beside
// the tests that share the display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <signal.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app_state.h"
#include "app/platform.h"
#include "app/settings.h"
#include "e2e_util.h"
#include "private_display_fixture.h"

namespace {

double seconds_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string saved_text(const settings_record &s) {
    char text[1024];
    format_settings(&s, text, sizeof text);
    return text;
}

unsigned random_seed() {
    unsigned seed = std::random_device{}();
    std::printf("random seed %u\n", seed);
    return seed;
}

// The outcome of one kill, and the tally over all of them.
enum outcome { OLD_TEXT, NEW_TEXT, OTHER_TEXT };

outcome classify(const std::string &text, const std::string &old_text, const std::string &new_text) {
    if (text == old_text) return OLD_TEXT;
    if (text == new_text) return NEW_TEXT;
    return OTHER_TEXT;
}

// Where the saving process finds the file.
enum save_path { BESIDE_A_TEMPORARY_FILE, IN_PLACE };

// Starts a process that saves the two records in turn, forever, and kills it
// at a random moment, 150 times; each time the file is either whole text, or
// (in place, before the cut) one that loads as one of them. In
// place, the folder is one where no temporary file can be made: read-only,
// and the saving process not root, who could write it anyway.
void kill_saves_at_random(save_path where) {
    std::string home = make_temp_dir();
    ASSERT_FALSE(home.empty());
    const std::string file = home + "/.tessaviron";
    bool drop_root = where == IN_PLACE && geteuid() == 0;
    if (drop_root) {
        ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
    }
    settings_record first = default_settings, second = default_settings;
    second.speed = -62.5f;
    second.density = 7200;
    second.hue = 12.5f;
    second.mag_count = 999;
    const std::string first_text = saved_text(first), second_text = saved_text(second);
    std::mt19937 rng(random_seed());
    std::uniform_int_distribution<int> delay_us(0, 4000);
    int counts[3] = {0, 0, 0}, padded = 0;
    for (int round = 0; round < 150; round++) {
        write_file(file, round % 2 ? first_text : second_text);
        if (drop_root) {
            ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        }
        if (where == IN_PLACE) {
            ASSERT_EQ(chmod(home.c_str(), 0555), 0);
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        if (pid == 0) {
            if (drop_root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            setenv("HOME", home.c_str(), 1);
            unsetenv("USERPROFILE");
            close(ready[0]);
            if (write(ready[1], "r", 1) != 1) _exit(2);
            for (int i = 0;; i++) {
                settings = i % 2 ? first : second;
                save_settings();
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep((useconds_t)delay_us(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (where == IN_PLACE) {
            ASSERT_EQ(chmod(home.c_str(), 0755), 0);
        }
        std::string text = read_file(file);
        // In place, the file between the first write and the cut holds more
        // than either text: it must load as one of them.
        if (where == IN_PLACE && text != first_text && text != second_text) {
            settings_record loaded = default_settings;
            load_settings_text(&loaded, text.data(), text.size());
            const std::string as_loaded = saved_text(loaded);
            if (as_loaded == first_text || as_loaded == second_text) {
                text = as_loaded;
                padded++;
            }
        }
        outcome o = classify(text, first_text, second_text);
        counts[o]++;
        ASSERT_NE(o, OTHER_TEXT) << "round " << round << " left:\n" << text;
    }
    std::printf("150 kills: %d left the first settings, %d the second (%d of them before the cut)\n",
                counts[OLD_TEXT], counts[NEW_TEXT], padded);
    // A save after the kills leaves the folder as it was: the temporary
    // files of the killed saves are gone.
    write_settings_file(file.c_str(), first_text.data(), first_text.size());
    EXPECT_EQ(read_file(file), first_text);
    EXPECT_EQ(run_capture("ls -A '" + home + "'"), ".tessaviron\n")
        << "a save removes the temporary files that killed saves left";
    remove_tree(home);
}

TEST(kill_during_save, a_saving_process_killed_at_random_leaves_a_whole_file) {
    kill_saves_at_random(BESIDE_A_TEMPORARY_FILE);
}

TEST(kill_during_save, a_rewrite_in_place_killed_at_random_leaves_a_whole_file) {
    kill_saves_at_random(IN_PLACE);
}

// Runs a save of `saved` in a child process traced by this one, as user
// `uid` (root stays root), and kills it as it enters its `n`-th system call,
// which never runs. Returns false when the save ended before that call: every
// call has then been cut. -1 when the child cannot be traced here.
int kill_at_system_call(int n, const settings_record &saved, const std::string &home, uid_t uid) {
    pid_t pid = fork();
    if (pid == 0) {
        if (uid != 0 && (setgid(uid) != 0 || setuid(uid) != 0)) _exit(2);
        setenv("HOME", home.c_str(), 1);
        unsetenv("USERPROFILE");
        settings = saved;
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        raise(SIGSTOP);
        save_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFSTOPPED(status)) return -1;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, (void *)(long)(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int entered = 0, signal_to_pass = 0;
    bool entering = true;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, (void *)(long)signal_to_pass) != 0) return -1;
        signal_to_pass = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return 0;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal_to_pass = WSTOPSIG(status);
            continue;
        }
        if (entering && ++entered == n) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return 1;
        }
        entering = !entering;
    }
}

// A save cut at every one of its system calls in turn, each time in a fresh
// copy of the old file: the file always loads as the old or the new
// settings. Replacing a file beside which a new one can be made (where the
// text must be one or the other exactly), and rewriting in place, in a
// read-only folder, a file over 64 kB whose last line sets the glow, and a
// file shorter than the new text.
TEST(kill_during_save, a_save_cut_at_each_system_call_loads_as_the_old_or_the_new_settings) {
    settings_record fresh = default_settings;
    fresh.glow = 100;
    fresh.hue = 10;
    const std::string new_text = saved_text(fresh);
    std::string long_text;
    while (long_text.size() < 75000) long_text += "# a line of the user's own notes about the looks\n";
    long_text += "glow=90\n";
    struct cut_case { std::string old_text; bool read_only_home; const char *what; };
    const cut_case cases[] = {
        {"speed=-20\nglow=90\n", false, "replaced beside a temporary file"},
        {long_text,              true,  "75 kB rewritten in place"},
        {"glow=90\n",            true,  "a short file rewritten in place"},
    };
    for (const cut_case &c : cases) {
        std::string home = make_temp_dir();
        const std::string file = home + "/.tessaviron";
        uid_t saver = c.read_only_home && geteuid() == 0 ? 65534 : geteuid();
        if (saver != geteuid()) {
            ASSERT_EQ(chown(home.c_str(), saver, saver), 0);
        }
        settings_record old_values = default_settings;
        load_settings_text(&old_values, c.old_text.data(), c.old_text.size());
        const std::string old_as_saved = saved_text(old_values);
        int cuts = 0, old_count = 0, new_count = 0;
        for (int n = 1;; n++) {
            write_file(file, c.old_text);
            if (saver != geteuid()) {
                ASSERT_EQ(chown(file.c_str(), saver, saver), 0);
            }
            if (c.read_only_home) {
                ASSERT_EQ(chmod(home.c_str(), 0555), 0);
            }
            int cut = kill_at_system_call(n, fresh, home, saver);
            ASSERT_EQ(chmod(home.c_str(), 0755), 0);
            if (cut < 0) GTEST_SKIP() << "this machine does not let a test trace its child";
            std::string text = read_file(file);
            settings_record now = default_settings;
            load_settings_text(&now, text.data(), text.size());
            const std::string as_saved = saved_text(now);
            if (!c.read_only_home) {
                EXPECT_TRUE(text == c.old_text || text == new_text) << c.what << ", cut at call " << n << ":\n" << text;
            }
            ASSERT_TRUE(as_saved == old_as_saved || as_saved == new_text)
                << c.what << ", cut at call " << n << " loads as:\n" << as_saved;
            (as_saved == new_text ? new_count : old_count)++;
            if (cut == 0) break;
            cuts++;
        }
        EXPECT_EQ(read_file(file), new_text) << c.what << ": the save not cut";
        std::printf("%s: %d cuts, %d left the old settings, %d the new\n", c.what, cuts, old_count, new_count);
        remove_tree(home);
    }
}

struct app_killed : private_display_fixture {};

// Starts xdotool sending Esc to the window without waiting for it.
pid_t send_escape_async(unsigned long window) {
    pid_t pid = fork();
    if (pid == 0) {
        std::string w = std::to_string(window);
        execlp("xdotool", "xdotool", "windowfocus", "--sync", w.c_str(), "key", "Escape", (char *)nullptr);
        _exit(127);
    }
    return pid;
}

TEST_F(app_killed, around_its_exit_leaves_the_old_or_the_new_text) {
    settings_record loaded = default_settings;
    loaded.speed = -20;
    loaded.render_dist = 300;
    loaded.hue = 10;
    loaded.glow = 80;
    loaded.mirror_count = 2;
    const std::string new_text = saved_text(loaded);
    // The old text is complete too, and differs only in a comment the save drops.
    const std::string old_text = new_text + "# kept from an earlier run\n";
    const std::string file = home + "/.tessaviron";
    std::mt19937 rng(random_seed());

    // Kills fall at random between `early` and `late` seconds after Esc is
    // sent. The first rounds are not killed and measure how long the app
    // takes to exit; from then on the window spans that time and closes in on
    // the moment of the save: the latest kill that still found the old text
    // and the earliest that found the new one.
    const int calibration_rounds = 2, rounds = 16;
    double exit_time = 0, early = 0, late = 0;
    double last_old = -1, first_new = -1;
    int counts[3] = {0, 0, 0}, exited_first = 0;
    for (int round = 0; round < rounds; round++) {
        if (round == calibration_rounds) late = exit_time * 1.2;
        write_file(file, old_text);
        child_process p = start_program(TESSAVIRON_PATH, {}, {"HOME=" + home, "USERPROFILE="}, home);
        unsigned long w = find_program_window(&p, 60);
        ASSERT_NE(w, 0u) << no_window_note(p);
        // Into the frame loop: a frame of the scene is on the screen.
        wait_outcome drawn = wait_for_drawn_frames(&p, w, 60);
        ASSERT_EQ(drawn, WAIT_MET) << wait_note(drawn, p, "the scene in the app's window");

        double delay = round < calibration_rounds
                           ? 60.0
                           : std::uniform_real_distribution<double>(early, late)(rng);
        double start = seconds_now();
        pid_t sender = send_escape_async(w);
        int status = wait_for_exit_or_running(&p, 0);
        while (status == -2 && seconds_now() - start < delay) {
            usleep(200);
            status = wait_for_exit_or_running(&p, 0);
        }
        if (status == -2) {
            kill(p.pid, SIGKILL);
            status = wait_for_exit(&p, 10);
        } else {
            exited_first++;
            if (seconds_now() - start > exit_time) exit_time = seconds_now() - start;
            EXPECT_EQ(status, 0) << read_file(p.err_path);
        }
        waitpid(sender, nullptr, 0);

        std::string text = read_file(file);
        outcome o = classify(text, old_text, new_text);
        counts[o]++;
        ASSERT_NE(o, OTHER_TEXT) << "round " << round << ", killed " << delay << " s after Esc, left:\n"
                                 << text;
        if (round < calibration_rounds) continue;
        if (o == OLD_TEXT && delay > last_old) last_old = delay;
        if (o == NEW_TEXT && (first_new < 0 || delay < first_new)) first_new = delay;
        if (last_old >= 0 && first_new >= 0) {
            double lo = last_old < first_new ? last_old : first_new;
            double hi = last_old < first_new ? first_new : last_old;
            early = lo - 0.002 > 0 ? lo - 0.002 : 0;
            late = hi + 0.002;
        }
    }
    std::printf("%d runs (exit %.3f s after Esc): %d left the old text, %d the new one "
                "(%d had exited before the kill); kills last fell within %.4f..%.4f s of Esc\n",
                rounds, exit_time, counts[OLD_TEXT], counts[NEW_TEXT], exited_first, early, late);
}

}  // namespace
