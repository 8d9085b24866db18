#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

// 16-bit PCM mono RIFF/WAVE bytes.
class WavFile {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kHeaderSize = 44;

    // Samples in -1..1, clamped.
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int sampleRate = kSampleRate);
};

}  // namespace artgen
