/*
 * Makes the item classes known to the engine by name and sets up the scene checks, named rooms and
 * use rules that belong to them.
 */
#include "game/items/ItemComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/items/Drawing.h"
#include "game/items/GroundItem.h"
#include "game/items/HideItem.h"
#include "game/items/InspectItem.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemContentCheck.h"
#include "game/items/PrankoUseRules.h"
#include "game/items/Rake.h"
#include "game/items/SearchItem.h"
#include "game/items/Television.h"
#include "game/items/Toilet.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedRooms.h"

namespace zdr {

// The concrete item kinds register here.
void RegisterItemComponents() {
    // The initialiser of a local static runs on the first call only, so calling the function again
    // does not add the checks a second time. AddRule is given the functions' addresses; no scene
    // is examined here.
    static const bool once = [] {
        engine::ReferenceCheck::AddRule("item objects", &ItemContentCheck::RequiredObjects);
        engine::ReferenceCheck::AddRule("priming items", &ItemContentCheck::PrimingItems);
        engine::ReferenceCheck::AddRule("locked item texts", &ItemContentCheck::LockedDescriptions);
        engine::ReferenceCheck::AddRule("trick items at rest", &ItemContentCheck::RestingLooks);
        engine::ReferenceCheck::AddRule("named objects", &ItemContentCheck::NamedObjects);
        engine::ReferenceCheck::AddRule("shade items", &ItemContentCheck::ShadeItems);
        RegisterNamedRooms();
        PrankoUseRules::Install();
        return true;
    }();
    (void)once;
    // These lines stand outside the static and run on each call. The string is the name a type is
    // registered under and is separate from the C++ class name, so renaming a class does not
    // change it.
    engine::TypeRegistry::Register<InventoryManager>("InventoryManager");
    engine::TypeRegistry::Register<SearchItem>("SearchItem");
    engine::TypeRegistry::Register<HideItem>("HideItem");
    engine::TypeRegistry::Register<InspectItem>("InspectItem");
    engine::TypeRegistry::Register<GroundItem>("GroundItem");
    engine::TypeRegistry::Register<TrickItem>("TrickItem");
    engine::TypeRegistry::Register<Drawing>("Drawing");
    engine::TypeRegistry::Register<Rake>("Rake");
    engine::TypeRegistry::Register<Television>("Television");
    engine::TypeRegistry::Register<Toilet>("Toilet");
}

}  // namespace zdr
