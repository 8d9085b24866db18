/*
 * Enters seven component classes in the engine's type registry, each under a string that matches
 * its class name.
 */
#include "game/characters/CharacterComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/characters/Alerter.h"
#include "game/characters/DexterityComponent.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Kid.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"

namespace zdr {

// The concrete characters register here.
void RegisterCharacterComponents() {
    // Scenes know the type by this string, not by the C++ name, so renaming a class must leave the
    // string unchanged.
    engine::TypeRegistry::Register<Pranko>("Pranko");
    engine::TypeRegistry::Register<Grumbold>("Grumbold");
    engine::TypeRegistry::Register<Mother>("Mother");
    engine::TypeRegistry::Register<Zorna>("Zorna");
    engine::TypeRegistry::Register<Kid>("Kid");
    engine::TypeRegistry::Register<Alerter>("Alerter");
    engine::TypeRegistry::Register<DexterityComponent>("DexterityComponent");
}

}  // namespace zdr
