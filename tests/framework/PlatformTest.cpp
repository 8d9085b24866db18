/*
 * Checks the services built on the platform library: the system locale, the memory report, opening
 * a URL, and the framework's start and frame step. The fixture opens the built library before a
 * test, and afterwards resets the framework and lets go of that path. One test points at a path
 * with no library and expects plain fallbacks instead of failures. Parsing a locale from text
 * needs neither library nor environment, so that test has no fixture.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "../support/SavedEnvironment.h"
#include "../support/ScratchFolder.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/LambdaReceiver.h"
#include "framework/Locale.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"
#include "framework/Platform.h"

using QV::Locale;
using QV::NativeLibrary;
using QV::Platform;

namespace {

const std::string kLibrary = std::string(PRANKO_BINARY_DIR) + "/src/app/libCoreFrameworkNative.so";

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { NativeLibrary::Reopen(kLibrary); }
    void TearDown() override {
        // The framework goes first, while the library it was started with is still the open one.
        QV::Framework::Reset();
        NativeLibrary::Reopen();
    }
    // The locale test sets and unsets these three variables, and its changes must not leak into
    // later tests.
    testsupport::SavedEnvironment env{{"LC_ALL", "LC_MESSAGES", "LANG"}};
};

TEST(LocaleTest, ReadsLanguageAndCountryFromTheText) {
    struct Case {
        const char* text;
        const char* language;
        const char* country;
    };
    // Language and country fall back separately: "fr" keeps its language and takes US, while "x"
    // is too short to be a language and gives en and US. Text after the country, such as ".UTF-8",
    // is ignored.
    const Case cases[] = {{"de_AT", "de", "AT"}, {"pt-BR", "pt", "BR"}, {"fr", "fr", "US"},
                          {"x", "en", "US"},     {"", "en", "US"},      {"en_GB.UTF-8", "en", "GB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Locale l(std::string(c.text));
        EXPECT_EQ(l.LanguageCode, c.language);
        EXPECT_EQ(l.CountryCode, c.country);
    }
}

TEST_F(PlatformTest, SystemLocaleComesFromTheEnvironmentAsLanguageAndCountry) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* want;
    };
    // The first variable that is set and not empty decides, in the order LC_ALL, LC_MESSAGES,
    // LANG. POSIX counts as an answer too: it gives en_US although LANG says it_IT.
    const Case cases[] = {
        {"de_AT.UTF-8@euro", "fr_FR", "it_IT", "de_AT"},
        {nullptr, "fr_CA.ISO-8859-1", "it_IT", "fr_CA"},
        {"", "", "pt_BR", "pt_BR"},
        {nullptr, nullptr, "C", "en_US"},
        {"POSIX", nullptr, "it_IT", "en_US"},
        {nullptr, nullptr, "nl", "nl_US"},
        {nullptr, nullptr, nullptr, "en_US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            // Null means absent, which is a different input from an empty value. The variable has
            // to be unset and not just skipped, or the previous row's value would still be there.
            if (values[i]) setenv(names[i], values[i], 1);
            else unsetenv(names[i]);
        }
        const Locale l = Platform::GetSystemLocale();
        EXPECT_EQ(l.LanguageCode + "_" + l.CountryCode, c.want);
    }
}

TEST_F(PlatformTest, MemoryReportNamesEveryCategory) {
    const auto report = Platform::GetDetailedMemoryReport();
    EXPECT_EQ(report.size(), Platform::GetDetailedMemoryReportCategoryCount());
    ASSERT_TRUE(report.count("VmRSS"));
    // VmRSS is the resident memory of the process on Linux, which cannot be zero while the test
    // runs.
    EXPECT_GT(report.at("VmRSS"), 0u);
}

TEST_F(PlatformTest, WithoutTheLibraryEveryServiceAnswersEmpty) {
    testsupport::ScratchFolder empty;
    NativeLibrary::Reopen((empty / "none.so").string());
    engine::LogCapture log;
    EXPECT_FALSE(QV::Framework::Init());
    EXPECT_TRUE(Platform::GetDetailedMemoryReport().empty());
    const Locale l = Platform::GetSystemLocale();
    EXPECT_EQ(l.LanguageCode + "_" + l.CountryCode, "en_US");
    Platform::OpenURL("https://example.org/");
    QV::Framework::Update();
    // Five calls ran without the library, yet the failure is reported once and not by each of
    // them.
    EXPECT_EQ(log.records().size(), 1u) << "one error line for the missing library, nothing more";
}

TEST_F(PlatformTest, FrameworkComesUpOnceAndNamesTheLibrary) {
    engine::LogCapture log;
    EXPECT_TRUE(QV::Framework::Init());
    const int32_t lambdas = QV::LambdaReceiver::Instance()->GetReceiverId();
    EXPECT_GT(lambdas, 0);
    EXPECT_TRUE(QV::Framework::Init());
    // A second Init must not register the lambda receiver again, as messages sent to the first id
    // would then be lost.
    EXPECT_EQ(QV::LambdaReceiver::Instance()->GetReceiverId(), lambdas);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "platform library: "));
    EXPECT_TRUE(log.Contains("libCoreFrameworkNative.so"));

    // The frame step dispatches what was queued.
    bool answered = false;
    const int32_t once = QV::LambdaReceiver::Instance()->CreateReceiver(
        [&](const auto&, const auto&) { answered = true; }, true);
    QV::NativeMessageHandler::FireNativeCallback(lambdas, once, "");
    QV::Framework::Update();
    EXPECT_TRUE(answered);
}

}  // namespace
