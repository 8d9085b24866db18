#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

// RGBA PNG from premultiplied ARGB pixels (cairo's layout). Faster than the
// general encoders: one fixed row filter and a quick zlib level, which suits
// flat-coloured art with wide transparent areas.
class PngEncoder {
public:
    static std::vector<uint8_t> Encode(const uint32_t* pixels, int width, int height, int strideBytes);
};

}  // namespace artgen
