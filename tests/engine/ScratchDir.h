#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace enginetest {

// A fresh folder under the system temp folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }
    // Writes a file below the folder, creating its folders.
    void Write(const std::string& rel, const std::vector<uint8_t>& bytes) const;
    void Write(const std::string& rel, const std::string& text) const;
    std::string Read(const std::string& rel) const;

private:
    std::filesystem::path path_;
};

// Tiny files with real headers, made in code so the tests need no assets.
std::vector<uint8_t> MakePng(uint32_t width, uint32_t height);
std::vector<uint8_t> MakeJpeg(uint16_t width, uint16_t height);
// 16-bit mono PCM; an odd-sized chunk before "data" checks chunk padding.
std::vector<uint8_t> MakeWav(uint32_t sampleRate, uint32_t samples);
// A zip archive of uncompressed entries.
std::vector<uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace enginetest
