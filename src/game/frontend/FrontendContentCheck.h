#pragma once
#include <string>
#include <vector>

namespace engine {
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
};

}  // namespace zdr
