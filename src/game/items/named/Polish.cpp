// The polish: repaired before Pranko set it, its extra picture goes away.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Polish : public NamedRules {
public:
    void OnRepairStarts(Item& self) override {
        if (self.Tricked) return;
        if (Item* extra = self.ExtraItemAux.get()) extra->SetObjectHidden(true);
    }
};

}  // namespace

void RegisterPolish() { NamedRulesRegistry::Add("Polish", [] { return std::make_unique<Polish>(); }); }

}  // namespace zdr::named
