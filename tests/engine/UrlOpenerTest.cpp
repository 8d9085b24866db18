#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "ScratchDir.h"

using engine::UrlOpener;

namespace {

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/pranko", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:team@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"https://example.org/a;b|c&d`e`", true},  // one argument, no shell: harmless text
        {"/usr/bin/xterm", false},
        {"example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << "\"" << c.url << "\"";
}

// Puts a recording launcher in place of the real one, so these tests open no browser.
// `launchWorks` is read at each call, so a test can make later starts fail.
class UrlOpenerLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return launchWorks;
        });
    }
    // The launcher holds a pointer to this fixture and must not outlive it; the real start tested
    // below also needs it gone.
    void TearDown() override { UrlOpener::SetLauncher(nullptr); }
    std::vector<std::vector<std::string>> calls;
    bool launchWorks = true;
};

TEST_F(UrlOpenerLaunch, TheAddressIsOneArgumentOfTheDesktopOpener) {
    EXPECT_TRUE(UrlOpener::Open("https://example.org/?q=a;b&c=$(x)"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", "https://example.org/?q=a;b&c=$(x)"}));
}

// The refused address must fail before the launcher is reached, hence the check that `calls` is
// empty before the second Open, which does reach it and fails there.
TEST_F(UrlOpenerLaunch, ARefusedAddressStartsNothingAndAFailedStartIsReported) {
    engine::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refusing to open the address \"file:///etc/passwd\""));
    launchWorks = false;
    EXPECT_FALSE(UrlOpener::Open("mailto:team@example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the desktop could not open mailto:team@example.org"));
}

// The real start: the opener is looked up on PATH, so a folder with or
// without one stands for a desktop with or without it.
TEST(UrlOpenerStart, AMissingOpenerIsReportedAndAPresentOneStarts) {
    enginetest::ScratchDir dir;
    const char* old = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string path = old ? old : "";
    engine::LogCapture log;
    // The folder "empty" is never created, so the search finds no opener.
    setenv("PATH", (dir / "empty").c_str(), 1);
    EXPECT_FALSE(UrlOpener::Open("https://example.org/pranko"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not open https://example.org/pranko: no xdg-open"));

    dir.Write("bin/xdg-open", std::string("#!/bin/sh\nexit 0\n"));
    // A file needs execute permission to be started. The script names /bin/sh by its full path, so
    // it runs although PATH holds only this folder.
    chmod((dir / "bin/xdg-open").c_str(), 0755);
    setenv("PATH", (dir / "bin").c_str(), 1);
    EXPECT_TRUE(UrlOpener::Open("https://example.org/pranko"));
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
