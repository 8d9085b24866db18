#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Reads a picture's pixel size from its PNG or JPEG header without decoding
// it, for runs that have no graphics device.
class ImageHeader {
public:
    static bool ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    static bool ReadJpegSize(const std::vector<uint8_t>& bytes, int& width, int& height);
};

}  // namespace engine
