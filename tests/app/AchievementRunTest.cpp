/*
 * Runs the whole program headless inside the test process and checks which achievements outlive a
 * run. The first test wins a level, restarts the platform and starts again on the same user
 * folder, so the folder links the two runs. The second plays the same level without a user folder
 * and expects nothing to be kept.
 */
#include "PlatformRestart.h"
#include "ProgramRun.h"

#include "framework/UserManager.h"
#include "game/level/GameAchievements.h"

namespace {

using apptest::PrankoProgram;

class AchievementRun : public PrankoProgram {
protected:
    AchievementRun() : PrankoProgram("pranko-achievements") {}
    void SetUp() override {
        PrankoProgram::SetUp();
        Restart();
    }
    void TearDown() override {
        Restart();
        PrankoProgram::TearDown();
    }
    static void Restart() { apptest::PlatformRestart(); }
};

TEST_F(AchievementRun, WinningALevelEarnsAchievementsThatTheNextStartShowsInTheMenu) {
    const std::string user = Path("player");
    ASSERT_EQ(Run({"--headless", "--scene", "Level01", "--seconds", "70", "--seed", "1", "--script",
                   std::string(PRANKO_TEST_FIXTURES) + "/../replays/Level01/best.yaml", "--user-dir", user}),
              0);
    // The folder is named after the system user running the test, so the path has to be built
    // here.
    const std::string kept = Read(user + "/platform/users/local-" + std::to_string(getuid()) + "/achievements.txt");
    EXPECT_NE(kept.find("ACH_FIRST_LEVEL 1 1"), std::string::npos) << kept;

    // Without this the user manager could still hold the unlocked achievements in memory, and the
    // checks below would pass without the file being read.
    Restart();
    // The menu, then its Achievements page.
    const std::string open =
        Write("open.yaml", "- at: 1\n  tap_screen: [400, 300]\n- at: 2\n  tap_screen: [200, 470]\n");
    const std::string dump = Path("dump.json");
    ASSERT_EQ(Run({"--headless", "--scene", "Entry", "--seconds", "3", "--script", open, "--user-dir", user, "--dump",
                   dump}),
              0);
    EXPECT_TRUE(Active(nlohmann::json::parse(Read(dump)), "Achievements"));
    QV::UserManager::ProfilePtr me = QV::UserManager::Instance()->DefaultUser();
    ASSERT_NE(me, nullptr);
    for (const char* id : {zdr::GameAchievements::kFirstTrick, zdr::GameAchievements::kFirstLevel,
                           zdr::GameAchievements::kPerfect}) {
        const QV::UserManager::Achievement* a = me->GetAchievement(id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_TRUE(a->IsUnlocked) << id;
    }
    // Shows that the second start does not simply unlock everything.
    EXPECT_FALSE(me->GetAchievement(zdr::GameAchievements::kHoliday)->IsUnlocked);
}

// A run that keeps no player files earns nothing and writes nothing.
TEST_F(AchievementRun, APlainHeadlessRunKeepsNoAchievements) {
    ASSERT_EQ(Run({"--headless", "--scene", "Level01", "--seconds", "70", "--seed", "1", "--script",
                   std::string(PRANKO_TEST_FIXTURES) + "/../replays/Level01/best.yaml"}),
              0);
    // Run has returned, but the manager is shared by the process and can still be asked.
    EXPECT_FALSE(QV::UserManager::Instance()->IsInitialized());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data/pranko/platform"));
}

}  // namespace
