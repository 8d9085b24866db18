// The captain's door: tricked, it gives way to the two doors behind it, and
// Grumbold's visits to it go to its stand-in.
#include "game/items/named/NamedRooms.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameInfo.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

// Swaps the door for the two behind it once its trick animation has ended, then points Grumbold's
// routine at ExtraItem. The steps run in that order, so a missing Grumbold or ExtraItem stops only
// the routine change; the doors have already been swapped.
class CaptainDoor : public NamedRules {
public:
    ZornaRule ZornaRuleAt() const override { return ZornaRule::CaptainDoor; }
    void OnTrickAnimationEnds(Item& self) override {
        if (!self.Tricked) return;
        self.SetColliderEnabled(false);
        // Either door may be unset; the other is still activated.
        for (Item* door : {self.CaptainDoor214.get(), self.SecondCaptainDoor214.get()})
            if (door) door->gameObject().SetActive(true);
        IGameInfo* game = IGameInfo::Current();
        IItemNeighbour* grumbold = IItemNeighbour::Of(game ? game->GetGrumbold() : nullptr);
        if (!grumbold) return;
        Item* extra = self.ExtraItem.get();
        if (!extra) {
            engine::Log::Warning(self.gameObject().path(),
                                 ": CaptainDoor: no ExtraItem to send Grumbold to; his routine stays as it is");
            return;
        }
        // Matches by rule class, not by this one object, so a routine entry for another item with
        // CaptainDoor rules is matched as well.
        grumbold->RetargetRoutine([](const Item& i) { return dynamic_cast<const CaptainDoor*>(&i.Named()) != nullptr; },
                                  extra, false);
    }
};

}  // namespace

void RegisterCaptainDoor() { NamedRulesRegistry::Add("CaptainDoor", [] { return std::make_unique<CaptainDoor>(); }); }

}  // namespace zdr::named
