#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneIssue.h"

namespace engine {

// A reference or resource path that a content file gave to one field.
struct GivenField {
    Ref<Component> component;
    std::string fieldPath;  // inside the component: "LinkTo", "Items[2].Icon"
    std::string value;      // "@Zone01/Door" or "Sprites/Door"
    std::string kind;       // what the field holds: "Door", "GameObject", "texture", ...
    SceneIssue where;       // file, line, object and "Type.field"; no message
};

}  // namespace engine
