/*
 * Looks through a scene for item settings that would leave the player stuck or an object unseen,
 * and describes each in a line of text. The checks are independent of one another and can run in
 * any order: they read the scene and append to the caller's list. Where builds the common start of
 * each line, so a problem can be traced to its file, object and field.
 */
#include "game/items/ItemContentCheck.h"

#include <set>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/animation/ItemAnimationController.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"

namespace zdr {
namespace {

// "Scenes/L1.yaml:40: Zone02/Drawer: SearchItem.Field: "
std::string Where(const engine::Scene& scene, const Item& item, const char* field) {
    std::string file = item.sourceFile();
    // An item without a file of its own is reported under the scene's path, or under the scene's
    // name if that is empty too. The line number is added only when it is above zero.
    if (file.empty()) file = scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
    if (item.sourceLine() > 0) file += ":" + std::to_string(item.sourceLine());
    return file + ": " + item.gameObject().path() + ": " + item.typeName() + "." + field + ": ";
}

// The objects the named rules make at run time.
constexpr InventoryType kMadeByRules[] = {InventoryType::IT2_Knife, InventoryType::IT2_Flowers,
                                          InventoryType::IT2_Crowbar, InventoryType::IT2_Rat,
                                          InventoryType::IT2_Snake};

}  // namespace

void ItemContentCheck::RequiredObjects(const engine::Scene& scene, std::vector<std::string>& problems) {
    const auto items = scene.FindObjectsOfType<Item>(true);
    // Starts from what the rules make, so an item that needs the knife is not reported just
    // because no container holds one.
    std::set<InventoryType> given(std::begin(kMadeByRules), std::end(kMadeByRules));
    // Everything on offer is gathered before any need is tested, because an item may need
    // something that a later one in the list gives.
    for (const Item* item : items) {
        if (item->PrimedInventoryType != InventoryType::IT_NONE) given.insert(item->PrimedInventoryType);
        if (const auto* box = dynamic_cast<const SearchItem*>(item))
            for (const auto& inv : box->InventoryItems)
                if (inv) given.insert(inv->Type);
    }
    for (const Item* item : items) {
        // Field name and type are kept together so the message can name the setting at fault; one
        // item can yield up to four problems. The test asks whether the object exists anywhere in
        // the level, not whether the player can reach it in time.
        const struct {
            const char* field;
            InventoryType type;
        } needs[] = {{"RequiredInventory", item->RequiredInventory},
                     {"SecondRequiredInventory", item->SecondRequiredInventory},
                     {"PrimeWithInventory", item->PrimeWithInventory},
                     {"DexterityUnlocker", item->Dexterity.Unlocker}};
        for (const auto& need : needs)
            if (need.type != InventoryType::IT_NONE && !given.contains(need.type))
                problems.push_back(Where(scene, *item, need.field) + "no container of the level gives " +
                                   InventoryTypeName(need.type));
    }
}

void ItemContentCheck::PrimingItems(const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const Item* item : scene.FindObjectsOfType<Item>(true)) {
        if (const Item* at = item->PrimingItem.get()) {
            // Scenes are compared by address, so a priming item from another loaded scene is
            // reported even if its path looks right.
            if (&at->gameObject().scene() != &scene)
                problems.push_back(Where(scene, *item, "PrimingItem") + at->gameObject().path() +
                                   " is not an item of this level");
            // A placed PrimingItem already says where the priming happens, so the test below is
            // for items without one.
            continue;
        }
        // Ways other than a priming item: an object, Grumbold, a game, a named rule.
        if (!item->RequirePriming || item->Primed || item->PrimeWithInventory != InventoryType::IT_NONE ||
            item->GrumboldUseTogglesPrime || item->Dexterity.Enabled || item->Named().PrimedByHand())
            continue;
        // Reached, for example, by an item with RequirePriming set that is not yet Primed and has
        // none of the other ways.
        problems.push_back(Where(scene, *item, "PrimingItem") +
                           "the item needs priming but no priming item or PrimeWithInventory says where");
    }
}

void ItemContentCheck::NamedObjects(const engine::Scene& scene, std::vector<std::string>& problems) {
    scene.ForEachObject([&](engine::GameObject& object) {
        // Scenery sharing a name (a drawn pipe) binds nothing: only items do.
        const Item* item = object.GetComponent<Item>();
        if (!item) return;
        // The rules are created just to be questioned and are destroyed when this object is done.
        // Most of what follows depends on the name having rules at all.
        const std::unique_ptr<NamedRules> rules = NamedRulesRegistry::Create(object.name());
        if (!rules) return;
        const NamedCarrier needs = rules->Carrier();
        const char* kind = needs == NamedCarrier::TrickItem    ? "a TrickItem"
                           : needs == NamedCarrier::SearchItem ? "a SearchItem"
                                                               : "an Item";
        // Rules that ask for a plain Item accept any kind; the other two need the matching kind of
        // item.
        const bool carries = needs == NamedCarrier::Item || (needs == NamedCarrier::TrickItem && item->IsTrickItem()) ||
                             (needs == NamedCarrier::SearchItem && item->IsSearchItem());
        if (!carries) {
            problems.push_back(Where(scene, *item, "name") + "the rules named \"" + object.name() + "\" need " + kind +
                               ", but its item is of type " + item->typeName());
            // Leaves this object only; the walk goes on to the next. The rules' own checks are
            // skipped because the item is not of the kind they expect.
            return;
        }
        for (const NamedRules::FieldProblem& p : rules->ContentProblems(*item))
            problems.push_back(Where(scene, *item, p.field) + p.text);
    });
}

void ItemContentCheck::ShadeItems(const engine::Scene& scene, std::vector<std::string>& problems) {
    const auto tricks = scene.FindObjectsOfType<TrickItem>(true);
    // Both parts are looked for among all trick items first, since an item that follows the shade
    // may come before them in the list.
    bool shade = false, chair = false;
    for (const TrickItem* t : tricks) {
        shade = shade || t->Named().Shade() == ShadePart::SunShade;
        chair = chair || t->Named().Shade() == ShadePart::DeckChair;
    }
    for (const TrickItem* t : tricks) {
        if (!t->DependsOnWhenShadeTricked) continue;
        if (!t->DependsOn)
            problems.push_back(Where(scene, *t, "DependsOn") +
                               "the item follows the sun shade but depends on nothing; the shade never changes its use");
        // One missing part is named at a time: with a shade but no chair it is "Shezlong", and
        // with neither it is "SunShade". This is tested apart from DependsOn, so an item can be
        // reported for both.
        if (!shade || !chair)
            problems.push_back(Where(scene, *t, "DependsOnWhenShadeTricked") + "the level has no trick item named \"" +
                               (shade ? "Shezlong" : "SunShade") + "\"; the shade never changes its use");
    }
}

void ItemContentCheck::LockedDescriptions(const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const Item* item : scene.FindObjectsOfType<Item>(true))
        if (item->Locked && item->DescriptionString.empty())
            problems.push_back(Where(scene, *item, "DescriptionString") +
                               "a locked item shows its description instead of being used, and it has none");
}

void ItemContentCheck::RestingLooks(const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const auto* item : scene.FindObjectsOfType<TrickItem>(true)) {
        // A sprite on the item or below it is a picture that does not need the animation, so such
        // an item passes.
        if (!item->GetComponentsInChildren<engine::SpriteRenderer>(true).empty()) continue;
        if (!item->GetComponentInChildren<ItemAnimationController>(true)) continue;  // a bare spot
        if (item->HideWhenNotAnimating || item->DontPlayIdleOnStart) continue;     // hidden at rest on purpose
        // A sequence counts only if it is switched on, present and not empty; otherwise the single
        // IdleNormal animation must be set.
        const bool restingLook =
            item->IdleNormal != ItemAnimationState::NONE ||
            (item->PlayIdleNormalSequence && item->IdleNormalSequence && !item->IdleNormalSequence->empty());
        // Tested first because without Animating a resting look would not be played either; an
        // item gets one of the two messages, not both.
        if (!item->Animating)
            problems.push_back(Where(scene, *item, "Animating") +
                               "the trick item's only picture is its animation, and it plays none: it is invisible");
        else if (!restingLook)
            problems.push_back(Where(scene, *item, "IdleNormal") +
                               "the trick item has no look at rest: it is invisible until it is used");
    }
}

}  // namespace zdr
