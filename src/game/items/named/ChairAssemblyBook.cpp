// The chair's assembly book: Grumbold's anger over it brings the chair he
// sat on back into view.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/Scene.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedHelpers.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class ChairAssemblyBook : public NamedRules {
public:
    void OnGrumboldAngry(Item& self) override {
        engine::GameObject* chair = FindObjectNamed(self.gameObject().scene(), "ChairAssembly");
        if (auto* item = chair ? chair->GetComponent<TrickItem>() : nullptr) item->SetObjectHidden(false);
    }
};

}  // namespace

void RegisterChairAssemblyBook() {
    NamedRulesRegistry::Add("ChairAssemblyBook", [] { return std::make_unique<ChairAssemblyBook>(); });
}

}  // namespace zdr::named
