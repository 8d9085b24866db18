/*
 * Holds one tutorial step: what it waits for, what it says and what it changes when done. Trigger
 * derives the kind of step from the references that are set, and the other methods branch on it.
 * Initialize arms the matching object or Pranko to signal the script; Complete disarms it, applies
 * the locks and may let Grumbold go on. Between the two, IsOwnSignal decides which signals belong
 * to this step.
 */
#include "game/scripts/LevelScriptAction.h"

#include "game/characters/Pranko.h"
#include "game/core/LocalizationManager.h"
#include "game/nav/Zone.h"
#include "game/scripts/LevelScript.h"
#include "game/world/Door.h"
#include "game/world/Item.h"

namespace zdr {
namespace {

// The game runs on desktops: their text where the step has one, the
// mobile text otherwise (most tutorial steps read the same on both).
std::string DesktopText(const std::string& desktop, const std::string& mobile) {
    return LocalizationManager::GetString(desktop.empty() ? mobile : desktop);
}

}  // namespace

// The order is a priority: a step with both an item and a door waits for the item. With none of
// the three set it waits for the location, so there is always a trigger.
ScriptTrigger LevelScriptAction::Trigger() const {
    if (Item) return ScriptTrigger::Item;
    if (Door) return ScriptTrigger::Door;
    if (Zone) return ScriptTrigger::Zone;
    return ScriptTrigger::Location;
}

bool LevelScriptAction::IsOwnSignal(const ScriptSignal& signal) const {
    const ScriptTrigger own = Trigger();
    if (signal.trigger != own) return false;
    // Each signaller passes its object as its own class (an item as Item*,
    // a door as Door*), so the pointers compare like for like.
    switch (own) {
        case ScriptTrigger::Item: return signal.source == static_cast<const void*>(Item.get());
        case ScriptTrigger::Door: return signal.source == static_cast<const void*>(Door.get());
        case ScriptTrigger::Zone: return signal.source == static_cast<const void*>(Zone.get());
        // A location has no object to compare, so any location signal fits.
        case ScriptTrigger::Location: return true;
    }
    return false;
}

void LevelScriptAction::Initialize(LevelScript& script) {
    // Complete uses this pointer later, so the script must outlive the step's run.
    script_ = &script;
    Completed = false;
    // Both texts are looked up once, here. Changing to the alternate text later is then only a
    // matter of the flag.
    text_ = DesktopText(Description, DescriptionMobile);
    alternateText_ = DesktopText(AlternateDescription, AlternateDescriptionMobile);
    zdr::Pranko* pranko = script.GetPranko();
    switch (Trigger()) {
        case ScriptTrigger::Item:
            // No null check is needed, as Trigger answers Item only when the reference is set.
            Item->SignalScript = true;
            Item->SignalOnLookAt = CompleteOnLookAt;
            break;
        case ScriptTrigger::Door:
            if (pranko) pranko->SignalScriptDoor = Door;
            break;
        case ScriptTrigger::Zone:
            if (pranko) pranko->SignalScriptZone = Zone;
            break;
        case ScriptTrigger::Location:
            // Without Pranko a door, zone or location step is not armed; an item step does not
            // depend on him.
            if (pranko) {
                pranko->SignalScriptOnLocation = true;
                pranko->ScriptLocation = Location;
                pranko->ScriptLocationThreshold = Threshold;
            }
            break;
    }
}

void LevelScriptAction::Complete() {
    Completed = true;
    zdr::Pranko* pranko = script_ ? script_->GetPranko() : nullptr;
    // The trigger is worked out afresh, so Item, Door and Zone must not change while the step is
    // active. Otherwise a different branch would run and the armed object would stay armed.
    switch (Trigger()) {
        case ScriptTrigger::Item:
            Item->SignalScript = false;
            Item->SignalOnLookAt = false;
            break;
        case ScriptTrigger::Door:
            if (pranko) pranko->SignalScriptDoor = {};
            // Door and location steps halt Pranko, while item and zone steps leave him to what he
            // is doing.
            if (script_) script_->StopPranko();
            break;
        case ScriptTrigger::Zone:
            if (pranko) pranko->SignalScriptZone = {};
            break;
        case ScriptTrigger::Location:
            if (pranko) pranko->SignalScriptOnLocation = false;
            if (script_) script_->StopPranko();
            break;
    }
    // Unlocking comes before locking, so a door or item that is in both lists ends up locked.
    for (auto& door : DoorsToUnlock)
        if (door) door->Locked = false;
    for (auto& item : ItemsToUnlock)
        if (zdr::Item* i = item.get()) {
            i->Locked = false;
            if (i->MouseOverSystemForTutorial) i->SetMouseOverNotLocked();
        }
    for (auto& item : ItemsToLock)
        if (item) item->Locked = true;
    for (auto& door : DoorsToLock)
        if (door) door->Locked = true;
    // Done after the locks, so that they are in place before Grumbold is let go.
    if (UnfreezeNeighbor && script_) script_->UnfreezeNeighbor(ForceAdvanceAction, ActionIndexAfterForceAdvanceAction);
    // Initialize does not reset this, so clearing it here lets a step that is run again start with
    // its main text.
    UseAlternateDescription = false;
}

engine::Vector3 LevelScriptAction::ActionLocation() const {
    if (Item) return Item->position();
    return {Location.x, Location.y, 0};
}

const std::string& LevelScriptAction::GetDescription() const {
    return UseAlternateDescription ? alternateText_ : text_;
}

std::string LevelScriptAction::DisplayText() const {
    const std::string& from = GetDescription();
    std::string text;
    text.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Turns a backslash followed by n, as typed in the step's text, into one line break.
        // Go\nup is six characters going in and five coming out, so the reserved size is always
        // enough. A backslash at the very end has nothing after it and is copied as it is.
        if (from[i] == '\\' && i + 1 < from.size() && from[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += from[i];
        }
    }
    return text;
}

// The script pointer and the two looked-up texts are left out because Initialize sets them again.
void LevelScriptAction::Reflect(engine::Reflector& r) {
    r.Field("Completed", Completed);
    r.Field("Location", Location);
    r.Field("Threshold", Threshold);
    r.Field("Item", Item);
    r.Field("CompleteOnLookAt", CompleteOnLookAt);
    r.Field("Door", Door);
    r.Field("Zone", Zone);
    r.Field("Description", Description);
    r.Field("DescriptionMobile", DescriptionMobile);
    r.Field("AlternateDescription", AlternateDescription);
    r.Field("AlternateDescriptionMobile", AlternateDescriptionMobile);
    r.Field("UseAlternateDescriptionOnTrick", UseAlternateDescriptionOnTrick);
    r.Field("UseAlternateDescriptionOnGrumboldAction", UseAlternateDescriptionOnGrumboldAction);
    r.Field("Texture", Texture);
    r.Field("SmallDescription", SmallDescription);
    r.Field("DoorsToUnlock", DoorsToUnlock);
    r.Field("DoorsToLock", DoorsToLock);
    r.Field("ItemsToUnlock", ItemsToUnlock);
    r.Field("ItemsToLock", ItemsToLock);
    r.Field("UnfreezeNeighbor", UnfreezeNeighbor);
    r.Field("ForceAdvanceAction", ForceAdvanceAction);
    r.Field("ActionIndexAfterForceAdvanceAction", ActionIndexAfterForceAdvanceAction);
    r.Field("AnimOffset", AnimOffset);
    r.Field("DrawArrow", DrawArrow);
    r.Field("DrawArrowRight", DrawArrowRight);
    r.Field("DrawSign", DrawSign);
    r.Field("UseAlternateDescription", UseAlternateDescription);
}

}  // namespace zdr
