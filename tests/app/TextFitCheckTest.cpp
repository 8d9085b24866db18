/*
 * Runs the data check over the shipped content and searches its printed output for texts that do
 * not fit their boxes. The check is handed a callback that rebuilds the search path for whichever
 * edition it asks for. One test puts a fixture folder in front of the content and expects a
 * complaint, the other mounts the content alone and expects none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/DataCheck.h"
#include "engine/core/ClassState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/runtime/EngineComponents.h"
#include "game/Registration.h"
#include "../support/ScratchFolder.h"

namespace {

// The shipped content under a folder that replaces the German table.
class TextFitCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        ASSERT_TRUE(engine::Vfs::Init(nullptr));
    }
    void TearDown() override {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::Resources::Reset();
        engine::ClassState::ResetAll();
    }
    // Earlier mounts take precedence, so the order is the replacing folder, then the second
    // edition's folder, then the common content and the generated files. An empty first folder is
    // skipped: Mount("", 2) starts with Editions/2.
    static bool Mount(const std::string& first, int edition) {
        // The folders of the edition checked before must not serve the next one, so each call
        // begins with an empty search path.
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        bool ok = first.empty() || engine::Vfs::Mount(first);
        // The mount stands before "&& ok" so that it is tried even when the first folder failed;
        // the failure is still passed on in the result.
        if (edition == 2) ok = engine::Vfs::Mount(std::string(PRANKO_CONTENT_DIR) + "/Editions/2") && ok;
        return engine::Vfs::Mount(PRANKO_CONTENT_DIR) && engine::Vfs::Mount(PRANKO_GENERATED_DIR) && ok;
    }
    static std::string Check(const std::string& first) {
        std::ostringstream out;
        app::DataCheck::Run(out, [&](int edition) { return Mount(first, edition); });
        return out.str();
    }
};

TEST_F(TextFitCheckTest, AnOverlongTranslationIsNamedWithTableKeyAndObject) {
    const std::string text = Check(PRANKO_TEST_FIXTURES "/textfit");
    EXPECT_NE(text.find("Localization/Final/NEW_LANG_DE.txt: \"MENU_PLAY\" does not fit Scenes/Entry.yaml: "
                        "MainMenu/PlayButton: ControlButton.TextString: needs "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\"MENU_SETTINGS\" does not fit"), std::string::npos) << "it shrinks to fit: " << text;
    EXPECT_EQ(text.find("Lang.txt: \"MENU_PLAY\""), std::string::npos) << "English fits: " << text;
    // The two absences above would also hold for output that measured nothing, so this line shows
    // that the measuring took place.
    EXPECT_NE(text.find("texts measured"), std::string::npos) << text;
}

TEST_F(TextFitCheckTest, TheShippedTablesFitEveryBoxAndThePlayersSettingsAreLeftAlone) {
    testsupport::ScratchFolder dir{"pranko-fitprefs"};
    const std::string prefs = (dir.path() / "prefs.json").string();
    // A stored language choice gives the check something it could overwrite; the file must read
    // back character for character the same.
    const std::string stored = "{\"HasCustomLanguageKey\": 1, \"Language\": 3}";
    std::ofstream(prefs) << stored;
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    const std::string text = Check("");
    EXPECT_EQ(text.find("does not fit"), std::string::npos) << text;
    std::ifstream in(prefs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored) << "starting scenes saved nothing";
    // The preferences are static, so the file opened here would otherwise stay in use for later
    // tests.
    engine::PlayerPrefs::Reset();
}

}  // namespace
