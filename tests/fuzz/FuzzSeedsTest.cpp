#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "entries/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fuzz programs only run by hand; their entries and seeds are kept
// working here, in every build (the sanitizer presets catch what they do wrong).
TEST(FuzzSeedsTest, EveryTargetRunsOverItsSeedsAndPieces) {
    const engine::LogLevel level = engine::Log::StderrLevel();
    fuzz::Prepare();
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(PRANKO_FUZZ_CORPUS)) folders.insert(e.path().filename().string());
    for (const fuzz::FuzzTarget& t : fuzz::Targets()) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(fuzz::FindTarget(t.name), &t);
        const fs::path dir = fs::path(PRANKO_FUZZ_CORPUS) / t.name;
        ASSERT_TRUE(folders.erase(t.name)) << "no seeds in " << dir;
        int seeds = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string bytes = ReadAll(e.path());
            EXPECT_LE(bytes.size(), 16u * 1024) << e.path() << ": seeds stay small";
            const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
            t.run(data, bytes.size());
            // Cut-off files are the commonest damage.
            for (std::size_t cut : {bytes.size() / 2, bytes.size() / 3, std::size_t{1}, std::size_t{0}})
                t.run(data, std::min(cut, bytes.size()));
            ++seeds;
        }
        EXPECT_GT(seeds, 0);
    }
    EXPECT_TRUE(folders.empty()) << "a corpus folder without a target: " << *folders.begin();
    engine::Log::SetStderrLevel(level);
}

}  // namespace
