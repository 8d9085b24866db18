/*
 * Finds the font size a text is drawn at by trying sizes downwards, one at a time, from the
 * style's own size to a floor. Find holds the search and takes its measures as callbacks, so the
 * same rule runs on a device's measures or on GuiStyle's approximation. Of searches anew on each
 * call and returns the whole result; SizeFor returns the size alone and, with a device, goes
 * through its layout cache, which calls Find in turn.
 */
#include "engine/gui/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/gui/GuiStyle.h"

namespace engine {
namespace {

// Sub-pixel differences between a measure and a layout are no overflow.
constexpr float kSlack = 0.5f;
constexpr int kMinFloor = 8;

GraphicsDevice* Device() {
    Backend* b = Backend::Current();
    return b ? &b->graphics() : nullptr;
}

// The rule with this device's measures, or the approximation without one.
TextFit FindWith(GraphicsDevice* dev, std::string_view text, const GuiStyle& style, const Rect& content) {
    // A copy, because the approximation reads the size from the style and each try sets another
    // one.
    GuiStyle sized = style;
    return TextFit::Find(
        text, style.fontSize, style.wordWrap, content.width, content.height,
        [&](std::string_view line, int size) {
            if (dev) return dev->textLayouts().Measure(*dev, line, size, style.bold).x;
            sized.fontSize = size;
            return sized.MeasureLine(line).x;
        },
        [&](int size) {
            if (dev) return dev->LineHeight(size);
            sized.fontSize = size;
            return sized.LineHeight();
        },
        [&](std::string_view t, int size, float w) {
            if (dev) return dev->textLayouts().Lines(*dev, t, size, style.bold, w);
            sized.fontSize = size;
            return sized.WrapLines(t, w);
        });
}

}  // namespace

int TextFit::Floor(int fontSize) {
    if (fontSize <= kMinFloor) return fontSize;
    // Size 20 gives a floor of 12; size 10 would give 6 and is raised to 8.
    return std::max(kMinFloor, static_cast<int>(std::lround(0.6 * fontSize)));
}

TextFit TextFit::Find(std::string_view text, int fontSize, bool wrap, float width, float height,
                      const LineWidth& lineWidth, const LineHeight& lineHeight, const Wrap& wrapLines) {
    TextFit fit;
    fit.fontSize = fontSize;
    // Nothing to measure or no box to fit: full size, with fits true and both measures 0.
    if (text.empty() || (width <= 0 && height <= 0)) return fit;
    const int floor = Floor(fontSize);
    for (int size = fontSize;; --size) {
        std::vector<std::string> lines = wrapLines(text, size, wrap && width > 0 ? width : 0);
        float w = 0;
        for (const std::string& line : lines) w = std::max(w, lineWidth(line, size));
        const float h = lineHeight(size) * static_cast<float>(lines.size());
        fit.fontSize = size;
        fit.width = w;
        fit.height = h;
        fit.fits = (width <= 0 || w <= width + kSlack) && (height <= 0 || h <= height + kSlack);
        // Tested after measuring, so a text too big at the floor still returns its measures there,
        // with fits false.
        if (fit.fits || size <= floor) return fit;
    }
}

TextFit TextFit::Of(std::string_view text, const GuiStyle& style, const Rect& content) {
    return FindWith(Device(), text, style, content);
}

int TextFit::SizeFor(std::string_view text, const GuiStyle& style, const Rect& content) {
    if (text.empty() || (content.width <= 0 && content.height <= 0)) return style.fontSize;
    if (GraphicsDevice* dev = Device())
        return dev->textLayouts().FittedSize(*dev, text, style.fontSize, style.bold, style.wordWrap, content.width,
                                             content.height);
    return FindWith(nullptr, text, style, content).fontSize;
}

}  // namespace engine
