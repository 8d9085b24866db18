/*
 * Provides a headless level for character tests, with zones and pawns added before Begin and time
 * advanced by Frame. TestPawn answers the game's questions about a pawn from plain fields and
 * counts some of the calls it receives.
 */
#pragma once
#include "../support/FakeReferee.h"
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/nav/Zone.h"

namespace chartest {

// A pawn whose role and subclass flags the test sets.
class TestPawn : public zdr::Pawn {
public:
    zdr::PawnRole role = zdr::PawnRole::Other;
    bool hiding = false;
    bool ignoresPranko = false;
    bool zdr2 = false;
    int blockChecks = 0;
    int singleEnds = 0;
    int inputReads = 0;
    // Only counts: the base version is not called, so this pawn reads no input.
    void FindInput() override { ++inputReads; }
    // The answer OnSingleAnimationEnded gives its caller; the call is counted either way.
    bool handleSingleEnd = false;
    zdr::PawnRole Role() const override { return role; }
    bool IsZDR2Path() const override { return zdr2; }
    void CheckForTheBlockWhenUsedItem() override { ++blockChecks; }
    bool OnSingleAnimationEnded(zdr::AnimationState) override {
        ++singleEnds;
        return handleSingleEnd;
    }
    bool IsHiding() const override { return hiding; }
    bool IgnoresPranko() const override { return ignoresPranko; }
};

using TestReferee = testsupport::FakeReferee;

// A headless level with one or two zones, a referee and pawns with
// controllers holding walk and stand animations. Build, then Begin().
class CharacterWorld {
public:
    explicit CharacterWorld(double frameSeconds = 1.0 / 50);
    ~CharacterWorld();

    engine::Scene& scene() { return *scene_; }
    zdr::Zone& AddZone(const std::string& name, float y);
    TestPawn& AddPawn(const std::string& name, zdr::PawnRole role, zdr::Zone* zone, engine::Vector3 at);
    void Begin();
    void Frame(int count = 1);

    // Declared before the runtime, so it is constructed first and destroyed after it.
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    TestReferee* referee = nullptr;

private:
    std::unique_ptr<engine::Scene> pending_;
    // scene() dereferences this unchecked, so it must be set before the first call.
    engine::Scene* scene_ = nullptr;
};

}  // namespace chartest
