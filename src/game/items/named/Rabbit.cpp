// The rabbit: once Pranko has used it, it is gone.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Rabbit : public NamedRules {
public:
    void OnPrankoUseCompleted(Item& self) override { self.gameObject().SetActive(false); }
};

}  // namespace

void RegisterRabbit() { NamedRulesRegistry::Add("Rabbit", [] { return std::make_unique<Rabbit>(); }); }

}  // namespace zdr::named
