// The glass of teeth: the smallholding's behaviour empties it as he takes it.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Teeth : public NamedRules {
public:
    bool IsTeethGlass() const override { return true; }
};

}  // namespace

void RegisterTeeth() { NamedRulesRegistry::Add("Teeth", [] { return std::make_unique<Teeth>(); }); }

}  // namespace zdr::named
