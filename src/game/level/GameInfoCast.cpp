#include "game/level/GameInfoCast.h"

#include "game/characters/Pawn.h"
#include "game/items/Item.h"

namespace zdr {

bool GameInfoCast::IsSneaking(Pawn& pranko) {
    const engine::Vector3& v = pranko.Velocity;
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

void GameInfoCast::DropCake(Pawn&) {}

void GameInfoCast::StopPranko(Pawn& pranko) { pranko.Freeze(); }

void GameInfoCast::PlayFinishAnimation(Pawn&) {}

void GameInfoCast::PlayTrickDone(Pawn&) {}

int GameInfoCast::AngryCountTicks(Pawn&) { return 0; }

void GameInfoCast::TogglePrimed(Item& item) { item.Primed = !item.Primed; }

}  // namespace zdr
