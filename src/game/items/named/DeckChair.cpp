// The deck chair: Mother's second use has a sequence of its own.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class DeckChair : public NamedRules {
public:
    bool MotherHasSecondUse() const override { return true; }
};

}  // namespace

void RegisterDeckChair() { NamedRulesRegistry::Add("DeckChair", [] { return std::make_unique<DeckChair>(); }); }

}  // namespace zdr::named
