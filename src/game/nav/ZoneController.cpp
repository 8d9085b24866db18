#include "game/nav/ZoneController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Actor.h"
#include "game/nav/Passage.h"
#include "game/nav/Zone.h"

namespace zdr {

void ZoneController::Start() { BuildZoneGraph(gameObject().scene()); }

void ZoneController::BuildZoneGraph(const engine::Scene& scene) {
    const std::string file = scene.sourcePath().empty() ? "scene " + scene.name() : scene.sourcePath();
    Zones.clear();
    ++GraphVersion;
    for (engine::GameObject* go : scene.FindGameObjectsWithTag("Zone")) {
        if (Zone* zone = go->GetComponent<Zone>()) {
            Zones.emplace_back(zone);
        } else {
            engine::Log::Error(file, ": ", go->path(), ": tagged \"Zone\" but has no Zone component");
        }
    }
    for (const engine::Ref<Zone>& zone : Zones) {
        for (Passage* door : zone->GetComponentsInChildren<Passage>()) {
            if (door->IsLockedForGood()) continue;
            Passage* partner = door->Partner();
            if (!partner) continue;
            const engine::GameObject& partnerObject = partner->PassageActor().gameObject();
            engine::GameObject* parent = partnerObject.parent();
            Zone* next = parent ? parent->GetComponent<Zone>() : nullptr;
            if (!next) {
                // The search skips such an entry; the content is still wrong.
                engine::Log::Warning(file, ": ", door->PassageActor().gameObject().path(), ": Door.LinkTo: partner ",
                                     partnerObject.path(), " is not directly below a zone");
            }
            zone->AddNeighbor(next);
        }
    }
}

}  // namespace zdr
