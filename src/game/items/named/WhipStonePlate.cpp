// The stone plate: its search game plays even while Pranko carries what it gives.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <optional>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class WhipStonePlate : public NamedRules {
public:
    std::optional<bool> OnUseCheck(UseCheckPoint at, UseCheck&) override {
        if (at == UseCheckPoint::DexterityCarried) return true;
        return std::nullopt;
    }
};

}  // namespace

void RegisterWhipStonePlate() { NamedRulesRegistry::Add("WhipStonePlate", [] { return std::make_unique<WhipStonePlate>(); }); }

}  // namespace zdr::named
