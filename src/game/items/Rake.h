#pragma once
#include "game/items/TrickItem.h"

namespace zdr {

// A rake that only bites once it is set and its second object is added;
// otherwise Grumbold steps round it and his action ends.
class Rake : public TrickItem {
public:
    bool PlayAnimation(Pawn* pawn) override;
};

}  // namespace zdr
