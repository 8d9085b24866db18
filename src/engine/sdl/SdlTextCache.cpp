/*
 * Turns UTF-8 text into sizes and cached textures, using a main font and its fallbacks. Open hands
 * out a cache only when the regular font opens; after that Measure and Line cut their text with
 * Runs, which gets faces from Font and Fallback, opened on demand. Line looks for a stored texture
 * first, and only on a miss goes on to Runs, Render and a new texture, evicting old lines when
 * full. The methods share the scratch vector runs_, whose views point into the text passed in, so
 * it is refilled before each use.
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

// Clamps before scaling, as a value outside 0 to 1 would not fit a byte: 0.5 gives 127.5, rounded
// to 128, and 1.7 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Counts the bytes that are not continuation bytes (10xxxxxx), so the two bytes C3 A9 count as one
// character.
std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// The code point at `i` (advancing `i`); a broken sequence reads as U+FFFD.
Uint32 NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: 5 bits with one byte to follow, 4 with two, 3 with
    // three. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    Uint32 cp = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed, so it is read as the start of the
        // next code point. The lead byte already was, so a caller's loop still moves on.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

TTF_Font* OpenFace(const FontFile& f, int size) {
    return TTF_OpenFontIndex(f.path.c_str(), size, static_cast<long>(f.index));
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, FontSet fonts) : renderer_(renderer), set_(std::move(fonts)) {
    if (!set_.main) return;  // the caller reports that no font was found
    if (TTF_Init() != 0) {
        Log::Error("text: cannot start the font renderer: ", TTF_GetError());
        return;
    }
    // Must be set before the probe below, because Font returns nullptr until it is.
    ttfStarted_ = true;
    fontsFound_ = Font(14, false) != nullptr;
}

std::unique_ptr<SdlTextCache> SdlTextCache::Open(SDL_Renderer* renderer, const std::vector<std::string>& families,
                                                 const std::vector<std::string>& fallbacks,
                                                 const std::string& configFile) {
    FontSet set = FontFinder::Find(families, fallbacks, configFile);
    if (!set.main) {
        std::string names;
        for (const std::string& f : families) names += (names.empty() ? "" : ", ") + f;
        Log::Error("text: no font found (asked fontconfig for ", names,
                   ", then any sans-serif font); the game cannot show its texts. Install fonts-dejavu-core, or "
                   "check FONTCONFIG_FILE and the font folders in fonts.conf");
        return nullptr;
    }
    // The font set is moved into the cache here, so the messages below read it through fonts().
    auto cache = std::make_unique<SdlTextCache>(renderer, std::move(set));
    if (!cache->fontsFound()) {
        Log::Error("text: the font ", cache->fonts().main->regular.path, " cannot be opened; the game cannot show its texts");
        return nullptr;
    }
    std::string extra;
    for (const FontFace& f : cache->fonts().fallbacks) extra += (extra.empty() ? "" : ", ") + f.family;
    Log::Debug("text: ", cache->fonts().main->family, " (", cache->fonts().main->regular.path, ")",
              extra.empty() ? std::string("; no fallback fonts for other scripts") : "; for other scripts " + extra);
    return cache;
}

// Textures go first, then the fonts, and the font library last, since closing a font needs it
// still running. The renderer must outlive this call, as the textures belong to it.
SdlTextCache::~SdlTextCache() {
    Clear();
    // A bold size may share its regular font; close each font once.
    std::set<void*> open;
    for (auto& [key, font] : fonts_)
        if (font) open.insert(font);
    for (auto& [key, font] : fallbacks_)
        if (font) open.insert(font);
    for (void* font : open) TTF_CloseFont(static_cast<TTF_Font*>(font));
    fonts_.clear();
    fallbacks_.clear();
    if (ttfStarted_) TTF_Quit();
}

// Opens each size and weight once and keeps the result, even nullptr. The size is clamped before
// the lookup, so 0 and 1 share an entry. Bold without a usable bold face stores the regular font's
// pointer under the bold key too; the inner call passes false and so cannot recurse further.
void* SdlTextCache::Font(int fontSize, bool bold) {
    if (!ttfStarted_) return nullptr;
    auto key = std::make_pair(ClampSize(fontSize), bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFace& face = *set_.main;
    if (bold && !face.bold) {
        void* regular = Font(fontSize, false);
        fonts_[key] = regular;
        return regular;
    }
    const FontFile& file = bold ? *face.bold : face.regular;
    TTF_Font* font = OpenFace(file, key.first);
    if (!font && bold) {
        // A missing bold face is not worth losing the text over.
        if (!boldMissingReported_)
            Log::Warning("text: bold font ", file.path, " missing (", TTF_GetError(), "); using regular");
        boldMissingReported_ = true;
        void* regular = Font(fontSize, false);
        fonts_[key] = regular;
        return regular;
    }
    if (!font) Log::Error("text: cannot open font ", file.path, ": ", TTF_GetError());
    fonts_[key] = font;  // a failed size is remembered, not retried every frame
    return font;
}

// Takes no weight: bold text uses the regular face of a fallback. A failure is stored as nullptr,
// so it is warned about once per fallback and size.
void* SdlTextCache::Fallback(std::size_t i, int fontSize) {
    auto key = std::make_pair(i, ClampSize(fontSize));
    if (auto it = fallbacks_.find(key); it != fallbacks_.end()) return it->second;
    TTF_Font* font = OpenFace(set_.fallbacks[i].regular, key.second);
    if (!font) Log::Warning("text: cannot open fallback font ", set_.fallbacks[i].regular.path, ": ", TTF_GetError());
    fallbacks_[key] = font;
    return font;
}

// Leaves `out` empty both for empty text and when the main font is unavailable; Measure calls Font
// again to tell the two apart. The views in `out` are valid only as long as the text behind them.
void SdlTextCache::Runs(std::string_view text, int fontSize, bool bold, std::vector<Run>& out) {
    out.clear();
    void* main = Font(fontSize, bold);
    if (!main) return;
    std::size_t i = 0, runStart = 0;
    void* current = main;
    while (i < text.size()) {
        const std::size_t at = i;
        const Uint32 cp = NextCodePoint(text, i);
        void* font = current;  // blanks and marks stay in the run they are in
        if (cp > 0x20) {
            // Each visible character tries the main font first, so a line returns to it as soon as
            // it can. ASCII skips the glyph check, and a character that no font has stays with the
            // main font.
            font = main;
            if (cp > 0x7F && !TTF_GlyphIsProvided32(static_cast<TTF_Font*>(main), cp))
                for (std::size_t f = 0; f < set_.fallbacks.size(); ++f) {
                    void* fb = Fallback(f, fontSize);
                    if (fb && TTF_GlyphIsProvided32(static_cast<TTF_Font*>(fb), cp)) {
                        font = fb;
                        break;
                    }
                }
        }
        // With "ab", a CJK character only a fallback has, then "c", the cuts fall at bytes 2 and
        // 5, giving three runs. When the very first character needs a fallback, at equals runStart
        // and no empty run is pushed.
        if (font != current && at > runStart) {
            out.push_back({current, text.substr(runStart, at - runStart)});
            runStart = at;
        }
        current = font;
    }
    if (text.size() > runStart) out.push_back({current, text.substr(runStart)});
}

std::size_t SdlTextCache::MissingGlyphs(std::string_view text) {
    Runs(text, 14, false, runs_);
    // Without a main font nothing can be drawn, so every character counts as missing.
    if (runs_.empty()) return Utf8Length(text);
    std::size_t missing = 0;
    for (const Run& run : runs_) {
        auto* font = static_cast<TTF_Font*>(run.font);
        for (std::size_t i = 0; i < run.text.size();) {
            const Uint32 cp = NextCodePoint(run.text, i);
            if (cp > 0x20 && !TTF_GlyphIsProvided32(font, cp)) ++missing;
        }
    }
    return missing;
}

Vector2 SdlTextCache::Measure(std::string_view text, int fontSize, bool bold) {
    if (text.size() > kMaxLineBytes) return {0, LineHeight(fontSize)};
    Runs(text, fontSize, bold, runs_);
    // No font at all: the width is estimated at 0.6 of the size per character, so "abc" at size 20
    // measures 36.
    if (runs_.empty() && !Font(fontSize, bold))
        return {0.6f * ClampSize(fontSize) * static_cast<float>(Utf8Length(text)), LineHeight(fontSize)};
    int total = 0;
    std::string piece;
    for (const Run& run : runs_) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a view into the middle of a line is not;
        // `piece` reuses its buffer between runs.
        piece.assign(run.text);
        if (TTF_SizeUTF8(static_cast<TTF_Font*>(run.font), piece.c_str(), &w, &h) == 0) total += w;
    }
    return {static_cast<float>(total), LineHeight(fontSize)};
}

// The caller owns the returned surface and must free it. nullptr means that nothing could be
// rendered.
void* SdlTextCache::Render(const std::vector<Run>& runs, unsigned rgb) {
    const SDL_Color fg{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    std::string piece;
    if (runs.size() == 1) {
        piece.assign(runs[0].text);
        return TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(runs[0].font), piece.c_str(), fg);
    }
    // Runs in several fonts: each rendered alone, then set side by side on
    // one baseline.
    std::vector<std::pair<SDL_Surface*, TTF_Font*>> parts;
    int width = 0, ascent = 0, below = 0;
    for (const Run& run : runs) {
        auto* font = static_cast<TTF_Font*>(run.font);
        piece.assign(run.text);
        SDL_Surface* part = TTF_RenderUTF8_Blended(font, piece.c_str(), fg);
        if (!part) continue;
        parts.emplace_back(part, font);
        width += part->w;
        ascent = std::max(ascent, TTF_FontAscent(font));
        // With ascents 12 and 16 and heights 15 and 20, ascent is 16 and below is 4: the line is
        // 20 high and the first part starts at y = 4, which puts both baselines at 16.
        below = std::max(below, part->h - TTF_FontAscent(font));
    }
    SDL_Surface* line =
        parts.empty() ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, width, ascent + below, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (auto [part, font] : parts) {
        if (line) {
            SDL_Rect at{x, ascent - TTF_FontAscent(font), part->w, part->h};
            // Copies the part's pixels with their alpha; blending onto the still transparent line
            // would alter the soft glyph edges.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(part, nullptr, line, &at);
        }
        // Advances by the part's own width, not by at.w, which the blit overwrites with the
        // clipped size. Parts are freed even when the line surface could not be made.
        x += part->w;
        SDL_FreeSurface(part);
    }
    return line;
}

// Uses the regular font whatever the weight, so bold and plain lines are spaced alike. Without a
// font it is 1.2 times the size, 24 for size 20.
float SdlTextCache::LineHeight(int fontSize) {
    auto* font = static_cast<TTF_Font*>(Font(fontSize, false));
    if (!font) return 1.2f * static_cast<float>(ClampSize(fontSize));
    return static_cast<float>(TTF_FontLineSkip(font));
}

std::size_t SdlTextCache::KeyHash::operator()(const LineKey& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Bold takes bit 0, the colour bits 1 to 24, and the size starts at bit 25, so they do not
    // overlap before being mixed with the text's hash.
    h ^= (static_cast<std::size_t>(k.fontSize) << 25) ^ (static_cast<std::size_t>(k.rgb) << 1) ^ (k.bold ? 1u : 0u);
    return h;
}

SDL_Texture* SdlTextCache::Line(const std::string& text, int fontSize, bool bold, const Color& color, int& w,
                                int& h) {
    w = h = 0;
    if (text.empty()) return nullptr;
    if (text.size() > kMaxLineBytes) {
        LeaveOut(text, kMaxLineBytes);
        return nullptr;
    }
    SDL_Color fg{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    // Packing the rounded channels lets colours that round alike share a texture: (1, 0.5, 0)
    // becomes 0xFF8000. Glyphs are rendered fully opaque, and opacity is not part of the key.
    const unsigned rgb = (unsigned{fg.r} << 16) | (unsigned{fg.g} << 8) | fg.b;
    const LineKey key{ClampSize(fontSize), bold, rgb, text};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node to the front without invalidating its iterator, so index_ needs
        // no update.
        lru_.splice(lru_.begin(), lru_, it->second);
        w = it->second->w;
        h = it->second->h;
        return it->second->texture;
    }
    if (!missingReported_ && MissingGlyphs(text) > 0) {
        missingReported_ = true;
        // Backs up from byte 80 to the start of a character, so the quoted text does not end in
        // half a sequence.
        std::size_t cut = std::min<std::size_t>(text.size(), 80);
        while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        Log::Warning("text: no font has every glyph of \"", text.substr(0, cut), cut < text.size() ? "..." : "",
                     "\"; those are drawn as boxes (install a font for that script, e.g. fonts-noto-cjk)");
    }
    // Needed even after MissingGlyphs, which fills runs_ for size 14 regular rather than this
    // line's font.
    Runs(text, fontSize, bold, runs_);
    if (runs_.empty()) return nullptr;
    auto* surface = static_cast<SDL_Surface*>(Render(runs_, rgb));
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
        // Erase from the index before popping: the stored key views the entry's text, which dies
        // with the node.
        index_.erase(lru_.back().key());
        lru_.pop_back();
    }
    lru_.push_front(Entry{key.fontSize, bold, rgb, text, texture, sw, sh});
    // The key is taken from the stored entry, not from `key`, whose view ends with the caller's
    // string.
    index_[lru_.front().key()] = lru_.begin();
    w = sw;
    h = sh;
    return texture;
}

void SdlTextCache::LeaveOut(std::string_view text, std::size_t limit) {
    // Hashes at most the first 256 bytes plus the length, so a huge text costs little here and no
    // copy of it is kept.
    const std::size_t seen = std::hash<std::string_view>{}(text.substr(0, 256)) ^ text.size();
    if (tooLongReported_.insert(seen).second)
        Log::Warning("text: a text of ", text.size(), " bytes is too long to draw (at most ", limit,
                     "); it is left out: \"", text.substr(0, 80), "...\"");
}

// Entries hold bare texture pointers, so each is destroyed by hand. Fonts stay open, and the cache
// can be filled again afterwards.
void SdlTextCache::Clear() {
    for (Entry& e : lru_) SDL_DestroyTexture(e.texture);
    lru_.clear();
    index_.clear();
}

}  // namespace engine
