/*
 * Checks that the preference store keeps integers, floats and texts across a save and a reopen,
 * falls back to the caller's default for a missing or wrongly typed key, and copes with files that
 * are absent, damaged or blocked by a folder. The store is static, so the fixture resets it around
 * each test and gives each test a scratch folder of its own. Tests open a path there, change
 * values or plant a file, and then look at the store, the folder listing and the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "ScratchDir.h"

using namespace engine;
using enginetest::ScratchDir;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Values and the open path would otherwise pass from one test to the next.
    void SetUp() override { PlayerPrefs::Reset(); }
    void TearDown() override { PlayerPrefs::Reset(); }
    // Returns bare names, so results compare directly with literals such as "prefs.json". The
    // order of directory_iterator is unspecified, so a caller that expects several entries must
    // not rely on it.
    std::vector<fs::path> Entries(const fs::path& folder) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
        return out;
    }
    ScratchDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndOpen) {
    // The test creates neither folder, so the save succeeds only if the store makes both.
    const std::string file = dir / "nested/deeper/prefs.json";
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level0"));
    PlayerPrefs::SetInt("Level0", -42);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    // C3 A4 is one letter in UTF-8. Together with the quotes and the newline it checks that text
    // is escaped on writing and restored on reading.
    PlayerPrefs::SetString("Name", "Pr\xC3\xA4nko \"the\" kid\n");
    PlayerPrefs::SetInt("key with spaces / and \"quotes\"", 7);
    // The empty string is a key like any other and has to survive the file too.
    PlayerPrefs::SetInt("", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Drops the values in memory, so what is read below can only come from the file.
    PlayerPrefs::Reset();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::path(), file);
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), -42);
    // Compared exactly: the digits written to the file must be enough to restore the very same
    // float.
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Pr\xC3\xA4nko \"the\" kid\n");
    EXPECT_EQ(PlayerPrefs::GetInt("key with spaces / and \"quotes\""), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(""), 1);
}

TEST_F(PlayerPrefsTest, WrongTypeOrMissingGivesTheDefault) {
    dir.Write("prefs.json", std::string(R"({"i": 3, "f": 2.5, "s": "text", "big": 99999999999,
                                           "neg": -2147483648})"));
    PlayerPrefs::Open(dir / "prefs.json");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Each row holds what the three getters give for one key, with -1 and "none" as defaults.
    // Numbers are not converted between types: "i" holds 3, yet GetFloat gives -1. 99999999999 is
    // above the int limit of 2147483647, so "big" gives the default and not a cut-off value. The
    // smallest int is spelled as a subtraction because 2147483648 alone does not fit in an int.
    const Case cases[] = {
        {"i", 3, -1, "none"},
        {"f", -1, 2.5f, "none"},
        {"s", -1, -1, "text"},
        {"big", -1, -1, "none"},
        {"neg", -2147483647 - 1, -1, "none"},
        {"absent", -1, -1, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"), c.asString) << c.key;
    }
}

TEST_F(PlayerPrefsTest, KeysCanBeDeletedAndValuesRetyped) {
    PlayerPrefs::Open(dir / "prefs.json");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("a", "now text");
    // A key has one value of one type: the text has replaced the number 1, so the integer getter
    // falls back to its default.
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "now text");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefusedSoItCannotTurnIntoNull) {
    PlayerPrefs::Open(dir / "prefs.json");
    PlayerPrefs::SetFloat("x", 1.5f);
    LogCapture log;
    // JSON has no spelling for NaN or infinity. Both calls are refused, each with a warning, and
    // the earlier 1.5 stays.
    PlayerPrefs::SetFloat("x", std::nanf(""));
    PlayerPrefs::SetFloat("x", INFINITY);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("x"), 1.5f);
}

TEST_F(PlayerPrefsTest, SaveLeavesNoTemporaryFile) {
    PlayerPrefs::Open(dir / "prefs.json");
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The second save has to replace an existing file, which the first did not.
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Entries(dir.path()), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, FolderInTheWayOfTheSaveFailsAndLeavesNoTemporaryFile) {
    PlayerPrefs::Open(dir / "taken");
    // Made after Open, so the failure arises in Save. The inner folder keeps "taken" from being
    // empty, and a folder with content cannot be replaced by renaming a file onto it.
    fs::create_directories(dir.path() / "taken" / "inside");
    PlayerPrefs::SetInt("a", 3);
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, dir / "taken"));
    EXPECT_EQ(Entries(dir.path()), std::vector<fs::path>{"taken"});
    EXPECT_TRUE(fs::is_directory(dir.path() / "taken" / "inside"));
}

TEST_F(PlayerPrefsTest, SaveWithoutFileFails) {
    LogCapture log;
    // SetUp has reset the store and nothing was opened, so there is no path to write to.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(PlayerPrefsTest, MissingFileStartsEmptyWithoutComplaint) {
    LogCapture log;
    // A first start has no file yet, which is normal and must not warn.
    PlayerPrefs::Open(dir / "never-written.json");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideReportedAndDefaultsUsed) {
    // Only flat numbers and texts are ever written, so anything else is damage.
    const char* damaged[] = {"{\"a\": 1,", "", "[1, 2]", "\"just text\"", "\x01garbage", "{\"a\": {\"b\": 1}}",
                             "{\"a\": [1]}", "{\"a\": true}", "{\"a\": null}", "{\"a\": 1} {}", "{\"a\": 1e999}"};
    // The samples cover text cut short, an empty file, a root that is not an object, a stray
    // control byte, nested, boolean and null values, data after the closing brace, and a number
    // too large for a double.
    for (const char* content : damaged) {
        // A folder per sample, so the listing shows nothing left over from the sample before.
        ScratchDir d;
        const std::string file = d / "prefs.json";
        d.Write("prefs.json", std::string(content));
        LogCapture log;
        PlayerPrefs::Open(file);
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << content;
        EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);

        auto entries = Entries(d.path());
        // A single entry means the file was renamed and not copied: nothing is left under its old
        // name until the next save.
        ASSERT_EQ(entries.size(), 1u) << content;
        std::string aside = entries[0].string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the name is left open.
        EXPECT_EQ(aside.rfind("prefs.json.damaged-", 0), 0u) << aside;
        EXPECT_EQ(d.Read(aside), content);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << content;
        EXPECT_TRUE(log.Contains(LogLevel::Error, file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, (d.path() / aside).string()));

        // The game goes on and can save afresh.
        PlayerPrefs::SetInt("a", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    }
}

TEST_F(PlayerPrefsTest, FolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directories(dir.path() / "prefs.json" / "inside");
    LogCapture log;
    PlayerPrefs::Open(dir / "prefs.json");
    // A folder is reported but not moved aside like a damaged file, and its content stays.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Entries(dir.path()), std::vector<fs::path>{"prefs.json"});
    EXPECT_TRUE(fs::is_directory(dir.path() / "prefs.json" / "inside"));
}

TEST_F(PlayerPrefsTest, SecondDamageInOneSecondGetsItsOwnName) {
    const std::string file = dir / "prefs.json";
    dir.Write("prefs.json", std::string("first"));
    LogCapture log;
    PlayerPrefs::Open(file);
    // The first Open has moved "first" away, so the name is free again. The two opens follow at
    // once, so a name built from the time in seconds alone would clash.
    dir.Write("prefs.json", std::string("second"));
    PlayerPrefs::Open(file);
    auto entries = Entries(dir.path());
    ASSERT_EQ(entries.size(), 2u);
    std::vector<std::string> contents;
    for (const auto& e : entries) contents.push_back(dir.Read(e.string()));
    // Sorted because the listing order is unspecified.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
