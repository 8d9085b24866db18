#pragma once
#include "game/world/Item.h"

namespace zdr {

// Something on the ground that clicking only describes.
class GroundItem : public Item {
public:
    bool CanPrankoUse(Pawn* pawn) override;
};

}  // namespace zdr
