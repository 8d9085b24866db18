// The sand castle: the pawn its trick affects does not play it at once.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class SandCastle : public NamedRules {
public:
    bool AffectedPawnPlaysAtOnce() const override { return false; }
};

}  // namespace

void RegisterSandCastle() { NamedRulesRegistry::Add("SandCastle", [] { return std::make_unique<SandCastle>(); }); }

}  // namespace zdr::named
