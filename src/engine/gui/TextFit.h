#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

struct GuiStyle;

// The fit rule of every text the GUI draws: a label, box or button text
// shrinks its font size until it fits its box (lines broken at '\n', and
// wrapped at the box's width when its style wraps), but not below a floor;
// a text that does not fit even there is drawn at the floor and overflows.
struct TextFit {
    int fontSize = 0;  // the size it is drawn at
    bool fits = true;  // false: too big even at the floor
    float width = 0;   // what it needs at that size
    float height = 0;

    // 60 % of the style's size, never below 8 px (a smaller style keeps its size).
    static int Floor(int fontSize);

    using LineWidth = std::function<float(std::string_view line, int fontSize)>;
    using LineHeight = std::function<float(int fontSize)>;
    using Wrap = std::function<std::vector<std::string>(std::string_view text, int fontSize, float width)>;
    // A box side of 0 or less does not constrain.
    static TextFit Find(std::string_view text, int fontSize, bool wrap, float width, float height,
                        const LineWidth& lineWidth, const LineHeight& lineHeight, const Wrap& wrapLines);

    // With the running device's measures (the fixed approximation without a
    // runtime); `content` is the box less the style's padding.
    static TextFit Of(std::string_view text, const GuiStyle& style, const Rect& content);
    // The size alone, kept by the device between frames.
    static int SizeFor(std::string_view text, const GuiStyle& style, const Rect& content);
};

}  // namespace engine
