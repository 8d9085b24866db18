/*
 * Finds the beach's shade and deck chair by object name and returns their TrickItem components
 * through reference parameters.
 */
#include "game/items/named/ShadeRule.h"

#include "engine/core/Scene.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedHelpers.h"

namespace zdr::named {
namespace {

// Null if the object is missing or has no TrickItem.
TrickItem* TrickNamed(const engine::Scene& scene, const char* name) {
    engine::GameObject* found = FindObjectNamed(scene, name);
    return found ? found->GetComponent<TrickItem>() : nullptr;
}

}  // namespace

void FindShadeAndChair(const engine::Scene& scene, TrickItem*& shade, TrickItem*& chair) {
    shade = TrickNamed(scene, "SunShade");
    chair = TrickNamed(scene, "Shezlong");
}

}  // namespace zdr::named
