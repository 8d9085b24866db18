// The chair: it falls apart on the second element of its user's sequence once its book was
// tricked, and stays drawn while Grumbold uses it untricked.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include "engine/core/Scene.h"
#include "game/items/named/NamedHelpers.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ChairAssembly : public NamedRules {
public:
    void OnUserSequenceStep(Item& self, int index) override {
        if (index != 2) return;
        engine::GameObject* book = FindObjectNamed(self.gameObject().scene(), "ChairAssemblyBook");
        Item* bookItem = book ? book->GetComponent<Item>() : nullptr;
        if (bookItem && bookItem->GotTricked) self.SetObjectHidden(true);
    }
    bool HidesUntrickedWhileGrumboldUses() const override { return false; }
};

}  // namespace

void RegisterChairAssembly() { NamedRulesRegistry::Add("ChairAssembly", [] { return std::make_unique<ChairAssembly>(); }); }

}  // namespace zdr::named
