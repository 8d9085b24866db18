#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// DejaVu fonts by size and weight, and rendered lines of text kept as
// textures (least recently used go first once the cache is full).
class SdlTextCache {
public:
    static constexpr std::size_t kMaxLines = 512;

    SdlTextCache(SDL_Renderer* renderer, std::string fontDir);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // False when the regular font could not be opened (text is then measured
    // by approximation and not drawn).
    bool fontsFound() const { return fontsFound_; }
    Vector2 Measure(std::string_view text, int fontSize, bool bold);
    float LineHeight(int fontSize);
    // One line as a texture owned by the cache; nullptr for an empty line or
    // when it cannot be rendered. Valid until the next call.
    SDL_Texture* Line(const std::string& text, int fontSize, bool bold, const Color& color, int& w, int& h);
    std::size_t cachedLines() const { return lru_.size(); }
    void Clear();

private:
    // A line's look: size, weight, colour (packed RGB) and text. Looked up
    // with a view of the caller's text, so a hit builds no string.
    struct LineKey {
        int fontSize;
        bool bold;
        unsigned rgb;
        std::string_view text;
        friend bool operator==(const LineKey&, const LineKey&) = default;
    };
    struct Entry {
        int fontSize;
        bool bold;
        unsigned rgb;
        std::string text;
        SDL_Texture* texture;
        int w, h;
        LineKey key() const { return {fontSize, bold, rgb, text}; }
    };
    struct KeyHash {
        std::size_t operator()(const LineKey& k) const;
    };
    void* Font(int fontSize, bool bold);  // TTF_Font*
    std::string FontPath(bool bold) const;

    SDL_Renderer* renderer_;
    std::string fontDir_;
    bool ttfStarted_ = false;
    bool fontsFound_ = false;
    bool boldMissingReported_ = false;
    std::map<std::pair<int, bool>, void*> fonts_;
    std::list<Entry> lru_;  // front: most recent
    // Keys view the entries' own text (list nodes do not move).
    std::unordered_map<LineKey, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
