
/*
 * Runs the program headless on its menu and judges its fonts by the exit code, the captured log
 * and whether a screenshot was written. Both tests build their arguments with MenuShot; one adds
 * content with a Japanese table, the other first points fontconfig at a directory without fonts.
 */
#include "engine/core/Log.h"
#include "ProgramRun.h"
#include "../support/SavedEnvironment.h"

namespace {

namespace fs = std::filesystem;

class FontRunTest : public apptest::PrankoProgram {
protected:
    FontRunTest() : PrankoProgram("pranko-fonts") {}
    // The menu after its intro was tapped away, as a picture.
    std::vector<std::string> MenuShot(const std::string& shot) {
        const std::string tap = Write("tap.yaml", "- at: 1\n  tap_screen: [400, 300]\n");
        return {"--headless", "--seconds", "4", "--script", tap, "--prefs", Path("prefs.json"), "--screenshot", shot};
    }

    // A test here changes this variable for the whole process, so its earlier value is held for as
    // long as the fixture lives.
    testsupport::SavedEnvironment fonts_{{"FONTCONFIG_FILE"}};
};

TEST_F(FontRunTest, AJapaneseTableDrawsItsGlyphsFromTheFallbackFont) {
    std::vector<std::string> args = MenuShot(Path("japanese.png"));
    args.insert(args.end(), {"--content", PRANKO_TEST_FIXTURES "/japanese"});
    engine::LogCapture log;
    ASSERT_EQ(Main(args), 0);
    EXPECT_TRUE(fs::file_size(Path("japanese.png")) > 0);
    EXPECT_FALSE(log.Contains("drawn as boxes")) << "every glyph of the table has a font";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "for other scripts"));
}

TEST_F(FontRunTest, WithoutAnyFontTheGameStopsWithAClearMessage) {
    fs::create_directories(dir_ / "nofonts");
    // Set before Main, so the run meets a configuration whose one font directory is empty. setenv
    // copies the text, so the temporary string may end with this statement.
    setenv("FONTCONFIG_FILE",
           Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + Path("nofonts") + "</dir><cachedir>" +
                                   Path("cache") + "</cachedir></fontconfig>\n")
               .c_str(),
           1);
    engine::LogCapture log;
    EXPECT_EQ(Main(MenuShot(Path("blank.png"))), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no font found"));
    EXPECT_FALSE(log.Contains("no window could be opened")) << "one message, the one that says why";
    EXPECT_FALSE(fs::exists(Path("blank.png")));
    EXPECT_EQ(Main({"--check-data", "--log-level", "error"}), 1) << "the texts cannot be measured either";
}

}  // namespace
