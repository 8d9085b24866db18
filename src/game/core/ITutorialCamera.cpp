/*
 * Keeps one shared list of the enlisted directors and answers whether one of them holds the taps
 * or the camera. Both questions go through Any, which stops at the first yes.
 */
#include "game/core/ITutorialCamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/ClassState.h"
#include "engine/core/Ref.h"

namespace zdr {

namespace {

std::vector<engine::Ref<engine::Component>>& Enlisted() {
    static std::vector<engine::Ref<engine::Component>> list;
    // The static initializer registers the clearing once, on first use; the comma expression only
    // supplies a bool to store.
    static const bool reset = (engine::ClassState::Register([] { list.clear(); }), true);
    (void)reset;
    return list;
}

template <class Ask>
bool Any(Ask ask) {
    for (const engine::Ref<engine::Component>& c : Enlisted()) {
        // A cast across from Component to the interface; a destroyed director gives null and is
        // passed over.
        const auto* camera = dynamic_cast<const ITutorialCamera*>(c.get());
        if (camera && ask(*camera)) return true;
    }
    return false;
}

}  // namespace

bool ITutorialCamera::AnyHoldingTaps() {
    return Any([](const ITutorialCamera& c) { return c.HoldsTaps(); });
}

bool ITutorialCamera::AnyDirectingCamera() {
    return Any([](const ITutorialCamera& c) { return c.IsDirectingCamera(); });
}

void ITutorialCamera::Enlist(engine::Component* self) {
    // Removing it first keeps a director that enlists twice in the list once.
    Dismiss(self);
    Enlisted().emplace_back(self);
}

void ITutorialCamera::Dismiss(engine::Component* self) {
    // A destroyed director reads as none; drop those on the way.
    auto& list = Enlisted();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [self](const engine::Ref<engine::Component>& c) { return !c || c.get() == self; }),
               list.end());
}

}  // namespace zdr
