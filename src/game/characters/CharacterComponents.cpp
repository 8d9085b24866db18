#include "game/characters/CharacterComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBehavior.h"
#include "game/characters/Pawn.h"

namespace zdr {

void RegisterCharacterComponents() {
    engine::TypeRegistry::Register<Actor>("Actor");
    engine::TypeRegistry::Register<ActorBehavior>("ActorBehavior");
    engine::TypeRegistry::Register<Pawn>("Pawn");
}

}  // namespace zdr
