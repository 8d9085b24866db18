/*
 * Reads runtime settings from text in the test and then from the content folder through the
 * virtual file system. A section's type name selects the settings it fills, its keys replace
 * defaults, and faults are collected while parsing goes on. Current hands out shared settings, so
 * the second test resets them before and after use.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "framework/RuntimeSettings.h"

using QV::RuntimeSettings;

namespace {

TEST(RuntimeSettings, SectionsByTypeNameOverwriteTheDefaultsAndFaultsNameTheirLine) {
    std::vector<std::string> problems;
    const RuntimeSettings s = RuntimeSettings::Parse(
        "QV.ContentManagement.Runtime.RuntimeSettingsAndroid:\n"
        "  MainObbFileVersion: 21\n"
        "  UseMoregames: perhaps\n"
        "  Colour: blue\n"
        "QV.Nothing:\n"
        "  A: 1\n"
        "QV.ContentManagement.Generated.Runtime.RuntimeSettings:\n"
        "  ShortProjectName: ZDR\n",
        "Settings/RuntimeSettings.yaml", problems);
    EXPECT_EQ(s.MainObbFileVersion, 21);
    // "perhaps" is no boolean, so the default stays and the first problem reports it.
    EXPECT_FALSE(s.UseMoregames);
    EXPECT_EQ(s.PatchObbFileVersion, -1);
    EXPECT_EQ(s.ShortProjectName, "ZDR");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "Settings/RuntimeSettings.yaml:3: QV.ContentManagement.Runtime.RuntimeSettingsAndroid."
                           "UseMoregames: a value of the wrong kind; the default stays");
    EXPECT_NE(problems[1].find(":4: "), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find(":5: no settings of type QV.Nothing"), std::string::npos) << problems[2];
}

TEST(RuntimeSettings, TheShippedFileGivesTheDesktopValues) {
    ASSERT_TRUE(engine::Vfs::Init(nullptr));
    // Unmounting first leaves the content folder as the one place the settings can come from.
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
    RuntimeSettings::Reset();
    const RuntimeSettings& s = RuntimeSettings::Current();
    EXPECT_FALSE(s.UseMoregames);
    EXPECT_EQ(s.MainObbFileVersion, 21);
    EXPECT_TRUE(s.UseGooglePlayServices);
    EXPECT_FALSE(s.UseCloudSave);
    RuntimeSettings::Reset();
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    engine::Resources::Reset();
}

}  // namespace
