/*
 * Runs the program inside the test process with bad numbers, oversized input files, a scene of
 * nested aliases, names that are not UTF-8 and outputs that cannot be written, then checks the
 * exit code and the message. Run captures both output streams and hands stderr to the test, while
 * Demo supplies a two-frame headless command line to which a case adds the option it is about. In
 * these cases exit code 2 means the command line was refused, and 1 means the run failed over a
 * file.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/App.h"

namespace fs = std::filesystem;

namespace {

// The whole program, run in this process with what an attacker or a broken
// disk would hand it.
class HostileCommandLine : public apptest::PrankoProgram {
protected:
    HostileCommandLine() : PrankoProgram("pranko-hostile") {}

    // Exit code; what the program printed goes to `err`.
    int Run(std::vector<std::string> args, std::string* err = nullptr) {
        // Stdout is captured and dropped, stderr is kept. Both captures must be ended before the
        // next Run, since gtest allows one capture per stream at a time.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = Main(std::move(args));
        testing::internal::GetCapturedStdout();
        std::string e = testing::internal::GetCapturedStderr();
        if (err) *err = e;
        return code;
    }
    std::vector<std::string> Demo(std::vector<std::string> more) const {
        std::vector<std::string> a = {"--headless", "--scene", "Demo", "--frames", "2", "--prefs", Path("prefs.json")};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
};

TEST_F(HostileCommandLine, NumbersOutOfRangeOrNotFiniteAreRefused) {
    // Each pair is a flag and one value it must refuse. 1e400 overflows a double, and
    // 18446744073709551616 is 2^64, one more than a 64-bit unsigned number can hold.
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-inf"}, {"--seconds", "1e400"},
        {"--seconds", "0"}, {"--seconds", "2e6"}, {"--seconds", "1.5x"},
        {"--frames", "99999999999999999999"}, {"--frames", "200000000"}, {"--frames", "-3"}, {"--frames", "1.5"},
        {"--seed", "18446744073709551616"}, {"--seed", "-1"}, {"--seed", "7x"},
        {"--window", "00x00"}, {"--window", "0x0"}, {"--window", "0800x0"}, {"--window", "99999x600"},
        {"--window", "8x8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        std::vector<std::string> args = {"--headless", "--scene", "Demo", "--prefs", Path("prefs.json")};
        args.insert(args.end(), c.begin(), c.end());
        std::string err;
        EXPECT_EQ(Run(args, &err), 2);
        // The message must name the flag at fault. The length bound catches a limit printed digit
        // by digit: the largest double written out in full takes 309 digits.
        EXPECT_NE(err.find(c[0]), std::string::npos) << err;
        EXPECT_LT(err.size(), 200u) << "a maximum printed readably:\n" << err;
    }
    // The edges that are allowed still run.
    EXPECT_EQ(Run({"--headless", "--scene", "Demo", "--seconds", "0.05", "--seed", "18446744073709551615",
                   "--window", "16x16", "--prefs", Path("prefs.json")}),
              0);
}

TEST_F(HostileCommandLine, InputFilesReadWholeAreCapped) {
    std::string err;
    // /dev/zero never ends and reports no useful size, so the cap has to hold while reading; a
    // check of the file size beforehand would not stop it.
    EXPECT_EQ(Run(Demo({"--script", "/dev/zero"}), &err), 1);
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
    // 2u << 20 is 2,097,152 characters. They form one YAML comment after the step, so it is the
    // size that gets refused and not the syntax.
    EXPECT_EQ(Run(Demo({"--script", Write("big.yaml", "- at: 1\n  key: A\n" + std::string(2u << 20, '#'))}), &err),
              1);
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
}

TEST_F(HostileCommandLine, AliasBombInTheContentIsRefusedByBothTheGameAndTheCheck) {
    // Each level lists the one below ten times: L1 holds 10 copies of o0, L2 holds 100 and L7
    // would hold ten million, all from a file of under a kilobyte.
    std::string bomb = "scene: Bomb\nversion: 1\nobjects:\n  - &o0 {name: A}\n";
    for (int l = 1; l <= 7; ++l) {
        bomb += "  - &o" + std::to_string(l) + " {name: L" + std::to_string(l) + ", children: [";
        for (int i = 0; i < 10; ++i) bomb += (i ? ", *o" : "*o") + std::to_string(l - 1);
        bomb += "]}\n";
    }
    Write("mine/Scenes/Bomb.yaml", bomb);
    std::string err;
    EXPECT_EQ(Run({"--headless", "--scene", "Bomb", "--frames", "1", "--content", Path("mine"), "--prefs",
                   Path("prefs.json")},
                  &err),
              1);
    EXPECT_NE(err.find("Scenes/Bomb.yaml:8:"), std::string::npos) << err;
    // The check's findings are read from stdout, which Run throws away, so this call does its own
    // capture.
    testing::internal::CaptureStdout();
    // The vector and the string from Path are temporaries that live until the end of this full
    // expression, so the pointers stay valid throughout the call.
    int code = app::App::Main(4, std::vector<char*>{const_cast<char*>("pranko"), const_cast<char*>("--check-data"),
                                                    const_cast<char*>("--content"), Path("mine").data()}
                                     .data());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("Scenes/Bomb.yaml:8:"), std::string::npos) << out;
}

TEST_F(HostileCommandLine, ReportOfASceneNamedInBadBytesIsStillJson) {
    // The bytes 0xff and 0xfe cannot occur in UTF-8, so the name cannot go into JSON as it stands.
    const std::string name = "Bad\xff\xfeName";
    Write("mine/Scenes/" + name + ".yaml", "scene: Bad\nversion: 1\nobjects: []\n");
    const std::string report = Path("report.json"), dump = Path("dump.json");
    ASSERT_EQ(Run({"--headless", "--scene", name, "--frames", "1", "--content", Path("mine"), "--report", report,
                   "--dump", dump, "--prefs", Path("prefs.json")}),
              0);
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON gives a discarded value, so the test can fail with the text
    // shown instead of throwing.
    nlohmann::json r = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(r.is_discarded()) << text.str();
    // EF BF BD is U+FFFD, the replacement character; two bad bytes give two of them.
    EXPECT_EQ(r["scene"], "Bad\xEF\xBF\xBD\xEF\xBF\xBDName");
}

TEST_F(HostileCommandLine, OutputsThatCannotBeWrittenFailTheRun) {
    fs::create_directories(dir_ / "folder");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* says;
    };
    // /dev/full can be opened, but writing to it fails with "no space left", so the error shows
    // only once data is written or flushed.
    const Case cases[] = {
        {"report on a full disk", Demo({"--report", "/dev/full"}), "report"},
        {"dump on a full disk", Demo({"--dump", "/dev/full"}), "dump"},
        {"screenshot on a full disk", Demo({"--screenshot", "/dev/full"}), "screenshot"},
        {"report over a folder", Demo({"--report", Path("folder")}), "report"},
        {"screenshot into no folder", Demo({"--screenshot", Path("none/shot.png")}), "screenshot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(Run(c.args, &err), 1);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
}

TEST_F(HostileCommandLine, PreferencesThatCannotBeSavedFailTheRun) {
    fs::create_directories(dir_ / "folder");
    // Opening a fifo for writing normally waits for a reader, and none comes here, so a plain open
    // would hang the test.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir_ / "to-device");
    for (const char* name : {"folder", "fifo", "to-device"}) {
        SCOPED_TRACE(name);
        std::string err;
        EXPECT_EQ(Run({"--headless", "--scene", "Demo", "--frames", "2", "--prefs", Path(name)}, &err), 1);
        EXPECT_NE(err.find(Path(name)), std::string::npos) << err;
    }
    // A save that renames a finished file over the target would replace the fifo or the link, so
    // both must still be what they were.
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_EQ(fs::read_symlink(dir_ / "to-device"), "/dev/null");
}

}  // namespace
