#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;
class Zone;

// The kid's sand castle on the beach: Grumbold flattening it makes the kid
// cry; the beach logo he stamps in its place turns back into a castle that
// stays locked, and his day loses the visit that would flatten it again.
// Keeps Zorna and the kid drawn in the right order around the castle.
class SandCastleBehavior : public ActorBehavior {
public:
    AnimationState DestroyCastleAnimation = AnimationState::Stand_Down;
    engine::Ref<Pawn> Kid;
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Item> BeachLogo;
    engine::Ref<Item> SandCastle;
    engine::Ref<zdr::Zone> SameZone;
    // How far he steps back from the castle after the logo.
    engine::Vector3 GrumAngryPos{-2.5f, -0.5f, 0};
    // The routine action his visit to the castle is, dropped after the logo.
    int CastleActionIndex = 4;
    bool IsBeachLogoAnim = false;
    bool ZornaUpdateAux = false;
    bool KidUpdateAux = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
