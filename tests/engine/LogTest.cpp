/*
 * Exercises the log's file output: rotation by size, cutting of oversized records, and which
 * levels reach the file. Log is process-wide, so the fixture closes the file and puts back the
 * stderr level after each test. LogCapture sits beside the file as a second receiver, which lets a
 * test compare the whole record with what was written out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchDir.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Restores the process-wide log after each test.
class LogFileTest : public ::testing::Test {
protected:
    enginetest::ScratchDir dir;
    // Read while the fixture is built, so before the test body can change the level.
    LogLevel before = Log::StderrLevel();
    void TearDown() override {
        Log::CloseFile();
        Log::SetStderrLevel(before);
    }
};

}  // namespace

TEST_F(LogFileTest, AFullFileIsRotatedAndOnlyTheLastFewAreKept) {
    const std::string path = dir / "game.log";
    engine::LogCapture quiet;  // keeps stderr clean; the file still gets every record
    // Each file is bounded at 200 bytes, with two old ones kept. The 40 lines carry 27 or 28
    // characters of text each, 1110 in all, so they overflow three files and the oldest must be
    // dropped.
    ASSERT_TRUE(Log::OpenFile(path, 200, 2));
    for (int i = 0; i < 40; ++i) Log::Info("line number ", i, " of a long run");
    Log::CloseFile();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(path + ".1"));
    EXPECT_TRUE(fs::exists(path + ".2"));
    EXPECT_FALSE(fs::exists(path + ".3")) << "only two old files are kept";
    for (const std::string& f : {path, path + ".1", path + ".2"})
        EXPECT_LE(fs::file_size(f), 200u + 80u) << f << " stops growing near its bound";
    EXPECT_NE(dir.Read("game.log.1").find("line number 3"), std::string::npos) << "the newest old lines are in .1";
}

// A record far larger than a log file is cut to a piece of one, so the bound
// holds and the old files keep their lines; the terminal gets a cut line too.
TEST_F(LogFileTest, AnOversizedRecordIsCutAndTheBoundHolds) {
    const std::string path = dir / "game.log";
    engine::LogCapture capture;
    // Without echo a capture keeps records away from stderr, and the checks on err would have
    // nothing to look at.
    capture.SetEcho(true);
    ASSERT_TRUE(Log::OpenFile(path, 64 * 1024, 2));
    // A two-byte character and 10 MiB of text, about 160 times the 64 KiB bound.
    const std::string huge = "\xC3\xA4" + std::string(10u << 20, 'x');
    testing::internal::CaptureStderr();
    Log::Info("before");
    for (int i = 0; i < 10; ++i) Log::Warning("text: cannot render \"", huge, "\"");
    Log::Info("after");
    const std::string err = testing::internal::GetCapturedStderr();
    Log::CloseFile();
    for (const std::string& f : {path, path + ".1", path + ".2"}) {
        ASSERT_TRUE(fs::exists(f)) << f;
        EXPECT_LE(fs::file_size(f), 64u * 1024) << f;
    }
    // Length before cutting: 22 bytes of message plus 10,485,762 of huge gives 10,485,784, the
    // number the cut note must report.
    const std::size_t whole = std::string("text: cannot render \"\"").size() + huge.size();
    const std::string last = dir.Read("game.log");
    EXPECT_NE(last.find("[cut: " + std::to_string(whole) + " bytes in all]"), std::string::npos);
    EXPECT_NE(last.find("after"), std::string::npos);
    EXPECT_LT(err.size(), 10u * 20 * 1024) << "stderr gets cut lines";
    EXPECT_NE(err.find("bytes in all]"), std::string::npos);
    // Index 0 is "before", so index 1 is the first of the ten warnings.
    EXPECT_EQ(capture.records()[1].text.size(), whole) << "captures keep the whole record";
}

TEST_F(LogFileTest, AnOversizedFileFromAnEarlierRunIsRotatedAtOpen) {
    dir.Write("game.log", std::string(500, 'x'));
    // 500 bytes is already past the bound of 400, so OpenFile itself moves the file to .1 and
    // begins an empty one, before any record is written.
    ASSERT_TRUE(Log::OpenFile(dir / "game.log", 400, 3));
    Log::CloseFile();
    EXPECT_EQ(fs::file_size(dir / "game.log.1"), 500u);
    EXPECT_EQ(fs::file_size(dir / "game.log"), 0u);
}

TEST_F(LogFileTest, DebugRecordsReachTheFileOnlyWhenAskedFor) {
    engine::LogCapture capture;
    ASSERT_TRUE(Log::OpenFile(dir / "game.log"));
    Log::SetStderrLevel(LogLevel::Info);
    Log::Debug("quiet detail");
    // For debug records the file follows the stderr level, even when that changes while the file
    // is open.
    Log::SetStderrLevel(LogLevel::Debug);
    Log::Debug("asked-for detail");
    Log::CloseFile();
    const std::string text = dir.Read("game.log");
    EXPECT_EQ(text.find("quiet detail"), std::string::npos);
    EXPECT_NE(text.find("[debug] asked-for detail"), std::string::npos);
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "quiet detail")) << "captures see every level";
}

TEST(LogLevels, DebugIsTheLeastLevel) {
    // Starts from another level, so the check proves that ParseLevel wrote to it.
    LogLevel l = LogLevel::Off;
    ASSERT_TRUE(Log::ParseLevel("debug", l));
    EXPECT_EQ(l, LogLevel::Debug);
    EXPECT_LT(LogLevel::Debug, LogLevel::Info);
    EXPECT_STREQ(Log::LevelName(LogLevel::Debug), "debug");
}
