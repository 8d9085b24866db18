/*
 * Collects the tagged zones of a scene and links them into the graph that the path search walks.
 * Each usable door adds one edge from its zone to the zone directly above its partner, so a
 * two-way passage needs a usable door on both sides.
 */
#include "game/world/ZoneController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/world/Door.h"
#include "game/world/Zone.h"

namespace zdr {

void ZoneController::Start() { BuildZoneGraph(gameObject().scene()); }

void ZoneController::BuildZoneGraph(const engine::Scene& scene) {
    const std::string file = scene.sourcePath().empty() ? "scene " + scene.name() : scene.sourcePath();
    Zones.clear();
    for (engine::GameObject* go : scene.FindGameObjectsWithTag("Zone")) {
        if (Zone* zone = go->GetComponent<Zone>()) {
            Zones.emplace_back(zone);
        } else {
            engine::Log::Error(file, ": ", go->path(), ": tagged \"Zone\" but has no Zone component");
        }
    }
    for (const engine::Ref<Zone>& zone : Zones) {
        for (Door* door : zone->GetComponentsInChildren<Door>()) {
            // A temporary lock still gives an edge, since the graph is not rebuilt when the door
            // opens. GetDoorBetweenZones tests Locked again, so a route cannot use the door while
            // it is shut.
            if (door->Locked && !door->TemporalLock) continue;
            if (!door->LinkTo) continue;
            engine::GameObject* parent = door->LinkTo->gameObject().parent();
            Zone* next = parent ? parent->GetComponent<Zone>() : nullptr;
            if (!next) {
                // The search skips such an entry; the content is still wrong.
                engine::Log::Warning(file, ": ", door->gameObject().path(), ": Door.LinkTo: partner ",
                                     door->LinkTo->gameObject().path(), " is not directly below a zone");
            }
            zone->AddNeighbor(next);
        }
    }
}

}  // namespace zdr
