#pragma once
#include <string>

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

    // Size of the content plus padding (fixed sizes win).
    Vector2 CalcSize(const std::string& text) const;
    // Height for text wrapped into `width`.
    float CalcHeight(const std::string& text, float width) const;

    void Reflect(Reflector& r);

    static GuiStyle Label();
    static GuiStyle Box();
    static GuiStyle Button();
};

}  // namespace engine
