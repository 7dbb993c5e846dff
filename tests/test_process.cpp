// The per-process seed and the termination signals, in child processes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/process.h"

namespace {

TEST(process_seed, each_input_changes_the_seed) {
    const unsigned base = mix_seed(1700000000, 123456789, 4242);
    EXPECT_NE(mix_seed(1700000001, 123456789, 4242), base) << "the next second";
    EXPECT_NE(mix_seed(1700000000, 123456790, 4242), base) << "a nanosecond later";
    EXPECT_NE(mix_seed(1700000000, 123456789, 4243), base) << "the next process";
    EXPECT_EQ(mix_seed(1700000000, 123456789, 4242), base);
}

// A caught signal is only recorded; ending by it afterwards ends the process
// by that very signal.
TEST(termination_signals, are_recorded_then_end_the_process_by_the_same_signal) {
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        pid_t pid = fork();
        if (pid == 0) {
            install_termination_handlers();
            if (termination_signal() != 0) _exit(1);
            raise(number);
            if (termination_signal() != number) _exit(2);
            end_by_termination_signal();
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << strsignal(number) << ": exited with " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), number);
    }
}

}  // namespace
