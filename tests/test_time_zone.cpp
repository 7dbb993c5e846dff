// The local time follows a change of the system's time zone while the
// program runs: in a process of its own with a mount namespace of its own,
// /etc/localtime is a file of the test's (UTC), rewritten to Tokyo's zone
// (nine hours ahead, no daylight saving); within a minute local_time_now
// gives Tokyo's hour. Skips where a mount namespace cannot be had (it needs
// root) or the zone files are not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/platform.h"
#include "e2e_util.h"

namespace {

const char UTC_ZONE[] = "/usr/share/zoneinfo/Etc/UTC";
const char TOKYO_ZONE[] = "/usr/share/zoneinfo/Asia/Tokyo";

enum child_result { FOLLOWED = 0, NOT_FOLLOWED = 1, NO_NAMESPACE = 77 };

// In the child: /etc/localtime becomes `zone_file` (UTC), the hour is read,
// the file is rewritten with Tokyo's zone, and a minute later by the clock
// that follow_time_zone is given, the hour must be nine ahead.
int follow_in_own_namespace(const std::string &zone_file) {
    if (unshare(CLONE_NEWNS) != 0) return NO_NAMESPACE;
    // Nothing mounted here reaches the system's namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return NO_NAMESPACE;
    if (mount(zone_file.c_str(), "/etc/localtime", nullptr, MS_BIND, nullptr) != 0) return NO_NAMESPACE;
    unsetenv("TZ");
    std::tm before = {};
    if (!local_time_now(&before)) return NOT_FOLLOWED;

    // Rewritten in place, with a modification time of its own, as a zone
    // update leaves it.
    write_file(zone_file, read_file(TOKYO_ZONE));
    struct timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimes(zone_file.c_str(), times);

    follow_time_zone(std::time(nullptr) + 60);
    std::tm after = {};
    if (!local_time_now(&after)) return NOT_FOLLOWED;
    int expected = (before.tm_hour + 9) % 24;
    // The hour may have turned between the two reads.
    bool nine_ahead = after.tm_hour == expected || after.tm_hour == (expected + 1) % 24;
    std::fprintf(stderr, "hour %d before, %d after\n", before.tm_hour, after.tm_hour);
    return nine_ahead ? FOLLOWED : NOT_FOLLOWED;
}

TEST(time_zone, a_changed_system_zone_reaches_the_clocks_within_a_minute) {
    if (access(UTC_ZONE, R_OK) != 0 || access(TOKYO_ZONE, R_OK) != 0)
        GTEST_SKIP() << "needs the zone files (tzdata)";
    if (geteuid() != 0) GTEST_SKIP() << "a mount namespace of its own needs root";
    std::string dir = make_temp_dir();
    std::string zone_file = dir + "/localtime";
    write_file(zone_file, read_file(UTC_ZONE));
    pid_t pid = fork();
    if (pid == 0) _exit(follow_in_own_namespace(zone_file));
    int status = 0;
    waitpid(pid, &status, 0);
    remove_tree(dir);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    if (WEXITSTATUS(status) == NO_NAMESPACE) GTEST_SKIP() << "no mount namespace of its own could be had";
    EXPECT_EQ(WEXITSTATUS(status), FOLLOWED) << "the clocks kept the old zone";
}

}  // namespace
