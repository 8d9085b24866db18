#pragma once

namespace zdr {

// What can complete a level script's step, in the order a step picks its
// one trigger: an item it names, else a door, else a zone, else a place.
enum class ScriptTrigger { Item, Door, Zone, Location };

// Pranko or an item telling the level script that something happened: the
// kind and the object it happened to (the item, door or zone; none for a
// place). The script completes its step only when both are that step's own.
struct ScriptSignal {
    ScriptTrigger trigger = ScriptTrigger::Location;
    const void* source = nullptr;
};

// Why the current step may switch to its alternate text: Grumbold fell for a
// trick, or one of his use actions ended.
enum class ScriptAlternateCause { Trick, GrumboldAction };

}  // namespace zdr
