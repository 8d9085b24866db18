/*
 * Opens fonts through SDL_ttf and turns lines of text into textures that are reused while they
 * stay in the cache. Font lookups are remembered by clamped size and weight, failures included,
 * and both measuring and drawing go through them. Line looks a text up in a hash index that points
 * into a list ordered by last use; a miss renders a new texture and drops entries from the back of
 * the list. Without a font, measuring falls back to estimates and Line gives nothing.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 400;

int ClampSize(int s) { return std::clamp(s, kMinSize, kMaxSize); }

// Out-of-range values are clamped first, so 1.5 gives 255; 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Counts code points by skipping continuation bytes (10xxxxxx): a two-byte letter such as "é"
// counts once.
std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
    if (TTF_Init() != 0) {
        Log::Error("text: cannot start the font renderer: ", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // The probe also leaves the regular face at size 14 in fonts_.
    fontsFound_ = Font(14, false) != nullptr;
}

// Textures go first, so the renderer must still exist here; fonts must be closed before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    Clear();
    // A bold size may share its regular font; close each font once.
    std::set<void*> open;
    for (auto& [key, font] : fonts_)
        if (font) open.insert(font);
    for (void* font : open) TTF_CloseFont(static_cast<TTF_Font*>(font));
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::string SdlTextCache::FontPath(bool bold) const {
    return (std::filesystem::path(fontDir_) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
}

void* SdlTextCache::Font(int fontSize, bool bold) {
    if (!ttfStarted_) return nullptr;
    // The key holds the clamped size, so requests for 400 and 900 share one font.
    auto key = std::make_pair(ClampSize(fontSize), bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = FontPath(bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), key.first);
    if (!font && bold) {
        // A missing bold face is not worth losing the text over.
        if (!boldMissingReported_) Log::Warning("text: bold font ", path, " missing (", TTF_GetError(), "); using regular");
        boldMissingReported_ = true;
        // Asks for the regular face, so this recursion ends after one level; its result, even
        // null, is stored under the bold key too.
        void* regular = Font(fontSize, false);
        fonts_[key] = regular;
        return regular;
    }
    if (!font) Log::Error("text: cannot open font ", path, ": ", TTF_GetError());
    fonts_[key] = font;  // a failed size is remembered, not retried every frame
    return font;
}

Vector2 SdlTextCache::Measure(std::string_view text, int fontSize, bool bold) {
    auto* font = static_cast<TTF_Font*>(Font(fontSize, bold));
    // The estimate is 0.6 of the size per code point: five letters at size 20 measure 60 wide and
    // 24 high.
    if (!font) return {0.6f * ClampSize(fontSize) * static_cast<float>(Utf8Length(text)), LineHeight(fontSize)};
    int w = 0, h = 0;
    std::string line(text);
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) w = 0;
    return {static_cast<float>(w), LineHeight(fontSize)};
}

// Uses the regular face for both weights, so bold and regular lines are spaced alike.
float SdlTextCache::LineHeight(int fontSize) {
    auto* font = static_cast<TTF_Font*>(Font(fontSize, false));
    if (!font) return 1.2f * static_cast<float>(ClampSize(fontSize));
    return static_cast<float>(TTF_FontLineSkip(font));
}

std::size_t SdlTextCache::KeyHash::operator()(const LineKey& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= (static_cast<std::size_t>(k.fontSize) << 25) ^ (static_cast<std::size_t>(k.rgb) << 1) ^ (k.bold ? 1u : 0u);
    return h;
}

SDL_Texture* SdlTextCache::Line(const std::string& text, int fontSize, bool bold, const Color& color, int& w,
                                int& h) {
    w = h = 0;
    if (text.empty()) return nullptr;
    SDL_Color fg{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    const unsigned rgb = (unsigned{fg.r} << 16) | (unsigned{fg.g} << 8) | fg.b;
    // Alpha is not part of the key and the text is rendered opaque, so colours that differ only in
    // alpha share a texture.
    const LineKey key{ClampSize(fontSize), bold, rgb, text};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node to the front without invalidating the iterator held in index_.
        lru_.splice(lru_.begin(), lru_, it->second);
        w = it->second->w;
        h = it->second->h;
        return it->second->texture;
    }
    auto* font = static_cast<TTF_Font*>(Font(fontSize, bold));
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), fg);
    if (!surface) {
        Log::Warning("text: cannot render \"", text, "\": ", TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int sw = surface->w, sh = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("text: cannot make a texture for \"", text, "\": ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    while (lru_.size() >= kMaxLines) {
        SDL_DestroyTexture(lru_.back().texture);
        // The index entry must go before the list node, because its key views the text stored in
        // that node.
        index_.erase(lru_.back().key());
        lru_.pop_back();
    }
    lru_.push_front(Entry{key.fontSize, bold, rgb, text, texture, sw, sh});
    // The key is taken from the stored entry, not from the local one, whose view points at the
    // caller's string.
    index_[lru_.front().key()] = lru_.begin();
    w = sw;
    h = sh;
    return texture;
}

void SdlTextCache::Clear() {
    for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
    lru_.clear();
    index_.clear();
}

}  // namespace engine
