/*
 * Checks how the program starts itself again for another edition: ArgumentsFor turns the stored
 * command line into the new one, and Exec replaces the process with a program and its argument
 * vector. The first is tested with a table of command lines, the second in a forked child whose
 * output comes back through a pipe, and then with calls that fail and return.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/platform/AppRelaunch.h"

using engine::AppRelaunch;

namespace {

using Args = std::vector<std::string>;

TEST(AppRelaunch, ANewStartKeepsTheSessionsFilesAndWindowButNotItsSceneInputOrOutputs) {
    struct Case {
        const char* name;
        Args given;
        Args wanted;
    };
    // The new edition goes last, and a given one is dropped with its value, whether written as two
    // words or with an equals sign. The scene and the run controls go with their values too; what
    // is kept stays in its order.
    const Case cases[] = {
        {"bare", {"/opt/pranko"}, {"/opt/pranko", "--edition", "2"}},
        {"edition replaced", {"pranko", "--edition", "1", "--scene", "Level01"}, {"pranko", "--edition", "2"}},
        {"kept with values",
         {"pranko", "--user-dir", "/home/a b/saves", "--window=1024x768", "--fullscreen", "--prefs", "p.json"},
         {"pranko", "--user-dir", "/home/a b/saves", "--window=1024x768", "--fullscreen", "--prefs", "p.json",
          "--edition", "2"}},
        {"run controls dropped",
         {"pranko", "--script", "s.yaml", "--record=r.yaml", "--report", "-", "--seconds", "3", "--seed", "4",
          "--log-level", "debug"},
         {"pranko", "--log-level", "debug", "--edition", "2"}},
        {"edition given as one word", {"pranko", "--edition=1", "--content", "mine"},
         {"pranko", "--content", "mine", "--edition", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppRelaunch::SetCommandLine(c.given);
        EXPECT_EQ(AppRelaunch::ArgumentsFor(2), c.wanted);
    }
    // The command line is static state, so it is emptied for later tests.
    AppRelaunch::SetCommandLine({});
}

// In a child, so the test goes on: the arguments arrive one by one, spaces and all.
TEST(AppRelaunch, TheExecHandsTheArgumentsOverAsAVector) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::string error;
        // sh takes the first word after the script as $0 and the rest as $@. printf repeats its
        // format for each of them, so the brackets show where every argument begins and ends.
        AppRelaunch::Exec("/bin/sh",
                          {"sh", "-c", "printf '[%s]' \"$@\"", "sh", "--user-dir", "/a b; rm x", "--edition", "2"},
                          error);
        // Reached only if Exec fails and returns. _exit skips the exit handlers copied from the
        // test program, and 99 fails the status check in the parent.
        _exit(99);
    }
    // As long as the parent holds a write end, read reports no end of output and the loop below
    // would hang.
    close(out[1]);
    std::string got;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(got, "[--user-dir][/a b; rm x][--edition][2]");
}

TEST(AppRelaunch, AFailedExecSaysWhyAndReturns) {
    std::string error;
    EXPECT_FALSE(AppRelaunch::Exec("/no/such/program", {"x"}, error));
    EXPECT_NE(error.find("/no/such/program"), std::string::npos);
    EXPECT_FALSE(AppRelaunch::Exec("", {}, error));
}

}  // namespace
