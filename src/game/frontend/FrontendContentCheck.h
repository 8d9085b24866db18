#pragma once
#include <string>
#include <vector>

#include "game/core/TextSlots.h"

namespace engine {
class Component;
class Scene;
}

namespace zdr {

// What `--check-data` asks of menu scenes: every text key of the menus,
// intros, loaders and level pages, and the title of every level a card
// starts, is in every shipped string table; and every level card names a
// record.
class FrontendContentCheck {
public:
    static void TextKeys(const engine::Scene& scene, std::vector<std::string>& problems);
    static void LevelCards(const engine::Scene& scene, std::vector<std::string>& problems);

    struct PlacedText {
        const engine::Component* component;
        TextSlot slot;
    };
    // Every table text a started scene may draw, in every box it may be
    // drawn in: what its components list, and each question a button or
    // window asks, in the question box.
    static std::vector<PlacedText> TextsOf(const engine::Scene& scene);
};

}  // namespace zdr
