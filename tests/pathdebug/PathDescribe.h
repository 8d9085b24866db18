#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "game/world/Item.h"
#include "game/nav/Path.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"

namespace pathtest {

// One line per step: "door X", "stairs X", "item X" or "point (x, y)",
// with " complex", " via T" and " -> Zone" when they apply.
inline std::string Describe(const zdr::Step& s) {
    std::string out;
    if (s.IsPortal && s.TargetDoor) {
        out = "door " + s.TargetDoor->name();
    } else if (s.IsTransition && s.TargetTransition) {
        out = "stairs " + s.TargetTransition->name();
    } else if (s.IsItem && s.Target) {
        out = "item " + s.Target->name();
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "point (%.2f, %.2f)", s.TargetLocation.x, s.TargetLocation.y);
        out = buf;
    }
    if (s.ComplexMove) out += " complex";
    if (!s.IsTransition && s.TargetTransition) out += " via " + s.TargetTransition->name();
    if (s.TransferToZone) out += " -> " + (s.EndZone ? s.EndZone->name() : std::string("none"));
    return out;
}

inline std::vector<std::string> Describe(const zdr::Path* path) {
    std::vector<std::string> out;
    if (path)
        for (const zdr::Step& s : path->Steps) out.push_back(Describe(s));
    return out;
}

}  // namespace pathtest
