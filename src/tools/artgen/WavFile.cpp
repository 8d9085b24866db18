/*
 * Builds a mono 16-bit PCM WAV in memory: a header whose sizes are computed up front from the
 * sample count, then the samples.
 */
#include "tools/artgen/WavFile.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
// Least significant byte first, as WAV requires.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> WavFile::Encode(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + dataBytes);
    putTag(out, "RIFF");
    // The 36 bytes after this field are WAVE (4), the format chunk (24) and the data chunk's
    // header (8).
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, at two bytes a sample.
    put32(out, static_cast<uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first because 1.5 would scale to about 49150, beyond what int16_t holds.
        float c = std::clamp(s, -1.0f, 1.0f);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace artgen
