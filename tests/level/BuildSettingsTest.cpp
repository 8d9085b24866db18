/*
 * Feeds settings texts to BuildSettings and checks the edition and platform flags that result,
 * along with the errors logged. The parser is tested on its own through Parse, and the later tests
 * go through GetCurrentAppName, which loads the file from the mounted folders. The settings are
 * static and so shared by the whole program, which is why the table test resets them before each
 * row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Vfs.h"
#include "game/level/BuildSettings.h"
#include "LevelFixture.h"
#include "../support/ScratchFolder.h"

using zdr::AppName;
using zdr::BuildSettings;

namespace {

class BuildSettingsTest : public leveltest::LevelFixture {};

struct Flags {
    // The rows fill this by position, so the order of app, PC, Mac and Linux must match both the
    // table and Current().
    AppName app;
    bool pc, mac, linux;
    // The defaulted comparison covers every member, so a flag added here is compared without
    // further work.
    bool operator==(const Flags&) const = default;
};

// The test framework uses this to print both sides of a failed comparison in readable form.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{" << static_cast<int>(f.app) << ", " << f.pc << ", " << f.mac << ", " << f.linux << "}";
}

Flags Current() {
    return {BuildSettings::CurrentAppName, BuildSettings::PCSplit, BuildSettings::MACSplit, BuildSettings::LinuxSplit};
}

// A line is known by its position as well as its key, and a bad one leaves its own setting at the
// initial value while the rest still apply. With the first two lines swapped both are rejected,
// giving ZDR1 and no PC flag, yet Mac and Linux are read. An empty line still takes up a place, so
// the lines after it keep their numbers.
TEST_F(BuildSettingsTest, EachLineIsCheckedByItself) {
    const char* corrupted = "BuildSettings file is currupted";
    const char* badLine = "Error with the build settings file!";
    struct Case {
        const char* what;
        const char* text;
        Flags expected;
        const char* message;  // nullptr: no error
    };
    const Case cases[] = {
        {"second edition", "BUILD_NUM>2\nPC_SPLIT>1\nMAC_SPLIT>0\nLINUX_SPLIT>1\n", {AppName::ZDR2, 1, 0, 1}, nullptr},
        {"CRLF endings", "BUILD_NUM>2\r\nPC_SPLIT>1\r\nMAC_SPLIT>1\r\nLINUX_SPLIT>0\r\n", {AppName::ZDR2, 1, 1, 0},
         nullptr},
        {"no final newline", "BUILD_NUM>1\nPC_SPLIT>0\nMAC_SPLIT>0\nLINUX_SPLIT>1", {AppName::ZDR1, 0, 0, 1}, nullptr},
        {"unknown build number", "BUILD_NUM>3\nPC_SPLIT>1\nMAC_SPLIT>0\nLINUX_SPLIT>0\n", {AppName::ZDR1, 1, 0, 0},
         "BuildSettings file: BUILD_NUM key doesn't have a valid build number"},
        {"value not a number", "BUILD_NUM>two\nPC_SPLIT>1\nMAC_SPLIT>0\nLINUX_SPLIT>0\n", {AppName::ZDR1, 1, 0, 0},
         corrupted},
        {"wrong key", "BUILD_NUMBER>2\nPC_SPLIT>0\nMAC_SPLIT>1\nLINUX_SPLIT>0\n", {AppName::ZDR1, 0, 1, 0}, corrupted},
        {"three parts", "BUILD_NUM>2>1\nPC_SPLIT>0\nMAC_SPLIT>0\nLINUX_SPLIT>0\n", {AppName::ZDR1, 0, 0, 0}, corrupted},
        {"no separator", "BUILD_NUM>2\nPC_SPLIT 1\nMAC_SPLIT>1\nLINUX_SPLIT>0\n", {AppName::ZDR2, 0, 1, 0}, corrupted},
        {"lines out of order", "PC_SPLIT>1\nBUILD_NUM>2\nMAC_SPLIT>1\nLINUX_SPLIT>1\n", {AppName::ZDR1, 0, 1, 1},
         corrupted},
        {"empty line", "BUILD_NUM>2\n\nMAC_SPLIT>1\nLINUX_SPLIT>1\n", {AppName::ZDR2, 0, 1, 1}, badLine},
        {"missing lines", "BUILD_NUM>2\nPC_SPLIT>1\n", {AppName::ZDR2, 1, 0, 0}, badLine},
        {"PC flag out of range", "BUILD_NUM>1\nPC_SPLIT>2\nMAC_SPLIT>1\nLINUX_SPLIT>0\n", {AppName::ZDR1, 0, 1, 0},
         "BuildSettings file: PC_SPLIT key doesn't have a valid build number"},
        {"MAC flag out of range", "BUILD_NUM>1\nPC_SPLIT>1\nMAC_SPLIT>5\nLINUX_SPLIT>1\n", {AppName::ZDR1, 1, 0, 1},
         "MAC_SPLIT key doesn't have a valid build number"},
        {"LINUX flag out of range", "BUILD_NUM>1\nPC_SPLIT>0\nMAC_SPLIT>0\nLINUX_SPLIT>-1\n", {AppName::ZDR1, 0, 0, 0},
         "LINUX_SPLIT key doesn't have a valid build number"},
    };
    for (const Case& c : cases) {
        // Without this, "lines out of order" would inherit ZDR2 from the row before it, because
        // its own build number is rejected.
        BuildSettings::Reset();
        // A new capture for each row, so a message from an earlier row cannot satisfy this one.
        engine::LogCapture log;
        BuildSettings::Parse(c.text, "BuildSettings/BuildSettings.txt");
        EXPECT_EQ(Current(), c.expected) << c.what;
        if (c.message) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.what;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << c.what;
        }
        EXPECT_TRUE(BuildSettings::AndroidSplit) << c.what << ": no line sets it";
    }
}

// Lines are numbered from 1, so the bad Mac value on the third line is reported as 3. The name in
// the message is the one passed to Parse.
TEST_F(BuildSettingsTest, AFaultNamesTheFileAndLine) {
    engine::LogCapture log;
    BuildSettings::Parse("BUILD_NUM>1\nPC_SPLIT>1\nMAC_SPLIT>x\nLINUX_SPLIT>0\n", "BuildSettings/BuildSettings.txt");
    EXPECT_TRUE(log.Contains("BuildSettings/BuildSettings.txt:3: BuildSettings file is currupted"));
}

// There is no Parse call here: asking for the app name is enough to load the file.
TEST_F(BuildSettingsTest, TheShippedFileIsTheFirstEdition) {
    engine::LogCapture log;
    EXPECT_EQ(BuildSettings::GetCurrentAppName(), AppName::ZDR1);
    EXPECT_TRUE(BuildSettings::IsStandaloneSplited());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(BuildSettingsTest, TheSecondEditionFolderMountedFirstMakesTheSecondEdition) {
    // Mounted before the name is asked for, because that is when the file is read.
    ASSERT_TRUE(engine::Vfs::Mount(std::string(PRANKO_CONTENT_DIR) + "/Editions/2", true));
    EXPECT_EQ(BuildSettings::GetCurrentAppName(), AppName::ZDR2);
}

TEST_F(BuildSettingsTest, AMissingFileKeepsTheInitialValues) {
    // All content folders are taken away so that no settings file can be found, and an empty
    // folder is mounted in their place.
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    const testsupport::ScratchFolder empty("pranko-no-content");
    ASSERT_TRUE(engine::Vfs::Mount(empty.path().string()));
    engine::LogCapture log;
    EXPECT_EQ(BuildSettings::GetCurrentAppName(), AppName::ZDR1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BuildSettings file doesn't exist!"));
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(Current(), (Flags{AppName::ZDR1, false, false, false}));
}

}  // namespace
