/*
 * Picks the scene for a pawn using the toilet: the trick comes first, then the paper decides.
 */
#include "game/items/Toilet.h"

#include "game/items/SearchItem.h"

namespace zdr {

bool Toilet::PlayAnimation(Pawn* pawn) {
    if (Tricked) {
        PlayWithCallback(pawn, GrumboldUseTrickedAnimation);
        return false;
    }
    // A missing holder counts as no paper. Only the peaceful use returns true; the tricked and
    // no-paper scenes return false.
    const SearchItem* paper = ToiletPaper.get();
    if (paper && paper->HasInventoryItems()) {
        PlaySequenceOn(pawn, GrumboldUseAnimation);
        return true;
    }
    PlayWithCallback(pawn, GrumboldNoPaperAnimation);
    return false;
}

void Toilet::Reflect(engine::Reflector& r) {
    TrickItem::Reflect(r);
    r.Field("ToiletPaper", ToiletPaper);
    r.Field("GrumboldNoPaperAnimation", GrumboldNoPaperAnimation);
}

}  // namespace zdr
