// Mum's statue's foot stool: its trick is over with his anger, so the stool
// can be set again.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class MumStatueFootStool : public NamedRules {
public:
    void OnAngerOutcomeChosen(Item& self) override { self.Tricked = false; }
};

}  // namespace

void RegisterMumStatueFootStool() {
    NamedRulesRegistry::Add("MumStatueFootStool", [] { return std::make_unique<MumStatueFootStool>(); });
}

}  // namespace zdr::named
