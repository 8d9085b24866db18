#pragma once
#include "engine/core/Event.h"
#include "game/core/ScriptSignal.h"

namespace zdr {

class Pawn;

// What the referee tells whoever listens, upward (the HUD, scripts, later
// achievements) and to the cast's own reactions. Each is raised after the
// referee's count or state has changed.
class RefereeEvents {
public:
    // A trick was counted: the count now.
    engine::Event<int> TrickCounted;
    // The count reached what wins the level: the episode can be completed.
    engine::Event<> EpisodeWinnable;
    engine::Event<> CompoundTrickCounted;
    // Grumbold freaked out.
    engine::Event<> FreakOut;
    engine::Event<> StatueReached;
    // Pranko was caught, by this watcher.
    engine::Event<Pawn*> Caught;
    // Play stops (a catch, the win, an exit); Pranko is already frozen.
    engine::Event<> GameEnding;
    // The finish or the catcher's hit has ended.
    engine::Event<> GameEnded;
    // Pranko or an item signalled the level script.
    engine::Event<const ScriptSignal&> ScriptSignalled;
    // Something happened that may switch the script's step to its alternate text.
    engine::Event<ScriptAlternateCause> ScriptAlternateOffered;
};

}  // namespace zdr
