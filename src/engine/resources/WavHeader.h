#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Reads a sound's length from its RIFF/WAVE chunks without decoding it, for
// runs that have no sound device.
class WavHeader {
public:
    // Seconds of sound in the data chunk; false when the bytes are no WAV file.
    static bool ReadLength(const std::vector<uint8_t>& bytes, double& seconds);
};

}  // namespace engine
