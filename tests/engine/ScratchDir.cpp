/*
 * Makes a temporary folder for a test and builds small PNG, JPEG, WAV and ZIP files as byte
 * vectors. The Make functions append fields to a vector through the byte-order helpers: big-endian
 * for PNG and JPEG, little-endian for WAV and ZIP. They touch no disk; a test passes their result
 * to ScratchDir::Write. Sizes, checksums and offsets are computed from the bytes already appended,
 * so the order of the appends matters.
 */
#include "ScratchDir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace enginetest {
namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer, and afterwards pattern holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "pranko-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchDir::Write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    // rel has to be a relative path: joining an absolute one with operator/ would drop path_ and
    // leave the scratch folder.
    fs::path p = path_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ScratchDir::Write(const std::string& rel, const std::string& text) const {
    Write(rel, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ScratchDir::Read(const std::string& rel) const {
    // A file that cannot be opened reads as an empty string, so a caller cannot tell it from an
    // empty file.
    std::ifstream in(path_ / rel, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// The bitwise, reflected CRC-32 that PNG and ZIP share, which is why one function serves both.
uint32_t Crc32(const uint8_t* p, std::size_t n) {
    uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is a mask: all ones when the low bit is set, zero otherwise. The
        // polynomial is thus applied only when a one is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void Be32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void Be16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void Le32(std::vector<uint8_t>& b, uint32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void Le16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Text(std::vector<uint8_t>& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

void PngChunk(std::vector<uint8_t>& b, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, but the checksum covers the type and the data. So start is
    // taken after the length; it is an index because the inserts may move the buffer.
    Be32(b, static_cast<uint32_t>(data.size()));
    std::size_t start = b.size();
    Text(b, type);
    b.insert(b.end(), data.begin(), data.end());
    Be32(b, Crc32(b.data() + start, b.size() - start));
}

}  // namespace

std::vector<uint8_t> MakePng(uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, width);
    Be32(ihdr, height);
    // With the two sizes these five bytes make the 13 that IHDR requires; the zeros are
    // compression, filter and interlace. No IDAT chunk follows, so the file has dimensions but no
    // pixels.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    PngChunk(b, "IHDR", ihdr);
    PngChunk(b, "IEND", {});
    return b;
}

std::vector<uint8_t> MakeJpeg(uint16_t width, uint16_t height) {
    std::vector<uint8_t> b = {0xff, 0xd8};
    // An APP0 segment first, as real files have, so the reader must skip it.
    b.push_back(0xff);
    b.push_back(0xe0);
    // The length includes its own two bytes: 2 + 5 for the identifier + 9 below = 16.
    Be16(b, 16);
    // The explicit length 5 keeps the zero byte that ends the identifier; without it the string
    // would stop after four.
    Text(b, std::string("JFIF\0", 5));
    b.insert(b.end(), {1, 1, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {0xff, 0xc0});
    // Again counting itself: 2 + 1 precision + 2 height + 2 width + 1 component count + 3 for the
    // one component = 11. Height comes before width in this segment.
    Be16(b, 11);
    b.push_back(8);
    Be16(b, height);
    Be16(b, width);
    b.insert(b.end(), {1, 1, 0x11, 0});
    b.insert(b.end(), {0xff, 0xd9});
    return b;
}

std::vector<uint8_t> MakeWav(uint32_t sampleRate, uint32_t samples) {
    std::vector<uint8_t> b;
    Text(b, "RIFF");
    Le32(b, 0);  // patched below
    Text(b, "WAVE");
    Text(b, "fmt ");
    Le32(b, 16);
    Le16(b, 1);  // PCM
    Le16(b, 1);  // mono
    Le32(b, sampleRate);
    // Bytes per second: one channel of two bytes, so a rate of 44100 gives 88200.
    Le32(b, sampleRate * 2);
    Le16(b, 2);
    Le16(b, 16);
    Text(b, "LIST");
    // The length leaves out the pad byte, so a reader must advance by 4, not 3, to land on "data".
    Le32(b, 3);
    Text(b, "abc");
    b.push_back(0);  // pad byte
    Text(b, "data");
    Le32(b, samples * 2);
    b.resize(b.size() + samples * 2, 0);
    // The RIFF size excludes its own first 8 bytes. With 10 samples the file has 56 bytes of
    // headers and 20 of sound, so 76 - 8 = 68 is written at bytes 4 to 7.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return b;
}

std::vector<uint8_t> MakeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<uint8_t> out, central;
    for (const auto& [name, data] : files) {
        uint32_t crc = Crc32(reinterpret_cast<const uint8_t*>(data.data()), data.size());
        // Taken before the local header is appended, because the central directory must point at
        // that header's first byte.
        uint32_t offset = static_cast<uint32_t>(out.size());
        // These 26 bytes have the same order in the local and the central header, so both are
        // written from here. The two sizes are equal because the data is stored uncompressed.
        auto common = [&](std::vector<uint8_t>& b) {
            Le16(b, 10);  // version needed
            Le16(b, 0);   // flags
            Le16(b, 0);   // stored
            Le16(b, 0);   // time
            Le16(b, 0x21);  // date 1980-01-01
            Le32(b, crc);
            Le32(b, static_cast<uint32_t>(data.size()));
            Le32(b, static_cast<uint32_t>(data.size()));
            Le16(b, static_cast<uint32_t>(name.size()));
            Le16(b, 0);  // extra
        };
        Le32(out, 0x04034b50);
        common(out);
        Text(out, name);
        Text(out, data);

        Le32(central, 0x02014b50);
        Le16(central, 20);  // made by
        common(central);
        Le16(central, 0);  // comment
        Le16(central, 0);  // disk
        Le16(central, 0);  // internal attributes
        Le32(central, 0);  // external attributes
        Le32(central, offset);
        Text(central, name);
    }
    // The directory's start has to be read before it is appended; the end record below refers to
    // it.
    uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    Le32(out, 0x06054b50);
    Le16(out, 0);
    Le16(out, 0);
    Le16(out, static_cast<uint32_t>(files.size()));
    Le16(out, static_cast<uint32_t>(files.size()));
    Le32(out, static_cast<uint32_t>(central.size()));
    Le32(out, centralOffset);
    Le16(out, 0);
    return out;
}

}  // namespace enginetest
