#pragma once
#include <string>

#include "game/world/Pawn.h"

namespace zdr {

// A walker for watching paths before the real characters exist: it goes
// through doors with the door animations of the character it names, and
// uses an item by standing at it for `UseSeconds`.
class PathDebugPawn : public Pawn {
public:
    // "Pranko", "Grumbold", "Mother" or "Zorna": whose rules and door
    // animations it takes.
    std::string Kind = "Grumbold";
    // As Pranko: the level follows the second edition's rules.
    bool ZDR2Path = false;
    float UseSeconds = 0.5f;
    int UsesDone = 0;

    void SetKind(PawnRole role);

    PawnRole Role() const override { return role_; }
    bool IsZDR2Path() const override { return ZDR2Path && role_ == PawnRole::Pranko; }
    void Awake() override;
    void Start() override;
    void TryUseItem() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;

private:
    PawnRole role_ = PawnRole::Grumbold;
};

}  // namespace zdr
