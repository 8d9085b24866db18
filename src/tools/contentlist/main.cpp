// Writes the content list the start-up check reads: one line per shipped
// file, "crc32 size root/path", sorted, so a missing or damaged file is found
// before the game reads it.
//   contentlist --out FILE --root NAME=FOLDER... [--skip NAME/PATH...]
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Crc(const fs::path& file, unsigned long& crc, std::uintmax_t& size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    crc = crc32(0L, Z_NULL, 0);
    size = 0;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
        size += static_cast<std::uintmax_t>(got);
    }
    return !in.bad();
}

bool Skipped(const std::string& entry, const std::vector<std::string>& skips) {
    for (const std::string& s : skips)
        if (entry == s || (entry.size() > s.size() && entry.compare(0, s.size(), s) == 0 && entry[s.size()] == '/'))
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::pair<std::string, fs::path>> roots;
    std::vector<std::string> skips;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--out") {
            out = value;
        } else if (flag == "--root" && value.find('=') != std::string::npos) {
            roots.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else if (flag == "--skip") {
            skips.push_back(value);
        } else {
            std::cerr << "contentlist: unknown argument " << flag << "\n";
            return 2;
        }
    }
    if (out.empty() || roots.empty()) {
        std::cerr << "usage: contentlist --out FILE --root NAME=FOLDER... [--skip NAME/PATH...]\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (const auto& [name, folder] : roots) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string rel = fs::relative(it->path(), folder).generic_string();
            const std::string entry = name + "/" + rel;
            if (fs::equivalent(it->path(), out, ec) || Skipped(entry, skips)) continue;
            if (rel.find(' ') != std::string::npos || rel.find('\n') != std::string::npos) {
                std::cerr << "contentlist: " << entry << ": a shipped file's name holds no spaces\n";
                return 1;
            }
            unsigned long crc = 0;
            std::uintmax_t size = 0;
            if (!Crc(it->path(), crc, size)) {
                std::cerr << "contentlist: cannot read " << it->path() << "\n";
                return 1;
            }
            char head[32];
            std::snprintf(head, sizeof head, "%08lx ", crc);
            lines.push_back(head + std::to_string(size) + " " + entry);
        }
        if (ec) {
            std::cerr << "contentlist: cannot walk " << folder << ": " << ec.message() << "\n";
            return 1;
        }
    }
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.find(' ', 9) + 1) < b.substr(b.find(' ', 9) + 1);
    });
    const std::string temp = out + ".new";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << "# crc32 size file: every file the game ships, checked as it starts\n";
        for (const std::string& l : lines) file << l << "\n";
        if (!file.flush()) {
            std::cerr << "contentlist: cannot write " << temp << "\n";
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temp, out, ec);
    if (ec) {
        std::cerr << "contentlist: cannot write " << out << ": " << ec.message() << "\n";
        return 1;
    }
    return 0;
}
