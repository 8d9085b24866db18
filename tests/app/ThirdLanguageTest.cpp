/*
 * Follows a new translation from an empty skeleton to a playable table. The fixture runs the
 * localisation tool to make the skeleton, fills in four menu texts and drops the other marked
 * lines. The test then runs the game with a French locale, reads the button texts from its dump,
 * and finally runs the data check on the same folder. That check works on search paths mounted in
 * the test process itself, so they are cleared away at the end.
 */
#include <map>
#include <sstream>

#include "app/DataCheck.h"
#include "engine/core/ClassState.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "ProgramRun.h"
#include "../support/SavedEnvironment.h"
#include "tools/loc/LocProgram.h"

namespace {

namespace fs = std::filesystem;

// docs/translating.md, followed: a French table started from the English
// one with the tool, a few texts translated, the rest left out; the game on
// a French system plays it, and the check names what it still lacks.
class ThirdLanguageTest : public apptest::PrankoProgram {
protected:
    ThirdLanguageTest() : PrankoProgram("pranko-french") {}
    // Clears the mounts made by the data check, and the resources and class state with them,
    // before the base class does its own teardown.
    void TearDown() override {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::Resources::Reset();
        engine::ClassState::ResetAll();
        PrankoProgram::TearDown();
    }
    // Puts the program name in front, as a command line would have it. The argv pointers look into
    // the strings of args, so args must not change once they have been gathered. The tool's error
    // text comes back through err, its normal output is dropped.
    static int Loc(std::vector<std::string> args, std::string& err) {
        args.insert(args.begin(), "pranko-loc");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::ostringstream out, errs;
        const int code = loc::LocProgram::Main(static_cast<int>(argv.size()), argv.data(), out, errs);
        err = errs.str();
        return code;
    }
    // The skeleton with the menu translated and every line still marked left out.
    std::string MakeFrenchTable() {
        // An XML file without strings gives the tool no translations to fill in, so the skeleton
        // rests on the English table alone.
        const std::string none = Write("none.xml", "<strings/>");
        std::string err;
        EXPECT_EQ(Loc({"TemplateLangCreator", "--xml", none, "--original",
                       std::string(PRANKO_CONTENT_DIR) + "/Localization/Final/Lang.txt", "--out",
                       Path("NEW_LANG_FR.txt")},
                      err),
                  0)
            << err;
        const std::map<std::string, std::string> french = {
            {"MENU_PLAY", "Jouer"}, {"MENU_SETTINGS", "Réglages"}, {"MENU_CREDITS", "Générique"}, {"MENU_QUIT", "Quitter"}};
        std::istringstream skeleton(Read(Path("NEW_LANG_FR.txt")));
        std::string table = "; Français\n", line;
        int marked = 0;
        while (std::getline(skeleton, line)) {
            // The key is what stands before "<>", so a line starting "MENU_PLAY<>" gives
            // MENU_PLAY. A line without "<>" is taken whole, matches no translation and goes on to
            // the marker test.
            const std::string key = line.substr(0, line.find("<>"));
            if (auto it = french.find(key); it != french.end())
                table += key + "<>" + it->second + "\n";
            else if (line.find("@@@") == std::string::npos)
                table += line + "\n";  // the level keys keep their English text
            else
                ++marked;
        }
        // Guards the filtering: if the tool stopped writing "@@@", untranslated lines would be
        // kept as finished text and the missing keys would go unnoticed.
        EXPECT_GT(marked, 100) << "the skeleton marks every text still to translate";
        fs::create_directories(dir_ / "french/Localization/Final");
        Write("french/Localization/Final/NEW_LANG_FR.txt", table);
        return Path("french");
    }

    // As a member it is built before the test body changes LANG and destroyed after TearDown, so
    // it spans the whole change.
    testsupport::SavedEnvironment locale_{testsupport::kLocaleVariables};
};

TEST_F(ThirdLanguageTest, AFrenchTableMadeWithTheToolPlaysAndIsChecked) {
    const std::string content = MakeFrenchTable();
    // The last argument replaces a LANG that is already set. The run below is given no language
    // switch, so the French has to come from the system's locale.
    setenv("LANG", "fr_FR.UTF-8", 1);
    const std::string tap = Write("tap.yaml", "- at: 1\n  tap_screen: [400, 300]\n");
    ASSERT_EQ(Run({"--headless", "--scene", "Entry", "--seconds", "3", "--content", content, "--script", tap,
                   "--prefs", Path("prefs.json"), "--dump", Path("dump.json")}),
              0);
    const nlohmann::json dump = nlohmann::json::parse(Read(Path("dump.json")));
    EXPECT_EQ(Fields(dump, "MainMenu/PlayButton", "ControlButton")["TextString"], "Jouer");
    EXPECT_EQ(Fields(dump, "MainMenu/QuitButton", "ControlButton")["TextString"], "Quitter");
    EXPECT_EQ(Fields(dump, "Settings/FlagEnglish", "ControlButton")["Locked"], false);

    std::ostringstream out;
    ASSERT_TRUE(engine::Vfs::Init(nullptr));  // the program let go of its own
    // The French folder is mounted first for both editions, ahead of the shipped content. As it
    // holds only the new table, everything else comes from the folders behind it.
    app::DataCheck::Run(out, [&](int edition) {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        bool ok = engine::Vfs::Mount(content);
        if (edition == 2) ok = engine::Vfs::Mount(std::string(PRANKO_CONTENT_DIR) + "/Editions/2") && ok;
        return engine::Vfs::Mount(PRANKO_CONTENT_DIR) && engine::Vfs::Mount(PRANKO_GENERATED_DIR) && ok;
    });
    const std::string text = out.str();
    // This key is not among the four translated ones, so its marked line was left out of the table
    // and the check has to name it.
    EXPECT_NE(text.find("text key \"GOODJOBMSG\" is not in Localization/Final/NEW_LANG_FR.txt"), std::string::npos)
        << text;
    // A complaint about fit has the table's name followed by a colon and the quoted key. The line
    // about a missing key ends with the name, so it does not match here.
    EXPECT_EQ(text.find("NEW_LANG_FR.txt: \""), std::string::npos) << "the French texts fit: " << text;
}

}  // namespace
