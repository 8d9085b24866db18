// The ruby throne: gone once used.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class RubyThrone : public NamedRules {
public:
    void OnUsed(Item& self) override { self.gameObject().SetActive(false); }
};

}  // namespace

void RegisterRubyThrone() { NamedRulesRegistry::Add("RubyThrone", [] { return std::make_unique<RubyThrone>(); }); }

}  // namespace zdr::named
