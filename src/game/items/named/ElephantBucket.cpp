// The elephant's bucket: tricked by another trick, it idles in its plain second-edition look.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "game/items/TrickItem.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ElephantBucket : public NamedRules {
public:
    NamedCarrier Carrier() const override { return NamedCarrier::TrickItem; }
    void OnTrickedByOther(Item& self) override {
        if (auto* trick = dynamic_cast<TrickItem*>(&self)) trick->IdleNormal = ItemAnimationState::N2TrickItemIdleNormal;
    }
};

}  // namespace

void RegisterElephantBucket() { NamedRulesRegistry::Add("ElephantBucket", [] { return std::make_unique<ElephantBucket>(); }); }

}  // namespace zdr::named
