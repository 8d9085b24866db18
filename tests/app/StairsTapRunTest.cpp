#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "engine/core/ClassState.h"

using apptest::PrankoProgram;

namespace {

// The first level: Pranko goes up to the bathroom, is sent down to the
// living room, and is tapped on to another floor point halfway down the
// flight (its leg runs at x = 0.9 from the bathroom to the floor at -1.2).
TEST_F(PrankoProgram, ATapWhileWalkingDownTheStairsWalksOnFromTheirFoot) {
    const std::string script = Write("stairs.yaml",
                                     "- at: 8\n  tap: \"@Zone04/Drawers\"\n"
                                     "- at: 27\n  tap: [2.5, -1.2]\n"
                                     "- at: 28\n  tap: [0.2, -1.2]\n");
    constexpr float kLegX = 0.9f, kFloorY = -1.2f;
    float x = NAN, y = NAN;
    for (double seconds : {28.25, 28.5, 29.0, 29.25, 29.5, 30.0, 31.0}) {
        SCOPED_TRACE(seconds);
        engine::ClassState::ResetAll();
        const std::string dump = Path("stairs-dump.json");
        ASSERT_EQ(Run({"--headless", "--scene", "Level01", "--seconds", std::to_string(seconds), "--seed", "1",
                       "--script", script, "--prefs", Path("stairs-prefs.json"), "--dump", dump}),
                  0);
        std::filesystem::remove(Path("stairs-prefs.json"));
        const nlohmann::json scene = nlohmann::json::parse(Read(dump));
        for (const auto& o : scene["objects"])
            if (o["path"] == "Pranko") {
                x = o["position"][0].get<float>();
                y = o["position"][1].get<float>();
            }
        EXPECT_TRUE(std::fabs(x - kLegX) < 0.01f || std::fabs(y - kFloorY) < 0.1f)
            << "off the stairs and off the floor at (" << x << ", " << y << ")";
    }
    EXPECT_NEAR(x, 0.2f, 0.1f) << "the tap's walk was walked";
    EXPECT_NEAR(y, kFloorY, 0.01f);
}

}  // namespace
