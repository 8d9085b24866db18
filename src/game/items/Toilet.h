#pragma once
#include "game/items/TrickItem.h"

namespace zdr {

class SearchItem;

// A toilet: tricked, Grumbold falls for it; with paper on the holder he
// uses it in peace; without, he plays his no-paper scene, which his
// routine takes as a trick.
class Toilet : public TrickItem {
public:
    engine::Ref<SearchItem> ToiletPaper;
    PawnSequence GrumboldNoPaperAnimation;

    bool PlayAnimation(Pawn* pawn) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
