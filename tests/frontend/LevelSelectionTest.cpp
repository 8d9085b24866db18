#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frontend/ControlButton.h"
#include "game/frontend/ControlRadioButton.h"
#include "game/frontend/ControlRadioButtonInitializer.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/level/Level.h"
#include "MenuWorld.h"

using engine::PlayerPrefs;
using zdr::ControlRadioButton;
using zdr::Level;

namespace {

class LevelSelection : public frontendtest::MenuWorld {
protected:
    // The menu with its intro already seen, the level selection open.
    void Open(const std::function<void()>& beforeOpen = {}) {
        zdr::GameIntroAnimation::Finished = true;
        Start("Entry");
        Frame();
        if (beforeOpen) beforeOpen();
        zdr::Control::SetObjectActive(Find("MainMenu"), false);
        zdr::Control::SetObjectActive(Find("LevelSelection"), true);
        Frame(2);
    }
    ControlRadioButton& Card(int n) const {
        return *Find("LevelSelection/Cards/Card" + std::to_string(n))->GetComponent<ControlRadioButton>();
    }
    static std::string Picture(const ControlRadioButton& c) {
        if (c.Textures.empty() || !c.Textures[0]) return "";
        std::string p = c.Textures[0]->path();
        p = p.substr(p.rfind('/') + 1);
        return p.substr(0, p.rfind('.'));
    }
    static void Won(int record, int rating, bool perfect) { Level::SaveScore(record, 1, rating, true, perfect, false); }
    // How many times the last frame drew the picture of `path`.
    int Drew(const std::string& path) const {
        int n = 0;
        for (const auto& c : runtime_->lastDrawList().commands())
            if (c.kind == engine::DrawCommand::Kind::Texture && c.texture && c.texture->path() == path) ++n;
        return n;
    }
};

// What a card shows and allows, by the stored records: its picture, the
// best rating, and whether it takes taps. Card 2 is given a scene that
// exists, so only the records decide whether it is reached.
TEST_F(LevelSelection, CardsShowTheirRecordsAndLockLevelsNotYetReached) {
    struct Case {
        const char* name;
        std::function<void()> records;
        const char* card1;
        const char* label1;
        const char* card2;
        bool locked2;
        const char* card3;
        bool locked3;
    };
    const Case cases[] = {
        {"nothing played", [] {}, "NumberCard1", "0%", "NumberCard2_locked", true, "NumberCard3_locked", true},
        {"first lost", [] { Level::SaveScore(0, 0, 35, false, false, false); }, "NumberCard1", "35%", "NumberCard2_locked", true,
         "NumberCard3_locked", true},
        {"first won", [] { Won(0, 70, false); }, "NumberCard1_passed", "70%", "NumberCard2", false, "NumberCard3_locked", true},
        {"first perfect", [] { Won(0, 100, true); }, "NumberCard1_perfect", "100%", "NumberCard2", false, "NumberCard3_locked", true},
        // Card 3 starts the third level: reached once the second is passed.
        {"second won, first not", [] { Won(1, 80, false); }, "NumberCard1", "0%", "NumberCard2_locked", true, "NumberCard3", false},
        {"two won", [] { Won(0, 60, false); Won(1, 100, true); }, "NumberCard1_passed", "60%", "NumberCard2_perfect", false,
         "NumberCard3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < Level::LevelsCount; ++i) Level::SaveScore(i, 0, 0, false, false, true);
        c.records();
        Open([&] { Card(2).LevelToStart = "Demo"; });
        EXPECT_EQ(Picture(Card(1)), c.card1);
        EXPECT_EQ(Card(1).TextString, c.label1);
        EXPECT_FALSE(Card(1).Locked);
        EXPECT_EQ(Picture(Card(2)), c.card2);
        EXPECT_EQ(Card(2).Locked, c.locked2);
        EXPECT_EQ(Picture(Card(3)), c.card3);
        EXPECT_EQ(Card(3).Locked, c.locked3);
    }
}

TEST(LevelReached, OpensEachEditionAndFollowsWonLevels) {
    // Without preferences every record reads 0: only the editions' first levels are reached.
    EXPECT_TRUE(ControlRadioButton::IsLevelReached(0));
    // Records of both editions share one row of indexes. 0 and 18 are first levels and need no
    // earlier win, 1 and 19 need the record before them, and -1 and 32 lie outside the row and
    // count as not reached.
    EXPECT_TRUE(ControlRadioButton::IsLevelReached(18));
    EXPECT_FALSE(ControlRadioButton::IsLevelReached(1));
    EXPECT_FALSE(ControlRadioButton::IsLevelReached(19));
    EXPECT_FALSE(ControlRadioButton::IsLevelReached(-1));
    EXPECT_FALSE(ControlRadioButton::IsLevelReached(32));
}

// A card may name the record whose win opens it: the tutorials are open from
// the start though they sit after the first levels' records, and the level
// after them opens with the level that was before them.
TEST_F(LevelSelection, ACardOpensWithTheRecordItNames) {
    using B = ControlRadioButton;
    struct Case {
        const char* what;
        int level, openedBy;
        bool reached;
    };
    const std::vector<Case> cases = {
        {"a tutorial after Level03, open from the start", 3, B::kOpen, true},
        {"the next tutorial, after the first one (not won)", 4, 3, false},
        {"the level after the tutorials, opened by Level03", 6, 2, true},
        {"the same level by the record before it", 6, B::kRecordBefore, false},
        {"Level02 by the record before it", 1, B::kRecordBefore, true},
        {"no record to open it", 6, 40, false},
        {"no record at all", 40, B::kOpen, false},
    };
    Won(0, 80, false);
    Won(2, 80, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(B::IsLevelReached(c.level, c.openedBy), c.reached);
    }
}

TEST_F(LevelSelection, ALockedCardTakesNoTapAndAMissingSceneIsReported) {
    engine::LogCapture log;
    Open([&] { Card(2).LevelToStart = "NoSuchLevel"; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Card2: level button for scene \"NoSuchLevel\", which is not in the content folders"));
    EXPECT_TRUE(Card(2).Locked);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Card3")) << "a card without a level yet is locked quietly";
    TapControl("LevelSelection/Cards/Card2");
    EXPECT_EQ(Card(2).TextureIndex, 0);
    EXPECT_EQ(Card(4).TextureIndex, 2) << "the first card, the first lesson's, stays selected";
}

// A new player's selection opens on the first card, the first lesson's.
TEST_F(LevelSelection, SelectingACardFillsThePageAndTheStartButton) {
    Open();
    auto& page = *Find("LevelSelection/Page")->GetComponent<zdr::LevelDataGUIRenderer>();
    auto& start = *Find("LevelSelection/StartButton")->GetComponent<zdr::ControlButton>();
    EXPECT_EQ(page.SelectedLevel, 3);
    EXPECT_EQ(page.Title, "Lesson 1: Grumbold's Cottage");
    EXPECT_EQ(page.DurationActual, "10:00");
    EXPECT_EQ(page.TricksPlayedActual, "0 / 3");
    EXPECT_EQ(start.LevelToStart, "Tutorial01");
    EXPECT_EQ(PlayerPrefs::GetInt("LastLoadedLevel", -1), 3);
    Frame();
    EXPECT_EQ(Drew("Textures/Menu/StarEmpty"), 3) << "one empty star per trick";
    EXPECT_EQ(Drew("Textures/Menu/Star"), 0) << "none played yet";
}

// The last level played is selected again, found by its record, not by
// its card's place (the lessons' cards come before the first level's).
TEST_F(LevelSelection, TheLastLevelPlayedIsSelectedByItsRecord) {
    struct Case {
        const char* what;
        int stored;
        bool level01Won;
        int card;  // CardN selected: N = record + 1
    };
    const std::vector<Case> cases = {
        // In this order: a won level stays won for the cases after it.
        {"the second level, not reached", 1, false, 4},
        {"the first level", 0, false, 1},
        {"the first lesson", 3, false, 4},
        {"the second level, reached", 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open([&] {
            PlayerPrefs::SetInt("LastLoadedLevel", c.stored);
            if (c.level01Won) Won(0, 80, false);
        });
        const auto& page = *Find("LevelSelection/Page")->GetComponent<zdr::LevelDataGUIRenderer>();
        EXPECT_EQ(page.SelectedLevel, c.card - 1);
        EXPECT_EQ(Card(c.card).TextureIndex, 2);
    }
}

// A damaged preference file: the page draws no more stars than a level
// holds, and the holidays' total adds up without running over.
TEST_F(LevelSelection, ADamagedRecordDrawsAPageOfSensibleSize) {
    Open([] {
        PlayerPrefs::SetInt("TricksTotal3", 10000000);
        PlayerPrefs::SetInt("TricksPlayed3", 10000000);
        for (int record : {18, 19}) {
            PlayerPrefs::SetInt("TricksTotal" + std::to_string(record), 4);
            PlayerPrefs::SetInt("TricksPlayed" + std::to_string(record), 2147483647);
        }
    });
    auto& page = *Find("LevelSelection/Page")->GetComponent<zdr::LevelDataGUIRenderer>();
    ASSERT_GE(page.LevelImages.size(), 2u);
    EXPECT_EQ(page.TricksPlayedActual, "99 / 99");
    EXPECT_EQ(page.TotalTricksPlayed, 8);
    Frame();
    EXPECT_EQ(Drew("Textures/Menu/StarEmpty"), 99);
    EXPECT_EQ(Drew("Textures/Menu/Star"), 99);
}

TEST_F(LevelSelection, ADoubleTapStartsTheLevelTwoSlowTapsOnlySelect) {
    Open();
    TapControl("LevelSelection/Cards/Card1");
    // A tap takes two frames, press and release. From lift to lift this makes 16 + 2 = 18 frames
    // or 0.3 s, too slow for a double tap, while the 3 + 2 = 5 frames further down are 0.08 s and
    // start the level.
    Frame(16);  // 0.3 s after the first lift
    TapControl("LevelSelection/Cards/Card1");
    EXPECT_EQ(sceneName(), "Entry");
    Frame(3);  // 0.08 s
    TapControl("LevelSelection/Cards/Card1");
    EXPECT_EQ(sceneName(), "Level01");
}

TEST(LevelSelectionInitializer, TheStoredLastLevelIsUsedOnlyWithinReach) {
    struct Case {
        int stored;
        bool second;
        int buttons;
        int selected;
    };
    // In the first edition 16 is still accepted with 18 buttons, but 17 falls back to 0; in the
    // second 13 is the last one accepted with 14 buttons. Negative values and values beyond the
    // buttons, such as 5 with three of them, select 0 as well.
    const Case cases[] = {{0, false, 18, 0},  {5, false, 18, 5},  {16, false, 18, 16}, {17, false, 18, 0},
                          {-3, false, 18, 0}, {13, true, 14, 13}, {14, true, 14, 0},   {5, false, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(zdr::ControlRadioButtonInitializer::ButtonToSelect(c.stored, c.second, c.buttons), c.selected)
            << c.stored << (c.second ? " second edition" : " first edition");
}

}  // namespace
