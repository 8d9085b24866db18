#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GraphicsDevice;

// Text laid out by a graphics device, kept by (font size, weight, wrap
// width, text): the same labels are measured and wrapped every frame.
// Each device has its own (measures differ between devices); when full it
// starts over.
class TextLayoutCache {
public:
    static constexpr std::size_t kMaxEntries = 2048;

    // The lines `text` is drawn as in `width` pixels (0: no wrapping), as
    // GuiStyle::WrapLines breaks them with this device's measures.
    const std::vector<std::string>& Lines(GraphicsDevice& device, std::string_view text, int fontSize, bool bold,
                                          float width);
    // Width and line height of one line.
    Vector2 Measure(GraphicsDevice& device, std::string_view line, int fontSize, bool bold);
    // The font size `text` is drawn at in a `width` x `height` box (TextFit).
    int FittedSize(GraphicsDevice& device, std::string_view text, int fontSize, bool bold, bool wrap, float width,
                   float height);

    std::size_t size() const { return lines_.size() + sizes_.size() + fits_.size(); }
    void Clear();

private:
    struct Key {
        int fontSize;
        bool bold;
        float width;
        std::string_view text;  // into `owned` of the stored key, or the caller's for a lookup
        float height = 0;       // fitted sizes only; negative: wrapped
    };
    struct StoredKey {
        int fontSize;
        bool bold;
        float width;
        std::string owned;
        float height = 0;
        operator Key() const { return {fontSize, bold, width, owned, height}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& k) const;
        std::size_t operator()(const StoredKey& k) const { return (*this)(Key(k)); }
    };
    struct Equal {
        using is_transparent = void;
        static bool Same(const Key& a, const Key& b) {
            return a.fontSize == b.fontSize && a.bold == b.bold && a.width == b.width && a.height == b.height &&
                   a.text == b.text;
        }
        bool operator()(const StoredKey& a, const StoredKey& b) const { return Same(a, b); }
        bool operator()(const Key& a, const StoredKey& b) const { return Same(a, b); }
        bool operator()(const StoredKey& a, const Key& b) const { return Same(a, b); }
    };

    std::unordered_map<StoredKey, std::vector<std::string>, Hash, Equal> lines_;
    std::unordered_map<StoredKey, Vector2, Hash, Equal> sizes_;
    std::unordered_map<StoredKey, int, Hash, Equal> fits_;
};

}  // namespace engine
