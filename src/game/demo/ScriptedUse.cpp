/*
 * Waits until ready, has the pawn use the item a single time and, if the item was tricked,
 * schedules the trick's completion with `Invoke`.
 */
#include "game/demo/ScriptedUse.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/pathdebug/PathDebugDriver.h"

namespace zdr {

bool ScriptedUse::Ready() const {
    if (const PathDebugDriver* driver = Driver.get()) return driver->WalkEnded;
    return engine::Time::time >= At;
}

void ScriptedUse::Update() {
    if (Used || !Ready()) return;
    // Set before the checks, so a missing pawn or item is warned about once and not on each
    // update.
    Used = true;
    zdr::Pawn* pawn = Pawn ? Pawn.get() : GetComponent<zdr::Pawn>();
    zdr::Item* item = Item.get();
    if (!pawn || !item) {
        engine::Log::Warning(gameObject().path(), ": ScriptedUse: ", pawn ? "Item" : "Pawn", " is not set; no use");
        return;
    }
    // Read before `Use`, so it records the state the pawn met, whatever `Use` does to it.
    FellForTrick = item->IsTricked();
    item->Use(pawn);
    if (!FellForTrick) return;
    // References rather than raw pointers, since the item may be gone when the delay ends; then
    // nothing is counted.
    engine::Ref<zdr::Item> target(item);
    engine::Ref<zdr::Pawn> who(pawn);
    Invoke("Reaction", ReactionDelay, [this, target, who] {
        zdr::Item* i = target.get();
        if (!i) return;
        i->OnTrickDone(who.get());
        Counted = true;
    });
}

void ScriptedUse::Reflect(engine::Reflector& r) {
    r.Field("Pawn", Pawn);
    r.Field("Item", Item);
    r.Field("Driver", Driver);
    r.Field("At", At);
    r.Field("ReactionDelay", ReactionDelay);
    r.Field("Used", Used);
    r.Field("FellForTrick", FellForTrick);
    r.Field("Counted", Counted);
}

}  // namespace zdr
