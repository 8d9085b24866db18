// The iron: used once; tried again it is no wrong trick; after Grumbold's anger at it his
// routine leaves its last path once, and late in his day its action sends him back to
// the start of his routine once. Repaired with its priming taken off, it may be used again.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Iron : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck&) override {
        if (at == UseCheckPoint::UsedAgain) return false;
        return std::nullopt;
    }
    void OnTrickSet(Item& self) override { self.UseOnce = true; }
    void OnPrimedTakenOffOnRepair(Item& self) override { self.UseOnce = false; }
    bool SendsRoutineBack(Item& self, int activeIndex) override {
        if (!self.ChangeIronRoutine || activeIndex <= 8) return false;
        self.ChangeIronRoutine = false;
        return true;
    }
    bool TakesNextActionAfterAnger(Item& self) override {
        if (!self.ChangeIronRoutineLastPath) return false;
        self.ChangeIronRoutineLastPath = false;
        return true;
    }
};

}  // namespace

void RegisterIron() { NamedRulesRegistry::Add("Iron", [] { return std::make_unique<Iron>(); }); }

}  // namespace zdr::named
