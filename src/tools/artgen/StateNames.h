#pragma once
#include <string>

namespace artgen {

// Animation names must be members of the game's state enumerations, or the
// controller would never find them; these lists catch typos at build time.
class StateNames {
public:
    static bool IsPawnState(const std::string& name);
    static bool IsItemState(const std::string& name);
    static int PawnStateCount();
    static int ItemStateCount();
};

}  // namespace artgen
