/*
 * Answers the game's questions from plain public fields and does nothing else, so a test decides
 * what characters are told. Queries return what the test stored beforehand; commands store their
 * argument or raise a counter that the test reads afterwards. It is a component and so belongs to
 * a scene object, and it must be handed to IGameInfo::SetCurrent before code that asks for the
 * current game info can find it.
 */
#pragma once
#include "engine/core/Component.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"

namespace testsupport {

// The referee as characters and paths see it, recording what they ask of it.
class FakeReferee : public engine::Component, public zdr::IGameInfo {
public:
    engine::Ref<zdr::Pawn> pranko, grumbold, mother, zorna;
    bool gotCaught = false;
    bool dexterity = false;
    // The one flag that starts out true, so tests that do not care about the intro begin with it
    // over.
    bool introFinished = true;
    bool grumboldSeesPranko = false;
    int levelIndex = 0;
    int neighborCatches = 0;
    int motherCatches = 0;
    int finishes = 0;
    bool trickCamera = false;
    bool motherSeesPranko = false;
    bool cameraFrozen = false;
    bool gameEnding = false;
    int cameraSnaps = 0;
    bool flagAux = false;
    int alerterWakes = 0;

    zdr::Pawn* GetPranko() const override { return pranko.get(); }
    zdr::Pawn* GetGrumbold() const override { return grumbold.get(); }
    zdr::Pawn* GetMother() const override { return mother.get(); }
    zdr::Pawn* GetZorna() const override { return zorna.get(); }
    bool GetGotCaught() const override { return gotCaught; }
    void SetGotCaught(bool caught) override { gotCaught = caught; }
    bool GetIsDexterityOn() const override { return dexterity; }
    void SetIsDexterityOn(bool on) override { dexterity = on; }
    bool CanMotherSeePranko() override { return motherSeesPranko; }
    void SnapCameraToPrankoImmediate() override { ++cameraSnaps; }
    void FreezeCamera(bool freeze) override { cameraFrozen = freeze; }
    int GetGameWithoutTutorialLevelIndex() const override { return levelIndex; }
    // Only counts: gotCaught stays as it was, and a test that needs it set must do so itself.
    void OnNeighborCaughtPranko() override { ++neighborCatches; }
    void OnMotherCaughtPranko() override { ++motherCatches; }
    bool IsIntroFinished() const override { return introFinished; }
    bool CanGrumboldSeePranko() override { return grumboldSeesPranko; }
    void FinishGameOnHUDClick() override { ++finishes; }
    bool GetIsTrickCameraOn() const override { return trickCamera; }
    bool GetFlagAux() const override { return flagAux; }
    void SetFlagAux(bool on) override { flagAux = on; }
    bool GetGameEnding() const override { return gameEnding; }
    void WakeAlerter() override { ++alerterWakes; }
};

}  // namespace testsupport
