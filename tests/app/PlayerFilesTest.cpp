#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

class PlayerFiles : public apptest::PrankoProgram {
protected:
    PlayerFiles() : PrankoProgram("pranko-player-files") {}
    // Every file below `dir`, relative to it, with its text.
    std::map<std::string, std::string> Files(const fs::path& dir) const {
        std::map<std::string, std::string> out;
        std::error_code ec;
        if (!fs::exists(dir, ec)) return out;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = Read(e.path().string());
        return out;
    }
};

// A test or a replay neither reads the player's settings nor leaves a trace
// in their folders; a window, --prefs or --user-dir do write.
TEST_F(PlayerFiles, AHeadlessRunTouchesThemOnlyWhenAFlagNamesThem) {
    const std::string stored = Write("data/pranko/prefs.json", "{\"Language\": 1, \"HasCustomLanguage\": 1}");
    const auto before = Files(dir_);
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "3"}), 0);
    EXPECT_EQ(Files(dir_), before) << "nothing written, nothing moved aside";

    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "3", "--user-dir", Path("stick")}), 0);
    const auto portable = Files(dir_ / "stick");
    EXPECT_TRUE(portable.contains("prefs.json"));
    EXPECT_TRUE(portable.contains("pranko.log"));
    EXPECT_EQ(Files(dir_ / "data"), (std::map<std::string, std::string>{{"pranko/prefs.json", Read(stored)}}));
    EXPECT_FALSE(fs::exists(dir_ / "state")) << "the log went to the portable folder";
}

// F12 puts the frame into the pictures folder (a portable game's own) and says where.
TEST_F(PlayerFiles, F12SavesAScreenshotIntoThePicturesFolder) {
    const std::string script = Write("f12.yaml", "- {at: 0.2, key: F12}\n");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--seconds", "0.5", "--script", script, "--user-dir", Path("stick"),
                   "--screenshot", Path("last.png")}),
              0);
    std::vector<std::string> shots;
    for (const auto& e : fs::directory_iterator(dir_ / "stick" / "screenshots")) shots.push_back(e.path().filename());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].starts_with("pranko-") && shots[0].ends_with(".png")) << shots[0];
    EXPECT_GT(fs::file_size(dir_ / "stick" / "screenshots" / shots[0]), 1000u);
    EXPECT_NE(Read(Path("stick/pranko.log")).find("screenshot saved to " + (dir_ / "stick" / "screenshots").string()),
              std::string::npos);
}

TEST_F(PlayerFiles, ADataFolderWithoutTheGameIsABadCommandLine) {
    fs::create_directories(dir_ / "empty");
    EXPECT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "1", "--data-dir", Path("empty")}), 2);
    EXPECT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "1", "--data-dir", Path("missing")}), 2);
}

// An install's layout given by the flag plays: content/ and generated/ side by side.
TEST_F(PlayerFiles, TheDataFolderFlagReadsAnInstallLayout) {
    fs::create_directories(dir_ / "share");
    fs::create_directory_symlink(PRANKO_CONTENT_DIR, dir_ / "share" / "content");
    fs::create_directory_symlink(PRANKO_GENERATED_DIR, dir_ / "share" / "generated");
    const std::string report = Path("report.json");
    ASSERT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--data-dir", Path("share"), "--report", report}), 0);
    EXPECT_NE(Read(report).find("\"scene\": \"Demo\""), std::string::npos) << Read(report);
}

}  // namespace
