// The dirty carpet: Grumbold does not notice it tricked when he enters.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class DirtyCarpet : public NamedRules {
public:
    bool NoticedOnEnter() const override { return false; }
    bool IsTheDirt() const override { return true; }
};

}  // namespace

void RegisterDirtyCarpet() { NamedRulesRegistry::Add("DirtyCarpet", [] { return std::make_unique<DirtyCarpet>(); }); }

}  // namespace zdr::named
