/*
 * Measures and wraps GUI text for a style, and builds the default label, box and button looks.
 * Text is cut into lines first; widths then come from MeasureLine, or from the function handed to
 * WrapWith. CalcSize takes the lines as they are, while CalcHeight counts them after wrapping.
 * With a device, that count comes from its text layout cache, which breaks lines through WrapWith
 * too, so both routes follow the same rules.
 */
#include "engine/gui/GuiStyle.h"

#include <algorithm>

#include "engine/backend/Backend.h"

const engine::EnumInfo& engine::EnumTraits<engine::TextAnchor>::Info() {
    static const EnumInfo info{"TextAnchor",
                               {{"UpperLeft", static_cast<int>(TextAnchor::UpperLeft)},
                                {"UpperCenter", static_cast<int>(TextAnchor::UpperCenter)},
                                {"UpperRight", static_cast<int>(TextAnchor::UpperRight)},
                                {"MiddleLeft", static_cast<int>(TextAnchor::MiddleLeft)},
                                {"MiddleCenter", static_cast<int>(TextAnchor::MiddleCenter)},
                                {"MiddleRight", static_cast<int>(TextAnchor::MiddleRight)},
                                {"LowerLeft", static_cast<int>(TextAnchor::LowerLeft)},
                                {"LowerCenter", static_cast<int>(TextAnchor::LowerCenter)},
                                {"LowerRight", static_cast<int>(TextAnchor::LowerRight)}}};
    return info;
}

namespace engine {
namespace {

// Looked up on each call and never kept, so measurements follow whichever backend is current. Null
// selects the fixed approximation.
GraphicsDevice* Device() {
    Backend* b = Backend::Current();
    return b ? &b->graphics() : nullptr;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharCount(std::string_view s) {
    // A two-byte letter such as C3 A9 counts once: A9 & 0xC0 is 0x80, so that byte is skipped.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Each line of `text` (broken at '\n', a trailing '\r' dropped), in order.
template <class F>
void ForEachLine(std::string_view text, F&& fn) {
    std::size_t start = 0;
    // Ends only after the piece with no '\n' behind it, so empty text still yields one empty line
    // and "a\n" yields "a" and "".
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

// The views point into `text`, which must outlive the result.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    ForEachLine(text, [&out](std::string_view line) { out.push_back(line); });
    return out;
}

}  // namespace

Vector2 GuiStyle::MeasureLine(std::string_view line) const {
    if (GraphicsDevice* dev = Device()) return dev->textLayouts().Measure(*dev, line, fontSize, bold);
    // At fontSize 14, five characters measure 0.6 x 14 x 5 = 42 wide and 16.8 high.
    return {0.6f * static_cast<float>(fontSize) * static_cast<float>(CharCount(line)), LineHeight()};
}

float GuiStyle::LineHeight() const {
    if (GraphicsDevice* dev = Device()) return dev->LineHeight(fontSize);
    return 1.2f * static_cast<float>(fontSize);
}

std::vector<std::string> GuiStyle::WrapLines(std::string_view text, float width) const {
    return WrapWith(text, width, [this](std::string_view line) { return MeasureLine(line).x; });
}

std::vector<std::string> GuiStyle::WrapWith(std::string_view text, float width,
                                            const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> out;
    for (std::string_view para : SplitLines(text)) {
        // A paragraph that fits is kept verbatim, repeated spaces included; only wrapped ones have
        // their spacing collapsed.
        if (width <= 0 || measure(para) <= width) {
            out.emplace_back(para);
            continue;
        }
        std::string current;
        std::size_t pos = 0;
        // A trailing space leaves `pos` equal to the size, which substr still accepts and which
        // gives one last empty word. Size + 1 marks the end and must not reach substr, which would
        // throw.
        while (pos <= para.size()) {
            std::size_t sp = para.find(' ', pos);
            std::string_view word = para.substr(pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
            pos = sp == std::string_view::npos ? para.size() + 1 : sp + 1;
            if (word.empty()) continue;
            // Taken without measuring: a first word wider than `width` has nowhere better to go,
            // and no empty line is put out before it.
            if (current.empty()) {
                current = word;
                continue;
            }
            std::string candidate = current + " ";
            candidate += word;
            // With 8.4 pixels per character and width 50, "one two" needs 58.8, so "one" is put
            // out and "two" starts the next line.
            if (measure(candidate) <= width) {
                current = std::move(candidate);
            } else {
                out.push_back(std::move(current));
                current = word;
            }
        }
        // Puts out the unfinished line. A paragraph of nothing but spaces, too wide to fit,
        // arrives here empty and still takes up one line.
        out.push_back(std::move(current));
    }
    return out;
}

// Uses the widest unwrapped line, whatever `wordWrap` says. Without a backend, "OK" in the Button
// style is 2 x 8.4 + 8 = 24.8 wide and 16.8 + 8 = 24.8 high.
Vector2 GuiStyle::CalcSize(const std::string& text) const {
    float w = 0;
    std::size_t lines = 0;
    ForEachLine(text, [&](std::string_view l) {
        w = std::max(w, MeasureLine(l).x);
        ++lines;
    });
    float h = LineHeight() * static_cast<float>(lines);
    Vector2 size{w + static_cast<float>(padding.horizontal()), h + static_cast<float>(padding.vertical())};
    if (fixedWidth > 0) size.x = fixedWidth;
    if (fixedHeight > 0) size.y = fixedHeight;
    return size;
}

float GuiStyle::CalcHeight(const std::string& text, float width) const {
    if (fixedHeight > 0) return fixedHeight;
    float content = width - static_cast<float>(padding.horizontal());
    std::size_t lines = 0;
    // A width smaller than the padding gives negative content, clamped to 0, which means no
    // wrapping: the text then breaks only at '\n'. Only the line count is taken, so no reference
    // into the cache is held.
    if (GraphicsDevice* dev = Device())
        lines = dev->textLayouts().Lines(*dev, text, fontSize, bold, content > 0 ? content : 0).size();
    else
        lines = WrapLines(text, content > 0 ? content : 0).size();
    return LineHeight() * static_cast<float>(lines) + static_cast<float>(padding.vertical());
}

void GuiStyle::Reflect(Reflector& r) {
    r.Field("fontSize", fontSize);
    r.Field("bold", bold);
    r.Field("textColor", textColor);
    r.Field("alignment", alignment);
    r.Field("wordWrap", wordWrap);
    r.Field("padding", padding);
    r.Field("margin", margin);
    r.Field("background", background);
    r.Field("backgroundColor", backgroundColor);
    r.Field("fixedWidth", fixedWidth);
    r.Field("fixedHeight", fixedHeight);
}

GuiStyle GuiStyle::Label() {
    GuiStyle s;
    s.alignment = TextAnchor::UpperLeft;
    s.wordWrap = true;
    return s;
}

GuiStyle GuiStyle::Box() {
    GuiStyle s;
    s.alignment = TextAnchor::UpperCenter;
    s.wordWrap = true;
    s.padding = {4, 4, 4, 4};
    s.backgroundColor = {0.1f, 0.1f, 0.1f, 0.7f};
    return s;
}

// `wordWrap` stays false here, unlike in Label and Box.
GuiStyle GuiStyle::Button() {
    GuiStyle s;
    s.alignment = TextAnchor::MiddleCenter;
    s.padding = {4, 4, 4, 4};
    s.backgroundColor = {0.25f, 0.25f, 0.25f, 0.9f};
    return s;
}

}  // namespace engine
