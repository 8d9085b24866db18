/*
 * Tests loading language tables and looking up their strings. An in-memory map stands in for the
 * files and the paths asked for are recorded, so the tests see both the strings and the order of
 * the fallback. The table is shared static state, which is why it is reset after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "framework/Language.h"

using QV::Language;
using QV::Locale;

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { Language::Reset(); }
    // The reader refers to the fixture's own map and list, so files added later are seen by a
    // later Load.
    Language::Reader Files() {
        return [this](const std::string& path) -> std::optional<std::string> {
            read.push_back(path);
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> read;
};

TEST_F(LanguageTest, ReadsQuotedPairsWithEscapesAndFillsParameters) {
    files["Lang/de_AT"] =
        "\"greeting\" = \"Hi\\n{name}\"\n"
        "no equals sign \"a\" \"b\"\n"
        "\"short\" = \"x\n"
        "\"cafe\" = \"caf\\u00e9 \\q\"\n"
        "\"quoted\" = \"say \"so\" twice\"\n"
        "\"broken\" = \"\\u00z1\"\n";
    engine::LogCapture log;
    Language::Load("Lang", Locale("de", "AT"), Files());
    EXPECT_EQ(Language::Get("greeting"), "Hi\n{name}");
    EXPECT_EQ(Language::GetStringWithParams({"greeting", "name", "Bob"}), "Hi\nBob");
    // A parameter name without a value is ignored, so its placeholder stays.
    EXPECT_EQ(Language::GetStringWithParams({"greeting", "name"}), "Hi\n{name}");
    EXPECT_EQ(Language::GetStringWithParams("greeting", {{"name", "Ann"}}), "Hi\nAnn");
    EXPECT_EQ(Language::Get("cafe"), "caf\xC3\xA9 ");
    EXPECT_EQ(Language::Get("quoted"), "say \"so\" twice");
    EXPECT_EQ(Language::Get("short"), "short");
    EXPECT_EQ(Language::Get("a"), "a");
    EXPECT_EQ(Language::Get("broken"), "broken");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lang/de_AT:6:"));
}

TEST_F(LanguageTest, FallsBackToTheLanguageThenEnglish) {
    files["Lang/fr"] = "\"k\" = \"fr\"";
    files["Lang/en"] = "\"k\" = \"en\"";
    Language::Load("Lang", Locale("fr", "CA"), Files());
    // The search stops at the first file found, so English is not read here.
    EXPECT_EQ(read, (std::vector<std::string>{"Lang/fr_CA", "Lang/fr"}));
    EXPECT_EQ(Language::Get("k"), "fr");
    Language::Load("Lang", Locale("it", "IT"), Files());
    EXPECT_EQ(Language::Get("k"), "en");
    read.clear();
    Language::Load("Lang", Locale("it", "IT"), Files());
    // This holds although the table for it_IT was filled from English.
    EXPECT_TRUE(read.empty()) << "the current locale is not read again";
}

TEST_F(LanguageTest, AMissingLanguageFileKeepsTheTableItHad) {
    files["Lang/en"] = "\"k\" = \"kept\"";
    Language::Load("Lang", Locale("en", "US"), Files());
    engine::LogCapture log;
    // Nothing matches in this folder, so both the strings and the current locale stay those of the
    // earlier load.
    Language::Load("Other", Locale("de", "DE"), Files());
    EXPECT_TRUE(log.Contains("no languages found"));
    EXPECT_EQ(Language::Get("k"), "kept");
    ASSERT_TRUE(Language::GetCurrentLocale());
    EXPECT_EQ(Language::GetCurrentLocale()->LanguageCode, "en");
}

}  // namespace
