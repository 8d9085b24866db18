/*
 * Walks the chunk list that follows the 12-byte RIFF/WAVE header until both the format and the
 * data chunk have been seen, then divides the data size by the byte rate. A false result leaves
 * the output argument untouched.
 */
#include "engine/resources/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

bool WavHeader::ReadLength(const std::vector<uint8_t>& bytes, double& seconds) {
    const std::size_t n = bytes.size();
    if (n < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    bool haveData = false;
    uint64_t dataSize = 0;
    std::size_t i = 12;
    while (i + 8 <= n) {
        const uint8_t* chunk = bytes.data() + i;
        uint64_t size = Le32(chunk + 4);
        std::size_t body = i + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > n) return false;
            // The byte rate is the little-endian 32-bit value 8 bytes into the format body.
            byteRate = Le32(bytes.data() + body + 8);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Streamed or truncated files announce more than they hold: count what is there.
            dataSize = std::min<uint64_t>(size, n - body);
            haveData = true;
        }
        if (haveFormat && haveData) break;
        // For example, a 5-byte body at offset 20 puts the next chunk at 20 + 5 + 1 = 26.
        i = body + size + (size & 1);  // chunks are padded to even sizes
    }
    // A zero rate is refused here because it is the divisor below.
    if (!haveFormat || !haveData || byteRate == 0) return false;
    seconds = static_cast<double>(dataSize) / byteRate;
    return true;
}

}  // namespace engine
