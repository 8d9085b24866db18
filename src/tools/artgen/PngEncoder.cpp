/*
 * Turns premultiplied ARGB pixels into a complete PNG held in memory. Encode converts and filters
 * the rows into one raw buffer, deflates that buffer in a single call, and frames the result with
 * chunk, which relies on put32 for its length and checksum. A failure in zlib is thrown as a
 * runtime_error.
 */
#include "tools/artgen/PngEncoder.h"

#include <zlib.h>

#include <stdexcept>

namespace artgen {

namespace {

// Most significant byte first, as PNG stores its integers: 0x01020304 becomes 01 02 03 04.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and data but not the length, so the start is noted after the
    // length is written.
    std::size_t start = out.size();
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(type[i]));
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngEncoder::Encode(const uint32_t* pixels, int width, int height, int stride) {
    // One filter byte precedes the pixels of each row: a width of 10 takes 41 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<uint8_t> raw(rowBytes * static_cast<std::size_t>(height));
    std::vector<uint8_t> row(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so the row offset is applied to a byte pointer before going
        // back to pixels.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = src[x];
            uint32_t a = p >> 24;
            uint8_t* d = &row[static_cast<std::size_t>(x) * 4];
            // Zero alpha has to leave here, because the conversion below divides by it.
            if (a == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Undoes the premultiplication, with a / 2 added to round to nearest: r = 64 at a =
            // 128 gives 16384 / 128 = 128.
            if (a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            d[0] = static_cast<uint8_t>(r);
            d[1] = static_cast<uint8_t>(g);
            d[2] = static_cast<uint8_t>(b);
            d[3] = static_cast<uint8_t>(a);
        }
        // "Sub" filter: each byte minus the one four to the left.
        uint8_t* out = &raw[static_cast<std::size_t>(y) * rowBytes];
        out[0] = 1;
        for (std::size_t i = 0; i < row.size(); ++i)
            out[1 + i] = static_cast<uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0));
    }
    // Run-length matching is most of what flat art needs, at a fraction of the time.
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) throw std::runtime_error("cannot compress a picture");
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    int rc = deflate(&z, Z_FINISH);
    // The stream is released before rc is tested, so the throw does not leak zlib's state.
    packed.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("cannot compress a picture");

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, standard filters, no interlace
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

}  // namespace artgen
