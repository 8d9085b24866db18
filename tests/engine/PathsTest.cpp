/*
 * Checks how the program's folders and files are chosen from environment variables, explicit
 * overrides and built-in defaults. Paths keeps its choices in process-wide state and the
 * environment is shared too, so the fixture resets the first around each test and EnvVar restores
 * the second when it goes out of scope. Overrides may come before Init, which then fills in only
 * what is still open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Paths.h"
#include "ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the test's lifetime.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may become invalid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means the variable must be absent for the test, which is not the same as
        // being empty.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        // An empty optional says the variable did not exist before, so it is removed rather than
        // set to an empty string.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::Reset(); }
    void TearDown() override { Paths::Reset(); }
};

TEST_F(PathsTest, FollowsXdgFolders) {
    EnvVar data("XDG_DATA_HOME", "/data/home");
    EnvVar state("XDG_STATE_HOME", "/state/home");
    Paths::Init("pranko");
    EXPECT_EQ(Paths::userData(), "/data/home/pranko");
    EXPECT_EQ(Paths::prefsFile(), "/data/home/pranko/prefs.json");
    // The program name is used twice, for the folder and for the log file in it.
    EXPECT_EQ(Paths::logFile(), "/state/home/pranko/pranko.log");
    EXPECT_EQ(Paths::crashDir(), "/state/home/pranko/crashes");
}

TEST_F(PathsTest, UnsetOrRelativeXdgFallsBackToHome) {
    EnvVar home("HOME", "/home/tester");
    // A relative folder is ignored as if the variable were unset.
    EnvVar data("XDG_DATA_HOME", "relative/not/allowed");
    EnvVar state("XDG_STATE_HOME", nullptr);
    Paths::Init("pranko");
    EXPECT_EQ(Paths::userData(), "/home/tester/.local/share/pranko");
    EXPECT_EQ(Paths::logFile(), "/home/tester/.local/state/pranko/pranko.log");
}

TEST_F(PathsTest, OverridesWinAndDependentsFollow) {
    EnvVar data("XDG_DATA_HOME", "/data/home");
    Paths::SetUserData("/elsewhere");
    // The prefs file is worked out from the user data folder until it is set itself; after that,
    // moving the folder no longer affects it.
    EXPECT_EQ(Paths::prefsFile(), "/elsewhere/prefs.json");
    Paths::SetPrefsFile("/flag/prefs.json");
    Paths::SetUserData("/third");
    EXPECT_EQ(Paths::prefsFile(), "/flag/prefs.json");
    Paths::SetLogFile("/logs/run.log");
    // Crashes go beside the log file, so overriding /logs/run.log moves them to /logs/crashes.
    EXPECT_EQ(Paths::crashDir(), "/logs/crashes");
    Paths::SetContent("/my/content");
    Paths::SetGenerated("/my/generated");
    Paths::Init("pranko");  // late Init keeps what flags chose
    EXPECT_EQ(Paths::userData(), "/third");
    EXPECT_EQ(Paths::logFile(), "/logs/run.log");
    EXPECT_EQ(Paths::content(), "/my/content");
    EXPECT_EQ(Paths::generated(), "/my/generated");
}

TEST_F(PathsTest, ContentDefaultsComeFromTheProgram) {
    EnvVar state("XDG_STATE_HOME", "/state/home");
    Paths::Init("other", PRANKO_CONTENT_DIR, PRANKO_GENERATED_DIR);
    // Compared as paths, element by element, so a doubled separator in the build's definition
    // makes no difference.
    EXPECT_EQ(fs::path(Paths::content()), fs::path(PRANKO_CONTENT_DIR));
    EXPECT_EQ(fs::path(Paths::generated()), fs::path(PRANKO_GENERATED_DIR));
    EXPECT_EQ(Paths::logFile(), "/state/home/other/other.log");
}

TEST_F(PathsTest, EnsureDirCreatesParents) {
    enginetest::ScratchDir dir;
    std::string deep = dir / "a/b/c";
    EXPECT_TRUE(Paths::EnsureDir(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(Paths::EnsureDir(deep));  // already there
    // A regular file stands where a folder would be needed, and this must give false instead of an
    // exception.
    dir.Write("file", std::string("x"));
    EXPECT_FALSE(Paths::EnsureDir(dir / "file/below"));
}

}  // namespace
