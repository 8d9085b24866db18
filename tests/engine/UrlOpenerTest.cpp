/*
 * Checks which addresses UrlOpener accepts and what command it starts for them. The first test
 * asks IsAllowed alone. The fixture replaces the launcher with one that records its arguments and
 * returns launchWorks, so Open runs in full without starting a program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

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
    // The quotes in the message keep the empty address visible when its case fails.
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << "\"" << c.url << "\"";
}

class UrlOpenerLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return launchWorks;
        });
    }
    // The launcher captures this and outlives the test inside UrlOpener, so it must be removed
    // before the fixture is destroyed.
    void TearDown() override { UrlOpener::SetLauncher(nullptr); }
    std::vector<std::vector<std::string>> calls;
    bool launchWorks = true;
};

TEST_F(UrlOpenerLaunch, TheAddressIsOneArgumentOfTheDesktopOpener) {
    EXPECT_TRUE(UrlOpener::Open("https://example.org/?q=a;b&c=$(x)"));
    ASSERT_EQ(calls.size(), 1u);
    // Exactly two arguments: the characters a shell would interpret stay inside the second one,
    // unchanged and unsplit.
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", "https://example.org/?q=a;b&c=$(x)"}));
}

TEST_F(UrlOpenerLaunch, ARefusedAddressStartsNothingAndAFailedStartIsReported) {
    engine::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    // Returning false is not enough: the refusal has to come before the launcher is called.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refusing to open the address \"file:///etc/passwd\""));
    // This address is an allowed one, so the false result and the second warning come from the
    // launcher's failure, not from a refusal.
    launchWorks = false;
    EXPECT_FALSE(UrlOpener::Open("mailto:team@example.org"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the desktop could not open mailto:team@example.org"));
}

}  // namespace
