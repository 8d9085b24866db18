#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/ProjectLinks.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/frontend/LanguageComboBox.h"
#include "game/core/LocalizationManager.h"
#include "MenuWorld.h"

namespace {

class Links : public frontendtest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        engine::ProjectLinks::Set(kHome, kMail);
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return launchWorks;
        });
    }
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        engine::ProjectLinks::Set("", "");
        MenuWorld::TearDown();
    }
    bool Says(const std::string& text) const {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static constexpr const char* kHome = "https://pranko.example/";
    static constexpr const char* kMail = "mailto:team@pranko.example";
    std::vector<std::string> opened;
    bool launchWorks = true;
};

// On 800 x 600 the row's canvas is 864 x 648 at 600/648: three 64-unit
// buttons from x 336 (the page, the mail, the more-games page), along the bottom edge.
TEST_F(Links, TheRowOpensItsAddressesButNotFromUnderTheIntro) {
    Start("Entry");
    Frame(30);
    Tap(340, 570);  // the intro takes this one
    EXPECT_TRUE(opened.empty());
    Tap(340, 570);
    Tap(400, 570);
    EXPECT_EQ(opened, (std::vector<std::string>{kHome, kMail}));
}

// A build without the project's addresses shows no button for them; with
// one, that one sits beside the more-games button in the middle.
TEST_F(Links, APageWithoutAnAddressHasNoButton) {
    struct Case {
        const char* home;
        const char* mail;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"", "", {}},
        {kHome, "", {kHome}},
        {"", kMail, {kMail}},
    };
    for (const Case& c : cases) {
        engine::ProjectLinks::Set(c.home, c.mail);
        Start("Entry");
        Frame(30);
        Tap(400, 570);  // the intro
        opened.clear();
        // Along the row, clear of every button's edge; one button taken twice counts once.
        for (float x = 305; x < 510; x += 20) {
            const std::size_t before = opened.size();
            Tap(x, 570);
            if (opened.size() > before && before > 0 && opened[before] == opened[before - 1]) opened.pop_back();
        }
        EXPECT_EQ(opened, c.opened) << "homepage '" << c.home << "', contact '" << c.mail << "'";
    }
}

// A desktop without an opener: the button says so for a few seconds.
TEST_F(Links, ALinkThatDoesNotOpenTellsThePlayer) {
    Start("Entry");
    Frame(30);
    Tap(340, 570);  // the intro
    launchWorks = false;
    Tap(340, 570);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Says("The link could not be opened."));
    Seconds(2);
    EXPECT_TRUE(Says("The link could not be opened."));
    Seconds(1.5);
    EXPECT_FALSE(Says("The link could not be opened."));
}

class Flags : public frontendtest::FrontendFixture {
protected:
    zdr::LanguageComboBox& Make() {
        auto scene = std::make_unique<engine::Scene>("T");
        auto* box = scene->CreateObject("Flags").AddComponent<zdr::LanguageComboBox>();
        box->LanguageFlagType = {zdr::Language::Lang, zdr::Language::NEW_LANG_DE};
        box->SelectedFlag = {nullptr, nullptr};
        box->UnselectedFlag = {nullptr, nullptr};
        // The scene owns the box, so it is kept in the fixture; otherwise the returned reference
        // would dangle.
        scene_ = std::move(scene);
        return *box;
    }
};

TEST_F(Flags, TheDropDownShowsTheStoredLanguageOrEnglish) {
    zdr::LanguageComboBox& box = Make();
    struct Case {
        int stored;
        int entry;
    };
    // CurrentEntry gives a position in LanguageFlagType, not a language number: the stored 3 is
    // German, entry 1. Italian, 4, is a language but not in this list, so it shows entry 0 just
    // like 42 and -1.
    for (const Case c : {Case{0, 0}, Case{3, 1}, Case{42, 0}, Case{-1, 0}, Case{4, 0}}) {
        engine::PlayerPrefs::SetInt("Language", c.stored);
        EXPECT_EQ(box.CurrentEntry(), c.entry) << "stored " << c.stored;
    }
    engine::PlayerPrefs::SetInt("Language", 0);
    box.Select(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(zdr::LocalizationManager::HasCustomLanguageKey), 1);
    box.Select(7);  // past the list: nothing
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 3);
}

}  // namespace
