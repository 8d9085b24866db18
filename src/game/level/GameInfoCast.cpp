/*
 * Lets calling code use abilities of Pranko, Grumbold and the action manager while holding only a
 * Pawn reference. Where an ability belongs to one character class, a dynamic_cast tests for it,
 * and a pawn of another class gets a neutral result: no effect, or 0. The action queries treat a
 * missing manager as no action.
 */
#include "game/level/GameInfoCast.h"

#include "game/characters/Grumbold.h"
#include "game/characters/Pranko.h"
#include "game/world/Item.h"

namespace zdr {

bool GameInfoCast::IsSneaking(Pawn& pranko) {
    if (auto* p = dynamic_cast<Pranko*>(&pranko)) return p->IsSneaking();
    const engine::Vector3& v = pranko.Velocity;
    // A pawn that is not a Pranko sneaks by flag or by being slow. Squares are compared, so no
    // root is needed: velocity (0.3, 0, 0.4) gives 0.25.
    return pranko.SneakFlag || v.x * v.x + v.y * v.y + v.z * v.z < pranko.MinimumVelocitySquared;
}

bool GameInfoCast::HasCurrentAction(Pawn& watcher) {
    Actor* manager = watcher.GetActionManager();
    return manager && manager->HasCurrentAction();
}

Item* GameInfoCast::CurrentActionItem(Pawn& watcher) {
    Actor* manager = watcher.GetActionManager();
    return manager ? manager->CurrentActionItem() : nullptr;
}

void GameInfoCast::DropCake(Pawn& grumbold) {
    if (auto* g = dynamic_cast<Grumbold*>(&grumbold)) g->HoldingCake = false;
}

void GameInfoCast::StopPranko(Pawn& pranko) {
    pranko.Freeze();
    if (auto* p = dynamic_cast<Pranko*>(&pranko)) {
        p->InputLocked = true;
        p->HasMouseInputStored = false;  // a tap waiting for his animation goes with the game
        p->ClearTooltip();
    }
}

void GameInfoCast::PlayFinishAnimation(Pawn& pranko) {
    if (auto* p = dynamic_cast<Pranko*>(&pranko)) p->PlayFinishAnimation();
}

void GameInfoCast::PlayTrickDone(Pawn& pranko) {
    if (auto* p = dynamic_cast<Pranko*>(&pranko)) p->PlayTrickDone();
}

int GameInfoCast::AngryCountTicks(Pawn& grumbold) {
    const auto* g = dynamic_cast<Grumbold*>(&grumbold);
    return g ? g->AngryCountTicks : 0;
}

void GameInfoCast::TogglePrimed(Item& item) { item.SetPrimed(!item.Primed); }

}  // namespace zdr
