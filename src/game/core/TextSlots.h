#pragma once
#include <string>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"

namespace zdr {

// A text a component draws from the string table: the field that held its
// key, the text as drawn, its box in pixels and its style.
struct TextSlot {
    std::string field;
    std::string text;
    engine::Rect rect;
    engine::GuiStyle style;
};

// What the content check asks of a component that draws table texts: every
// text it may draw, in every box and style it may draw it in, as its Start
// left them.
class TextSlots {
public:
    virtual ~TextSlots() = default;
    virtual void ListTextSlots(std::vector<TextSlot>& out) const = 0;
};

}  // namespace zdr
