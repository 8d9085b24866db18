/*
 * Checks that a write which fails partway leaves neither a partial new file nor a damaged old one.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/OutputTarget.h"
#include "../support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// A file size limit fails writes the way a full disk does; the child reports
// 0 when the write failed and left nothing behind.
TEST(OutputTargetTest, AFailedWriteLeavesNoFileAndKeepsTheOldOne) {
    const testsupport::ScratchFolder scratch("pranko-output");
    const fs::path& dir = scratch.path();
    std::ofstream(dir / "old.json") << "old\n";
    for (const char* name : {"new.json", "old.json"}) {
        const std::string target = (dir / name).string();
        // The limit is set in a child because a lowered hard limit cannot be raised again without
        // privilege and would stay with the test process.
        pid_t pid = fork();
        if (pid == 0) {
            // Going over the limit raises SIGXFSZ, which ends a process by default. Ignored, it
            // lets the write of 5000 bytes against 100 fail with an error code.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(app::OutputTarget::Write(target, std::string(5000, 'x'), "report") ? 1 : 0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // The exact listing also catches a temporary file left behind.
    EXPECT_EQ(left, std::vector<std::string>{"old.json"});
    std::ifstream in(dir / "old.json");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old");
}

}  // namespace
