#pragma once
#include "engine/core/Scene.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"

namespace testsupport {

// A level object as every scene has one, with its string table below it.
inline zdr::Level* AddLevel(engine::Scene& scene) {
    auto& go = scene.CreateObject("Level");
    scene.CreateObject("Localization", &go).AddComponent<zdr::LocalizationManager>();
    return go.AddComponent<zdr::Level>();
}

}  // namespace testsupport
