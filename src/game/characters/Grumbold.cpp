#include "game/characters/Grumbold.h"

#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/world/Door.h"

namespace zdr {

void Grumbold::RunToFixingItem(Item* fixingItem, Item* /*trickedItem*/) {
    // The fixing chain of his routine takes it from here.
    FixingItem = fixingItem;
}

void Grumbold::OnAlarmRaised(Item* alarmItem) {
    PendingAlarmItem = alarmItem;
    PendingAlarm = alarmItem != nullptr;
}

void Grumbold::TryUseItem() {
    Pawn::TryUseItem();
    // Without a routine to run the use he just faces the item, and the use
    // is over once this frame's steps are.
    if (GetActionManager()) return;
    if (AnimController) AnimController->SwitchToStandAnimation();
    Invoke("UseDone", 0, [this] { UseCompleted = true; });
}

void Grumbold::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
}

void Grumbold::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayGrumboldLeaveAnimation(this);
}

void Grumbold::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayGrumboldEnterAnimation(this);
}

void Grumbold::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("DelayStart", DelayStart);
    r.Field("NoticeWhenNearTrickedDistance", NoticeWhenNearTrickedDistance);
    r.Field("Pranko", Pranko);
    r.Field("PortalRunDownAnimation", PortalRunDownAnimation);
    r.Field("PortalRunUpAnimation", PortalRunUpAnimation);
    r.Field("AngryMeter", AngryMeter);
    r.Field("CanDecreaseAngryMeter", CanDecreaseAngryMeter);
    r.Field("AngryMeterDecay", AngryMeterDecay);
    r.Field("AngryMeterMaximum", AngryMeterMaximum);
    r.Field("IsTestingAnimation", IsTestingAnimation);
    r.Field("TestSequence", TestSequence);
    r.Field("RushToToiletOnStart", RushToToiletOnStart);
    r.Field("IgnorePranko", IgnorePranko);
    r.Field("MediumLaughs", MediumLaughs);
    r.Field("BigLaughs", BigLaughs);
    r.Field("LaughVolume", LaughVolume);
    r.Field("MinDistanceToNearestDoor", MinDistanceToNearestDoor);
    r.Field("AnimalTutorial", AnimalTutorial);
    r.Field("FreakOutAnimations", FreakOutAnimations);
    r.Field("AngryCountTicks", AngryCountTicks);
}

}  // namespace zdr
