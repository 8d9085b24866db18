/*
 * Checks the two debug outputs of a walking pawn: the text log of its path and the marks drawn on
 * the screen. Both tests send a pawn from the hall through the side door into the kitchen, which
 * gives a path of two steps, the door and the goal. One test compares the captured log with the
 * expected lines, the other searches the last frame's draw list for the mark textures.
 */
#include <gtest/gtest.h>

#include "PathWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/physics/Camera.h"


namespace {

// Hall and Kitchen with a side door between them, a camera over the hall.
struct TwoRooms {
    // Has to stay the first member: hall and kitchen are initialised from it, and members are
    // initialised in the order of their declaration.
    pathtest::PathWorld world;
    zdr::Zone* hall = &world.AddZone("Hall", 0);
    zdr::Zone* kitchen = &world.AddZone("Kitchen", 10);
    engine::Camera* camera = nullptr;

    TwoRooms() {
        zdr::Door& a = world.AddDoor(*hall, "HallKitchen", 2.5f);
        zdr::Door& b = world.AddDoor(*kitchen, "KitchenHall", -2.5f);
        pathtest::PathWorld::Link(a, b);
        auto& cam = world.scene().CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.SetPosition({5, 0, -10});
        camera = cam.AddComponent<engine::Camera>();
    }
};

TEST(PathDebugOutput, TheLogListsEveryStep) {
    TwoRooms rooms;
    zdr::PathDebugPawn& grumbold = rooms.world.AddPawn("Grumbold", *rooms.hall, -2);
    grumbold.ShouldLogPath = true;
    rooms.world.Begin();
    // Capturing starts after Begin(), so messages from starting the world stay out of the
    // comparison.
    engine::LogCapture log;
    ASSERT_TRUE(rooms.world.Driver(grumbold).SendToZone(rooms.kitchen, {11, 0, 0}));
    std::vector<std::string> lines;
    for (const auto& r : log.records())
        if (r.level == engine::LogLevel::Info) lines.push_back(r.text);
    const std::vector<std::string> expected = {
        "Path log start------------------",
        "Move Path steps count: 2",
        "Step: Item: False, Portal: True, Location: (2.50, -0.40, -0.10), Target: HallKitchen, TargetDoor: "
        "HallKitchen, Zone: Hall",
        "Step: Item: False, Portal: False, Location: (11.00, 0.00, 0.00), Target: , TargetDoor: , Zone: no zone",
        "Path log end--------------------",
    };
    EXPECT_EQ(lines, expected);

    log.Clear();
    // Without a path the log keeps its start and end lines with one message between them, hence
    // three records and the text at index 1.
    grumbold.MovePath.reset();
    grumbold.LogPath();
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_EQ(log.records()[1].text, "Move Path is null");
}

TEST(PathDebugOutput, MarkersAtEveryStepAndAtTheMoveLocation) {
    TwoRooms rooms;
    zdr::PathDebugPawn& grumbold = rooms.world.AddPawn("Grumbold", *rooms.hall, -2);
    auto stepMark = std::make_shared<engine::Texture>("StepMark", 32, 32);
    auto moveMark = std::make_shared<engine::Texture>("MoveMark", 32, 32);
    grumbold.DebugPathTexture = stepMark;
    grumbold.DebugMoveLocationTexture = moveMark;
    rooms.world.Begin();
    ASSERT_TRUE(rooms.world.Driver(grumbold).SendToZone(rooms.kitchen, {11, 0, 0}));
    // Textures are matched by pointer, so the two marks can be told apart although both are 32 by
    // 32.
    auto marks = [&](const engine::TexturePtr& t) {
        std::vector<engine::Rect> out;
        for (const auto& c : rooms.world.runtime.lastDrawList().commands())
            if (c.texture == t) out.push_back(c.rect);
        return out;
    };
    rooms.world.Frame();
    EXPECT_TRUE(marks(stepMark).empty()) << "only with DebugPath";

    grumbold.DebugPath = true;
    rooms.world.Frame();
    ASSERT_EQ(marks(stepMark).size(), 2u);
    ASSERT_EQ(marks(moveMark).size(), 1u);
    const engine::Vector3 s = rooms.camera->WorldToScreenPoint(grumbold.MoveLocation);
    const engine::Rect r = marks(moveMark).front();
    EXPECT_FLOAT_EQ(r.x, s.x);
    // Screen points count y from the bottom, draw rectangles from the top: with a height of 600,
    // s.y 200 would give 400. The mark has its corner on the point and is not centred on it.
    EXPECT_FLOAT_EQ(r.y, static_cast<float>(engine::Screen::height) - s.y);
    EXPECT_FLOAT_EQ(r.width, 32);
    EXPECT_FLOAT_EQ(r.height, 32);
}

}  // namespace
