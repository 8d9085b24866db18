#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Texture.h"
#include "game/world/InventoryType.h"

namespace zdr {

class Item;

// One object Pranko can carry: its kind, where it came from, its icons and
// texts. Records are shared (held by shared_ptr), never copied: the HUD and
// the rules compare them by identity.
class Inventory {
public:
    InventoryType Type = InventoryType::IT_NONE;
    engine::Ref<zdr::Item> Item;
    engine::TexturePtr IconPres, IconNorm, IconHov;
    int UseCount = 0;
    std::string NameString;
    std::string DescriptionString;
    std::string PrimedNameString, PrimedDescriptionString;  // text keys
    std::string WrongZoneTooltip;
    bool LongDescription = false;
    bool ZDR2Inventory = false;

    Inventory() = default;
    Inventory(InventoryType type, std::string nameKey, std::string descriptionKey, std::string primedNameKey,
              std::string primedDescriptionKey, bool zdr2);
    Inventory(InventoryType type, std::string nameKey, std::string descriptionKey, std::string primedNameKey,
              std::string primedDescriptionKey, std::string wrongZoneKey, bool longDescription, bool zdr2);

    // Loads the icons and the texts; `reload` takes the primed texts.
    void Initialize(bool reload);
    // The object becomes `primedInventoryType`, with its primed texts and
    // the icons of its new kind.
    void ChangeType(InventoryType primedInventoryType);
    void ChangeType(InventoryType primedInventoryType, bool reload);

    // "inventory/I_key", "inventory2/bucket_empty": where the icons lie.
    std::string IconBasePath() const;
    static std::string IconBasePath(InventoryType type, bool zdr2);
    // The three icon paths: hovered, normal, pressed.
    static std::array<std::string, 3> IconPaths(InventoryType type, bool zdr2);

    const std::string& NameStringCode() const { return nameStringCode_; }
    const std::string& DescriptionStringCode() const { return descriptionStringCode_; }
    const std::string& PrimedNameStringCode() const { return primedNameStringCode_; }
    const std::string& PrimedDescriptionStringCode() const { return primedDescriptionStringCode_; }
    const std::string& WrongZoneTooltipCode() const { return wrongZoneTooltipCode_; }

    void Reflect(engine::Reflector& r);

private:
    void LoadIcons();

    std::string nameStringCode_, descriptionStringCode_, primedNameStringCode_, primedDescriptionStringCode_,
        wrongZoneTooltipCode_;
    bool codesCopied_ = false;
};

}  // namespace zdr
