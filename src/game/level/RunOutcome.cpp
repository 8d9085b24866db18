#include "game/level/RunOutcome.h"

#include "engine/core/ClassState.h"

namespace zdr {
namespace {

RunOutcome::Provider& Slot() {
    static RunOutcome::Provider p;
    static const bool registered = [] {
        engine::ClassState::Register([] { Slot() = nullptr; });
        return true;
    }();
    (void)registered;
    return p;
}

}  // namespace

void RunOutcome::SetProvider(Provider p) { Slot() = std::move(p); }
void RunOutcome::ClearProvider() { Slot() = nullptr; }
bool RunOutcome::hasProvider() { return static_cast<bool>(Slot()); }
RunOutcome RunOutcome::Current() {
    const Provider& p = Slot();
    return p ? p() : RunOutcome{};
}

}  // namespace zdr
