#include "game/characters/Zorna.h"

#include "game/world/Door.h"

namespace zdr {

void Zorna::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
}

void Zorna::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayZornaLeaveAnimation(this);
}

void Zorna::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayZornaEnterAnimation(this);
}

void Zorna::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("DelayStart", DelayStart);
    r.Field("DelayToiletBehavior211", DelayToiletBehavior211);
}

}  // namespace zdr
