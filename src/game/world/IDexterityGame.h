#pragma once

namespace zdr {

class Item;

// A dexterity game that guards an item's use. The game's component sits on
// the item's object and implements this; the use rules start it.
class IDexterityGame {
public:
    // Switch the game on for `item` (Pranko plays it from now).
    virtual void StartDexterityGame(Item* item) = 0;
    // The guarded item's per-frame step: a lost game's alert that waited for
    // Grumbold to walk goes out now.
    virtual void OnGuardedItemFrame() = 0;

protected:
    ~IDexterityGame() = default;
};

}  // namespace zdr
