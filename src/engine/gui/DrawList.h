#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/DrawSource.h"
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
    DrawSource source;  // the component that drew it
};

// A frame's draws. Slots are kept from frame to frame (with their text
// storage), so a frame like the last one allocates nothing.
class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList& o) { *this = o; }
    DrawList& operator=(const DrawList& o);
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    void Add(DrawCommand c);
    // A fresh command at the end (defaults, empty text), to be filled in place.
    DrawCommand& Append();
    // Back to front: higher depth first, ties in call order.
    void Sort();
    // Forgets the commands; drops their pictures and sources at once, so
    // nothing stays loaded because an old frame drew it.
    void Clear();
    std::span<const DrawCommand> commands() const { return {slots_.data(), count_}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    std::vector<DrawCommand> slots_;  // [0, count_) in use
    std::size_t count_ = 0;
    uint32_t next_ = 0;
    struct Key {
        uint64_t order;  // depth (back first), then call order
        uint32_t index;
    };
    std::vector<Key> keys_;
};

}  // namespace engine
