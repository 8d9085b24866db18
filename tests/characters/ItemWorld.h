#pragma once
#include "../support/FakeReferee.h"
#include "../support/TestAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"
#include "game/world/IItemHud.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/world/Item.h"
#include "game/nav/Zone.h"

namespace itemtest {

// The referee with the hint icons switched on or off.
class Referee : public testsupport::FakeReferee {
public:
    bool showIcons = true;
    int trickCameras = 0;
    int scriptSignals = 0;
    std::vector<zdr::ScriptAlternateCause> alternateOffers;
    bool GetShowInteractionIcon() const override { return showIcons; }
    void OfferScriptAlternateText(zdr::ScriptAlternateCause cause) override { alternateOffers.push_back(cause); }
    void RequestTrickCamera(zdr::Item*) override { ++trickCameras; }
    void CompleteScriptAction(const zdr::ScriptSignal&) override { ++scriptSignals; }
};

// The HUD as the items see it: every bubble is kept.
class Hud : public engine::Component, public zdr::IItemHud {
public:
    std::vector<std::string> bubbles;
    int clears = 0;
    void ShowItemTooltip(const std::string& text, const engine::Vector3&, bool) override { bubbles.push_back(text); }
    void ClearPermanentTooltip() override { ++clears; }
    std::string Last() const { return bubbles.empty() ? std::string() : bubbles.back(); }
};

// A headless level with one zone, the referee, a HUD and the four
// characters, each with the animations the item rules play. Add items, then
// Begin().
class ItemWorld {
public:
    ItemWorld();
    // The characters join a scene loaded from a file.
    explicit ItemWorld(std::unique_ptr<engine::Scene> scene);
    ~ItemWorld();

    engine::Scene& scene() { return *scene_; }
    template <class T = zdr::Item>
    T& AddItem(const std::string& name, engine::Vector3 at = {}) {
        auto& go = scene_->CreateObject(name);
        go.SetPosition(at);
        T* item = go.AddComponent<T>();
        item->Zone = zone;
        return *item;
    }
    // A carried object made the way a container would hold it.
    static std::shared_ptr<zdr::Inventory> Object(zdr::InventoryType type, zdr::Item* from = nullptr);
    // Pranko now holds `inv` on the cursor (and carries it).
    void Hold(const std::shared_ptr<zdr::Inventory>& inv);
    // The animation Pranko shows now.
    zdr::AnimationState PrankoAnim() const;
    void Begin();
    void Frame(int count = 1);

    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    Referee* referee = nullptr;
    Hud* hud = nullptr;
    zdr::Zone* zone = nullptr;
    zdr::Pranko* pranko = nullptr;
    zdr::InventoryManager* inventory = nullptr;
    zdr::Grumbold* grumbold = nullptr;
    zdr::Mother* mother = nullptr;
    zdr::Zorna* zorna = nullptr;

    // A character with the animations the item rules play.
    template <class T>
    T* AddCharacter(const std::string& name, engine::Vector3 at);

private:

    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
};

template <class T>
T* ItemWorld::AddCharacter(const std::string& name, engine::Vector3 at) {
    auto& go = scene_->CreateObject(name);
    go.SetPosition(at);
    T* pawn = go.AddComponent<T>();
    pawn->Zone = zone;
    auto* controller = go.AddComponent<zdr::PawnAnimationController>();
    pawn->AnimController = controller;
    auto add = [&](zdr::AnimationState s, zdr::AnimationType type) {
        controller->Animations.push_back(testsupport::FourFrameAnimation(s, type));
    };
    for (int s = 0; s <= 11; ++s) add(static_cast<zdr::AnimationState>(s), zdr::AnimationType::Looping);
    for (zdr::AnimationState s : {zdr::AnimationState::NoNo, zdr::AnimationState::WhatsUp, zdr::AnimationState::TakeInventory,
                             zdr::AnimationState::MakeTrick, zdr::AnimationState::Hide_In, zdr::AnimationState::Hide_Out,
                             zdr::AnimationState::Hello, zdr::AnimationState::FixMid, zdr::AnimationState::Desperate,
                             zdr::AnimationState::AngryEasyUp, zdr::AnimationState::AngryEasyDown, zdr::AnimationState::AngryHard,
                             zdr::AnimationState::AngryCollapse, zdr::AnimationState::FindLeftFar, zdr::AnimationState::FindRightFar,
                             zdr::AnimationState::Search, zdr::AnimationState::PeepStart})
        add(s, zdr::AnimationType::Single);
    return pawn;
}

// A sequence of pawn animations, shared as the items hold them.
zdr::PawnSequence Seq(std::initializer_list<zdr::AnimationState> states);

}  // namespace itemtest
