/*
 * Runs the data check over a small fixture with three editions and looks at the text and the
 * problem count it returns. The check calls back with an edition number, and Mount swaps the
 * search path to that edition's content before its scenes are read. A problem found in several
 * editions is reported once, with their numbers in front.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/DataCheck.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/runtime/EngineComponents.h"
#include "game/Registration.h"

namespace {

const std::string kFixture = std::string(PRANKO_TEST_FIXTURES) + "/editions";

// Each edition is checked on its own search path: its folder ahead of the
// shared one, as the game mounts them.
class EditionDataCheck : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        ASSERT_TRUE(engine::Vfs::Init(nullptr));
        ASSERT_TRUE(Mount(1));
    }
    void TearDown() override {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::Resources::Reset();
    }
    // Clears the path first so that nothing of the previous edition stays visible. Edition 2 gets
    // its own folder and then the shared one; other numbers get the shared one alone, so 1 and 3
    // see the same files.
    static bool Mount(int edition) {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        if (edition == 2 && !engine::Vfs::Mount(kFixture + "/2")) return false;
        return engine::Vfs::Mount(kFixture + "/shared");
    }
};

TEST_F(EditionDataCheck, NamesTheEditionsOfEveryProblemAndChecksEachEditionsOwnScenes) {
    std::ostringstream out;
    std::vector<int> mounted;
    const int problems = app::DataCheck::Run(out, [&](int edition) {
        mounted.push_back(edition);
        return Mount(edition);
    });
    const std::string text = out.str();
    EXPECT_EQ(mounted, (std::vector<int>{1, 2, 3})) << "the forgotten edition folder is checked too";
    // The shared scene is wrong in both editions: one line says so.
    EXPECT_NE(text.find("editions 1, 2, 3: Scenes/Shed.yaml:8:"), std::string::npos) << text;
    // Only the second edition sees its own menu.
    EXPECT_NE(text.find("\nedition 2: Scenes/Entry.yaml:11:"), std::string::npos) << text;
    EXPECT_EQ(text.find("edition 1: Scenes/Entry.yaml"), std::string::npos) << text;
    EXPECT_NE(text.find("edition 3: BuildScenes.yaml"), std::string::npos) << text;
    // Counts merged lines: Shed for all three editions, Entry for 2 and BuildScenes for 3. Counted
    // per edition it would be 5.
    EXPECT_EQ(problems, 3) << text;
    EXPECT_NE(text.find("checked edition 1 (2 scenes), edition 2 (2 scenes), edition 3 (2 scenes): 3 problems"),
              std::string::npos)
        << text;
}

TEST_F(EditionDataCheck, AnEditionThatCannotBeMountedIsAProblemAndTheOthersAreStillChecked) {
    std::ostringstream out;
    // For edition 2 this answers false without calling Mount, so the search path stays as edition
    // 1 left it.
    const int problems = app::DataCheck::Run(out, [](int edition) { return edition != 2 && Mount(edition); });
    const std::string text = out.str();
    EXPECT_NE(text.find("edition 2: cannot mount the edition's content"), std::string::npos) << text;
    EXPECT_NE(text.find("editions 1, 3: Scenes/Shed.yaml:8:"), std::string::npos) << text;
    // At least the failed mount and the merged Shed line.
    EXPECT_GE(problems, 2);
}

}  // namespace
