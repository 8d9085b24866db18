#include "game/characters/CharacterComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/characters/Actor.h"
#include "game/characters/ActorBehavior.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pawn.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"

namespace zdr {

void RegisterCharacterComponents() {
    engine::TypeRegistry::Register<Actor>("Actor");
    engine::TypeRegistry::Register<ActorBehavior>("ActorBehavior");
    engine::TypeRegistry::Register<Pawn>("Pawn");
    engine::TypeRegistry::Register<Pranko>("Pranko");
    engine::TypeRegistry::Register<Grumbold>("Grumbold");
    engine::TypeRegistry::Register<Mother>("Mother");
    engine::TypeRegistry::Register<Zorna>("Zorna");
}

}  // namespace zdr
