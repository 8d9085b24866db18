#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"
#include "game/animation/ItemAnimationState.h"
#include "game/core/Actor.h"

namespace engine {
class BoxCollider;
}

namespace zdr {

class ItemAnimationController;
class Pawn;

// An interactive object of a level. This holds what the world's doors need:
// state flags, texts, use points and tolerances, the animation controller
// hand-over and the cursor picture. The use rules extend it.
class Item : public Actor {
public:
    static inline const std::string MouseOverBasePath = "Textures/GUI/cursor/";

    // State.
    bool Primed = false;
    bool IsUsing = false;
    bool Tricked = false;
    bool GotTricked = false;
    bool Used = false;
    bool Locked = false;
    bool WrongTrick = false;
    bool WasPriming = false;
    bool IsHidden = false;
    engine::Ref<Pawn> LastPawnUse;
    engine::Ref<ItemAnimationController> AnimController;
    engine::TexturePtr MouseOverIcon;
    // Index reached in its user's sequence; the pawn animation controllers
    // write it (the 1-based position of the element that starts).
    int CurrentSequenceIndex = 0;
    // Parts drawn apart from the item; the second shows only while tricked.
    std::vector<engine::Ref<engine::GameObject>> ChildRenderers;

    // Hides or shows the item's drawing (its animation controller).
    void SetObjectHidden(bool hidden);
    void SetChildRendererHidden(bool hidden);
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Pawn> Pranko;

    // Text keys, replaced by their texts when the item loads its texts.
    std::string NameString, NamePrimedString, NameTrickedString;
    std::string WithString, WithPrimedString, WithTrickedString;
    std::string DescriptionString, DescriptionPrimedString, DescriptionTrickedString;
    bool LongDescription = false;
    engine::Vector3 DeltaDescriptionLocation;

    // Where pawns stand to use it.
    engine::Vector3 DeltaLocation;
    engine::Vector3 DeltaPrankoLocation;
    engine::Vector3 DeltaZornaLocation;
    engine::Vector3 DeltaMotherLocation;
    engine::Vector3 DeltaPrankoDoorLocation;
    engine::Vector3 DeltaGrumboldDoorLocation;
    engine::Vector3 DeltaZornaDoorLocation;
    engine::Vector3 DeltaMotherDoorLocation;
    float UseDistance = 0.03f;
    float DeltaUseHeight = 0;
    float PrankoDeltaUseHeight = 0;
    bool UsePrankoExtraDeltaHeight = false;
    float ItemUseHeight = 0.01f;
    bool ShouldWalkUp = false;
    bool ShouldWalkDown = false;
    bool ComplexMove = false;
    bool Passable = true;
    bool IsFloor = false;
    bool CanUse = true;

    // Cursor pictures (names below MouseOverBasePath).
    std::string MouseOverIconName;
    std::string MouseOverLockedIconName;
    bool MouseOverSystemForTutorial = false;

    // Actor
    void Start() override;
    void LoadLocalizationData() override;
    void OnUserSequenceStep(PawnRole user, int index) override;
    void OnUserAnimationShowsParts() override { SetChildRendererHidden(false); }

    // Virtual operations of the item.
    virtual bool OnItemAnimationCompleted(ItemAnimationState /*anim*/) { return false; }
    virtual bool IsTricked() const { return Tricked; }
    // The use rules decide here; the base refuses, as they do for a door.
    virtual bool CanPrankoUse(Pawn* pawn);
    virtual engine::Vector3 TargetLocation() const;
    virtual engine::Vector3 GetTargetLocation(const Pawn* pawn) const;
    virtual std::string GetNameString() const;
    virtual std::string GetWithString() const;
    virtual std::string GetDescriptionString() const;

    engine::Vector3 GetMoveLocation(const Pawn* pawn) const;
    float GetDistanceToPawn(const Pawn* pawn) const;
    // Back to the unlocked cursor picture.
    void SetMouseOverNotLocked();
    void SetUnUsed() { Used = false; }
    engine::BoxCollider* GetCollider() const { return collider_.get(); }

    void Reflect(engine::Reflector& r) override;

protected:
    void ReflectZone(engine::Reflector& r) override;
    void LoadMouseOverIcon(const std::string& name);

private:
    engine::Ref<engine::BoxCollider> collider_;
};

}  // namespace zdr
