#pragma once
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>

#include "ProgramRun.h"

namespace apptest {

// The referee's winnable trick house as the first level behind the shipped
// menu, with the loader and pause menu of the menu tests' level.
class WonRound : public PrankoProgram {
protected:
    // Frames from the first tap on the menu to the level's first frame: the
    // level loads at the end of frame 91.
    static constexpr double LevelStart = 91.0 / 60;

    // Writes the content folder "won" and gives its path; `withIntro` keeps
    // the menu tests' episode intro in the level.
    std::string WonContent(bool withIntro = false) {
        const std::string fixtures = PRANKO_TEST_FIXTURES;
        const std::string house = Read(fixtures + "/tricks/Scenes/TrickHouse.yaml");
        const std::string room = Read(fixtures + "/frontend/Scenes/SampleHouse.yaml");
        EXPECT_FALSE(house.empty());
        std::string level = house;
        level.replace(level.find("scene: TrickHouse"), 17, "scene: Level01");
        const std::string anchor = "            CommentCharacter: \";\"\n";
        level.insert(level.find(anchor) + anchor.size(),
                     (withIntro ? Between(room, "      - name: Loader\n", "  - name: ZoneController")
                                : Between(room, "      - name: Loader\n", "      # The episode intro") +
                                      Between(room, "      - name: GameMenu\n", "  - name: ZoneController")));
        level += "\n" + Between(room, "  # The pause menu;", "");
        Write("won/Scenes/Level01.yaml", level);
        Write("won/BuildScenes.yaml", "editions:\n  \"1\": [Entry, Transition, Level01]\n");
        return Path("won");
    }

    // The menu intro, Play, Start, then the fixture's winning taps in the level.
    void WinFirstLevel(YAML::Emitter& script) {
        ScreenTap(script, 0.5, 400, 300);  // the menu intro
        ScreenTap(script, 1.0, 200, 207);  // Play
        ScreenTap(script, 1.2, 291, 134);  // the first level's card, after the lessons'
        ScreenTap(script, 1.5, 672, 534);  // Start
        for (YAML::Node e : YAML::LoadFile(std::string(PRANKO_TEST_FIXTURES) + "/tricks/won.yaml")) {
            e["at"] = e["at"].as<double>() + LevelStart - 1e-4;
            script << e;
        }
    }

    static void ScreenTap(YAML::Emitter& script, double at, int x, int y) {
        script << YAML::Flow << YAML::BeginMap << YAML::Key << "at" << YAML::Value << at << YAML::Key
               << "tap_screen" << YAML::Value << YAML::Flow << YAML::BeginSeq << x << y << YAML::EndSeq
               << YAML::EndMap;
    }
    static void Key(YAML::Emitter& script, double at, const std::string& key) {
        script << YAML::Flow << YAML::BeginMap << YAML::Key << "at" << YAML::Value << at << YAML::Key << "key"
               << YAML::Value << key << YAML::EndMap;
    }

    // Cuts `text` from the line that starts with `from` up to (not including)
    // the line that starts with `to`.
    static std::string Between(const std::string& text, const std::string& from, const std::string& to) {
        const auto a = text.find(from);
        const auto b = to.empty() ? std::string::npos : text.find(to, a);
        EXPECT_NE(a, std::string::npos) << from;
        return a == std::string::npos ? std::string()
                                      : text.substr(a, b == std::string::npos ? std::string::npos : b - a);
    }
};

}  // namespace apptest
