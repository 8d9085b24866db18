/*
 * Plays the sample house without a window and judges it by what the last frame drew, by where its
 * objects stand and by what was logged. SetUp() makes the runtime empty; a test calls Start() to
 * load the house and then runs frames before it looks at anything. Draws are found by the drawing
 * component's type and the object's path, and their texture paths tell which picture or animation
 * was showing. A draw belongs to the frame just run, so checks that must agree on one moment have
 * no frame between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../support/ContentFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Pawn.h"
#include "game/hud/CameraMover.h"
#include "game/demo/DemoTour.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Item.h"
#include "game/nav/Zone.h"

using engine::DrawCommand;

namespace {

// The shipped sample house run headless at 60 frames a second, looked at
// through the draw lists the backend is handed.
class SampleHouseLookTest : public testsupport::ContentFixture {
protected:
    static constexpr int kFramesPerSecond = 60;

    engine::HeadlessBackend backend{800, 600, 1.0 / kFramesPerSecond};
    std::unique_ptr<engine::Runtime> runtime;
    // Kept as a member so that a test can still read the load's warnings after Start() has
    // returned.
    engine::SceneLoadReport report;

    void SetUp() override {
        ContentFixture::SetUp();
        engine::Time::Reset();
        runtime = std::make_unique<engine::Runtime>(backend);
    }
    void TearDown() override {
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }
    void Start() {
        auto scene = engine::SceneLoader().LoadByName("SampleHouse", report);
        ASSERT_TRUE(scene) << (report.errors.empty() ? "" : report.errors.front().Text());
        runtime->SetScene(std::move(scene));
    }
    // Turns seconds into whole frames, dropping any fraction: 0.5 gives 30 frames, 3.0 gives 180.
    void Run(double seconds) {
        for (int i = static_cast<int>(seconds * kFramesPerSecond); i > 0; --i) runtime->Frame();
    }
    // The last frame's draw by `type` on the object at `path`, or none.
    const DrawCommand* DrawOf(const std::string& type, const std::string& path) const {
        const std::string source = type + "@" + path;
        for (const DrawCommand& c : runtime->lastDrawList().commands())
            if (c.source == source) return &c;
        return nullptr;
    }
    // Accepts the null that DrawOf() may return. "(none)" matches none of the expected picture
    // names and reads well in a failure message.
    static std::string TextureOf(const DrawCommand* c) {
        return c && c->texture ? c->texture->path() : std::string("(none)");
    }
    engine::GameObject* Find(const std::string& path) const { return runtime->activeScene()->Find(path); }
};

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST_F(SampleHouseLookTest, CharactersAndItemsDrawFromTheirGeneratedSheetsOnScreen) {
    Start();
    // After 30 frames both characters are still expected to stand; the walking test waits for 120
    // before it looks for walk pictures.
    Run(0.5);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"PawnAnimationController", "Pranko", "Sprites/Characters/Pranko/Stand_"},
        {"PawnAnimationController", "Grumbold", "Sprites/Characters/Grumbold/Stand_"},
        {"ItemAnimationController", "Zone03/Fridge", "Sprites/Items/Fridge/"},
        {"ItemAnimationController", "Zone02/Bucket", "Sprites/Items/Bucket/"},
        {"ItemAnimationController", "Zone05/FlowerPot", "Sprites/Items/FlowerPot/"},
    };
    // Same size as the backend's view. Edges count as inside: a picture that ends exactly at 800
    // passes.
    const engine::Rect screen{0, 0, 800, 600};
    for (const auto& [type, path, sheet] : cases) {
        const DrawCommand* c = DrawOf(type, path);
        ASSERT_NE(c, nullptr) << path << " draws nothing";
        EXPECT_TRUE(StartsWith(TextureOf(c), sheet)) << path << " draws " << TextureOf(c);
        EXPECT_GE(c->rect.x, screen.x) << path;
        EXPECT_GE(c->rect.y, screen.y) << path;
        EXPECT_LE(c->rect.xMax(), screen.xMax()) << path << " is cut off at the right";
        EXPECT_LE(c->rect.yMax(), screen.yMax()) << path << " is cut off at the bottom";
    }
    // The living room is off to the right of the view, but its chair is there.
    EXPECT_TRUE(StartsWith(TextureOf(DrawOf("ItemAnimationController", "Zone04/Armchair")), "Sprites/Items/Armchair/"));
}

TEST_F(SampleHouseLookTest, DoorsShowTheirIdlePicturesLockedOnesClosed) {
    Start();
    Run(0.5);
    const std::pair<const char*, const char*> cases[] = {
        {"Zone02/PorchDoor", "Sprites/Doors/DoorLeft/DoorLeft"},
        {"Zone02/KitchenDoor", "Sprites/Doors/DoorRight/DoorRight"},
        {"Zone03/HatchDoor", "Sprites/Doors/DoorBack/DoorBack"},
        {"Zone04/GardenDoor", "Sprites/Doors/DoorBack/DoorBackClosed"},
        {"Zone05/BedroomDoor", "Sprites/Doors/DoorRight/DoorRightClosed"},
        {"Zone06/LandingDoor", "Sprites/Doors/DoorLeft/DoorLeftClosed"},
    };
    for (const auto& [door, picture] : cases) {
        // A door's picture is drawn by its child object "Look", not by the door itself.
        const std::string drawn = TextureOf(DrawOf("ItemAnimationController", std::string(door) + "/Look"));
        // Open and closed pictures share a stem: the name must end there.
        EXPECT_TRUE(StartsWith(drawn, picture) && drawn.find("Closed", std::string(picture).size()) == std::string::npos)
            << door << " draws " << drawn;
    }
}

TEST_F(SampleHouseLookTest, WalkingCharactersStepThroughTheirWalkCells) {
    // What was seen of one character over the samples. Sets drop repeats, so their sizes count
    // different walk cells and different sheets. The first sample fills startX, and later ones
    // overwrite lastX.
    struct Walk {
        const char* who;
        std::set<std::tuple<float, float>> cells;
        std::set<std::string> sheets;
        float startX = 0, lastX = 0;
    };
    Walk walks[] = {{"Pranko"}, {"Grumbold"}};
    Start();
    Run(2.0);  // both are on their way, neither at a door yet
    // 60 * 2 / 5 is 24, so this takes 25 samples across 0.4 seconds. The draw list is read before
    // the frame is run, so sample 0 shows the last frame of the two seconds above.
    for (int i = 0; i <= kFramesPerSecond * 2 / 5; ++i) {
        for (Walk& w : walks) {
            const DrawCommand* c = DrawOf("PawnAnimationController", w.who);
            ASSERT_NE(c, nullptr) << w.who << " vanished at frame " << i;
            // Cells share one texture, so the corner of the texture area tells them apart.
            w.cells.insert({c->uv.x, c->uv.y});
            w.sheets.insert(TextureOf(c));
            (i == 0 ? w.startX : w.lastX) = c->rect.x;
        }
        runtime->Frame();
    }
    for (const Walk& w : walks) {
        ASSERT_EQ(w.sheets.size(), 1u) << w.who << " changed animation while walking";
        // Pranko runs unless he sneaks; Grumbold walks.
        const char* cycle = std::string(w.who) == "Pranko" ? "/Run_" : "/Walk_";
        EXPECT_NE(w.sheets.begin()->find(cycle), std::string::npos) << w.who << " draws " << *w.sheets.begin();
        EXPECT_GE(w.cells.size(), 3u) << w.who << "'s walk does not step through its cells";
        // Measured in screen units and without sign, so either direction will do.
        EXPECT_GT(std::abs(w.lastX - w.startX), 20.0f) << w.who << " walks on the spot";
    }
}

TEST_F(SampleHouseLookTest, GrumboldGoesThroughTheKitchenDoorShownByBothDoors) {
    Start();
    bool seen = false;
    // Gives him 360 frames, six seconds, but stops at the first frame that shows him leaving. The
    // checks after the loop therefore look at that same frame, which is what proves that both
    // sides of the door show him at once.
    for (int i = 0; i < 6 * kFramesPerSecond && !seen; ++i) {
        runtime->Frame();
        seen = TextureOf(DrawOf("ItemAnimationController", "Zone03/HallDoor/Look")).find("GrumboldDoorLeftLeave") !=
               std::string::npos;
    }
    ASSERT_TRUE(seen) << "the kitchen door never showed Grumbold leaving";
    EXPECT_NE(TextureOf(DrawOf("ItemAnimationController", "Zone02/KitchenDoor/Look")).find("GrumboldDoorRightEnter"),
              std::string::npos)
        << "the hall side shows him coming in at the same time";
    EXPECT_EQ(DrawOf("PawnAnimationController", "Grumbold"), nullptr) << "inside the door he is part of its picture";
}

TEST_F(SampleHouseLookTest, DrawnFloorsCarryEveryZonesWalkingLine) {
    Start();
    runtime->Frame();  // the level has placed its zones
    const std::pair<const char*, const char*> cases[] = {
        {"Zone01", "House/Porch/Floor"},   {"Zone02", "House/Hall/Floor"},
        {"Zone03", "House/Kitchen/Floor"}, {"Zone04", "House/Living/Floor"},
        {"Zone05", "House/Landing/Floor"}, {"Zone06", "House/Bedroom/Floor"},
        {"Zone07", "House/Cellar/Floor"},
    };
    for (const auto& [zoneName, floorPath] : cases) {
        engine::GameObject* zoneObject = Find(zoneName);
        engine::GameObject* floorObject = Find(floorPath);
        ASSERT_TRUE(zoneObject && floorObject) << zoneName << " / " << floorPath;
        const auto* zone = zoneObject->GetComponent<zdr::Zone>();
        const auto* floor = floorObject->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(zone && floor) << zoneName;
        const engine::Vector3 at = floor->position();
        // The pivot is a fraction of the size, counted from the lower left. With y 2, height 4 and
        // pivot 0.5, bottom is 2 - 2 = 0 and top is 4, so the walking line has to lie between 0.1
        // and 3.9.
        const float bottom = at.y - floor->pivot.y * floor->size.y, top = bottom + floor->size.y;
        const float left = at.x - floor->pivot.x * floor->size.x, right = left + floor->size.x;
        const float line = zone->position().y + zone->HeightDelta;
        // Feet on the boards, not on their edge.
        EXPECT_GT(line, bottom + 0.1f) << zoneName;
        EXPECT_LT(line, top - 0.1f) << zoneName;
        // The floor has to reach at least as far as the zone's play range on both sides; ending
        // exactly there is enough.
        EXPECT_LE(left, zone->PlayLeft) << zoneName;
        EXPECT_GE(right, zone->PlayRight) << zoneName;
    }
}

TEST_F(SampleHouseLookTest, GrumboldsRoundTakesHimFromTheLandingDownToTheCellarBoilerInView) {
    Start();
    engine::GameObject* grumbold = Find("Grumbold");
    ASSERT_TRUE(grumbold && Find("Zone07/Boiler") && Find("MainCamera"));
    const auto* routine = grumbold->GetComponent<zdr::ActionManager>();
    const auto* pawn = grumbold->GetComponent<zdr::Pawn>();
    auto* mover = Find("MainCamera")->GetComponent<zdr::CameraMover>();
    const auto* boiler = Find("Zone07/Boiler")->GetComponent<zdr::Item>();
    ASSERT_TRUE(routine && pawn && mover && boiler);
    // Checked first because without such an action the loop below would run its full time and fail
    // with a less telling message.
    ASSERT_TRUE(std::any_of(routine->Actions.begin(), routine->Actions.end(),
                            [&](const auto& a) { return a && a->Item.get() == boiler; }))
        << "no action at the boiler";
    // At the boiler: its use action runs (no longer walked to).
    auto atBoiler = [&] {
        const zdr::RoutineAction* a = routine->ActiveAction.get();
        return a && a != routine->MoveAction.get() && a->Item.get() == boiler;
    };
    // Unlike atBoiler, this also has to hold on the way there, since the checks inside the loop
    // depend on it.
    auto headingForBoiler = [&] {
        const zdr::RoutineAction* a = routine->ActualAction();
        return a && a->Item.get() == boiler;
    };

    const engine::Rect screen{0, 0, 800, 600};
    // The whole picture must fit in the view. A missing draw counts as out of view.
    auto onScreen = [&](const DrawCommand* c) {
        return c && c->rect.x >= screen.x && c->rect.y >= screen.y && c->rect.xMax() <= screen.xMax() &&
               c->rect.yMax() <= screen.yMax();
    };
    // Each of these is visible in some frames only, so once true it stays true.
    bool kitchenDoorShowedHim = false, downTheCellarStairs = false, cellarInView = false;
    // A zone is added when it differs from the last entry, so a long stay gives one entry and a
    // later return gives another.
    std::vector<std::string> zonesPassed;
    int frames = 0;
    // The limit is 90 * 60 = 5400 frames; reaching the boiler ends the loop sooner.
    for (; frames < 90 * kFramesPerSecond && !atBoiler(); ++frames) {
        runtime->Frame();
        if (pawn->Zone && (zonesPassed.empty() || zonesPassed.back() != pawn->Zone->name()))
            zonesPassed.push_back(pawn->Zone->name());
        // Zones are noted on the whole round, but pictures count only while the boiler is his
        // goal, so a pass through the same door on another errand proves nothing.
        if (!headingForBoiler()) continue;
        kitchenDoorShowedHim = kitchenDoorShowedHim ||
                               TextureOf(DrawOf("ItemAnimationController", "Zone02/KitchenDoor/Look"))
                                       .find("GrumboldDoorRightLeave") != std::string::npos;
        if (pawn->Zone && pawn->Zone->name() == "Zone07") {
            // The player follows him with a tap on his face in the HUD now and then.
            if (frames % kFramesPerSecond == 0) mover->SnapToGrumbold();
            // Set while he is on the stairs, when his zone is already the cellar. His draw may be
            // missing in a frame; both helpers below accept null.
            if (pawn->TransitionMove) {
                const DrawCommand* him = DrawOf("PawnAnimationController", "Grumbold");
                downTheCellarStairs = downTheCellarStairs || TextureOf(him).find("/Walk_Down") != std::string::npos;
                cellarInView = cellarInView || onScreen(him);
            }
        }
    }
    ASSERT_TRUE(atBoiler()) << "not at the boiler after " << frames << " frames";
    // Guards the step back by four from the end on the next line. Earlier entries belong to the
    // round before the trip down and are left out.
    ASSERT_GE(zonesPassed.size(), 4u);
    const std::vector<std::string> way(zonesPassed.end() - 4, zonesPassed.end());
    EXPECT_EQ(way, (std::vector<std::string>{"Zone05", "Zone02", "Zone03", "Zone07"})) << "from the landing";
    EXPECT_TRUE(kitchenDoorShowedHim) << "the hall's kitchen door never showed him leaving";
    EXPECT_TRUE(downTheCellarStairs) << "he did not walk down the cellar stairs";
    EXPECT_TRUE(cellarInView) << "the view did not follow him down";
    // At the boiler, in the cellar view: he, the boiler and the cellar floor.
    mover->SnapToGrumbold();
    // Lets the view finish its glide, for at most one second, so that the checks below see it at
    // rest.
    for (int i = 0; i < kFramesPerSecond && mover->Interpolating; ++i) runtime->Frame();
    EXPECT_TRUE(onScreen(DrawOf("PawnAnimationController", "Grumbold"))) << "Grumbold is out of view";
    EXPECT_TRUE(onScreen(DrawOf("SpriteRenderer", "Zone07/Boiler/Body"))) << "the boiler is out of view";
    const DrawCommand* floor = DrawOf("SpriteRenderer", "House/Cellar/Floor");
    ASSERT_NE(floor, nullptr);
    // Screen y grows downwards, so yMax is the lower edge. The sides are not checked here.
    EXPECT_LE(floor->rect.yMax(), screen.yMax()) << "the cellar floor is cut off";
    EXPECT_NE(TextureOf(DrawOf("PawnAnimationController", "Grumbold")).find("/FixLow"), std::string::npos)
        << "he does not see to the boiler";

    // Pranko's face brings the view back up to him in the bedroom.
    mover->SnapToPranko();
    // Two seconds, 120 frames, for the glide back; the next check confirms that it has ended.
    Run(2);
    EXPECT_FALSE(mover->Interpolating);
    EXPECT_NEAR(Find("MainCamera")->localPosition().y, Find("Pranko")->position().y, 1e-3f);
}

TEST_F(SampleHouseLookTest, ThreeSecondsOfPlayGiveNoWarningOrError) {
    // Capturing starts before the house is loaded, so messages logged during loading count too.
    engine::LogCapture log;
    Start();
    Run(3.0);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front().Text();
    // Gathers the texts instead of stopping at the first, so that a failure prints them together.
    std::string problems;
    for (const engine::LogRecord& r : log.records())
        if (r.level >= engine::LogLevel::Warning) problems += r.text + "\n";
    EXPECT_EQ(problems, "");
}

}  // namespace
