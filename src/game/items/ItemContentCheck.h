#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace zdr {

// Content rules for the items of a level (`pranko --check-data`): puzzles
// that cannot be solved and texts that cannot show.
class ItemContentCheck {
public:
    // Every object an item needs can be had in the level: a container gives
    // it, or an object becomes it when primed.
    static void RequiredObjects(const engine::Scene& scene, std::vector<std::string>& problems);
    // An item that needs priming names where (or with what) it is primed,
    // and that place is an item of the level.
    static void PrimingItems(const engine::Scene& scene, std::vector<std::string>& problems);
    // A locked item has the description shown instead of its use.
    static void LockedDescriptions(const engine::Scene& scene, std::vector<std::string>& problems);
    // A trick item can be seen before it is prepared: a picture of its own,
    // or a look its controller plays at rest.
    static void RestingLooks(const engine::Scene& scene, std::vector<std::string>& problems);
    // An object whose name has rules of its own is of a kind that can carry
    // them (an item, a trick item, a search item).
    static void NamedObjects(const engine::Scene& scene, std::vector<std::string>& problems);
    // An item that follows the sun shade has what it depends on, and the
    // level has the shade and the deck chair.
    static void ShadeItems(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
