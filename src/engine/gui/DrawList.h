#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// One draw of a frame, in screen pixels (y down). Lower depth is drawn over
// higher; equal depths keep call order.
struct DrawCommand {
    enum class Kind { Texture, Fill, Text };
    Kind kind = Kind::Fill;
    float depth = 0;
    uint32_t seq = 0;
    Rect rect;
    Rect uv{0, 0, 1, 1};  // normalised, y up from the texture's bottom
    Color color;
    Matrix2D matrix;
    bool clipped = false;
    Rect clip;  // screen space, after the matrix
    TexturePtr texture;
    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    std::string source;  // "Type@object/path" of the component that drew it, for tests and dumps
};

class DrawList {
public:
    void Add(DrawCommand c) {
        c.seq = next_++;
        commands_.push_back(std::move(c));
    }
    // Back to front: higher depth first, ties in call order.
    void Sort();
    void Clear() {
        commands_.clear();
        next_ = 0;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
    uint32_t next_ = 0;
};

}  // namespace engine
