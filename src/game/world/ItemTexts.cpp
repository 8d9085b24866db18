// The item's texts by state, and the description shown when Pranko tries it.
#include "game/core/IGameInfo.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Item.h"

namespace zdr {

// The first match wins: named rules, then tricked, then primed, then plain. An item both tricked
// and primed shows its tricked name.
std::string Item::GetNameString() const {
    if (std::optional<std::string> named = Named().NameText(*this)) return *named;
    if (IsTricked()) return NameTrickedString;
    return Primed ? NamePrimedString : NameString;
}

std::string Item::GetWithString() const {
    if (IsTricked()) return WithTrickedString;
    return Primed ? WithPrimedString : WithString;
}

std::string Item::GetDescriptionString() const {
    if (IsTricked()) {
        const Item* linked = LinkedItemTrick.get();
        // The linked text needs both items tricked; with no linked item the item's own tricked
        // text is used.
        return linked && linked->IsTricked() ? DescriptionLinkedTrickString : DescriptionTrickedString;
    }
    return Primed ? DescriptionPrimedString : DescriptionString;
}

void Item::CheckDescriptionTooltip() {
    const IItemPlayer* player = IItemPlayer::Of(Pranko.get());
    const std::shared_ptr<Inventory> inv = player ? player->UsedInventory() : nullptr;
    // A wrong object in hand ends the check here even when it has no tooltip, so the item's own
    // description is not shown in its place.
    if (inv && inv->Type != RequiredInventory) {
        if (const Inventory* tip = InventoryTooltipFor(inv->Type)) ShowItemTooltip(tip->DescriptionString);
        return;
    }
    // Only for empty hands. Holding the required object skips this and leaves just the priming
    // hint below.
    if (!inv && (RequiredInventory != InventoryType::IT_NONE || IgnoreRequiredInventoryForDescription)) {
        ShowItemTooltip(GetDescriptionString());
        if (SignalScript && SignalOnLookAt)
            if (IGameInfo* game = IGameInfo::Current()) game->CompleteScriptAction({ScriptTrigger::Item, this});
        return;
    }
    if (RequirePriming && !Primed) ShowItemTooltip(NotPrimedTooltip);
}

}  // namespace zdr
