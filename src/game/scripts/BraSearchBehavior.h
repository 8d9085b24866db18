#pragma once
#include "game/animation/AnimationState.h"
#include "game/items/SearchBehavior.h"

namespace zdr {

class Pawn;
class SearchItem;
class TrickItem;

// Zorna's bra on the shower rail: once Pranko has taken it she gives up her
// mat, waits in the shower instead, and goes on with her day.
class BraSearchBehavior : public SearchBehavior {
public:
    engine::Ref<Pawn> TargetZorna;
    engine::Ref<SearchItem> TargetBra;
    engine::Ref<TrickItem> TargetMat;
    engine::Ref<TrickItem> TargetShower;
    AnimationState TargetLoopAnimation = AnimationState::Stand_Down;

    void OnSearchItemUsed(SearchItem* searchItem) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
