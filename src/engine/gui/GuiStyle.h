#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/gui/DrawList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture.h"

ENGINE_DECLARE_ENUM(engine::TextAnchor)

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Reflect(Reflector& r) {
        r.Field("left", left);
        r.Field("right", right);
        r.Field("top", top);
        r.Field("bottom", bottom);
    }
};

// How a label, box or button looks. A record, so scenes can set styles.
struct GuiStyle {
    int fontSize = 14;
    bool bold = false;
    Color textColor{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    RectOffset padding;
    RectOffset margin;
    TexturePtr background;        // drawn stretched behind the content; none: nothing
    Color backgroundColor{0, 0, 0, 0};  // filled when no background texture and alpha > 0
    float fixedWidth = 0;         // 0: not fixed
    float fixedHeight = 0;

    // Text is measured by the running backend's graphics device; without a
    // runtime by a fixed approximation (0.6 x fontSize per character wide,
    // 1.2 x fontSize per line).
    // Size of the content plus padding (fixed sizes win). Lines break at '\n'.
    Vector2 CalcSize(const std::string& text) const;
    // Height for text wrapped into `width` (padding included; fixedHeight wins).
    float CalcHeight(const std::string& text, float width) const;
    // The lines `text` is drawn as in a content width of `width` pixels:
    // broken at '\n' and, when `width` > 0, at spaces (a word wider than the
    // width keeps a line of its own). Backends may use it to lay out wrapped text.
    std::vector<std::string> WrapLines(std::string_view text, float width) const;
    // The same breaking with any measure of a line's width (devices use it
    // to lay text out with their own fonts).
    static std::vector<std::string> WrapWith(std::string_view text, float width,
                                             const std::function<float(std::string_view)>& measure);
    // Pixel size of one line of text in this style's font, and the line height.
    Vector2 MeasureLine(std::string_view line) const;
    float LineHeight() const;

    void Reflect(Reflector& r);

    static GuiStyle Label();
    static GuiStyle Box();
    static GuiStyle Button();
};

}  // namespace engine
