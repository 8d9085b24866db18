#pragma once
#include "engine/backend/Backend.h"
#include "engine/gui/DrawList.h"

namespace engine {

// Draws nothing: keeps the last presented frame for tests and measures text
// with a fixed rule, so layouts are the same on every machine.
class HeadlessGraphicsDevice : public GraphicsDevice {
public:
    HeadlessGraphicsDevice(int width, int height) : width_(width), height_(height) {}

    bool CreateTexture(const std::string& path, const std::vector<uint8_t>& bytes, int& width, int& height,
                       std::shared_ptr<void>& native) override;
    bool CreateTextureRGBA(int width, int height, const std::vector<uint8_t>& rgba,
                           std::shared_ptr<void>& native) override;
    // 0.6 × font size per character (code point), one line high.
    Vector2 MeasureText(std::string_view text, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;  // 1.2 × font size
    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    const DrawList& lastPresented() const { return last_; }
    int presentCount() const { return presents_; }

private:
    int width_;
    int height_;
    DrawList last_;
    int presents_ = 0;
};

}  // namespace engine
