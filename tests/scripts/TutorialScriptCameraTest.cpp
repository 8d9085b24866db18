#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "engine/core/Log.h"
#include "game/core/ITutorialCamera.h"
#include "game/items/TrickItem.h"
#include "game/scripts/TutorialScriptCamera.h"

namespace {

using scripttest::RecordingCamera;
using scripttest::ScriptWorld;
using S = zdr::TutorialScriptCamera::GrumboldState;

// The script hall with the smeared trick and the marbles, the first
// tutorial's director watching them and a camera that records its snaps.
class DirectorWorld : public ScriptWorld {
public:
    DirectorWorld() {
        AddStep().Item = fridge;  // a step that never completes: the level stays on
        auto trick = [&](const char* name, float x) {
            auto& go = grumbold->gameObject().scene().CreateObject(name);
            go.SetPosition({x, 0, 0});
            auto* t = go.AddComponent<zdr::TrickItem>();
            t->Zone = hall;
            return t;
        };
        smeared = trick("MumSmeared", 1.5f);
        marble = trick("Marble", 2.5f);
        camera = grumbold->gameObject().scene().CreateObject("GameCamera").AddComponent<RecordingCamera>();
        game->GameCamera = camera;
        director = grumbold->gameObject().scene().CreateObject("Director").AddComponent<zdr::TutorialScriptCamera>();
        director->MumSmeared = smeared;
        director->Marble = marble;
    }

    // One frame with Grumbold as given; the snaps of that frame alone.
    int Step(bool moving, bool warping) {
        grumbold->Velocity = moving ? engine::Vector3{1, 0, 0} : engine::Vector3{};
        grumbold->IsWarping = warping;
        const int before = camera->grumboldSnaps;
        Frame();
        return camera->grumboldSnaps - before;
    }

    zdr::TrickItem* smeared = nullptr;
    zdr::TrickItem* marble = nullptr;
    RecordingCamera* camera = nullptr;
    zdr::TutorialScriptCamera* director = nullptr;
};

// The whole first tutorial as the director sees it, one frame per row: the
// state it ends the frame in, whether it shows Grumbold (taps blocked, drag
// camera held) and whether the camera jumped to him in that frame.
TEST(TutorialScriptCamera, FollowsGrumboldIntoEachTrickFrameByFrame) {
    struct Row {
        const char* what;
        bool moving, warping, smearedTricked, marbleTricked;
        S state;
        bool following, directing;
        int snaps;
    };
    const std::vector<Row> rows = {
        {"he stands", false, false, false, false, S::Start, false, false, 0},
        {"the smear is laid, he still stands", false, false, true, false, S::Start, false, false, 0},
        {"he sets off into the smear", true, false, true, false, S::MumSmearedTrick, true, true, 1},
        {"the camera stays on him", false, false, true, false, S::MumSmearedTrick, true, true, 1},
        {"he warps while the smear is on: no jump", true, true, true, false, S::MumSmearedTrick, true, true, 0},
        {"the smear is over", true, false, false, false, S::Hold, false, false, 0},
        {"warping without the marbles", true, true, false, false, S::Hold, false, false, 0},
        {"the marbles without warping", true, false, false, true, S::Hold, false, false, 0},
        {"he warps onto the marbles", true, true, false, true, S::MarbleTrick, true, true, 1},
        {"the camera stays on him, warping or not", false, false, false, true, S::MarbleTrick, true, true, 1},
        {"the marbles are over: the taps are the player's again", false, false, false, false, S::MarbleTrick, false,
         false, 0},
        {"marbles again, no way back", true, true, true, true, S::MarbleTrick, true, true, 1},
    };
    DirectorWorld w;
    w.Frame();
    ASSERT_EQ(w.director->State, S::Start);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        w.smeared->Tricked = r.smearedTricked;
        w.marble->Tricked = r.marbleTricked;
        const int snaps = w.Step(r.moving, r.warping);
        EXPECT_EQ(w.director->State, r.state);
        EXPECT_EQ(w.director->IsFollowingGrumbold(), r.following);
        EXPECT_EQ(zdr::ITutorialCamera::AnyHoldingTaps(), r.following);
        EXPECT_EQ(zdr::ITutorialCamera::AnyDirectingCamera(), r.directing);
        EXPECT_EQ(snaps, r.snaps);
    }
}

// He sets off with no smear laid: there is nothing to show, the director
// lets go at once instead of holding the player's taps.
TEST(TutorialScriptCamera, WithoutTheSmearTheShotIsSkipped) {
    DirectorWorld w;
    w.Frame();
    EXPECT_EQ(w.Step(true, false), 0);
    EXPECT_EQ(w.director->State, S::MumSmearedTrick);
    EXPECT_EQ(w.Step(true, false), 0);
    EXPECT_EQ(w.director->State, S::Hold);
    EXPECT_FALSE(zdr::ITutorialCamera::AnyHoldingTaps());
}

// The end of the game ends the director from every state, and it then holds
// neither the camera nor the taps.
TEST(TutorialScriptCamera, TheGameEndingEndsItFromEveryState) {
    struct Case {
        const char* how;
        bool ended;
        int framesIn;  // rows of the walk below before the end
        S before;
    };
    const std::vector<Case> cases = {
        {"ending at the start", false, 0, S::Start},   {"ended at the start", true, 0, S::Start},
        {"ending in the smear", false, 1, S::MumSmearedTrick}, {"ending on hold", false, 2, S::Hold},
        {"ended on the marbles", true, 3, S::MarbleTrick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DirectorWorld w;
        w.Frame();
        w.smeared->Tricked = true;
        w.marble->Tricked = true;
        if (c.framesIn >= 1) w.Step(true, false);  // sets off: into the smear
        if (c.framesIn >= 2) {
            w.smeared->Tricked = false;
            w.Step(true, false);
        }
        if (c.framesIn >= 3) w.Step(true, true);
        ASSERT_EQ(w.director->State, c.before);

        (c.ended ? w.game->GameEnded : w.game->GameEnding) = true;
        EXPECT_EQ(w.Step(true, true), 0) << "no jump in the frame it ends";
        EXPECT_EQ(w.director->State, S::End);
        EXPECT_FALSE(zdr::ITutorialCamera::AnyHoldingTaps());
        EXPECT_FALSE(zdr::ITutorialCamera::AnyDirectingCamera());

        (c.ended ? w.game->GameEnded : w.game->GameEnding) = false;
        EXPECT_EQ(w.Step(true, true), 0);
        EXPECT_EQ(w.director->State, S::End) << "End is for good";
    }
}

// The state goes to the log once per change, at debug level: a director
// standing in one state for many frames writes nothing more.
TEST(TutorialScriptCamera, LogsItsStateOncePerChangeAtDebugLevel) {
    DirectorWorld w;
    engine::LogCapture log;
    w.Frame(5);
    w.smeared->Tricked = true;
    for (int i = 0; i < 5; ++i) w.Step(true, false);
    std::vector<std::string> states;
    for (const engine::LogRecord& r : log.records()) {
        if (r.text.find("TutorialScriptCamera: State - ") == std::string::npos) continue;
        EXPECT_EQ(r.level, engine::LogLevel::Debug) << r.text;
        states.push_back(r.text.substr(r.text.rfind(' ') + 1));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Start", "MumSmearedTrick"}));
}

// A disabled director leaves the taps and the drag camera to the player even
// in the middle of a shot.
TEST(TutorialScriptCamera, ADisabledDirectorHoldsNothing) {
    DirectorWorld w;
    w.Frame();
    w.smeared->Tricked = true;
    w.Step(true, false);
    ASSERT_TRUE(zdr::ITutorialCamera::AnyDirectingCamera());
    w.director->SetEnabled(false);
    EXPECT_FALSE(zdr::ITutorialCamera::AnyHoldingTaps());
    EXPECT_FALSE(zdr::ITutorialCamera::AnyDirectingCamera());
    EXPECT_EQ(w.Step(true, false), 0);
}

}  // namespace
