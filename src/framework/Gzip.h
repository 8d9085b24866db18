#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QV {

// Whole gzip files (RFC 1952) in memory.
class Gzip {
public:
    // Past this a payload is refused rather than unpacked.
    static constexpr std::size_t kMaxUnpacked = std::size_t{64} << 20;

    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes);
    // nullopt for anything but one whole stream whose end and check sum are
    // there, or one that would unpack past the cap; `why` says which.
    static std::optional<std::vector<uint8_t>> Decompress(const std::vector<uint8_t>& bytes, std::string* why = nullptr);
};

}  // namespace QV
