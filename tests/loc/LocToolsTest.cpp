/*
 * Checks the localization tools as plain functions on lists and tables, without files or a command
 * line. A text entry holds its text, the number of its source and its place there; a template
 * entry names a key and a position in the text list. Results come back as lists or in a ToolResult
 * with output, messages and errors.
 */
#include <gtest/gtest.h>

#include "tools/loc/LocTools.h"

using loc::LocTools;
using loc::TemplateEntry;
using loc::TextEntry;
using loc::ToolResult;

namespace {

// Problems met while reading are dropped, so the tables passed in should be well formed.
loc::Rows Table(std::string_view text) {
    std::vector<engine::StringTableText::Problem> problems;
    return engine::StringTableText::Read(text, {}, problems);
}

// The flag says whether doubles and empty texts are kept. Dropping them doesn't renumber the rest:
// Start stays at source 1, place 1, though the Yes before it is gone. The same result object
// serves both calls, so the last message is the one checked.
TEST(LocTools, MergeTakesEachSourcesTextsWithTheirPlaces) {
    const std::vector<std::vector<std::string>> sources = {{"Yes", "No", ""}, {"Yes", "Start"}};
    ToolResult r;
    EXPECT_EQ(LocTools::Merge(sources, true, r),
              (std::vector<TextEntry>{{"Yes", 0, 0}, {"No", 0, 1}, {"", 0, 2}, {"Yes", 1, 0}, {"Start", 1, 1}}));
    EXPECT_EQ(r.messages.back(), "5 records");
    EXPECT_EQ(LocTools::Merge(sources, false, r), (std::vector<TextEntry>{{"Yes", 0, 0}, {"No", 0, 1}, {"Start", 1, 1}}))
        << "without doubles: Yes once, from the first source; no empty text";
    EXPECT_EQ(r.messages.back(), "3 records");
}

// Only the two numbers are compared, never the texts: Yes at 1, 4 finds Los and No at 0, 1 finds
// Nein. Both tools return the first list's texts and differ in the order.
TEST(LocTools, EntriesAreMatchedBySourceAndPlace) {
    const std::vector<TextEntry> withDoubles = {{"Ja", 0, 0}, {"Nein", 0, 1}, {"Ja", 1, 0}, {"Los", 1, 4}};
    const std::vector<TextEntry> noDoubles = {{"Yes", 1, 4}, {"No", 0, 1}, {"Gone", 3, 3}};
    EXPECT_EQ(LocTools::GetNoDoubles(withDoubles, noDoubles), (std::vector<TextEntry>{{"Los", 1, 4}, {"Nein", 0, 1}}))
        << "in the order of the list without doubles; a place the other lacks gives nothing";
    EXPECT_EQ(LocTools::Diff(withDoubles, noDoubles), (std::vector<TextEntry>{{"Nein", 0, 1}, {"Los", 1, 4}}))
        << "in the order of the first list";
}

// Four texts have the positions 0 to 3, so 4 is the first one past the end; PAST gives an error
// and no line. A comment key is written without its text, even though it names position 0.
TEST(LocTools, LangCreatorWritesEachKeyWithTheTextAtItsPosition) {
    const std::vector<TextEntry> texts = {{"Play", 0, 0}, {"Quit", 0, 1}, {"Start", 0, 2}, {"two\nlines", 0, 3}};
    const ToolResult r = LocTools::LangCreator(texts, {{"; menu", 0},
                                                       {"TITLE", 2},
                                                       {"NONE", TemplateEntry::kNoText},
                                                       {"", TemplateEntry::kNoText},
                                                       {"PAST", 4},
                                                       {"WRAP", 3}});
    // Of the two line ends after the filler, the first closes NONE and the second is the line of
    // the empty key.
    EXPECT_EQ(r.output, "; menu\nTITLE<>Start\nNONE<>" + std::string(44, '@') + "\n\nWRAP<>two\\nlines\n");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("\"PAST\": position 4 is past the text list (4 texts)"), std::string::npos);
}

TEST(LocTools, TemplateLangCreatorMarksWhatTheTranslationLacks) {
    const std::vector<TextEntry> texts = {{"Let's go", 0, 0}, {"the kitchen door", 0, 1}};
    // The two proper episode keys keep their text although the list lacks it. GO differs from its
    // text only in case and DOOR by one letter, so both count as found and keep the table's
    // spelling.
    const loc::Rows original = Table(
        "L12a<>Episode twelve\n"
        "L05a<>Episode five\n"
        "L1ab<>not an episode key\n"
        "TUT_MOVE<>Tap to walk\n"
        "langbutton<>Language\n"
        "GO<>LET'S GO\n"
        "DOOR<>the kitchen dor\n"
        "FAR<>something else entirely\n");
    const ToolResult r = LocTools::TemplateLangCreator(texts, original);
    EXPECT_EQ(r.output,
              "L12a<>Episode twelve\n"
              "L05a<>Episode five\n"
              "L1ab<>@@@@@@@@@@@@---MISSING---@@@@@@@@@@@@\n"
              "TUT_MOVE<>@@@@@@@@@@@@---TUTORIAL---@@@@@@@@@@@@\n"
              "langbutton<>@@@@@@@@@@@@---NEW KEY---@@@@@@@@@@@@\n"
              "GO<>LET'S GO\n"
              "DOOR<>the kitchen dor\n"
              "FAR<>@@@@@@@@@@@@---MISSING---@@@@@@@@@@@@\n");
    // Missing are L1ab and FAR, new is langbutton, and the tutorial key is TUT_MOVE.
    EXPECT_EQ(r.messages.back(), "2 missing, 1 new, 1 tutorial keys");
}

// The full table decides which keys appear and in what order; the extra one only replaces texts,
// so Z is left out.
TEST(LocTools, UpdateLangWithKeysTakesOverTheExtraRowsInTheFullTablesOrder) {
    const loc::Rows full = Table("A<>one\nB<>a < b > c\nC<>three\n");
    const loc::Rows extra = Table("C<>drei\nZ<>not in the full table\n");
    EXPECT_EQ(LocTools::UpdateLangWithKeys(full, extra).output, "A<>one\nB<>a < b > c\nC<>drei\n")
        << "a text holding < or > is kept whole";
}

TEST(LocTools, ReportingToolsListAndCount) {
    const std::vector<TextEntry> texts = {{"Play", 0, 0}, {"", 0, 1}, {"", 2, 9}};
    // The second entry has source 0 and place 1, the third source 2 and place 9, yet they print as
    // 1 and 2: the number is the index.
    EXPECT_EQ(LocTools::TemplateXMLCreator(texts).messages, (std::vector<std::string>{"0<>Play", "1<>", "2<>"}));
    EXPECT_EQ(LocTools::XMLExample(texts).messages, (std::vector<std::string>{"---2---"}));
}

TEST(LocTools, HelpersOfTheRules) {
    // A carriage return with its line feed makes one break, and the blank between two breaks is
    // swallowed.
    EXPECT_EQ(LocTools::EscapeLineBreaks("a\n \nb\r\nc\rd\ne"), "a\\n\\nb\\nc\\nd\\ne");
    struct Key {
        const char* key;
        bool episode;
    };
    // An episode key is a capital L, one or two digits and a single letter, with nothing after it.
    for (const Key& k : {Key{"L12a", true}, Key{"L1b", true}, Key{"L05a", true}, Key{"L123", false},
                         Key{"L1ab", false}, Key{"La", false}, Key{"l12a", false}, Key{"L12aa", false}})
        EXPECT_EQ(LocTools::IsEpisodeKey(k.key), k.episode) << k.key;
    EXPECT_EQ(LocTools::Distance("kitten", "sitting", 4), 3u);
    EXPECT_EQ(LocTools::Distance("", "abcd", 4), 4u);
    // Beyond the limit only a value above it is promised, not the true distance; exactly 4, as in
    // the line before, is still reported.
    EXPECT_GT(LocTools::Distance("short", "a much longer text", 4), 4u);
    // In UTF-8 the ü takes two bytes: one is replaced by u and the other removed, which makes 2.
    EXPECT_EQ(LocTools::Distance("Tür", "Tur", 4), 2u) << "bytes are compared exactly";
}

}  // namespace
