/*
 * Disables the submarine's box collider when TowelLaydown is named; an unset item or a missing
 * collider is skipped, and nothing here enables the box again.
 */
#include "game/scripts/ZornaSubmarineBehavior.h"

#include "engine/physics/BoxCollider.h"
#include "game/world/Item.h"

namespace zdr {

void ZornaSubmarineBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name != "TowelLaydown" || !Submarine) return;
    if (auto* box = Submarine->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void ZornaSubmarineBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Submarine", Submarine);
}

}  // namespace zdr
