/*
 * Packs and unpacks whole gzip buffers in memory with zlib. Compress needs a single call because
 * its buffer is sized for the worst case. Decompress cannot know the unpacked size, so it grows
 * its output chunk by chunk up to a cap and then sorts the ways a stream can end into messages.
 */
#include "framework/Gzip.h"

#include <zlib.h>

#include <algorithm>

namespace QV {
namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's way of asking for the gzip wrapper
constexpr std::size_t kChunk = std::size_t{1} << 20;

}  // namespace

std::vector<uint8_t> Gzip::Compress(const std::vector<uint8_t>& bytes) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    // Even an empty input packs to a gzip header and trailer, so an empty result means failure.
    out.resize(rc == Z_STREAM_END ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(const std::vector<uint8_t>& bytes, std::string* why) {
    auto fail = [why](const char* text) -> std::optional<std::vector<uint8_t>> {
        if (why) *why = text;
        return std::nullopt;
    };
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) return fail("cannot start unpacking");
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    std::vector<uint8_t> out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        // Reached only while the stream is unfinished, so output of exactly 64 MiB still passes if
        // its end came with the last chunk.
        if (out.size() >= kMaxUnpacked) {
            inflateEnd(&z);
            return fail("unpacks past 64 MiB");
        }
        const std::size_t had = out.size();
        out.resize(std::min(had + kChunk, kMaxUnpacked));
        z.next_out = out.data() + had;
        z.avail_out = static_cast<uInt>(out.size() - had);
        rc = inflate(&z, Z_NO_FLUSH);
        // Cuts off the unwritten tail: if a chunk received 300 bytes, the size becomes had + 300,
        // where the next round goes on.
        out.resize(out.size() - z.avail_out);
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the input ended before the stream did
    }
    // Gzip allows several streams in a row; here a second one counts as leftover bytes.
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    // Tested first, because the next line would report damaged data as cut short.
    if (rc == Z_DATA_ERROR) return fail("damaged (bad data or check sum)");
    if (rc != Z_STREAM_END) return fail("cut short: the stream has no end");
    if (!whole) return fail("bytes after the stream's end");
    return out;
}

}  // namespace QV
