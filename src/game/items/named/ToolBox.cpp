// The tool box: stays open once searched.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ToolBox : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::SearchItem; }
    bool StaysOpen() const override { return true; }
};

}  // namespace

void RegisterToolBox() { NamedRulesRegistry::Add("ToolBox", [] { return std::make_unique<ToolBox>(); }); }

}  // namespace zdr::named
