/*
 * Remembers wrapped lines, line sizes and fitted font sizes in three maps, each filled on a miss.
 * The layers build on each other: FittedSize runs TextFit::Find over Lines and Measure, and Lines
 * wraps with Measure, so one fit also leaves entries for the sizes it tried. Lookups use a key
 * that views the caller's text; the string is copied only when an entry is stored.
 */
#include "engine/gui/TextLayoutCache.h"

#include "engine/backend/Backend.h"
#include "engine/gui/GuiStyle.h"
#include "engine/gui/TextFit.h"

#include <algorithm>

namespace engine {

std::size_t TextLayoutCache::Hash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.fontSize));
    mix(k.bold ? 1 : 0);
    mix(std::hash<float>{}(k.width));
    mix(std::hash<float>{}(k.height));
    return h;
}

const std::vector<std::string>& TextLayoutCache::Lines(GraphicsDevice& device, std::string_view text, int fontSize,
                                                        bool bold, float width) {
    // Negative widths mean no wrapping too, so they share the entry of 0.
    if (width < 0) width = 0;
    const Key key{fontSize, bold, width, text};
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    // This destroys the vectors handed out before, so a returned reference must not be kept across
    // a later Lines or FittedSize call.
    if (lines_.size() >= kMaxEntries) lines_.clear();
    std::vector<std::string> lines = GuiStyle::WrapWith(
        text, width, [&](std::string_view line) { return Measure(device, line, fontSize, bold).x; });
    return lines_.emplace(StoredKey{fontSize, bold, width, std::string(text)}, std::move(lines)).first->second;
}

Vector2 TextLayoutCache::Measure(GraphicsDevice& device, std::string_view line, int fontSize, bool bold) {
    const Key key{fontSize, bold, 0, line};
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    if (sizes_.size() >= kMaxEntries) sizes_.clear();
    Vector2 size = device.MeasureText(line, fontSize, bold);
    sizes_.emplace(StoredKey{fontSize, bold, 0, std::string(line)}, size);
    return size;
}

int TextLayoutCache::FittedSize(GraphicsDevice& device, std::string_view text, int fontSize, bool bold, bool wrap,
                                float width, float height) {
    // The sign carries the wrap flag, and the extra 1 keeps a height of 0 distinct: wrapped 0
    // becomes -1 and wrapped 20 becomes -21, while unwrapped they stay 0 and 20.
    const float h = wrap ? -std::max(height, 0.f) - 1 : std::max(height, 0.f);
    const Key key{fontSize, bold, width, text, h};
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    if (fits_.size() >= kMaxEntries) fits_.clear();
    const TextFit fit = TextFit::Find(
        text, fontSize, wrap, width, height,
        [&](std::string_view line, int size) { return Measure(device, line, size, bold).x; },
        [&](int size) { return device.LineHeight(size); },
        [&](std::string_view t, int size, float w) { return Lines(device, t, size, bold, w); });
    fits_.emplace(StoredKey{fontSize, bold, width, std::string(text), h}, fit.fontSize);
    return fit.fontSize;
}

void TextLayoutCache::Clear() {
    lines_.clear();
    sizes_.clear();
    fits_.clear();
}

}  // namespace engine
