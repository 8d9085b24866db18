#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "game/items/SearchItem.h"
#include "game/world/Inventory.h"
#include "game/world/InventoryType.h"

using namespace zdr;

namespace {

class InventoryIcons : public testsupport::ContentFixture {};

// Every object a level's containers give, or that an object turns into when
// it is primed (the filled bottle), looks like itself in the inventory bar:
// no two objects of one level share a picture.
TEST_F(InventoryIcons, NoTwoObjectsOfALevelLookAlike) {
    for (const char* level : {"Level01", "Level02", "Level03", "Level05", "Level06", "Level07", "Level08", "Level09", "Level10", "Level11", "Level12", "Level13", "Level14", "Beach01", "SampleHouse"}) {
        SCOPED_TRACE(level);
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName(level, report);
        ASSERT_TRUE(scene && report.ok());
        std::map<InventoryType, bool> types;  // the type, and whether it is the second edition's
        for (const Item* item : scene->FindObjectsOfType<Item>(true)) {
            if (item->PrimedInventoryType != InventoryType::IT_NONE) types[item->PrimedInventoryType] = false;
            if (const auto* box = dynamic_cast<const SearchItem*>(item))
                for (const auto& inv : box->InventoryItems)
                    if (inv) types[inv->Type] = false;
        }
        ASSERT_FALSE(types.empty());
        std::map<std::vector<uint8_t>, InventoryType> seen;
        for (auto& [type, zdr2] : types) {
            zdr2 = InventoryTypeName(type).rfind("IT2_", 0) == 0;
            for (const std::string& path : Inventory::IconPaths(type, zdr2)) {
                const auto picture = engine::Vfs::ReadBytes(path + ".png");
                ASSERT_TRUE(picture) << path;
                const auto [at, added] = seen.emplace(*picture, type);
                EXPECT_TRUE(added) << path << " is the picture of " << InventoryTypeName(at->second);
            }
        }
    }
}

}  // namespace
