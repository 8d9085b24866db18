#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"
#include "game/core/ScriptSignal.h"

namespace zdr {

class Door;
class Item;
class LevelScript;
class Zone;

// One step of a level script: the message it shows, where its pointers
// point, the one thing that completes it and what it opens and shuts then.
struct LevelScriptAction {
    bool Completed = false;
    engine::Vector2 Location;
    float Threshold = 0.03f;
    engine::Ref<zdr::Item> Item;
    bool CompleteOnLookAt = false;
    engine::Ref<zdr::Door> Door;
    engine::Ref<zdr::Zone> Zone;
    std::string Description, DescriptionMobile, AlternateDescription, AlternateDescriptionMobile;
    bool UseAlternateDescriptionOnTrick = false;
    bool UseAlternateDescriptionOnGrumboldAction = false;
    engine::TexturePtr Texture;
    bool SmallDescription = false;
    std::vector<engine::Ref<zdr::Door>> DoorsToUnlock, DoorsToLock;
    std::vector<engine::Ref<zdr::Item>> ItemsToUnlock, ItemsToLock;
    bool UnfreezeNeighbor = false;
    bool ForceAdvanceAction = false;
    int ActionIndexAfterForceAdvanceAction = 0;
    engine::Vector3 AnimOffset;
    bool DrawArrow = false, DrawArrowRight = false, DrawSign = false;
    bool UseAlternateDescription = false;

    // The one trigger: an item, else a door, else a zone, else the place.
    ScriptTrigger Trigger() const;
    // The signal is this step's own trigger (its kind and its object).
    bool IsOwnSignal(const ScriptSignal& signal) const;

    // Localizes the texts and arms the trigger on the item or on Pranko.
    void Initialize(LevelScript& script);
    // Disarms the trigger and applies the locks and the unfreeze.
    void Complete();
    // The item's position with an item, else the place on the floor.
    engine::Vector3 ActionLocation() const;
    // The text shown now, as localized (line breaks still written "\n").
    const std::string& GetDescription() const;
    // The same with each backslash-n turned into a line break.
    std::string DisplayText() const;

    void Reflect(engine::Reflector& r);

private:
    LevelScript* script_ = nullptr;
    std::string text_, alternateText_;
};

}  // namespace zdr
