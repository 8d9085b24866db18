#pragma once
#include <string>

#include "game/items/TrickItem.h"

namespace zdr {

// A picture on the wall that Grumbold keeps adding to; after the third
// look he cleans it off and starts again.
class Drawing : public TrickItem {
public:
    std::string EmptyDrawingString;
    ItemAnimationState CurrentDrawing = ItemAnimationState::Drawing1;
    PawnSequence GrumboldNewUseAnimation;    // two entries
    PawnSequence GrumboldUseAnimationReset;  // one entry
    bool DoneCleaning = false;

    void Start() override;
    void LoadLocalizationData() override;
    bool CanPrankoUse(Pawn* pawn) override;
    std::string GetDescriptionString() const override;
    bool GrumboldUse(Pawn* pawn) override;
    void Fix() override;
    void Reflect(engine::Reflector& r) override;

    bool DrawingHidden() const;
};

}  // namespace zdr
