#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"

using apptest::PrankoProgram;

namespace {

class LevelCards : public PrankoProgram {
protected:
    // The first frame of `scene` in `edition`, as a dump.
    nlohmann::json FirstFrame(const std::string& scene, int edition) {
        engine::ClassState::ResetAll();
        const std::string dump = Path("dump.json");
        EXPECT_EQ(Run({"--headless", "--scene", scene, "--edition", std::to_string(edition), "--frames", "1",
                       "--prefs", Path("prefs.json"), "--dump", dump}),
                  0)
            << scene;
        return nlohmann::json::parse(Read(dump));
    }
    static const nlohmann::json* Component(const nlohmann::json& dump, const std::string& type) {
        for (auto& o : dump["objects"])
            for (auto& c : o["components"])
                if (c["type"] == type) return &c["fields"];
        return nullptr;
    }
    // The levels of an edition's build list: every listed scene but the menu,
    // the transition and the showrooms, and no place kept for one to come.
    static std::set<std::string> ShippedLevels(int edition) {
        const std::set<std::string> showrooms = {"Entry", "Transition", "Demo", "SampleHouse"};
        std::set<std::string> out;
        const YAML::Node list =
            YAML::LoadFile(std::string(PRANKO_CONTENT_DIR) + "/BuildScenes.yaml")["editions"][std::to_string(edition)];
        for (const YAML::Node& scene : list)
            if (!scene.IsNull() && !showrooms.count(scene.as<std::string>())) out.insert(scene.as<std::string>());
        return out;
    }
};

// Every card of the shipped level selections leads to a level that can be
// won and lost: a referee counting tricks, a Pranko who carries objects and
// can ask to leave, and a Grumbold who can catch him. A showcase without
// them gets no card.
TEST_F(LevelCards, EveryCardLeadsToALevelThatCanBeWonAndLost) {
    for (int edition : {1, 2}) {
        const nlohmann::json menu = FirstFrame("Entry", edition);
        std::vector<std::string> levels;
        for (auto& o : menu["objects"])
            for (auto& c : o["components"])
                if (c["type"] == "ControlRadioButton" && !c["fields"]["LevelToStart"].get<std::string>().empty())
                    levels.push_back(c["fields"]["LevelToStart"]);
        // Each level of the build list has its card, and no card leads elsewhere.
        EXPECT_EQ(std::set<std::string>(levels.begin(), levels.end()), ShippedLevels(edition)) << "edition " << edition;
        EXPECT_EQ(levels.size(), ShippedLevels(edition).size()) << "edition " << edition << ": two cards, one level";
        for (const std::string& level : levels) {
            const nlohmann::json d = FirstFrame(level, edition);
            const nlohmann::json* game = Component(d, "GameInfo");
            ASSERT_NE(game, nullptr) << level << ": no referee";
            EXPECT_EQ((*game)["GameMode"], "Classic") << level;
            EXPECT_GT((*game)["TotalTricksCount"].get<int>(), 0) << level << ": nothing to win";
            EXPECT_FALSE((*game)["Pranko"].is_null()) << level;
            EXPECT_FALSE((*game)["Grumbold"].is_null()) << level << ": nobody to be caught by";
            const nlohmann::json* pranko = Component(d, "Pranko");
            ASSERT_NE(pranko, nullptr) << level;
            EXPECT_FALSE((*pranko)["InvManager"].is_null()) << level << ": Pranko carries nothing";
            EXPECT_FALSE((*pranko)["ExitConfirmMessage"].get<std::string>().empty())
                << level << ": the front door's question has no words";
            const nlohmann::json* grumbold = Component(d, "Grumbold");
            ASSERT_NE(grumbold, nullptr) << level;
            EXPECT_FALSE((*grumbold)["HitPrankoAction"].is_null()) << level << ": a catch would have no hit";
        }
    }
}

}  // namespace
