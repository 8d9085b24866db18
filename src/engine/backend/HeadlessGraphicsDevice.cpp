/*
 * Stands in for a renderer: images are only checked, text is measured by formula, and Present
 * records the list and counts the call. Textures that pass the check still have a null native
 * handle.
 */
#include "engine/backend/HeadlessGraphicsDevice.h"

#include "engine/core/Log.h"
#include "engine/resources/ImageHeader.h"

namespace engine {

bool HeadlessGraphicsDevice::CreateTexture(const std::string&, const std::vector<uint8_t>& bytes, int& width,
                                           int& height, std::shared_ptr<void>& native) {
    native = nullptr;
    return ImageHeader::ReadSize(bytes, width, height);
}

bool HeadlessGraphicsDevice::CreateTextureRGBA(int width, int height, const std::vector<uint8_t>& rgba,
                                               std::shared_ptr<void>& native) {
    native = nullptr;
    // The signs are tested first because a negative width would turn huge in the cast. The cast
    // makes the product run in size_t; a 2 by 2 image needs exactly 16 bytes.
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
}

Vector2 HeadlessGraphicsDevice::MeasureText(std::string_view text, int fontSize, bool) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++chars;  // continuation bytes are part of the previous character
    // "né" is three bytes in UTF-8 but two characters, so at font size 20 it measures 24 by 24. A
    // line break counts as a character too and adds no height.
    return Vector2(0.6f * static_cast<float>(fontSize) * static_cast<float>(chars), LineHeight(fontSize));
}

float HeadlessGraphicsDevice::LineHeight(int fontSize) { return 1.2f * static_cast<float>(fontSize); }

void HeadlessGraphicsDevice::Present(const DrawList& list) {
    last_ = list;
    ++presents_;
}

bool HeadlessGraphicsDevice::SaveScreenshot(const std::string& path) {
    Log::Error("cannot write screenshot '", path,
               "': screenshots need the window backend (run without --headless; SDL's offscreen video driver "
               "works without a display)");
    return false;
}

}  // namespace engine
