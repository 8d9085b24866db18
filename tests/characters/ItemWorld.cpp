/*
 * Builds the headless level the item tests share and steps it. The constructor makes the scene
 * with its referee, HUD, zone and characters but keeps it in pending_, so a test can still add
 * items. Begin then moves the scene into the runtime and runs the first frame, and Frame runs
 * more. Call Begin once, before Frame, as the move leaves pending_ empty.
 */
#include "ItemWorld.h"

#include "game/items/PrankoUseRules.h"
#include "game/items/named/NamedRooms.h"
#include "engine/core/ClassState.h"
#include "engine/core/Time.h"

namespace itemtest {

using zdr::AnimationState;
using zdr::AnimationType;

zdr::PawnSequence Seq(std::initializer_list<AnimationState> states) {
    return std::make_shared<std::vector<AnimationState>>(states);
}

ItemWorld::ItemWorld() : ItemWorld(std::make_unique<engine::Scene>("ItemTest")) {}

ItemWorld::ItemWorld(std::unique_ptr<engine::Scene> scene)
    : backend(800, 600, 1.0 / 50), runtime(backend), pending_(std::move(scene)) {
    // The resets come before the installs and the SetCurrent calls, so state left by an earlier
    // test does not mix with what this world sets up.
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    zdr::RegisterNamedRooms();
    zdr::PrankoUseRules::Install();
    // This plain pointer keeps scene() working after Begin has moved the scene into the runtime.
    scene_ = pending_.get();
    referee = scene_->CreateObject("GameInfo").AddComponent<Referee>();
    zdr::IGameInfo::SetCurrent(referee);
    hud = scene_->CreateObject("HUD").AddComponent<Hud>();
    zdr::IItemHud::SetCurrent(hud);
    auto& zoneObject = scene_->CreateObject("Zone01");
    // The zone has to exist before the characters, because AddCharacter hands it to each of them.
    zone = zoneObject.AddComponent<zdr::Zone>();
    pranko = AddCharacter<zdr::Pranko>("Pranko", {0, 0, 0});
    inventory = pranko->gameObject().AddComponent<zdr::InventoryManager>();
    pranko->InvManager = inventory;
    grumbold = AddCharacter<zdr::Grumbold>("Grumbold", {3, 0, 0});
    mother = AddCharacter<zdr::Mother>("Mother", {4, 0, 0});
    zorna = AddCharacter<zdr::Zorna>("Zorna", {5, 0, 0});
    referee->pranko = pranko;
    referee->grumbold = grumbold;
    referee->mother = mother;
    referee->zorna = zorna;
}

ItemWorld::~ItemWorld() {
    runtime.SetScene(nullptr);
    engine::ClassState::ResetAll();
    engine::Time::Reset();
}

std::shared_ptr<zdr::Inventory> ItemWorld::Object(zdr::InventoryType type, zdr::Item* from) {
    auto inv = std::make_shared<zdr::Inventory>(type, "NAME", "DESC", "PNAME", "PDESC", zdr::IsSecondEditionType(type));
    inv->Item = from;
    return inv;
}

void ItemWorld::Hold(const std::shared_ptr<zdr::Inventory>& inv) {
    // Puts the record straight into the list, without going through AddInventory. If another
    // record of that kind is already carried, the new one is held but not listed; a null empties
    // the hand and leaves the list alone.
    if (inv && !inventory->HasInventory(inv->Type)) inventory->InventoryItems.push_back(inv);
    pranko->SetUsedInventory(inv);
}

AnimationState ItemWorld::PrankoAnim() const {
    return pranko->AnimController ? pranko->AnimController->AnimState() : AnimationState{};
}

void ItemWorld::Begin() {
    runtime.SetScene(std::move(pending_));
    runtime.Frame();
}

void ItemWorld::Frame(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame();
}

}  // namespace itemtest
