#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/gui/DrawList.h"
#include "engine/sdl/SdlOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlTextCache;

// Window, renderer and text. Frames are drawn into a texture of the logical
// size, then scaled and letterboxed into the window, so a screenshot is the
// logical frame whatever the window's size.
class SdlGraphics final : public GraphicsDevice {
public:
    // Needs SDL video started. Check ok() afterwards.
    explicit SdlGraphics(const SdlOptions& options);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    bool softwareRenderer() const { return software_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::size_t cachedTextLines() const;
    // Pictures made through this device and not yet released, and their
    // pixel bytes (4 a pixel): what the loaded sheets hold.
    std::size_t liveTextures() const { return held_->textures; }
    std::size_t liveTextureBytes() const { return held_->bytes; }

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

private:
    std::shared_ptr<void> Own(SDL_Texture* texture, int width, int height) const;
    void Render(const DrawList& list);
    void DrawTextureCommand(const DrawCommand& c);
    void DrawTextCommand(const DrawCommand& c);
    void Fill(const Rect& r, const Matrix2D& m, const Color& color);
    void Blit(SDL_Texture* texture, const SDL_Rect* src, Rect r, const Matrix2D& m, int flip, bool snap);

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // none when the renderer cannot draw into textures
    bool direct_ = false;           // software into an offscreen window: it keeps the frame
    bool software_ = false;
    std::unique_ptr<SdlTextCache> text_;
    std::optional<DrawList> lastList_;  // only without a frame texture, to redraw for screenshots
    // Textures handed to Resources may outlive the renderer; they free
    // themselves only while this lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    struct Held {
        std::size_t textures = 0;
        std::size_t bytes = 0;
    };
    std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

}  // namespace engine
