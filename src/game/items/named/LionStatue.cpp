// The lion statue: an object brought to it untricked counts as a trick done; once tricked,
// the object primes it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class LionStatue : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck& c) override {
        if (at == UseCheckPoint::SourceArrives && !c.item.IsTricked()) c.item.TrickedItem = true;
        if (at == UseCheckPoint::SourcePrimed && c.item.IsTricked()) c.item.SetPrimed(true);
        return std::nullopt;
    }
};

}  // namespace

void RegisterLionStatue() { NamedRulesRegistry::Add("LionStatue", [] { return std::make_unique<LionStatue>(); }); }

}  // namespace zdr::named
