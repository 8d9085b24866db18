#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/hud/CameraMover.h"
#include "game/hud/HUD.h"
#include "game/nav/Zone.h"

namespace {

class CameraBoundsTest : public testsupport::ContentFixture {};

struct Box {
    std::string name;
    float left, right, bottom, top, floor;
};

// Wherever the view is sent in a shipped level (the camera snaps to Pranko
// or Grumbold standing on a floor), the room sent to is seen whole above the
// HUD's panel, and a house short enough to fit the view shows all its floors
// at once: the view's bounds must not let it sink under the house and cut
// off the rooms upstairs (Pranko's head). At the reference size and a wide one.
TEST_F(CameraBoundsTest, WhereverTheViewGoesItsRoomIsSeenWholeAboveThePanel) {
    struct Size {
        int width, height;
    };
    for (const char* level : {"Level01", "Level02", "Level03", "Level05", "Level06", "Level07", "Level08", "Level09", "Level10", "Level11", "Level12", "Level13", "Level14", "Beach01", "SampleHouse"}) {
        for (const Size s : {Size{800, 600}, Size{1280, 720}}) {
            SCOPED_TRACE(std::string(level) + " at " + std::to_string(s.width) + "x" + std::to_string(s.height));
            engine::Time::Reset();
            engine::HeadlessBackend backend(s.width, s.height, 1.0 / 60);
            engine::Runtime runtime(backend);
            engine::SceneLoadReport report;
            auto loaded = engine::SceneLoader().LoadByName(level, report);
            ASSERT_TRUE(loaded) << (report.errors.empty() ? "" : report.errors.front().Text());
            runtime.SetScene(std::move(loaded));
            runtime.Frame();
            engine::Scene& scene = *runtime.activeScene();
            auto* mover = scene.FindObjectOfType<zdr::CameraMover>();
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_TRUE(mover && camera);
            const zdr::HUD* hud = zdr::HUD::Current();
            // The share of the screen's height, from the bottom, that the panel covers.
            const float covered = hud ? 1 - hud->MainBackgroundRect.y / static_cast<float>(engine::Screen::height) : 0;
            std::vector<Box> rooms;
            float lowest = 1e9f, highest = -1e9f;
            for (zdr::Zone* zone : scene.FindObjectsOfType<zdr::Zone>()) {
                const auto* box = zone->GetComponent<engine::BoxCollider>();
                if (!box) continue;
                const engine::Vector3 c = box->worldCenter();
                const engine::Vector3 half = box->size * 0.5f;
                rooms.push_back({zone->gameObject().path(), c.x - half.x, c.x + half.x, c.y - half.y, c.y + half.y,
                                 zone->position().y + zone->HeightDelta});
                lowest = std::min(lowest, c.y - half.y);
                highest = std::max(highest, c.y + half.y);
            }
            ASSERT_GT(rooms.size(), 1u);
            const float viewHeight = 2 * camera->orthographicSize;
            const bool allFloorsFit = highest - lowest <= viewHeight * (1 - covered);
            constexpr float kSlack = 0.02f;
            for (const Box& target : rooms) {
                mover->SetFinalPosition((target.left + target.right) / 2, target.floor);
                const engine::Vector3 low = camera->ViewportToWorldPoint({0, covered, 0});
                const engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
                EXPECT_GE(target.left, low.x - kSlack) << target.name << ": its left wall is off the screen";
                EXPECT_LE(target.right, high.x + kSlack) << target.name << ": its right wall is off the screen";
                for (const Box& room : rooms) {
                    if (!allFloorsFit && &room != &target) continue;
                    EXPECT_GE(room.bottom, low.y - kSlack)
                        << "sent to " << target.name << ", " << room.name << " is under the panel";
                    EXPECT_LE(room.top, high.y + kSlack)
                        << "sent to " << target.name << ", " << room.name << " is cut at the top";
                }
            }
            runtime.SetScene(nullptr);
        }
    }
}

}  // namespace
