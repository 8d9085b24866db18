#pragma once
#include "game/world/Item.h"

namespace zdr {

// Clicking it only shows its description; once `ItemThatChangesTooltip`
// has fallen for its trick, the primed one.
class InspectItem : public Item {
public:
    bool CanPrankoUse(Pawn* pawn) override;
};

}  // namespace zdr
