/*
 * Starts four game processes at the same moment on a single preference file and checks that each
 * one's result survives the writes of the others. The fixture builds content with four copies of
 * one house, forks a child for each run, holds the children at a pipe until all have been started
 * and gathers their exit codes. The test repeats this for five rounds, each on a preference file
 * of its own, since a lost write depends on timing.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

// Games started at once on one preference file, each winning its own house.
class SharedPrefsRun : public apptest::PrankoProgram {
protected:
    SharedPrefsRun() : PrankoProgram("pranko-shared-prefs") {}

    // The trick house four times over, records 0 to 3 of edition one.
    std::string FourHouses() {
        const std::string house = Read(std::string(PRANKO_TEST_FIXTURES) + "/tricks/Scenes/TrickHouse.yaml");
        EXPECT_FALSE(house.empty());
        for (int i = 1; i <= 4; ++i) {
            std::string copy = house;
            // 17 is the length of "scene: TrickHouse", so exactly that text gives way to "scene:
            // House1" and so on. If the text were absent, find would return npos and replace would
            // throw.
            copy.replace(copy.find("scene: TrickHouse"), 17, "scene: House" + std::to_string(i));
            Write("four/Scenes/House" + std::to_string(i) + ".yaml", copy);
        }
        Write("four/BuildScenes.yaml", "editions:\n  \"1\": [Startup, Entry, House1, House2, House3, House4]\n");
        return Path("four");
    }

    // Each game a process of its own; all wait at a gate so they start together. Their exit codes.
    static std::vector<int> RunTogether(const std::vector<std::vector<std::string>>& runs) {
        int gate[2];
        EXPECT_EQ(pipe(gate), 0);
        std::vector<pid_t> pids;
        for (const auto& args : runs) {
            pid_t pid = fork();
            if (pid == 0) {
                // The read below ends only when every copy of the write end is closed. A child
                // that kept its own copy would wait for itself for ever.
                close(gate[1]);
                char c;
                // No byte is ever written: read returns 0 once the parent closes the gate, and
                // that ends the loop. A negative result, such as an interruption by a signal,
                // tries again.
                while (read(gate[0], &c, 1) < 0) {
                }
                // Leaves at once with the run's result as exit code, so the child neither goes on
                // with the parent's remaining tests nor flushes output buffers copied from it.
                _exit(Run(args));
            }
            pids.push_back(pid);
        }
        close(gate[0]);
        close(gate[1]);  // opens the gate
        std::vector<int> codes;
        for (pid_t pid : pids) {
            int status = 0;
            // Waits in the order of the forks, so each code stands at the same index as its run,
            // whichever child ends first.
            waitpid(pid, &status, 0);
            // A child ended by a signal has no exit code; -1 keeps it apart from the expected 0.
            codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        return codes;
    }
};

TEST_F(SharedPrefsRun, FourGamesWinningFourHousesKeepAllFourRecords) {
    const std::string content = FourHouses();
    const std::string script = std::string(PRANKO_TEST_FIXTURES) + "/tricks/won.yaml";
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string prefs = Path("prefs" + std::to_string(round) + ".json");
        std::vector<std::vector<std::string>> runs;
        for (int i = 1; i <= 4; ++i)
            runs.push_back({"--headless", "--content", content, "--scene", "House" + std::to_string(i), "--seconds",
                            "32", "--script", script, "--prefs", prefs});
        EXPECT_EQ(RunTogether(runs), std::vector<int>(4, 0));
        // With exceptions off, broken JSON becomes a discarded value, which is no object, so the
        // next line fails and prints the raw file.
        const auto stored = nlohmann::json::parse(Read(prefs), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << Read(prefs);
        for (int record = 0; record < 4; ++record) {
            // A missing key counts as 0, so a lost record fails here just as a wrong one does.
            EXPECT_EQ(stored.value("LevelCompleted" + std::to_string(record), 0), 1) << stored.dump();
            EXPECT_EQ(stored.value("RatingAchieved" + std::to_string(record), 0), 60) << stored.dump();
        }
    }
}

}  // namespace
