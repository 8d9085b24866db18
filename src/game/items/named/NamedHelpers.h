#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/world/NamedRules.h"

namespace engine {
class GameObject;
class Scene;
}

namespace zdr {

class IItemPlayer;
class Inventory;
class Item;

namespace named {

// What several rooms share: the source of the object in use, objects given
// to Pranko, the rat that refills a container.
bool CameFrom(const UseCheck& check, const std::string& name);
void Give(IItemPlayer* player, std::shared_ptr<Inventory> inv);
// A container left without objects gets a single rat again (the snake and
// elephant rules).
void RefillWithRat(Item* container);
// The temple's linked thrones: set, the other one takes its turn; when both are
// tricked `shows` (this throne or its linked one) shows it. Repaired, this one
// takes its turn again.
void ThroneTricked(Item& throne, bool linkedShows);
void ThroneRepaired(Item& throne);
// The first active object of that name in the scene, or none.
engine::GameObject* FindObjectNamed(const engine::Scene& scene, const std::string& name);
// A field the rules read as a trick item: nothing when it names one, else the
// content problem (`unset` when empty, `what` after the object it names).
std::vector<NamedRules::FieldProblem> NeedsTrickItem(const char* field, const Item* named, const char* unset,
                                                     const char* what);

}  // namespace named
}  // namespace zdr
