// The captain's controls: once a trick brings their stand-in, Grumbold steers
// with that (the trick's own rule sends him there).
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class CaptainControls : public NamedRules {
public:
    bool HandsActionsToActivatedItem() const override { return true; }
};

}  // namespace

void RegisterCaptainControls() {
    NamedRulesRegistry::Add("CaptainControls", [] { return std::make_unique<CaptainControls>(); });
}

}  // namespace zdr::named
