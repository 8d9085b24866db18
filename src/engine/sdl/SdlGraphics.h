#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/gui/DrawList.h"
#include "engine/resources/Texture.h"
#include "engine/sdl/SdlOptions.h"
#include "engine/sdl/SdlPictures.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlTextCache;

// Window, renderer and text. Frames are drawn at the window's real pixel
// size (full screen and hi-DPI screens stay sharp) into a frame texture
// that a screenshot reads back.
class SdlGraphics final : public GraphicsDevice {
public:
    // Needs SDL video started. Check ok() afterwards.
    explicit SdlGraphics(const SdlOptions& options);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    // A window with a renderer and a font to draw text with.
    bool ok() const { return renderer_ != nullptr && text_ != nullptr; }
    bool fontsFound() const { return text_ != nullptr; }
    bool softwareRenderer() const { return software_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::size_t cachedTextLines() const;
    // Pictures decoded now, and their pixel bytes (4 a pixel): what the
    // loaded sheets hold (a picture not drawn yet, or let go, holds none).
    std::size_t liveTextures() const { return pictures_ ? pictures_->decodedCount() : 0; }
    std::size_t liveTextureBytes() const { return pictures_ ? pictures_->decodedBytes() : 0; }
    std::size_t redecodedPictures() const { return pictures_ ? pictures_->redecodes() : 0; }
    // The renderer's texture of a picture made here, decoded if need be.
    SDL_Texture* PictureOf(const Texture& texture) const;

    bool CreateTexture(const std::string& path, const std::vector<uint8_t>& bytes, int& width, int& height,
                       std::shared_ptr<void>& native) override;
    bool CreateTextureRGBA(int width, int height, const std::vector<uint8_t>& rgba,
                           std::shared_ptr<void>& native) override;
    Vector2 MeasureText(std::string_view text, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;
    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool fullscreen() const override;
    void SetFullscreen(bool on) override;
    std::optional<Placement> placement() const override;
    void AdoptWindowSize() override;
    // Learns the window's pixel size (after a resize, a switch to full
    // screen, a move to another screen); true when it changed.
    bool SyncToWindow();
    // A window position (in window units, as the mouse reports it) in the
    // frame's pixels: frame = window * scale + offset, per axis.
    struct PointerMap {
        float scaleX = 1, offsetX = 0, scaleY = 1, offsetY = 0;
        float windowWidth = 1, windowHeight = 1;  // in window units
    };
    PointerMap pointerMap() const;

private:
    void MakeFrameTexture();
    // Where the frame goes in the window's pixels: all of it, or letterboxed
    // while the window's size is not adopted yet.
    SDL_Rect FrameRect() const;
    void SetIcon(const std::string& file);
    void Render(const DrawList& list);
    void DrawTextureCommand(const DrawCommand& c);
    void DrawTextCommand(const DrawCommand& c);
    void Fill(const Rect& r, const Matrix2D& m, const Color& color);
    void Blit(SDL_Texture* texture, const SDL_Rect* src, Rect r, const Matrix2D& m, int flip, bool snap);

    int width_;
    int height_;
    int outWidth_ = 0, outHeight_ = 0;      // the window's pixels
    int pointsWidth_ = 0, pointsHeight_ = 0;  // the window's units
    Placement windowed_;  // the last placement out of full screen
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // none when the renderer cannot draw into textures
    bool direct_ = false;           // software into an offscreen window: it keeps the frame
    bool software_ = false;
    std::unique_ptr<SdlTextCache> text_;
    std::optional<DrawList> lastList_;  // only without a frame texture, to redraw for screenshots
    // Pictures handed to Resources may outlive the renderer; only this holds
    // the store, so they free their pixels only while it lives.
    std::shared_ptr<SdlPictures> pictures_;
};

}  // namespace engine
