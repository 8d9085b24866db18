#include "game/world/Item.h"

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/animation/ItemAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/core/LocalizationManager.h"
#include "game/world/Zone.h"

namespace zdr {

void Item::Start() {
    Actor::Start();
    if (IGameInfo* info = IGameInfo::Current()) {
        Grumbold = info->GetGrumbold();
        Pranko = info->GetPranko();
    }
    AnimController = GetComponentInChildren<ItemAnimationController>();
    if (AnimController) {
        AnimController->Owner = this;
        engine::Ref<Item> self(this);
        AnimController->SetSingleAnimationEndedDelegate(
            [self](ItemAnimationState anim) { return self ? self->OnItemAnimationCompleted(anim) : false; });
    }
    LoadMouseOverIcon(MouseOverSystemForTutorial && Locked ? MouseOverLockedIconName : MouseOverIconName);
    collider_ = GetComponent<engine::BoxCollider>();
}

void Item::LoadLocalizationData() {
    for (std::string* key : {&NameString, &NamePrimedString, &NameTrickedString, &WithString, &WithPrimedString,
                             &WithTrickedString, &DescriptionString, &DescriptionPrimedString,
                             &DescriptionTrickedString})
        *key = LocalizationManager::GetString(*key);
}

bool Item::CanPrankoUse(Pawn* /*pawn*/) { return false; }

engine::Vector3 Item::TargetLocation() const { return position() + DeltaLocation; }

engine::Vector3 Item::GetTargetLocation(const Pawn* pawn) const {
    engine::Vector3 p = position() + DeltaLocation;
    if (!pawn) return p;
    switch (pawn->Role()) {
        case PawnRole::Grumbold: return p + DeltaGrumboldDoorLocation;
        case PawnRole::Pranko: return p + DeltaPrankoDoorLocation;
        case PawnRole::Zorna: return p + DeltaZornaDoorLocation;
        case PawnRole::Mother: return p + DeltaMotherDoorLocation;
        default: return p;
    }
}

engine::Vector3 Item::GetMoveLocation(const Pawn* pawn) const {
    const engine::Vector3 t = TargetLocation();
    if (!pawn) return t;
    if (pawn->Role() == PawnRole::Zorna) return t + DeltaZornaLocation;
    if (pawn->Role() == PawnRole::Mother) return t + DeltaMotherLocation;
    return t;
}

float Item::GetDistanceToPawn(const Pawn* pawn) const {
    if (!pawn) return 0;
    const float d = pawn->position().x - TargetLocation().x;
    return d < 0 ? -d : d;
}

std::string Item::GetNameString() const {
    if (IsTricked()) return NameTrickedString;
    return Primed ? NamePrimedString : NameString;
}

std::string Item::GetWithString() const {
    if (IsTricked()) return WithTrickedString;
    return Primed ? WithPrimedString : WithString;
}

std::string Item::GetDescriptionString() const {
    if (IsTricked()) return DescriptionTrickedString;
    return Primed ? DescriptionPrimedString : DescriptionString;
}

void Item::SetMouseOverNotLocked() { LoadMouseOverIcon(MouseOverIconName); }

void Item::LoadMouseOverIcon(const std::string& name) {
    if (name.empty()) return;
    // A missing picture leaves the icon empty (the loader warns).
    MouseOverIcon = engine::Resources::LoadTexture(MouseOverBasePath + name);
}

void Item::ReflectZone(engine::Reflector& r) { r.Field("Zone", Zone); }

void Item::Reflect(engine::Reflector& r) {
    Actor::Reflect(r);
    r.Field("Primed", Primed);
    r.Field("Locked", Locked);
    r.Field("NameString", NameString);
    r.Field("NamePrimedString", NamePrimedString);
    r.Field("NameTrickedString", NameTrickedString);
    r.Field("WithString", WithString);
    r.Field("WithPrimedString", WithPrimedString);
    r.Field("WithTrickedString", WithTrickedString);
    r.Field("DescriptionString", DescriptionString);
    r.Field("DescriptionPrimedString", DescriptionPrimedString);
    r.Field("DescriptionTrickedString", DescriptionTrickedString);
    r.Field("LongDescription", LongDescription);
    r.Field("DeltaDescriptionLocation", DeltaDescriptionLocation);
    r.Field("DeltaLocation", DeltaLocation);
    r.Field("DeltaPrankoLocation", DeltaPrankoLocation);
    r.Field("DeltaZornaLocation", DeltaZornaLocation);
    r.Field("DeltaMotherLocation", DeltaMotherLocation);
    r.Field("DeltaPrankoDoorLocation", DeltaPrankoDoorLocation);
    r.Field("DeltaGrumboldDoorLocation", DeltaGrumboldDoorLocation);
    r.Field("DeltaZornaDoorLocation", DeltaZornaDoorLocation);
    r.Field("DeltaMotherDoorLocation", DeltaMotherDoorLocation);
    r.Field("UseDistance", UseDistance);
    r.Field("DeltaUseHeight", DeltaUseHeight);
    r.Field("PrankoDeltaUseHeight", PrankoDeltaUseHeight);
    r.Field("UsePrankoExtraDeltaHeight", UsePrankoExtraDeltaHeight);
    r.Field("ItemUseHeight", ItemUseHeight);
    r.Field("ShouldWalkUp", ShouldWalkUp);
    r.Field("ShouldWalkDown", ShouldWalkDown);
    r.Field("ComplexMove", ComplexMove);
    r.Field("Passable", Passable);
    r.Field("IsFloor", IsFloor);
    r.Field("CanUse", CanUse);
    r.Field("MouseOverIconName", MouseOverIconName);
    r.Field("MouseOverLockedIconName", MouseOverLockedIconName);
    r.Field("MouseOverSystemForTutorial", MouseOverSystemForTutorial);
}

}  // namespace zdr
