/*
 * Holds the pointer to the current progress store and falls back to the preference store while
 * none is set.
 */
#include "game/progress/ProgressStore.h"

#include "engine/core/ClassState.h"
#include "game/progress/PrefsProgressStore.h"

namespace zdr {
namespace {

// The first call also registers the reset that empties this pointer, once per run.
ProgressStore*& Slot() {
    static ProgressStore* current = nullptr;
    static const bool registered = [] {
        engine::ClassState::Register([] { Slot() = nullptr; });
        return true;
    }();
    (void)registered;
    return current;
}

}  // namespace

ProgressStore& ProgressStore::Current() {
    static PrefsProgressStore prefs;
    ProgressStore* store = Slot();
    return store ? *store : prefs;
}

void ProgressStore::SetCurrent(ProgressStore* store) { Slot() = store; }

}  // namespace zdr
