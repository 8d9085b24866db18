#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;
class TrickItem;

// The ferry: the men's toilet and the boat Grumbold falls out of come back
// after his animations hide them, Zorna is out of sight while she is sick,
// and the kid is drawn around her as she hits and waits.
class Level211Behavior : public ActorBehavior {
public:
    engine::Ref<Item> ToiletMen;
    engine::Ref<Item> Kid;
    engine::Ref<Pawn> Zorna;
    engine::Ref<TrickItem> Boat;
    bool ToiletMenAux = false;
    bool BoatAux = false;
    bool ShowBoat = false;
    bool BoatAux2 = false;
    int cont = 0;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
