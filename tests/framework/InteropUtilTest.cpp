/*
 * Checks, from tables of cases, how text crossing the native bridge is read: booleans as "1" and
 * "0", and backslash escapes turned into UTF-8.
 */
#include <gtest/gtest.h>

#include "framework/InteropUtil.h"

using QV::InteropUtil;

namespace {

TEST(InteropUtilTest, BooleansTravelAsOneAndZero) {
    struct Case {
        std::optional<std::string> text;
        bool isBool, value;
    };
    // Texts such as "true" and "01" convert to false without being booleans, so a caller that must
    // tell "0" from a malformed answer has to ask StringIsInteropBool first.
    const Case cases[] = {{"1", true, true},       {"0", true, false},      {"true", false, false},
                          {"01", false, false},    {"", false, false},      {std::nullopt, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(absent)"));
        EXPECT_EQ(InteropUtil::StringIsInteropBool(c.text), c.isBool);
        EXPECT_EQ(InteropUtil::StringToBool(c.text), c.value);
    }
    EXPECT_EQ(InteropUtil::BoolToString(true), "1");
    EXPECT_EQ(InteropUtil::BoolToString(false), "0");
}

TEST(InteropUtilTest, EscapesBecomeUtf8AndBrokenOnesAreRefused) {
    struct Case {
        const char* text;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {R"(Hi\n{name})", std::string("Hi\n{name}")},
        {R"(a\\b\tc)", std::string("a\\b\tc")},
        {R"(caf\u00e9)", std::string("caf\xC3\xA9")},
        {R"(\u20AC)", std::string("\xE2\x82\xAC")},
        {R"(\uD83D\uDE00!)", std::string("\xF0\x9F\x98\x80!")},
        {R"(x\qy)", std::string("xy")},
        {"end\\", std::string("end\\")},
        {R"(\u00e)", std::nullopt},
        {R"(\u00g9)", std::nullopt},
        {R"(\u)", std::nullopt},
        {R"(\uD83D alone)", std::nullopt},
        {R"(\uD83D\u0041)", std::nullopt},
        {R"(\uDE00)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InteropUtil::ConvertEscapes(c.text), c.want);
    }
}

}  // namespace
