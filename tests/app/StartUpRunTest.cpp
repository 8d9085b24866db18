/*
 * Starts the program without naming a scene, lets it run for four seconds and checks which scene
 * it ended in and what it logged. One test has the native library at hand, the other points the
 * loader at a path where there is none. Framework and library state outlive a run, so each test
 * resets both before starting.
 */
#include "ProgramRun.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/NativeLibrary.h"

namespace {

using apptest::PrankoProgram;

class StartUpRun : public PrankoProgram {
protected:
    StartUpRun() : PrankoProgram("pranko-startup-run") {}
    // Reopen without a path undoes the bad path one test sets, so that later tests in this process
    // do not inherit it.
    void TearDown() override {
        QV::Framework::Reset();
        QV::NativeLibrary::Reopen();
        PrankoProgram::TearDown();
    }
    // Where the first seconds of a plain start end.
    std::string StartIn() {
        const std::string report = Path("report.json");
        EXPECT_EQ(Main({"--headless", "--seconds", "4", "--report", report}), 0);
        return nlohmann::json::parse(Read(report))["scene"];
    }
};

TEST_F(StartUpRun, APlainStartGoesThroughTheStartUpSceneIntoTheMenuWithTheLibrary) {
    QV::Framework::Reset();
    QV::NativeLibrary::Reopen();
    engine::LogCapture log;
    EXPECT_EQ(StartIn(), "Entry");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "platform library: ")) << "the log names the library it loaded";
    EXPECT_TRUE(log.Contains("libCoreFrameworkNative.so"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartUpRun, WithoutTheLibraryTheMenuStillComesAfterOneErrorLine) {
    QV::Framework::Reset();
    QV::NativeLibrary::Reopen(Path("no-such-library.so"));
    engine::LogCapture log;
    EXPECT_EQ(StartIn(), "Entry");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be loaded"));
}

}  // namespace
