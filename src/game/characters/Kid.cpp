/*
 * Plays animations that other code asks of the kid. A request either raises a flag that the next
 * Update serves and lowers, or calls StartCrying or PlayCastleUse, which start a sequence at once.
 * Sequences from both routes go through PlaySequence, and without an AnimController nothing plays.
 */
#include "game/characters/Kid.h"

#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Zorna.h"

namespace zdr {

void Kid::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
}

void Kid::Update() {
    Pawn::Update();
    // Crying goes before the remote. If both flags are up, this update starts the crying and the
    // next one serves UsingRemote.
    if (KidStartCrying) {
        KidStartCrying = false;
        // Zorna's long animation ends with the crying; without her (or with
        // nothing on show) there is no loop to end.
        if (Zorna* z = zorna.get(); z && z->AnimController && z->AnimController->CurrentAnimation)
            z->AnimController->CurrentAnimation->InfiniteLoop = false;
        if (UseCryingSequence)
            PlaySequence(CryingSequence, "CryingSequence");
        else if (AnimController)
            AnimController->PlayLoopingAnimation(Crying);
    } else if (UsingRemote) {
        UsingRemote = false;
        if (AnimController) AnimController->PlayLoopingAnimation(RemoteSequence);
    }
    // Tested apart from the chain above, so when it is raised along with another request, the
    // default loop is asked for last.
    if (KidRemote) {
        KidRemote = false;
        if (AnimController) AnimController->PlayLoopingAnimation(DefaultAnimation);
    }
}

// Does nothing unless UseCryingSequence is set, and unlike the flag served in Update it leaves
// Zorna's loop alone.
void Kid::StartCrying() {
    if (UseCryingSequence) PlaySequence(CryingSequence, "CryingSequence");
}

void Kid::PlayCastleUse(KidUse use) {
    switch (use) {
        case KidUse::Normal: PlaySequence(UseNormalSequence, "UseNormalSequence"); break;
        case KidUse::Tricked: PlaySequence(UseTrickedSequence, "UseTrickedSequence"); break;
        case KidUse::LinkedTrick: PlaySequence(UseLinkedTrickSequence, "UseLinkedTrickSequence"); break;
    }
}

// A null sequence and an empty one are both refused; field serves only to name the culprit in the
// warning.
void Kid::PlaySequence(const PawnSequence& sequence, const char* field) {
    if (!AnimController) return;
    if (!sequence || sequence->empty()) {
        engine::Log::Warning(gameObject().path(), ": Kid.", field, " is empty; the kid plays nothing");
        return;
    }
    AnimController->PlayAnimationSequence(sequence);
}

void Kid::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("Crying", Crying);
    r.Field("UseCryingSequence", UseCryingSequence);
    r.Field("CryingSequence", CryingSequence);
    r.Field("RemoteSequence", RemoteSequence);
    r.Field("UseNormalSequence", UseNormalSequence);
    r.Field("UseTrickedSequence", UseTrickedSequence);
    r.Field("UseLinkedTrickSequence", UseLinkedTrickSequence);
    r.Field("zorna", zorna);
    r.Field("KidStartCrying", KidStartCrying);
    r.Field("UsingRemote", UsingRemote);
    r.Field("KidRemote", KidRemote);
}

}  // namespace zdr
