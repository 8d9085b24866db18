/*
 * Loads small scenes written as YAML text and tests which problems engine::ReferenceCheck reports
 * for them. Check runs the loader and then the reference check, and the tests search the resulting
 * lines for fragments. Faulty entries sit beside good ones, so a check that complains too much
 * fails just as one that misses something.
 */
#include <gtest/gtest.h>

#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"
#include "FrontendFixture.h"

namespace {

class MenuContentCheck : public frontendtest::FrontendFixture {};

// What the reference check says of a scene given as text.
struct Problems {
    std::vector<std::string> lines;
    bool Has(const std::string& part) const {
        for (const auto& p : lines)
            if (p.find(part) != std::string::npos) return true;
        return false;
    }
};

Problems Check(const char* yaml, const std::string& file) {
    engine::SceneLoadReport report;
    auto scene = engine::SceneLoader().LoadFromText(yaml, file, report);
    // The fatal ASSERT macros need a function that returns void, so a failed load is recorded here
    // and the next line hands back text that matches none of the expected fragments.
    EXPECT_TRUE(scene) << (report.errors.empty() ? "" : report.errors.front().Text());
    if (!scene) return {{"the scene did not load"}};
    return {engine::ReferenceCheck::Run(*scene)};
}

TEST_F(MenuContentCheck, NamesMissingTextKeysAndCardsWithoutARecordOrScene) {
    const char* yaml = R"(scene: Broken
version: 1
objects:
  - name: Menu
    components:
      - {type: ControlButton, TextString: MENU_PLAY, ConfirmString: NO_SUCH_QUESTION}
      - {type: ControlLabel, TextString: NO_SUCH_TITLE}
  - name: Card
    components:
      - {type: ControlRadioButton, LevelIndex: 40, LevelToStart: NoSuchLevel}
  - name: Fine
    components:
      - {type: ControlRadioButton, LevelIndex: 0, LevelToStart: SampleHouse}
)";
    const Problems problems = Check(yaml, "Broken.yaml");
    auto has = [&](const std::string& part) { return problems.Has(part); };
    EXPECT_TRUE(has("Menu: ControlButton.ConfirmString: text key \"NO_SUCH_QUESTION\""));
    EXPECT_TRUE(has("Menu: ControlLabel.TextString: text key \"NO_SUCH_TITLE\""));
    // A known key on the same component as an unknown one must stay out of the report.
    EXPECT_FALSE(has("MENU_PLAY"));
    EXPECT_TRUE(has("Card: ControlRadioButton.LevelIndex 40 is no level record"));
    EXPECT_TRUE(has("Card: ControlRadioButton.LevelToStart: no scene \"NoSuchLevel\""));
    EXPECT_FALSE(has("Fine:"));
}

// Each playable card has a picture of its own on the level page, and its
// hint, description and briefing in every table.
TEST_F(MenuContentCheck, NamesCardsThatShareAPictureOrLackTheirTexts) {
    // LevelIndex picks from LevelImages, counted from 0: One gets Picture1, Two gets Picture1
    // again and Three gets Picture2. Later has index 7, past the three pictures, but names no
    // level to start.
    const char* yaml = R"(scene: Cards
version: 1
objects:
  - name: Page
    components:
      - type: LevelDataGUIRenderer
        LevelImages: [Textures/Menu/Levels/Picture1, Textures/Menu/Levels/Picture1, Textures/Menu/Levels/Picture2]
  - name: One
    components:
      - {type: ControlRadioButton, LevelIndex: 0, LevelToStart: SampleHouse}
  - name: Two
    components:
      - {type: ControlRadioButton, LevelIndex: 1, LevelToStart: SampleHouse}
  - name: Three
    components:
      - {type: ControlRadioButton, LevelIndex: 2, LevelToStart: SampleHouse}
  - name: Later
    components:
      - {type: ControlRadioButton, LevelIndex: 7}
)";
    const Problems problems = Check(yaml, "Cards.yaml");
    auto has = [&](const std::string& part) { return problems.Has(part); };
    EXPECT_TRUE(has("Two: ControlRadioButton.LevelIndex: its page shows the same picture as One's"))
        << testing::PrintToString(problems);
    EXPECT_FALSE(has("Three:"));
    EXPECT_FALSE(has("Later:")) << "a card that starts nothing needs no texts";
    // The colon matters: the line about Two mentions "One's", so only a line about One itself
    // could match "One:".
    EXPECT_FALSE(has("One:"));
}

}  // namespace
