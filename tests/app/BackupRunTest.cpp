/*
 * Wins a level, then works the backup and restore buttons of the settings page by scripted taps
 * and compares the player's records. The steps are separate program runs that share one user
 * folder, so the order matters: play, back up, delete the records, restore.
 */
#include "PlatformRestart.h"
#include "ProgramRun.h"

#include "framework/UserManager.h"
#include "game/level/GameAchievements.h"

namespace {

using apptest::PrankoProgram;
namespace fs = std::filesystem;

class BackupRun : public PrankoProgram {
protected:
    BackupRun() : PrankoProgram("pranko-backup") {}
    void SetUp() override {
        PrankoProgram::SetUp();
        Restart();
    }
    void TearDown() override {
        Restart();
        PrankoProgram::TearDown();
    }
    static void Restart() { apptest::PlatformRestart(); }
    // The menu, its settings, one of the two buttons, yes.
    int Settings(const std::string& user, int buttonX) {
        // Begins as a new start, so that the records come from the user folder and not from the
        // previous run's memory.
        Restart();
        // The two buttons share the height 504, and buttonX picks one: 208 backs up, 592 restores.
        // The tap at 3.5 confirms, which leaves half a second of the 4 second run to finish the
        // work.
        const std::string script = Write("settings.yaml", "- at: 1\n  tap_screen: [400, 300]\n"
                                                          "- at: 2\n  tap_screen: [200, 273]\n"
                                                          "- at: 3\n  tap_screen: [" +
                                                              std::to_string(buttonX) +
                                                              ", 504]\n- at: 3.5\n  tap_screen: [524, 318]\n");
        return Run({"--headless", "--scene", "Entry", "--seconds", "4", "--script", script, "--user-dir", user});
    }
};

TEST_F(BackupRun, ABackupFromTheSettingsBringsBackRecordsThatWereWiped) {
    const std::string user = Path("player");
    ASSERT_EQ(Run({"--headless", "--scene", "Level01", "--seconds", "70", "--seed", "1", "--script",
                   std::string(PRANKO_TEST_FIXTURES) + "/../replays/Level01/best.yaml", "--user-dir", user}),
              0);
    // The record must exist before the backup, or finding it after the restore would prove
    // nothing.
    ASSERT_NE(Read(user + "/prefs.json").find("\"LevelCompleted0\": 1"), std::string::npos);
    ASSERT_EQ(Settings(user, 208), 0);  // Back up
    EXPECT_TRUE(fs::exists(user + "/platform/cloud/slot0.save"));

    // The backup under platform/cloud stays, so the restore has a source.
    fs::remove(user + "/prefs.json");  // the records are gone
    ASSERT_EQ(Settings(user, 592), 0);  // Restore
    const std::string prefs = Read(user + "/prefs.json");
    EXPECT_NE(prefs.find("\"LevelCompleted0\": 1"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"LevelPerfect0\": 1"), std::string::npos) << prefs;
}

TEST_F(BackupRun, RestoringWithoutABackupChangesNothing) {
    const std::string user = Path("fresh");
    ASSERT_EQ(Settings(user, 592), 0);
    EXPECT_FALSE(fs::exists(user + "/platform/cloud/slot0.save"));
    EXPECT_EQ(Read(user + "/prefs.json").find("LevelCompleted0\": 1"), std::string::npos);
}

}  // namespace
