/*
 * Ties each InventoryType value to its text. A single table, indexed by the enum's number, feeds
 * both the reflection info and InventoryTypeName, and checks at compile time hold the table's
 * length and three fixed numbers in place. Moving an entry changes what a number is called, and
 * through the name also the icon path an Inventory builds.
 */
#include "game/world/InventoryType.h"

#include <iterator>

namespace {

// Scenes name the members by these texts; the order is the numbering.
const char* const kNames[] = {
    "IT_Antispot", "IT_Balloon", "IT_Banana", "IT_Beer", "IT_Birdfood", "IT_Boom", "IT_Bowling", "IT_Brush",
    "IT_Cable", "IT_Cactus", "IT_Cheese", "IT_Chips", "IT_Cork", "IT_Detergent", "IT_Dogwhistle", "IT_Egg",
    "IT_Emptybottle", "IT_Fartbag", "IT_Foamballs", "IT_Football", "IT_Fuel", "IT_Fullbottle", "IT_Fuse",
    "IT_Glue", "IT_Growthliquid", "IT_Gunpowder", "IT_Hairrestorer", "IT_Handy", "IT_Honey", "IT_Key",
    "IT_Knotbook", "IT_Laxative_beer", "IT_Laxative", "IT_Magnesium", "IT_Marbles", "IT_Marker", "IT_Metalsaw",
    "IT_Mousetrap", "IT_Munition", "IT_Nail", "IT_Nitro", "IT_Painbook", "IT_Paperknife", "IT_Pigkey",
    "IT_Pins", "IT_Poison", "IT_Rat", "IT_Rubberrope", "IT_Saw", "IT_Scissors", "IT_Shavingfoam",
    "IT_Shoepolish", "IT_Shoe", "IT_Shovel", "IT_Skate", "IT_Soap", "IT_Soil", "IT_Soil_only", "IT_Spring",
    "IT_Steroids", "IT_Superglue", "IT_Tabasco", "IT_Tongs", "IT_Vinegar", "IT_Wcpaper", "IT_Winebottle",
    "IT_Wrench", "IT_NONE", "IT2_Air_pump", "IT2_Ammo", "IT2_Balloon", "IT2_Bangers", "IT2_Bat",
    "IT2_Bbqtongs", "IT2_Beehive", "IT2_Bentnail", "IT2_Blades", "IT2_Bone", "IT2_Brailer", "IT2_Bra_sling",
    "IT2_Bra", "IT2_Brick", "IT2_Bucket_empty", "IT2_Bucket", "IT2_Cable", "IT2_Cannonball", "IT2_Carpet",
    "IT2_Cement", "IT2_Chalk_sponge", "IT2_Chickenwing", "IT2_Chili", "IT2_Code", "IT2_Coin", "IT2_Confetti",
    "IT2_Corn", "IT2_Crap", "IT2_Crayfish", "IT2_Crowbar", "IT2_Dagger_rusty", "IT2_Dagger", "IT2_Egg",
    "IT2_Extinguisher", "IT2_Fartbag", "IT2_Fin", "IT2_Fish2", "IT2_Fish", "IT2_Fleablanket", "IT2_Flowers",
    "IT2_Fuel", "IT2_Glasses", "IT2_Gras", "IT2_Hairpin", "IT2_Hand", "IT2_Hedgehog", "IT2_Horn",
    "IT2_Jar_empty", "IT2_Key", "IT2_Knife", "IT2_Kukident", "IT2_Lionhead", "IT2_Match", "IT2_Melon",
    "IT2_Oilcan", "IT2_Oktopus", "IT2_Paint", "IT2_Pants_coal", "IT2_Pants", "IT2_Pedal", "IT2_Pills",
    "IT2_Pipetongs", "IT2_Piranha", "IT2_Piripiri", "IT2_Pissballs", "IT2_Pressurehorn", "IT2_Pressuretank",
    "IT2_Rabbit", "IT2_Rasp", "IT2_Rat", "IT2_Reed", "IT2_Resin", "IT2_Rice_empty", "IT2_Rice_full",
    "IT2_Rope", "IT2_Rubber", "IT2_Ruby", "IT2_Sandbucketeel", "IT2_Sandbucket", "IT2_Sausage", "IT2_Sawfish",
    "IT2_Scissors", "IT2_Shards", "IT2_Shovel", "IT2_Snake", "IT2_Soap", "IT2_Spaghetti", "IT2_Spring",
    "IT2_Sunoil", "IT2_Sunshade", "IT2_Swiffer", "IT2_Teddy", "IT2_Tequila", "IT2_Termites", "IT2_Tights",
    "IT2_Tnt", "IT2_Tongs", "IT2_Tools", "IT2_Tube", "IT2_Weed", "IT2_Whiskey", "IT2_Wrench", "IT2_Ruby2",
};

// Adding or dropping a name without changing InventoryTypeCount stops the build. Two swapped names
// keep the length and pass this check, so the order must be compared with the enum by hand.
static_assert(std::size(kNames) == zdr::InventoryTypeCount);

}  // namespace

// The info is built from the whole table on the first call, and later calls return a reference to
// the same static object.
const engine::EnumInfo& engine::EnumTraits<zdr::InventoryType>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("InventoryType", kNames);
    return info;
}

namespace zdr {

// The number is the index into the table: 67 gives "IT_NONE" and 68 gives "IT2_Air_pump".
std::string InventoryTypeName(InventoryType type) {
    const int v = static_cast<int>(type);
    // The range check keeps a bad number, for instance one cast from stored data, from reading
    // outside the table; such a value gives an empty string.
    return v >= 0 && v < InventoryTypeCount ? kNames[v] : "";
}

// These pin the enum's numbering: 0 to 66 are the IT_ objects, 67 is the empty value, and 68 to
// 170 are the IT2_ objects. A member inserted before one of them shifts its number and stops the
// build.
static_assert(static_cast<int>(InventoryType::IT_NONE) == 67);
static_assert(static_cast<int>(InventoryType::IT2_Air_pump) == 68);
static_assert(static_cast<int>(InventoryType::IT2_Ruby2) == 170);

}  // namespace zdr
