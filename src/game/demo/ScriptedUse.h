#pragma once
#include "engine/core/Component.h"

namespace zdr {

class Item;
class Pawn;
class PathDebugDriver;

// Makes a pawn use an item as a routine's use action would, for levels
// that have no routine: once the driver's walk to the item has ended (or at
// a set time), the pawn uses the item; when it falls for a trick, the trick
// is counted after `ReactionDelay` seconds, as his anger reaction would.
class ScriptedUse : public engine::Component {
public:
    engine::Ref<zdr::Pawn> Pawn;  // none: the pawn on this object
    engine::Ref<zdr::Item> Item;
    engine::Ref<PathDebugDriver> Driver;  // none: use at `At`
    float At = 0;
    float ReactionDelay = 1;
    // Written as it goes, for the dump.
    bool Used = false;
    bool FellForTrick = false;
    bool Counted = false;

    void Update() override;
    void Reflect(engine::Reflector& r) override;

private:
    bool Ready() const;
};

}  // namespace zdr
