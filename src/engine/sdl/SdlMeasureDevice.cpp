/*
 * Answers text measurements from a text cache opened without a renderer, leaving the rest to the
 * headless base class. Create opens the cache first, so a constructed device has one and the
 * measuring methods use it unchecked.
 */
#include "engine/sdl/SdlMeasureDevice.h"

#include "engine/sdl/SdlTextCache.h"

namespace engine {

std::unique_ptr<SdlMeasureDevice> SdlMeasureDevice::Create(const SdlOptions& options) {
    auto text = SdlTextCache::Open(nullptr, options.fontFamilies, options.fallbackFamilies, options.fontConfigFile);
    if (!text) return nullptr;
    return std::unique_ptr<SdlMeasureDevice>(new SdlMeasureDevice(options, std::move(text)));
}

SdlMeasureDevice::SdlMeasureDevice(const SdlOptions& options, std::unique_ptr<SdlTextCache> text)
    : HeadlessGraphicsDevice(options.width, options.height), text_(std::move(text)) {}

// Defined here, where SdlTextCache is a complete type that unique_ptr can delete.
SdlMeasureDevice::~SdlMeasureDevice() = default;

Vector2 SdlMeasureDevice::MeasureText(std::string_view text, int fontSize, bool bold) {
    return text_->Measure(text, fontSize, bold);
}

float SdlMeasureDevice::LineHeight(int fontSize) { return text_->LineHeight(fontSize); }

std::size_t SdlMeasureDevice::MissingGlyphs(std::string_view text) { return text_->MissingGlyphs(text); }

}  // namespace engine
