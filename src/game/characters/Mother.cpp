#include "game/characters/Mother.h"

#include "game/characters/Pranko.h"
#include "game/world/Door.h"

namespace zdr {

void Mother::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
}

void Mother::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayMotherLeaveAnimation(this);
}

void Mother::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayMotherEnterAnimation(this);
}

void Mother::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("Pranko", Pranko);
    r.Field("IgnorePranko", IgnorePranko);
    r.Field("DelayStart", DelayStart);
}

}  // namespace zdr
