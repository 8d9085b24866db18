// The main valve: each use by Pranko opens or closes it, and it keeps its trick state itself
// (tricked while open); Grumbold's use opens it and his priming closes it; his routine goes
// on after an urgent run to it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>
#include <string>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ValveMain : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnUseAccepted(Item& self) override {
        if (open_) {
            open_ = false;
            self.Tricked = self.GotTricked = false;
        } else {
            self.Tricked = self.GotTricked = open_ = true;
            self.Primed = false;
        }
    }
    std::optional<std::string> NameText(const Item& self) const override {
        return open_ ? self.NameString : self.NameTrickedString;
    }
    bool OwnsTrickState() const override { return true; }
    void OnGrumboldUseDone(Item&) override { open_ = true; }
    // Early in his routine a closed valve is undone rather than primed.
    bool GrumboldPrimeUndoes(const Item&, int startIndex) const override { return !open_ && startIndex <= 3; }
    void OnGrumboldPrimeEnds(Item&) override { open_ = false; }
    bool RoutineResumesAfterUrgent() const override { return true; }

private:
    bool open_ = false;
};

}  // namespace

void RegisterValveMain() { NamedRulesRegistry::Add("ValveMain", [] { return std::make_unique<ValveMain>(); }); }

}  // namespace zdr::named
