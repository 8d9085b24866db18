#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/sdl/FontFinder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The main font by size and weight, fallback fonts for the glyphs it lacks
// (a line is drawn in runs, each in the first font that has its glyphs),
// and rendered lines of text kept as textures (least recently used go first
// once the cache is full). Without a renderer it only measures.
class SdlTextCache {
public:
    static constexpr std::size_t kMaxLines = 512;
    // Far more than a screen shows: a longer line (a damaged string table,
    // say) is measured as nothing and left out, told once, never shaped;
    // a longer text is not even broken into lines.
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

    SdlTextCache(SDL_Renderer* renderer, FontSet fonts);
    // The fonts `families` names (see FontFinder); nullptr, after saying
    // why, when there is no font to draw text with.
    static std::unique_ptr<SdlTextCache> Open(SDL_Renderer* renderer, const std::vector<std::string>& families,
                                              const std::vector<std::string>& fallbacks,
                                              const std::string& configFile);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // False when the regular font could not be opened (text is then measured
    // by approximation and not drawn).
    bool fontsFound() const { return fontsFound_; }
    const FontSet& fonts() const { return set_; }
    // Characters of `text` that no font has a glyph for (drawn as boxes).
    std::size_t MissingGlyphs(std::string_view text);
    Vector2 Measure(std::string_view text, int fontSize, bool bold);
    float LineHeight(int fontSize);
    // One line as a texture owned by the cache; nullptr for an empty or
    // too long line or when it cannot be rendered. Valid until the next call.
    SDL_Texture* Line(const std::string& text, int fontSize, bool bold, const Color& color, int& w, int& h);
    std::size_t cachedLines() const { return lru_.size(); }
    // Says once per text that it is too long to draw.
    void LeaveOut(std::string_view text, std::size_t limit);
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
    // A stretch of a line drawn in one font.
    struct Run {
        void* font;  // TTF_Font*
        std::string_view text;
    };
    void* Font(int fontSize, bool bold);  // TTF_Font*
    void* Fallback(std::size_t i, int fontSize);
    // `text` cut where the font that has the next glyph changes.
    void Runs(std::string_view text, int fontSize, bool bold, std::vector<Run>& out);
    void* Render(const std::vector<Run>& runs, unsigned rgb);  // SDL_Surface*

    SDL_Renderer* renderer_;
    FontSet set_;
    bool ttfStarted_ = false;
    bool fontsFound_ = false;
    bool boldMissingReported_ = false;
    bool missingReported_ = false;  // glyphs no font has: said once
    std::unordered_set<std::size_t> tooLongReported_;  // lines left out, by a hash of their start and length
    std::map<std::pair<int, bool>, void*> fonts_;
    std::map<std::pair<std::size_t, int>, void*> fallbacks_;  // (fallback, size)
    std::vector<Run> runs_;  // kept between calls
    std::list<Entry> lru_;  // front: most recent
    // Keys view the entries' own text (list nodes do not move).
    std::unordered_map<LineKey, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
