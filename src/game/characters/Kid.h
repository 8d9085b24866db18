#pragma once
#include "game/world/IItemKid.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

class Zorna;

// The kid on the beach: no routine; it stands in its default animation and
// plays what the routine, the items and the level ask of it.
class Kid : public Pawn, public IItemKid {
public:
    AnimationState Crying = AnimationState::Stand_Down;
    bool UseCryingSequence = false;
    PawnSequence CryingSequence;
    AnimationState RemoteSequence = AnimationState::Stand_Down;
    PawnSequence UseNormalSequence, UseTrickedSequence, UseLinkedTrickSequence;
    engine::Ref<Zorna> zorna;
    // Requests served by the next update.
    bool KidStartCrying = false;
    bool UsingRemote = false;
    bool KidRemote = false;

    PawnRole Role() const override { return PawnRole::Kid; }

    // IItemKid
    void RequestCrying() override { KidStartCrying = true; }
    void RequestRemote() override { UsingRemote = true; }
    void RequestDefault() override { KidRemote = true; }
    void StartCrying() override;
    void PlayCastleUse(KidUse use) override;

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    void PlaySequence(const PawnSequence& sequence, const char* field);
};

}  // namespace zdr
