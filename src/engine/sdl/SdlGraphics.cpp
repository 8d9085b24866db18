/*
 * Opens the window and its renderer and draws a DrawList through SDL. Present normally renders
 * into a frame texture and scales that into the window between black bars; without one it draws
 * straight to the renderer. SyncToWindow records the window's sizes, AdoptWindowSize makes the
 * frame follow them, and pointerMap leads from window positions back to frame pixels. The
 * constructor may stop early and leave window_ or renderer_ null, so public methods check for
 * that. Textures belong to the renderer and have to go before it.
 */
#include "engine/sdl/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/files/FileWriter.h"
#include "engine/gui/GuiStyle.h"
#include "engine/resources/ImageHeader.h"
#include "engine/resources/Vfs.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The scale may still be negative here, so callers pass the resulting rectangle through Normalise.
bool AxisAligned(const Matrix2D& m) { return m.b == 0 && m.c == 0; }

bool IsTranslation(const Matrix2D& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1; }

// Negative sizes mirror the picture (a common way to flip a sprite).
void Normalise(SDL_FRect& r, int& flip) {
    // x 100 with width -20 covers 80 to 100, so it becomes x 80, width 20, mirrored. The flip is
    // toggled rather than set, so that two mirrorings cancel out.
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
        flip ^= SDL_FLIP_VERTICAL;
    }
}

SDL_Rect ClipRect(const Rect& c) {
    // Rounded outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 ends at
    // 15.6 and becomes 10 to 16, 6 pixels wide. A negative size ends up as 0 or a sliver instead
    // of a negative width.
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.width)), y1 = static_cast<int>(std::ceil(c.y + c.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlGraphics::SdlGraphics(const SdlOptions& o) : width_(std::max(1, o.width)), height_(std::max(1, o.height)) {
    // SDL reads this when a texture is created, so it has to come before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a display there is no graphics card to speak of: SDL would
    // rasterise OpenGL in software to show each frame (and keep a GL copy
    // of every picture). Draw in software and present the plain surface.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver && std::string_view(driver) == "offscreen";
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool software = o.software || offscreen;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = o.x ? *o.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = o.y ? *o.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(o.title.c_str(), x, y, width_, height_, flags);
    if (!window_) {
        Log::Error("graphics: cannot open a window: ", SDL_GetError());
        return;
    }
    // The place to return to from full screen. It may hold the "centred" marker instead of a real
    // position until SyncToWindow reads the window's own.
    windowed_ = {x, y, width_, height_};
    if (!o.iconFile.empty()) SetIcon(o.iconFile);
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached when software was asked for as well as when the accelerated renderer failed;
    // software_ records either for the choice of direct_ below.
    if (!renderer_) {
        if (!software) Log::Info("graphics: no accelerated renderer (", SDL_GetError(), "); using software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        Log::Error("graphics: cannot create a renderer: ", SDL_GetError());
        return;
    }
    // For Fill: without blending, the alpha of a plain colour would be ignored. Textures carry a
    // blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // An offscreen window keeps its size, and the software renderer keeps
    // what it drew: frames go straight into it and a screenshot reads it
    // back (no frame texture to fill and copy every frame).
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    direct_ = software_ && offscreen && windowW == width_ && windowH == height_ && !o.fullscreen;
    // On a high-DPI screen an 800x600 window may have 1600x1200 pixels. The frame then takes that
    // size here and already gets its texture, which is why the next line looks at frame_ first.
    AdoptWindowSize();
    if (!direct_ && !frame_) MakeFrameTexture();
    // text_ may stay null; measuring then falls back to estimates and text commands draw nothing.
    text_ = SdlTextCache::Open(renderer_, o.fontFamilies, o.fallbackFamilies, o.fontConfigFile);
    pictures_ = std::make_shared<SdlPictures>(renderer_, o.pictureBudgetBytes);
}

void SdlGraphics::MakeFrameTexture() {
    // The old texture has the old size, and a texture cannot be resized.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (SDL_RenderTargetSupported(renderer_))
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    // Not fatal: Present then draws to the window and keeps the list for SaveScreenshot.
    if (!frame_) Log::Warning("graphics: drawing straight to the window; screenshots redraw the last frame");
    // Without a frame texture SDL scales what is drawn into the window.
    if (!frame_ && !direct_) SDL_RenderSetLogicalSize(renderer_, width_, height_);
}

// Records the window's size in points and its output in pixels. True only when the pixel size
// changed; a failed query or an empty output gives false and leaves the last good sizes standing.
bool SdlGraphics::SyncToWindow() {
    if (!renderer_ || !window_) return false;
    int w = 0, h = 0, pointsW = 0, pointsH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return false;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // Full screen and maximised sizes are not recorded, or going back to a window would give it
    // the size of the desktop.
    if (!fullscreen() && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        windowed_.width = pointsW;
        windowed_.height = pointsH;
    }
    // At least 1, because pointerMap divides by these.
    pointsWidth_ = std::max(1, pointsW);
    pointsHeight_ = std::max(1, pointsH);
    if (w == outWidth_ && h == outHeight_) return false;
    outWidth_ = w;
    outHeight_ = h;
    return true;
}

void SdlGraphics::AdoptWindowSize() {
    SyncToWindow();
    // Nothing to do before a first successful sync or when the frame already fits. The test
    // compares with the frame's size, not with SyncToWindow's answer, so a change that an earlier
    // sync noticed is still taken up.
    if (outWidth_ < 1 || (outWidth_ == width_ && outHeight_ == height_)) return;
    width_ = outWidth_;
    height_ = outHeight_;
    direct_ = false;  // the window no longer keeps the frame at its size
    // The kept list was made for the old size and must not be redrawn for a screenshot at the new
    // one.
    lastList_.reset();
    // Comes after width_ and height_ are set, since the texture is made from them.
    MakeFrameTexture();
}

// The largest rectangle of the frame's shape that fits the output, centred. A frame of 800x600 in
// 1920x1080 scales by min(2.4, 1.8) = 1.8 to 1440x1080, with 240 pixels left over on either side.
SDL_Rect SdlGraphics::FrameRect() const {
    if (outWidth_ < 1 || (outWidth_ == width_ && outHeight_ == height_)) return {0, 0, width_, height_};
    const double scale = std::min(static_cast<double>(outWidth_) / width_, static_cast<double>(outHeight_) / height_);
    const int w = static_cast<int>(std::lround(width_ * scale)), h = static_cast<int>(std::lround(height_ * scale));
    return {(outWidth_ - w) / 2, (outHeight_ - h) / 2, w, h};
}

SdlGraphics::PointerMap SdlGraphics::pointerMap() const {
    PointerMap m;
    const SDL_Rect r = FrameRect();
    const float pixelsPerPointX = static_cast<float>(outWidth_) / static_cast<float>(pointsWidth_ > 0 ? pointsWidth_ : 1);
    const float pixelsPerPointY = static_cast<float>(outHeight_) / static_cast<float>(pointsHeight_ > 0 ? pointsHeight_ : 1);
    const float toFrameX = static_cast<float>(width_) / static_cast<float>(std::max(1, r.w));
    const float toFrameY = static_cast<float>(height_) / static_cast<float>(std::max(1, r.h));
    // Two steps in one: points to output pixels, then output pixels to the frame. With an 800 wide
    // frame shown 1440 wide at x 240, and 960 points across 1920 pixels, the scale is 2 * 800 /
    // 1440 = 1.11 and the offset -240 * 800 / 1440 = -133.3. Point 480, the window's middle,
    // becomes 533.3 - 133.3 = 400, the frame's middle.
    m.scaleX = pixelsPerPointX * toFrameX;
    m.offsetX = -static_cast<float>(r.x) * toFrameX;
    m.scaleY = pixelsPerPointY * toFrameY;
    m.offsetY = -static_cast<float>(r.y) * toFrameY;
    m.windowWidth = static_cast<float>(pointsWidth_);
    m.windowHeight = static_cast<float>(pointsHeight_);
    return m;
}

bool SdlGraphics::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlGraphics::SetFullscreen(bool on) {
    // Asking for the state the window is already in does nothing.
    if (!window_ || on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("graphics: cannot switch ", on ? "to" : "out of", " full screen: ", SDL_GetError());
    // Back in a window, it has the size it had before (not every desktop restores it).
    if (!on && windowed_.width > 0 && windowed_.height > 0) SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    // Only the recorded sizes change here. The frame keeps its own until AdoptWindowSize, and
    // FrameRect scales it meanwhile.
    SyncToWindow();
}

std::optional<GraphicsDevice::Placement> SdlGraphics::placement() const {
    if (!window_) return std::nullopt;
    // In full screen this is still the last place the window had as a plain window.
    return windowed_;
}

void SdlGraphics::SetIcon(const std::string& file) {
    const std::optional<std::vector<uint8_t>> bytes = Vfs::ReadBytes(file);
    // The stream reads from bytes without copying them, so they must live until the picture is
    // decoded. IMG_Load_RW closes the stream, also when it fails.
    SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!icon) {
        Log::Warning("graphics: no window icon: ", file, bytes ? " is not a picture" : " is missing");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps a copy of its own for the window.
    SDL_FreeSurface(icon);
}

SdlGraphics::~SdlGraphics() {
    pictures_.reset();  // every texture goes while the renderer is still there
    text_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::size_t SdlGraphics::cachedTextLines() const { return text_ ? text_->cachedLines() : 0; }

SDL_Texture* SdlGraphics::PictureOf(const Texture& texture) const {
    return pictures_ ? pictures_->Texture(texture.native()) : nullptr;
}

// Fills width and height and hands back the picture in native. False means there is no renderer,
// no data, or nothing that could be decoded or uploaded.
bool SdlGraphics::CreateTexture(const std::string& path, const std::vector<uint8_t>& bytes, int& width, int& height,
                                std::shared_ptr<void>& native) {
    if (!renderer_ || bytes.empty()) return false;
    // A content file whose header reads is decoded when first drawn.
    if (ImageHeader::ReadSize(bytes, width, height) && width > 0 && height > 0 && Vfs::IsFile(path)) {
        // The header has already filled width and height, so callers can lay out a picture whose
        // pixels are not loaded yet.
        native = SdlPictures::FromFile(pictures_, path, width, height);
        return true;
    }
    // Bytes that are not a content file, or whose header does not read, cannot be loaded later by
    // path and are decoded now.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        Log::Warning("graphics: ", path, " is not a picture I can read: ", IMG_GetError());
        return false;
    }
    width = surface->w;
    height = surface->h;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Warning("graphics: no texture for ", path, ": ", SDL_GetError());
        return false;
    }
    // Needed for pictures without an alpha channel too: the alpha set when drawing only fades them
    // if blending is on.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    native = SdlPictures::Decoded(pictures_, texture, path, width, height);
    return true;
}

bool SdlGraphics::CreateTextureRGBA(int width, int height, const std::vector<uint8_t>& rgba,
                                    std::shared_ptr<void>& native) {
    // Four bytes a pixel, so 64x64 needs 16384; bytes beyond that are ignored. The cast comes
    // first so that the product is not computed in int, where large sizes would overflow.
    if (!renderer_ || width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return false;
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, just as the vector
    // holds them.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4) != 0) {
        Log::Warning("graphics: cannot make a ", width, "x", height, " texture: ", SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    native = SdlPictures::Decoded(pictures_, texture, "(made in memory)", width, height);
    return true;
}

Vector2 SdlGraphics::MeasureText(std::string_view text, int fontSize, bool bold) {
    // An estimate without fonts: 10 bytes at size 20 are 0.6 * 20 * 10 = 120 wide and 24 high. It
    // counts bytes, so characters outside ASCII count more than once.
    if (!text_) return {0.6f * static_cast<float>(fontSize) * static_cast<float>(text.size()), LineHeight(fontSize)};
    return text_->Measure(text, fontSize, bold);
}

float SdlGraphics::LineHeight(int fontSize) {
    return text_ ? text_->LineHeight(fontSize) : 1.2f * static_cast<float>(fontSize);
}

void SdlGraphics::Present(const DrawList& list) {
    if (!renderer_) return;
    if (frame_) {
        SDL_SetRenderTarget(renderer_, frame_);
        Render(list);
        // The target goes back to the window before the copy, as a texture cannot be drawn into
        // itself.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // Paints the bars beside the frame, which the copy does not cover.
        SDL_RenderClear(renderer_);
        const SDL_Rect to = FrameRect();
        SDL_RenderCopy(renderer_, frame_, nullptr, &to);
    } else {
        Render(list);
        // A window's contents are undefined once presented, so a screenshot has to draw the list
        // again. A direct surface keeps its pixels and needs no copy.
        if (!direct_) lastList_ = list;
    }
    SDL_RenderPresent(renderer_);
    // No null check needed: the constructor makes pictures_ whenever it has a renderer.
    pictures_->EndFrame();
}

void SdlGraphics::Render(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bool clipping = false;
    for (const DrawCommand& c : list.commands()) {
        if (c.clipped) {
            SDL_Rect clip = ClipRect(c.clip);
            // Nothing of this command could show. An earlier clip and its flag stay as they are,
            // for the next command to replace or lift.
            if (clip.w == 0 || clip.h == 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping = false;
        }
        switch (c.kind) {
            case DrawCommand::Kind::Fill: Fill(c.rect, c.matrix, c.color); break;
            case DrawCommand::Kind::Texture: DrawTextureCommand(c); break;
            case DrawCommand::Kind::Text: DrawTextCommand(c); break;
        }
    }
    // A clip left on would also cut whatever is drawn next on this target.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlGraphics::Fill(const Rect& r, const Matrix2D& m, const Color& color) {
    SDL_Color col = ToSdl(color);
    if (col.a == 0) return;
    if (AxisAligned(m)) {
        // Position and size can be mapped apart because b and c are 0. A negative scale gives a
        // negative size, which Normalise turns round; a plain colour has no use for the flip.
        SDL_FRect dst{m.a * r.x + m.tx, m.d * r.y + m.ty, m.a * r.width, m.d * r.height};
        int flip = 0;
        Normalise(dst, flip);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // Rotated or sheared: two triangles through the transformed corners.
    Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                          m.Apply({r.x, r.yMax()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, col, {0, 0}};
    // The corners run round the edge, so both triangles share the diagonal from 0 to 2 and cover
    // the shape without a gap.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// Draws a texture, or its part src (null for the whole), into r as moved by m. Colour and alpha
// must already be set on the texture. snap puts the corner on whole pixels and has no effect once
// the matrix rotates or shears.
void SdlGraphics::Blit(SDL_Texture* texture, const SDL_Rect* src, Rect r, const Matrix2D& m, int flip, bool snap) {
    if (AxisAligned(m)) {
        SDL_FRect dst{m.a * r.x + m.tx, m.d * r.y + m.ty, m.a * r.width, m.d * r.height};
        Normalise(dst, flip);
        if (snap) {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        if (flip == 0) SDL_RenderCopyF(renderer_, texture, src, &dst);
        else SDL_RenderCopyExF(renderer_, texture, src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Rotation and scale from the matrix (shear is dropped): M = R(angle) * [sx k; 0 sy].
    float sx = std::hypot(m.a, m.b);
    // The x axis has collapsed to a point: nothing to show, and the next line would divide by 0.
    if (sx == 0) return;
    // The determinant over sx, so a mirroring matrix gives a negative sy. A quarter turn at scale
    // 2 (a 0, b 2, c -2, d 0) gives sx 2, sy (0 + 4) / 2 = 2 and an angle of 90 degrees.
    float sy = (m.a * m.d - m.b * m.c) / sx;
    if (sy == 0) return;
    double angle = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979;
    // SDL takes the mirroring as a flag, not as a negative height.
    if (sy < 0) {
        sy = -sy;
        flip ^= SDL_FLIP_VERTICAL;
    }
    SDL_FRect local{r.x, r.y, r.width, r.height};
    Normalise(local, flip);
    // With no pivot given, SDL turns a picture about the middle of dst. Building dst round the
    // transformed centre therefore puts it right wherever the matrix has its own pivot.
    Vector2 centre = m.Apply({local.x + local.w / 2, local.y + local.h / 2});
    float w = local.w * sx, h = local.h * sy;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, texture, src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlGraphics::DrawTextureCommand(const DrawCommand& c) {
    SDL_Texture* texture = c.texture ? pictures_->Texture(c.texture->native()) : nullptr;
    if (!texture) return;  // made without this renderer (or not a picture)
    SDL_Color col = ToSdl(c.color);
    if (col.a == 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    int flip = 0;
    Rect uv = c.uv;
    // A negative uv size mirrors the picture as a negative rectangle does. The flips combine with
    // those Blit finds, so mirroring both ways shows it upright again.
    if (uv.width < 0) {
        uv.x += uv.width;
        uv.width = -uv.width;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (uv.height < 0) {
        uv.y += uv.height;
        uv.height = -uv.height;
        flip ^= SDL_FLIP_VERTICAL;
    }
    // uv has its origin at the bottom of the picture; SDL counts rows from the top.
    SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround((1 - uv.y - uv.height) * th)),
                 static_cast<int>(std::lround(uv.width * tw)), static_cast<int>(std::lround(uv.height * th))};
    // For a picture 64 rows high, uv.y 0.75 with height 0.25 gives row (1 - 0.75 - 0.25) * 64 = 0
    // and 16 rows, the top quarter. A part that rounds to no pixels is left out.
    if (src.w <= 0 || src.h <= 0) return;
    // These stay on the texture, which other commands may share, so they are set before each draw.
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    Blit(texture, &src, c.rect, c.matrix, flip, false);
}

void SdlGraphics::DrawTextCommand(const DrawCommand& c) {
    if (!text_ || c.text.empty()) return;
    if (c.text.size() > SdlTextCache::kMaxTextBytes) return text_->LeaveOut(c.text, SdlTextCache::kMaxTextBytes);
    SDL_Color col = ToSdl(c.color);
    if (col.a == 0) return;
    const std::vector<std::string>& lines =
        textLayouts().Lines(*this, c.text, c.fontSize, c.bold, c.wordWrap ? c.rect.width : 0);
    float lineHeight = text_->LineHeight(c.fontSize);
    float total = lineHeight * static_cast<float>(lines.size());
    // Anchor 5 is row 1, column 2: middle right.
    int anchor = static_cast<int>(c.alignment);
    int row = anchor / 3, column = anchor % 3;  // TextAnchor runs Upper/Middle/Lower x Left/Center/Right
    float y = c.rect.y;
    // Three lines of 20 in a height of 100 start 20 down. Text taller than its rectangle gives a
    // negative shift and sticks out equally above and below.
    if (row == 1) y += (c.rect.height - total) / 2;
    if (row == 2) y += c.rect.height - total;
    // Whole pixels keep the letters sharp when they are copied one to one; scaled text is
    // resampled anyway.
    bool snap = IsTranslation(c.matrix);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        SDL_Texture* texture = text_->Line(line, c.fontSize, c.bold, c.color, w, h);
        if (texture) {
            float x = c.rect.x;
            if (column == 1) x += (c.rect.width - static_cast<float>(w)) / 2;
            if (column == 2) x += c.rect.width - static_cast<float>(w);
            SDL_SetTextureAlphaMod(texture, col.a);
            Blit(texture, nullptr, Rect{x, y, static_cast<float>(w), static_cast<float>(h)}, c.matrix, 0, snap);
        }
        // Outside the check, so a line without a texture still takes up its height.
        y += lineHeight;
    }
}

namespace {

// SDL_image writes through a stream; this one grows a string.
bool EncodePng(SDL_Surface* surface, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    // The stream only borrows the string, so out has to live until the stream is closed.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<std::string*>(self->hidden.unknown.data1);
        // Only telling is needed; the encoder never moves back.
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(s->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // The answer counts items, not bytes; fewer than asked would be taken as a failed write.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 has SDL_image close the stream, which frees rw through the close callback above; it
    // must not be used afterwards.
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

}  // namespace

bool SdlGraphics::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    int w = width_, h = height_;
    if (frame_) {
        // The texture still holds the last frame, at the frame's size, however large the window
        // is.
        SDL_SetRenderTarget(renderer_, frame_);
    } else {
        // Drawn but not presented, so the player sees no change.
        if (lastList_ && !direct_) Render(*lastList_);
        // Straight to the window, the read covers the scaled viewport.
        SDL_Rect viewport;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(renderer_, &viewport);
        SDL_RenderGetScale(renderer_, &sx, &sy);
        // The viewport is in the frame's units and the scale leads to real pixels: 800 at scale
        // 1.8 reads 1440.
        w = std::max(1, static_cast<int>(std::lround(viewport.w * sx)));
        h = std::max(1, static_cast<int>(std::lround(viewport.h * sy)));
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    // Put back even when the read failed, or later drawing would miss the window. It must follow
    // the read, which takes from the current target.
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    std::string png, error;
    if (!ok) {
        Log::Error("screenshot: cannot read the frame: ", SDL_GetError());
    } else if (!EncodePng(shot, png)) {
        Log::Error("screenshot: cannot encode ", path, ": ", IMG_GetError());
        ok = false;
    } else if (!FileWriter::Write(path, png, error)) {
        // Encoded in memory first: the file is whole or not there, and a full disk is noticed.
        Log::Error("screenshot: cannot write ", path, ": ", error);
        ok = false;
    }
    // Freed here for success and failure alike; it is null when the surface could not be made.
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
