/*
 * Builds the records of carried objects, derives their icon paths from the type's name and turns
 * their text keys into texts. A record is constructed with keys in its public strings; Initialize
 * saves those keys, loads the icons and overwrites the strings with localized texts. ChangeType
 * later turns the same record into another kind, going through Initialize again when the primed
 * texts are wanted.
 */
#include "game/world/Inventory.h"

#include <cctype>
#include <utility>

#include "engine/resources/Resources.h"
#include "game/core/LocalizationManager.h"
#include "game/world/Item.h"

namespace zdr {

Inventory::Inventory(InventoryType type, std::string nameKey, std::string descriptionKey, std::string primedNameKey,
                     std::string primedDescriptionKey, bool zdr2)
    : Type(type), NameString(std::move(nameKey)), DescriptionString(std::move(descriptionKey)),
      PrimedNameString(std::move(primedNameKey)), PrimedDescriptionString(std::move(primedDescriptionKey)),
      ZDR2Inventory(zdr2) {}

Inventory::Inventory(InventoryType type, std::string nameKey, std::string descriptionKey, std::string primedNameKey,
                     std::string primedDescriptionKey, std::string wrongZoneKey, bool longDescription, bool zdr2)
    : Type(type), NameString(std::move(nameKey)), DescriptionString(std::move(descriptionKey)),
      PrimedNameString(std::move(primedNameKey)), PrimedDescriptionString(std::move(primedDescriptionKey)),
      WrongZoneTooltip(std::move(wrongZoneKey)), LongDescription(longDescription), ZDR2Inventory(zdr2) {}

// Cuts the edition prefix and lowercases the rest: IT2_Bucket_empty loses 4 characters and gives
// "inventory2/bucket_empty", IT_Key loses 3 and gives "inventory/I_key". The flag must therefore
// match the type's prefix.
std::string Inventory::IconBasePath(InventoryType type, bool zdr2) {
    std::string name = InventoryTypeName(type);
    const std::size_t cut = zdr2 ? 4 : 3;
    name = name.size() > cut ? name.substr(cut) : std::string();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return zdr2 ? "inventory2/" + name : "inventory/I_" + name;
}

std::string Inventory::IconBasePath() const { return IconBasePath(Type, ZDR2Inventory); }

// LoadIcons reads this array by index, so the order hovered, normal, pressed must stay the same in
// both editions.
std::array<std::string, 3> Inventory::IconPaths(InventoryType type, bool zdr2) {
    const std::string base = IconBasePath(type, zdr2);
    if (zdr2) return {base + "_hovered", base + "_std", base + "_down"};
    return {base + "_hov", base + "_norm", base + "_pres"};
}

void Inventory::LoadIcons() {
    // A missing picture leaves that icon empty (the loader warns).
    const auto paths = IconPaths(Type, ZDR2Inventory);
    IconHov = engine::Resources::LoadTexture(paths[0]);
    IconNorm = engine::Resources::LoadTexture(paths[1]);
    IconPres = engine::Resources::LoadTexture(paths[2]);
}

void Inventory::Initialize(bool reload) {
    // Keys are saved on the first call only. Later the public strings hold texts, and saving them
    // again would lose the keys needed for the next lookup.
    if (!codesCopied_) {
        codesCopied_ = true;
        nameStringCode_ = NameString;
        descriptionStringCode_ = DescriptionString;
        primedNameStringCode_ = PrimedNameString;
        primedDescriptionStringCode_ = PrimedDescriptionString;
        wrongZoneTooltipCode_ = WrongZoneTooltip;
    }
    LoadIcons();
    // The primed branch reads the saved primed keys and leaves WrongZoneTooltip as it is.
    if (reload) {
        NameString = LocalizationManager::GetString(primedNameStringCode_);
        DescriptionString = LocalizationManager::GetString(primedDescriptionStringCode_);
    } else {
        NameString = LocalizationManager::GetString(nameStringCode_);
        DescriptionString = LocalizationManager::GetString(descriptionStringCode_);
        WrongZoneTooltip = LocalizationManager::GetString(wrongZoneTooltipCode_);
    }
}

void Inventory::ChangeType(InventoryType primedInventoryType) { ChangeType(primedInventoryType, true); }

void Inventory::ChangeType(InventoryType primedInventoryType, bool reload) {
    // Set before the icons load, since their paths are built from Type and ZDR2Inventory. IT_NONE
    // leaves the edition flag unchanged.
    Type = primedInventoryType;
    // The icons of the new kind lie in its own edition's folder.
    if (primedInventoryType != InventoryType::IT_NONE) ZDR2Inventory = IsSecondEditionType(primedInventoryType);
    if (reload) {
        Initialize(true);
    } else {
        // Only the pictures change here; the name and description stay those of the former kind.
        LoadIcons();
    }
}

void Inventory::Reflect(engine::Reflector& r) {
    r.Field("Type", Type);
    r.Field("Item", Item);
    r.Field("UseCount", UseCount);
    r.Field("NameString", NameString);
    r.Field("DescriptionString", DescriptionString);
    r.Field("PrimedNameString", PrimedNameString);
    r.Field("PrimedDescriptionString", PrimedDescriptionString);
    r.Field("WrongZoneTooltip", WrongZoneTooltip);
    r.Field("LongDescription", LongDescription);
    r.Field("ZDR2Inventory", ZDR2Inventory);
}

}  // namespace zdr
