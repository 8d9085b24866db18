#pragma once
#include <memory>

#include "game/world/IPrankoUseRules.h"

namespace zdr {

class Inventory;

// Pranko's use rules: which object fits which item, priming elsewhere first,
// locks, single uses and dexterity games, with the named rules' say at
// their points.
class PrankoUseRules : public IPrankoUseRules {
public:
    // Installs the one instance (the items' registration does).
    static void Install();

    bool CanPrankoUse(Item& item, Pawn* pawn) override;

private:
    // The ladder after the early named rules: priming, requirements, locks.
    static bool ObjectRules(Item& item, Pawn* pranko, const std::shared_ptr<Inventory>& inv, Item* src);
    static bool RunDexterityGame(Item& item, Pawn* pranko, const std::shared_ptr<Inventory>& inv, bool searchGame);
    static bool Accept(Item& item);
};

}  // namespace zdr
