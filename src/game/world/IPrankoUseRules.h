#pragma once

namespace zdr {

class Item;
class Pawn;

// Whether Pranko's use of an item may go ahead. The rules live with the
// items, which install theirs when they register; `Item::CanPrankoUse` asks
// the installed ones.
class IPrankoUseRules {
public:
    virtual ~IPrankoUseRules() = default;
    // A refusal may already have acted (primed something, shown a text).
    virtual bool CanPrankoUse(Item& item, Pawn* pawn) = 0;

    // Process-wide, like the named rules; none uninstalls.
    static void Install(IPrankoUseRules* rules);
    static IPrankoUseRules* Installed();
};

}  // namespace zdr
