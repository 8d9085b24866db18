#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class TrickItem;

// The bazaar: the fire channel, the hot shoe, the Taj Mahal model, the
// drain, the coals and their trough, and the cow that gets up, is ridden
// and leaves its crap. Each thing Grumbold's animation hides comes back at
// the animation after.
class Level208Behaviors : public ActorBehavior {
public:
    engine::Ref<Item> FireChannel;
    engine::Ref<Item> HotShoe;
    engine::Ref<Item> TadjMahal;
    engine::Ref<Item> Drain;
    engine::Ref<Item> Coal;
    engine::Ref<Item> Though;
    engine::Ref<Item> CowCrap;
    engine::Ref<TrickItem> Cow;
    // The cow's sheet frame at which its crap drops while it is primed.
    int CowCrapFrame = 27;
    bool FireChannelHide = false;
    bool ShoeAux = false;
    bool DrainAux = false;
    bool CoalAux = false;
    bool CowAux = false;
    bool CowGetUpAux = false;
    bool CowGetUpAux1 = false;
    bool CowCrapAux = false;
    bool CowCrapAux1 = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
