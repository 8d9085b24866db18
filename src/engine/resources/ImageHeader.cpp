#include "engine/resources/ImageHeader.h"

#include <cstring>

namespace engine {
namespace {

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint32_t Be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | uint32_t{p[1]}; }

}  // namespace

bool ImageHeader::ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    return ReadPngSize(bytes, width, height) || ReadJpegSize(bytes, width, height);
}

bool ImageHeader::ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk must come first: length, type, width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    uint32_t w = Be32(bytes.data() + 16), h = Be32(bytes.data() + 20);
    // The format caps both at 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ImageHeader::ReadJpegSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    const std::size_t n = bytes.size();
    if (n < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return false;
    std::size_t i = 2;
    while (i + 1 < n) {
        if (bytes[i] != 0xff) return false;
        uint8_t marker = bytes[i + 1];
        if (marker == 0xff) {  // fill byte before a marker
            ++i;
            continue;
        }
        i += 2;
        // Markers without a length field.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
        if (marker == 0xd9 || marker == 0xda) return false;  // end of image or scan data before any frame header
        if (i + 2 > n) return false;
        std::size_t len = Be16(bytes.data() + i);
        if (len < 2 || i + len > n) return false;
        bool frameHeader = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            if (len < 7) return false;
            uint32_t h = Be16(bytes.data() + i + 3), w = Be16(bytes.data() + i + 5);
            if (w == 0 || h == 0) return false;  // height 0 (set later by DNL) is not worth supporting
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
        i += len;
    }
    return false;
}

}  // namespace engine
