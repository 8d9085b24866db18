/*
 * Writes the smallest PNG, WAV and text files the animation tests need into a scratch folder and
 * mounts that folder as their content. The byte helpers append numbers in the order each format
 * wants: high byte first for PNG, low byte first for WAV. Png and Wav build the whole file in a
 * string and hand it to Write.
 */
#include "TestContent.h"

#include <cstdint>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"

namespace animtest {
namespace {

void Be32(std::string& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xff);
}
void Le32(std::string& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8) b += static_cast<char>((v >> s) & 0xff);
}
void Le16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>(v >> 8);
}

// The CRC-32 that PNG puts after each chunk. The subtraction turns the low bit into a mask of all
// ones or all zeros, so the constant is mixed in only when that bit is set.
uint32_t Crc(const std::string& data) {
    uint32_t c = 0xffffffffu;
    for (unsigned char ch : data) {
        c ^= ch;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// The length counts the data alone, while the checksum covers type and data. The type must have
// four characters.
void Chunk(std::string& b, const std::string& type, const std::string& data) {
    Be32(b, static_cast<uint32_t>(data.size()));
    b += type + data;
    Be32(b, Crc(type + data));
}

}  // namespace

TestContent::TestContent() {
    dir_ = scratch_.path();
    engine::Vfs::Init(nullptr);
    engine::Resources::Reset();
    engine::Vfs::Mount(dir_.string());
}

TestContent::~TestContent() {
    engine::Resources::Reset();
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
}

void TestContent::Write(const std::string& rel, const std::string& bytes) const {
    auto p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps line-end bytes unchanged. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(p, std::ios::binary) << bytes;
}

void TestContent::Png(const std::string& path, int width, int height) const {
    std::string b = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr, static_cast<uint32_t>(height));
    // The explicit length 5 keeps the zero bytes, at which a plain literal would be cut.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(b, "IHDR", ihdr);
    Chunk(b, "IEND", "");
    Write(path + ".png", b);
}

void TestContent::Wav(const std::string& path, double seconds) const {
    const uint32_t rate = 8000;
    // Cuts to whole samples before doubling, so the size stays even: 30 s give 240000 samples and
    // 480000 bytes.
    const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::string b = "RIFF";
    Le32(b, 36 + bytes);
    b += "WAVEfmt ";
    Le32(b, 16);
    Le16(b, 1);
    Le16(b, 1);
    Le32(b, rate);
    Le32(b, rate * 2);
    Le16(b, 2);
    Le16(b, 16);
    b += "data";
    Le32(b, bytes);
    b += std::string(bytes, '\0');
    Write(path + ".wav", b);
}

void TestContent::Text(const std::string& path, const std::string& text) const { Write(path + ".txt", text); }

}  // namespace animtest
