// The expansion check as a desktop has it: every file of the content list
// is there with its size and CRC-32, and the probe picture is a whole PNG.
// The more-games page: the game draws it; the library says when and gives its icons.
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Library.h"

using cfn::Library;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNamedDamage = 10;  // the answer names this many damaged files at most
// Tested against the file size before a buffer of that size is allocated.
constexpr std::uintmax_t kMaxPng = 64u << 20;

// Takes checksum and length in one pass, 64 KiB at a time, so large content files are not held in
// memory.
bool FileCrc(const fs::path& file, uint32_t& crc, std::uintmax_t& size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    uLong c = crc32(0L, Z_NULL, 0);
    size = 0;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes count: a file of 100,000 bytes arrives as 65,536 and then 34,464.
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        c = crc32(c, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
        size += static_cast<std::uintmax_t>(got);
    }
    crc = static_cast<uint32_t>(c);
    // End of file sets the fail bit too, so only the bad bit tells of a real read error.
    return !in.bad();
}

// PNG stores its numbers highest byte first: 00 00 01 00 is 256.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Signature, every chunk's CRC, a header first and an end last.
bool WholePng(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // The smallest size possible: 8 bytes of signature, 25 for the header chunk (13 of data and 12
    // around it) and 12 for an empty end chunk.
    if (ec || size < 8 + 25 + 12 || size > kMaxPng) return false;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return false;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
    std::size_t at = 8;
    bool first = true;
    // A chunk is length, type, data and CRC, so it takes 12 bytes more than its data.
    while (at + 12 <= bytes.size()) {
        const uint64_t length = Be32(&bytes[at]);
        // The length comes from the file. In 64 bits the sum cannot wrap, and passing this test
        // keeps the reads of type, data and CRC inside the buffer.
        if (at + 12 + length > bytes.size()) return false;
        const uint8_t* type = &bytes[at + 4];
        // The CRC covers type and data but not the length field, hence the start at the type and
        // the 4 extra bytes.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
        if (crc != Be32(&bytes[at + 8 + length])) return false;
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (first && name != "IHDR") return false;
        first = false;
        at += 12 + length;
        // The end chunk must close the file exactly; bytes after it make the picture fail.
        if (name == "IEND") return at == bytes.size();
    }
    return false;
}

// "" when the entry is whole, else what is wrong with it.
std::string Damage(const std::string& entry, uint32_t crc, std::uintmax_t size,
                   const std::map<std::string, std::string>& roots) {
    // An entry is a root's name, a slash and a path below that root; the name is looked up among
    // the configured content roots.
    const std::size_t slash = entry.find('/');
    if (slash == std::string::npos) return entry + " (no folder)";
    auto root = roots.find(entry.substr(0, slash));
    if (root == roots.end()) return entry + " (unknown folder)";
    // A leading slash is refused because joining an absolute path would replace the root.
    // Normalising first catches climbs in the middle: "a/../../b" becomes "../b".
    const std::string rel = entry.substr(slash + 1);
    if (rel.empty() || rel.front() == '/' || fs::path(rel).lexically_normal().string().starts_with(".."))
        return entry + " (outside its folder)";
    uint32_t got = 0;
    std::uintmax_t gotSize = 0;
    if (!FileCrc(fs::path(root->second) / rel, got, gotSize)) return entry + " (missing)";
    // One reason is given per entry, and size is compared before checksum.
    if (gotSize != size) return entry + " (size)";
    if (got != crc) return entry + " (checksum)";
    return {};
}

// An empty result means all is whole; otherwise it holds texts naming what is wrong.
std::vector<std::string> Check(const std::string& list, const std::map<std::string, std::string>& roots,
                               const std::string& probe) {
    std::vector<std::string> damaged;
    std::size_t more = 0;
    // With 13 faults the first 10 are named and the closing line says "... and 3 more".
    auto note = [&](std::string what) {
        if (damaged.size() < kNamedDamage) damaged.push_back(std::move(what));
        else ++more;
    };
    std::ifstream in(list);
    if (list.empty() || !in) {
        note("content list " + list + " (missing)");
        return damaged;
    }
    std::string line;
    std::size_t number = 0, entries = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string crcText, entry;
        std::uintmax_t size = 0;
        // A line is an eight-character checksum in hex, a decimal size and a path. Fields are
        // split at white space, so a path cannot contain any.
        if (!(fields >> crcText >> size >> entry) || crcText.size() != 8) {
            note(list + ":" + std::to_string(number) + " (unreadable line)");
            continue;
        }
        uint32_t crc = 0;
        // stoul throws when it finds no number to read; caught here, that becomes one more fault
        // in the answer and the check goes on.
        try {
            crc = static_cast<uint32_t>(std::stoul(crcText, nullptr, 16));
        } catch (...) {
            note(list + ":" + std::to_string(number) + " (unreadable checksum)");
            continue;
        }
        ++entries;
        if (std::string d = Damage(entry, crc, size, roots); !d.empty()) note(std::move(d));
    }
    // A list without a single usable line would otherwise pass as complete.
    if (entries == 0) note("content list " + list + " (empty)");
    if (!probe.empty()) {
        const std::size_t slash = probe.find('/');
        // A probe without a slash names no root and is treated like an unknown one.
        auto root = slash == std::string::npos ? roots.end() : roots.find(probe.substr(0, slash));
        if (root == roots.end() || !WholePng(fs::path(root->second) / probe.substr(slash + 1)))
            note(probe + " (not a whole picture)");
    }
    if (more > 0) damaged.push_back("... and " + std::to_string(more) + " more");
    return damaged;
}

}  // namespace

extern "C" {

void ExpansionFileManager_init(int32_t rid, int32_t, int32_t, int32_t, const char*) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.expansionReceiver = rid;
}

void ExpansionFileManager_checkExpansionFiles(void) {
    Library& lib = Library::Get();
    {
        std::lock_guard lock(lib.mutex);
        // A check asked for while one runs is answered by that one.
        if (lib.checkRunning) return;
        // Set under the same lock as the test, so two callers cannot both queue a check.
        lib.checkRunning = true;
    }
    lib.thread.Post([] {
        Library& l = Library::Get();
        std::string list, probe;
        std::map<std::string, std::string> roots;
        {
            // The settings are copied so that the slow reading of files runs without the mutex,
            // which queries on other threads need.
            std::lock_guard lock(l.mutex);
            list = l.contentList;
            roots = l.contentRoots;
            probe = l.probePicture;
        }
        std::vector<std::string> damaged = Check(list, roots, probe);
        cfn::Answer a{0, 0, "ExpansionFileManager", {damaged.empty() ? "1" : "0"}, {}};
        for (std::string& d : damaged) a.args.push_back(std::move(d));
        // The receiver is read only now, so an init during the check redirects its answer. Once
        // the flag is cleared, a new request queues a fresh check.
        std::lock_guard lock(l.mutex);
        l.checkRunning = false;
        a.object = l.expansionReceiver;
        return std::vector<cfn::Answer>{a};
    });
}

}  // extern "C"
