#pragma once
#include <memory>

#include "engine/backend/HeadlessGraphicsDevice.h"
#include "engine/sdl/SdlOptions.h"

namespace engine {

class SdlTextCache;

// Draws nothing, like the headless device, but measures text with the
// fonts a window would draw it in: content checks see the real sizes.
class SdlMeasureDevice : public HeadlessGraphicsDevice {
public:
    // nullptr, after saying why, when no font is found.
    static std::unique_ptr<SdlMeasureDevice> Create(const SdlOptions& options);
    ~SdlMeasureDevice() override;

    Vector2 MeasureText(std::string_view text, int fontSize, bool bold) override;
    float LineHeight(int fontSize) override;
    // Characters of `text` that no font has a glyph for.
    std::size_t MissingGlyphs(std::string_view text);

private:
    SdlMeasureDevice(const SdlOptions& options, std::unique_ptr<SdlTextCache> text);
    std::unique_ptr<SdlTextCache> text_;
};

}  // namespace engine
