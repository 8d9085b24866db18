#pragma once
#include <string>

namespace app {

// A script's `select:`: the level's Pranko takes the first carried object
// of that type in hand, as a tap on the inventory bar would.
class InventoryPick {
public:
    static bool Select(const std::string& typeName, std::string& why);
};

}  // namespace app
