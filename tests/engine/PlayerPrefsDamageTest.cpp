/*
 * Puts PlayerPrefs through damaged files, odd file types, a full disk, rival writers and sudden
 * kills, and checks what is left on disk afterwards. A test prepares a scratch folder, calls Open,
 * changes keys, calls Save and reads the folder back. Work that would harm the test process, or
 * that needs a second game, runs in a forked child, which reports through its exit status.
 * PlayerPrefs is one process-wide store, so it is reset around each test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;
using enginetest::ScratchDir;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsDamageTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Reset(); }
    void TearDown() override { PlayerPrefs::Reset(); }
    // Sorted because directory_iterator gives no fixed order, while the tests compare whole lists.
    // Links appear under their own names, dangling ones too.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Runs `body` in a child process and gives its exit status (-1 when it died).
    static int InChild(const std::function<int()>& body) {
        // The child is a copy of the test process, store included. It leaves through _exit, so it
        // neither returns into the test runner nor runs the parent's exit handlers. A failed
        // EXPECT inside it would not reach the parent, which is why bodies return distinct codes
        // instead.
        pid_t pid = fork();
        if (pid == 0) _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ScratchDir dir;
};

TEST_F(PlayerPrefsDamageTest, DeepOrHugeFilesAreKeptAsideAndTheSaveStaysSmall) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The second and fourth texts are well-formed JSON, so being parseable is not enough: depth
    // and size are limited too.
    const Case cases[] = {
        {"200 KB of nesting", "{\"a\": " + std::string(200000, '[')},
        {"20 KB of closed nesting", "{\"a\": " + std::string(10000, '[') + std::string(10000, ']') + "}"},
        {"deep objects", "{\"a\": " + std::string(10000, '{')},
        {"over a megabyte", "{\"a\": \"" + std::string(1100000, 'x') + "\"}"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so that exactly one file set aside can be expected.
        ScratchDir d;
        const std::string file = d / "prefs.json";
        d.Write("prefs.json", c.text);
        LogCapture log;
        // Open succeeds although the text is rejected: the store starts empty and the game can
        // still save under the same name.
        EXPECT_TRUE(PlayerPrefs::Open(file)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged")) << c.what;
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << c.what;
        PlayerPrefs::SetInt("b", 1);
        ASSERT_TRUE(PlayerPrefs::Save()) << c.what;
        // Under 100 bytes means that nothing of the rejected text was carried over into the new
        // save.
        EXPECT_LT(fs::file_size(file), 100u) << c.what;
        int aside = 0;
        for (const auto& e : fs::directory_iterator(d.path()))
            if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
                ++aside;
                // The same size as the text written above: the file was set aside whole, not cut
                // to the limit.
                EXPECT_EQ(fs::file_size(e.path()), c.text.size()) << c.what;
            }
        EXPECT_EQ(aside, 1) << c.what;
    }
}

TEST_F(PlayerPrefsDamageTest, WhatIsNoRegularFileIsLeftAloneAndNeverSavedOver) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "to-device");
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    fs::create_directory(dir / "folder");
    struct Case {
        const char* name;
        std::function<bool()> unchanged;
    };
    // The checks look at the entry itself. is_symlink does not follow the link, so a link replaced
    // by a regular file would be noticed, and so would a file created at its missing target.
    const Case cases[] = {
        {"fifo", [&] { return fs::is_fifo(dir / "fifo"); }},
        {"to-device", [&] { return fs::is_symlink(dir / "to-device") && fs::read_symlink(dir / "to-device") == "/dev/null"; }},
        {"dangling", [&] { return fs::is_symlink(dir / "dangling") && !fs::exists(dir / "nowhere"); }},
        {"folder", [&] { return fs::is_directory(dir / "folder") && fs::is_empty(dir / "folder"); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Open fails here, unlike for a damaged regular file, which is set aside and replaced.
        EXPECT_FALSE(PlayerPrefs::Open(dir / c.name)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, dir / c.name)) << c.name;
        PlayerPrefs::SetInt("a", 1);  // the game still runs on defaults
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        // Drops the error logged by Open, so the next check can only be met by one from Save.
        log.Clear();
        EXPECT_FALSE(PlayerPrefs::Save()) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, dir / c.name)) << c.name;
        EXPECT_TRUE(c.unchanged()) << c.name;
    }
    // The full list also shows that no temporary file and no copy set aside was left in the
    // folder.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling", "fifo", "folder", "to-device"}));
}

TEST_F(PlayerPrefsDamageTest, UnreadableFileIsKeptAsideNotOverwritten) {
    const std::string file = dir / "prefs.json";
    dir.Write("prefs.json", std::string("{\"Level0\": 3}"));
    // Mode 0 stops even the owner from reading the file, yet renaming it needs rights on the
    // folder only.
    chmod(file.c_str(), 0);
    // Root reads anything, so the check runs as nobody where the test runs as root.
    if (geteuid() == 0) {
        // Creating and renaming files takes write permission on the folder, so it is handed to the
        // user the child becomes.
        ASSERT_EQ(chown(dir.path().c_str(), 65534, 65534), 0);
    }
    int code = InChild([&] {
        // The group goes first: once the user is no longer root, setgid would be refused. Codes 10
        // to 13 tell which step failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
        if (!PlayerPrefs::Open(file)) return 11;
        if (PlayerPrefs::HasKey("Level0")) return 12;
        PlayerPrefs::SetInt("Level0", 1);
        return PlayerPrefs::Save() ? 0 : 13;
    });
    ASSERT_EQ(code, 0);
    std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The plain name is a prefix of the other, so it sorts first and is the new save.
    EXPECT_EQ(entries[0], "prefs.json");
    EXPECT_EQ(entries[1].rfind("prefs.json.damaged-", 0), 0u);
    // A rename keeps the mode, so the old file still has mode 0 and must be opened up before its
    // text can be compared.
    chmod((dir / entries[1]).c_str(), 0600);
    EXPECT_EQ(dir.Read(entries[1]), "{\"Level0\": 3}") << "the unreadable records are kept";
}

TEST_F(PlayerPrefsDamageTest, LinkedFileIsReadAndItsTargetUpdated) {
    dir.Write("keep/real.json", std::string("{\"Level0\": 3}"));
    fs::create_symlink(dir / "keep/real.json", dir / "prefs.json");
    ASSERT_TRUE(PlayerPrefs::Open(dir / "prefs.json"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level0"), 3);
    PlayerPrefs::SetInt("Level0", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Renaming a new file over prefs.json would replace the link and leave real.json at 3. The two
    // checks together show that the save went to the link's target.
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(nlohmann::json::parse(dir.Read("keep/real.json"))["Level0"], 4);
}

TEST_F(PlayerPrefsDamageTest, LinkPlantedWhereATemporaryFileCouldGoIsNotFollowed) {
    // A save that wrote through one of the three link names below would overwrite this text.
    dir.Write("victim", std::string("precious"));
    for (const char* name : {"prefs.json.tmp", ".prefs.json.tmp", "prefs.json~"})
        fs::create_symlink(dir / "victim", dir / name);
    PlayerPrefs::Open(dir / "prefs.json");
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(dir.Read("victim"), "precious");
    // The links are still there as well, so Open and Save neither used these names nor cleared
    // them away.
    EXPECT_EQ(Entries(), (std::vector<std::string>{".prefs.json.tmp", "prefs.json", "prefs.json.tmp", "prefs.json~",
                                                   "victim"}));
}

TEST_F(PlayerPrefsDamageTest, SaveOnAFullDiskFailsAndKeepsThePreviousFile) {
    const std::string file = dir / "prefs.json";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("Name", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = dir.Read("prefs.json");
    // Runs in a child because the limit holds for the whole process, and a lowered hard limit
    // cannot be raised again without privilege.
    int code = InChild([&] {
        // A file size limit fails the write the way a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        // No file may grow past 64 bytes, so the 1000-character name cannot fit. With SIGXFSZ
        // ignored the write returns an error; otherwise the signal would end the process.
        rlimit limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        PlayerPrefs::SetString("Name", std::string(1000, 'n'));
        LogCapture log;
        if (PlayerPrefs::Save()) return 11;
        return log.Contains(LogLevel::Error, file) ? 0 : 12;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir.Read("prefs.json"), before);
    // The failed save must also take its partly written file away.
    EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.json"});
}

// Another game saved the same file after this one read it: the save keeps
// what the other wrote and puts only this run's changes on top.
TEST_F(PlayerPrefsDamageTest, SaveKeepsWhatAnotherGameSavedSinceAndAddsOnlyItsOwnChanges) {
    const std::string file = dir / "prefs.json";
    dir.Write("prefs.json", R"({"Kept": 1, "Deleted": 2, "Changed": 3, "TheirsChanged": 4})");
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::DeleteKey("Deleted");
    PlayerPrefs::SetInt("Changed", 30);
    PlayerPrefs::SetInt("Mine", 7);
    PlayerPrefs::SetInt("Kept", 1);  // set to what it was: no change to write
    // The fork copies this run's unsaved changes, so the child resets and reads the file again to
    // act as a separate game.
    ASSERT_EQ(InChild([&file] {
                  PlayerPrefs::Reset();
                  PlayerPrefs::Open(file);
                  PlayerPrefs::SetInt("TheirsChanged", 40);
                  PlayerPrefs::SetInt("Theirs", 8);
                  PlayerPrefs::SetInt("Kept", 10);
                  return PlayerPrefs::Save() ? 0 : 1;
              }),
              0);
    // Merged key by key: Deleted goes, Changed becomes 30 and Mine is added from this run, while
    // Kept, TheirsChanged and Theirs come from the file. Kept ends at 10, since setting it to the
    // 1 it already had is no change.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::json::parse(dir.Read("prefs.json")),
              nlohmann::json::parse(R"({"Kept": 10, "Changed": 30, "TheirsChanged": 40, "Theirs": 8, "Mine": 7})"));
    EXPECT_EQ(PlayerPrefs::GetInt("Theirs"), 8) << "the store holds what was saved";
    // The next save's changes are counted from the merged file, not from the first read.
    PlayerPrefs::SetInt("Mine", 70);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(nlohmann::json::parse(dir.Read("prefs.json"))["Kept"], 10);
}

// Many games save at once, each its own keys, over and over: none is lost.
TEST_F(PlayerPrefsDamageTest, GamesSavingAtTheSameTimeLoseNoKey) {
    const std::string file = dir / "prefs.json";
    constexpr int kGames = 6, kSaves = 20;
    int gate[2];
    // The pipe is a starting gate and nothing is written to it. The children block in read until
    // the last write end is closed, then see end of file, so they start saving at about the same
    // moment.
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> pids;
    for (int g = 0; g < kGames; ++g) {
        pid_t pid = fork();
        if (pid == 0) {
            // A child that kept its copy of the write end would hold the gate shut for itself and
            // for the others.
            close(gate[1]);
            char c;
            // End of file returns 0 and ends the loop; an error, such as an interrupted call,
            // tries again.
            while (read(gate[0], &c, 1) < 0) {
            }
            PlayerPrefs::Open(file);
            bool ok = true;
            for (int n = 0; n < kSaves; ++n) {
                PlayerPrefs::SetInt("g" + std::to_string(g) + "-" + std::to_string(n), n);
                // Save stands on the left of && so that it still runs after an earlier one has
                // failed.
                ok = PlayerPrefs::Save() && ok;
            }
            _exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    close(gate[0]);
    // Opens the gate: end of file comes once this end and the children's copies are closed.
    close(gate[1]);
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const nlohmann::json stored = nlohmann::json::parse(dir.Read("prefs.json"));
    // 6 games times 20 saves, with keys such as g2-15, makes 120. A save that wrote its own view
    // without merging would drop keys of the others.
    EXPECT_EQ(stored.size(), std::size_t{kGames * kSaves}) << stored.dump();
}

// What a game killed mid-save left behind goes at the next start; another
// file's temporary files and names that only look alike stay.
TEST_F(PlayerPrefsDamageTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    dir.Write("prefs.json", R"({"a": 1})");
    for (const char* name : {".prefs.json.tmp-Ab12Cd", ".prefs.json.tmp-zzzzzz", ".prefs.json.tmp-longer-name",
                             ".other.json.tmp-Ab12Cd", "prefs.json.tmp-Ab12Cd"})
        dir.Write(name, "half a save");
    // Open does the clearing. The two names with six characters after .prefs.json.tmp- go;
    // longer-name has too many, and the remaining two begin differently.
    ASSERT_TRUE(PlayerPrefs::Open(dir / "prefs.json"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{".other.json.tmp-Ab12Cd", ".prefs.json.tmp-longer-name",
                                                   "prefs.json", "prefs.json.tmp-Ab12Cd"}));
}

// A child saves in a loop and is killed at random moments; whatever moment
// it dies, the file is one whole version.
TEST_F(PlayerPrefsDamageTest, KilledMidSaveTheFileIsAlwaysAWholeVersion) {
    const std::string file = dir / "prefs.json";
    // The text follows from n alone, so the parent can rebuild it: n = 1 gives 501 times 'b'.
    // Lengths run from 500 to 3499, so neighbouring versions differ in size or letter.
    auto payload = [](long n) { return std::string(static_cast<std::size_t>(500 + n % 3000), static_cast<char>('a' + n % 26)); };
    // A fixed seed draws the same delays on each run, though where they fall within a save still
    // varies.
    unsigned seed = 12345;
    int kills = 0;
    long lastSeen = -1;
    for (int round = 0; round < 320; ++round) {
        pid_t pid = fork();
        if (pid == 0) {
            PlayerPrefs::Open(file);
            // Counts on from the number in the file, so n keeps growing over the rounds. The loop
            // has no exit; only the kill ends the child.
            for (long n = PlayerPrefs::GetInt("n", 0) + 1;; ++n) {
                PlayerPrefs::SetInt("n", static_cast<int>(n));
                PlayerPrefs::SetString("payload", payload(n));
                PlayerPrefs::Save();
            }
        }
        // Waits at least 200 to 4199 microseconds, so the kill can land before the first save,
        // between two saves or inside one.
        usleep(200 + rand_r(&seed) % 4000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++kills;
        if (!fs::exists(file)) continue;  // killed before the first save
        // With exceptions off, a torn file parses to a discarded value, which is not an object and
        // so fails the next check.
        nlohmann::json j = nlohmann::json::parse(dir.Read("prefs.json"), nullptr, false);
        ASSERT_TRUE(j.is_object()) << "round " << round;
        long n = j["n"].get<long>();
        // The child sets n and payload before the same save, so a mismatch would mean a file mixed
        // from two versions.
        EXPECT_EQ(j["payload"], payload(n)) << "round " << round;
        // Equal is allowed, since a child may die before its first save of the round.
        EXPECT_GE(n, lastSeen);
        lastSeen = n;
    }
    EXPECT_GE(kills, 300);
    EXPECT_GT(lastSeen, 0) << "the children got to save";
    PlayerPrefs::Reset();
    // The last kill may have left a temporary file; this Open sweeps it before the folder is
    // listed.
    EXPECT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.json"}) << "no half-written save is left";
}

}  // namespace
