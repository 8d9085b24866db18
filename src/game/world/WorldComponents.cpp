/*
 * Makes the world's components known to the engine: their type names, the functions that clear
 * class-wide state, and a content rule on doors. CheckDoorPartners goes through a scene's doors
 * and adds one text per fault to the list it is given. RegisterWorldComponents hands over that
 * rule and the resets once, however often it is called.
 */
#include "game/world/WorldComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/world/Door.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"
#include "game/nav/StairState.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"

namespace zdr {
namespace {

// The zone graph is built before any other component starts.
constexpr int kZoneControllerOrder = -200;

// Every door needs a partner directly below a zone, unless it leads out.
void CheckDoorPartners(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string file = scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
    for (Door* door : scene.FindObjectsOfType<Door>(true)) {
        const std::string where = file + ": " + door->gameObject().path() + ": " + door->typeName() + ".LinkTo: ";
        if (!door->LinkTo) {
            // A door flagged ExitDoor may go without a partner, but if it has one, the parent
            // check below still applies.
            if (!door->ExitDoor) problems.push_back(where + "the door has no partner");
            continue;
        }
        const engine::GameObject* parent = door->LinkTo->gameObject().parent();
        if (!parent || !parent->GetComponent<Zone>())
            problems.push_back(where + "partner " + door->LinkTo->gameObject().path() + " is not directly below a zone");
    }
}

}  // namespace

void RegisterWorldComponents() {
    // The static's initialiser runs on the first call only, so a second call adds no reset or rule
    // twice; the type registrations below run on each call.
    static const bool once = [] {
        engine::ClassState::Register(&ZoneController::ResetClassState);
        engine::ClassState::Register(&StairState::Reset);
        engine::ReferenceCheck::AddRule("door partners", CheckDoorPartners);
        return true;
    }();
    (void)once;
    engine::TypeRegistry::Register<Zone>("Zone");
    engine::TypeRegistry::Register<ZoneController>("ZoneController", kZoneControllerOrder);
    engine::TypeRegistry::Register<Door>("Door");
    engine::TypeRegistry::Register<Transition>("Transition");
    engine::TypeRegistry::Register<Pawn>("Pawn");
    engine::TypeRegistry::Register<Item>("Item");
}

}  // namespace zdr
