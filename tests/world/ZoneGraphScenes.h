#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"

namespace worldtest {

// A scene with its zone controller, to which zones are added by hand.
inline std::unique_ptr<engine::Scene> NewGraphScene() {
    auto scene = std::make_unique<engine::Scene>("T");
    auto& c = scene->CreateObject("ZoneController");
    c.SetTag("ZoneController");
    c.AddComponent<zdr::ZoneController>();
    return scene;
}

inline zdr::Zone* AddGraphZone(engine::Scene& scene, const std::string& name) {
    auto& go = scene.CreateObject(name);
    go.SetTag("Zone");
    return go.AddComponent<zdr::Zone>();
}

// A zone's neighbours by name; "(none)" for an empty entry.
inline std::vector<std::string> NeighborNames(const zdr::Zone* zone) {
    std::vector<std::string> out;
    for (const auto& n : zone->Neighbors) out.push_back(n ? n->gameObject().name() : "(none)");
    return out;
}

}  // namespace worldtest
