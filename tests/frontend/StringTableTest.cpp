/*
 * Feeds short texts to LocalizationManager::ParseTable and compares the resulting table and the
 * logged warnings. The Parse helper gives each call an empty table and a fixed file name, which
 * the warnings quote. Where a warning is expected, the LogCapture is created before parsing so
 * that it catches the message.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/LocalizationManager.h"

using zdr::LocalizationManager;
using Table = LocalizationManager::Table;

namespace {

Table Parse(const std::string& text, std::vector<std::string> separators = {"<>"}, std::string comment = ";") {
    Table t;
    LocalizationManager::ParseTable(text, "Localization/Final/Lang.txt", separators, comment, t);
    return t;
}

TEST(StringTable, ReadsKeyAndTextOfEachLine) {
    struct Case {
        const char* what;
        const char* text;
        Table expected;
    };
    // The text is the second non-empty piece: "KEY<><>text" splits into "KEY", "" and "text", and
    // dropping the empty one leaves "text" as the value.
    const Case cases[] = {
        {"plain", "HELLO<>Hello there", {{"HELLO", "Hello there"}}},
        {"only the first text", "KEY<>first<>second", {{"KEY", "first"}}},
        {"comment line with separator", "; NOTE<>not a key\nA<>1", {{"A", "1"}}},
        {"blanks are kept", " KEY<>  spaced  ", {{" KEY", "  spaced  "}}},
        {"a text may hold ;", "MIX<>one; two", {{"MIX", "one; two"}}},
        {"empty lines", "\n\nA<>1\n\n", {{"A", "1"}}},
        {"CRLF endings", "A<>1\r\nB<>2\r\n", {{"A", "1"}, {"B", "2"}}},
        {"lone CR endings", "A<>1\rB<>2", {{"A", "1"}, {"B", "2"}}},
        {"empty pieces dropped", "KEY<><>text", {{"KEY", "text"}}},
        {"keys are case-sensitive", "key<>low\nKEY<>up", {{"key", "low"}, {"KEY", "up"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.what;
}

TEST(StringTable, TheFirstOfTwoEqualKeysWins) {
    engine::LogCapture log;
    EXPECT_EQ(Parse("A<>one\nB<>b\nA<>two"), (Table{{"A", "one"}, {"B", "b"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Localization/Final/Lang.txt:3: Attempted to add duplicate key: A"));
}

TEST(StringTable, LinesWithoutKeyAndTextAreSkippedWithAWarning) {
    // The bad line sits between two good ones, which shows that parsing goes on after it.
    for (const char* line : {"JUSTAKEY", "<>text only", "KEY<>", "<>"}) {
        engine::LogCapture log;
        EXPECT_EQ(Parse(std::string("A<>1\n") + line + "\nB<>2"), (Table{{"A", "1"}, {"B", "2"}})) << line;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lang.txt:2: line has no key and text")) << line;
    }
}

TEST(StringTable, SeparatorsAndCommentComeWithTheScene) {
    EXPECT_EQ(Parse("A|1\nB<>2", {"<>", "|"}), (Table{{"A", "1"}, {"B", "2"}}));
    // With "#" as the comment mark, ";" loses its meaning and becomes part of the key.
    EXPECT_EQ(Parse("# c<>x\n;A<>1", {"<>"}, "#"), (Table{{";A", "1"}}));
    EXPECT_EQ(Parse(";A<>1", {"<>"}, ""), (Table{{";A", "1"}})) << "no comment character: no comments";
}

}  // namespace
