// Writes the content list the start-up check reads: one line per shipped
// file, "crc32 size root/path", sorted, so a missing or damaged file is found
// before the game reads it. With --bundles it writes instead the bundles'
// list (BundleContent.json beside their folder): each top folder's zip with
// its CRC-32, its assets and their GUIDs.
//   contentlist --out FILE --root NAME=FOLDER... [--skip NAME/PATH...]
//   contentlist --bundles DIR --root NAME=FOLDER... [--skip NAME/PATH...]
#include <zlib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the file in 64 KiB pieces, so a large file needs no more memory than a small one. An empty
// file succeeds with checksum 0 and size 0; false means it could not be opened or read.
bool Crc(const fs::path& file, unsigned long& crc, std::uintmax_t& size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    crc = crc32(0L, Z_NULL, 0);
    size = 0;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last read sets the stream's fail bit, but its bytes still count: 70000 bytes
        // arrive as 65536 and then 4464.
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
        size += static_cast<std::uintmax_t>(got);
    }
    // Reaching the end sets the eof and fail bits too, so bad() is what tells a real read error.
    return !in.bad();
}

// True for a skipped path itself and for what lies below it. The slash test keeps names with a
// common start apart: "content/Sound" covers "content/Sound/a.wav" but not "content/Sound2/a.wav".
// A skip is given without a slash at its end.
bool Skipped(const std::string& entry, const std::vector<std::string>& skips) {
    for (const std::string& s : skips)
        if (entry == s || (entry.size() > s.size() && entry.compare(0, s.size(), s) == 0 && entry[s.size()] == '/'))
            return true;
    return false;
}

}  // namespace

// One manifest: the zip's CRC-32, its assets (those no earlier bundle holds) and a GUID each.
int AddBundle(nlohmann::json& manifests, nlohmann::json& names, std::set<std::string>& listed, std::size_t& serial,
              const fs::path& dir, const std::string& name, const std::vector<std::string>& assets) {
    unsigned long crc = 0;
    std::uintmax_t size = 0;
    if (!Crc(dir / (name + ".zip"), crc, size)) {
        std::cerr << "contentlist: no bundle " << (dir / (name + ".zip")) << "\n";
        return 1;
    }
    // Parallel arrays: the GUID at an index belongs to the asset at the same index.
    nlohmann::json a = nlohmann::json::array(), g = nlohmann::json::array();
    for (const std::string& asset : assets) {
        // The earlier bundle's file wins where two hold one path (content before generated art).
        if (!listed.insert(asset).second) continue;
        char guid[40];
        const uLong pathCrc =
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(asset.data()), static_cast<uInt>(asset.size()));
        // Eight hex digits of the path's CRC, then the serial padded to at least eight. The serial
        // runs on across the bundles, so two paths with the same CRC still get different GUIDs;
        // the file's bytes play no part.
        std::snprintf(guid, sizeof guid, "%08lx%08zx", pathCrc, serial++);
        a.push_back(asset);
        g.push_back(guid);
    }
    manifests.push_back({{"<BundleName>k__BackingField", name},
                         {"<CRC>k__BackingField", static_cast<uint32_t>(crc)},
                         {"<Assets>k__BackingField", a},
                         {"<Guids>k__BackingField", g},
                         {"<Dependencies>k__BackingField", nlohmann::json::array()}});
    names.push_back(name);
    return 0;
}

// The bundles' list: one manifest a zip made by MakeBundles.cmake, in the order it made them.
int WriteBundles(const fs::path& dir, const std::vector<std::pair<std::string, fs::path>>& roots,
                 const std::vector<std::string>& skips) {
    nlohmann::json manifests = nlohmann::json::array(), names = nlohmann::json::array();
    // Shared by the AddBundle calls of all roots, so the order of the roots decides which bundle
    // owns a path found twice.
    std::set<std::string> listed;
    std::size_t serial = 0;
    for (const auto& [root, folder] : roots) {
        std::vector<fs::path> tops;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.is_directory() && e.path().filename() != "AssetBundles" &&
                !Skipped(root + "/" + e.path().filename().string(), skips))
                tops.push_back(e.path());
        // Directory iteration has no fixed order; sorting keeps the bundle order and the serials
        // the same from run to run.
        std::sort(tops.begin(), tops.end());
        if (root == "content") {
            // The loose top files, mounted at the top (MakeBundles.cmake packs them so).
            std::vector<std::string> loose;
            for (const auto& e : fs::directory_iterator(folder, ec))
                if (e.is_regular_file()) loose.push_back(e.path().filename().string());
            std::sort(loose.begin(), loose.end());
            if (!loose.empty()) {
                if (int rc = AddBundle(manifests, names, listed, serial, dir, "basegame_content_files", loose); rc != 0)
                    return rc;
            }
        }
        for (const fs::path& top : tops) {
            std::string lower = top.filename().string();
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::vector<std::string> assets;
            for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file())
                    assets.push_back(top.filename().string() + "/" + fs::relative(it->path(), top).generic_string());
            std::sort(assets.begin(), assets.end());
            // The bundle's name is lower-cased but the assets keep their case: folder Sound of
            // root content gives basegame_content_sound with assets such as Sound/a.wav.
            const std::string name = "basegame_" + root + "_" + lower;
            if (int rc = AddBundle(manifests, names, listed, serial, dir, name, assets); rc != 0) return rc;
        }
    }
    const nlohmann::json doc = {{"dlcToBundleMapping", nlohmann::json::array({{{"dlc", 0}, {"bundles", names}}})},
                                {"manifests", manifests}};
    // The list goes beside the folder: for out/bundles it is out/BundleContent.json. A slash at
    // the end of the path would put it inside instead.
    std::ofstream file(dir.parent_path() / "BundleContent.json", std::ios::trunc);
    file << doc.dump(1) << "\n";
    return file.flush() ? 0 : 1;
}

// Returns 0 on success, 1 when the list cannot be made or written, and 2 for bad arguments.
int main(int argc, char** argv) {
    std::string out, bundles;
    std::vector<std::pair<std::string, fs::path>> roots;
    std::vector<std::string> skips;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--out") {
            out = value;
        } else if (flag == "--bundles") {
            bundles = value;
        } else if (flag == "--root" && value.find('=') != std::string::npos) {
            // Splits at the first '=', so the folder may hold more of them: content=a=b gives the
            // folder a=b.
            roots.emplace_back(value.substr(0, value.find('=')), value.substr(value.find('=') + 1));
        } else if (flag == "--skip") {
            skips.push_back(value);
        } else {
            std::cerr << "contentlist: unknown argument " << flag << "\n";
            return 2;
        }
    }
    if (!bundles.empty() && !roots.empty()) return WriteBundles(bundles, roots, skips);
    if (out.empty() || roots.empty()) {
        std::cerr << "usage: contentlist --out FILE --root NAME=FOLDER... [--skip NAME/PATH...]\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (const auto& [name, folder] : roots) {
        std::error_code ec;
        // The walk reports errors through ec, which ends the loop; the test after it tells that
        // from a finished walk.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string rel = fs::relative(it->path(), folder).generic_string();
            const std::string entry = name + "/" + rel;
            // The list may lie inside a folder it describes; it cannot hold its own checksum, so
            // it is left out.
            if (fs::equivalent(it->path(), out, ec) || Skipped(entry, skips)) continue;
            // Spaces part the fields of a line and a newline ends it, so such a name would make
            // the list ambiguous.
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
    // Sorts by path. The checksum takes characters 0 to 7 and a space follows, so the search from
    // 9 finds the space after the size: in "0000abcd 120 content/a.png" that is 12, and the key
    // starts at 13.
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(a.find(' ', 9) + 1) < b.substr(b.find(' ', 9) + 1);
    });
    // Written under another name and then renamed, so a failed write leaves the former list whole.
    const std::string temp = out + ".new";
    {
        // The inner scope closes the file before the rename, which Windows can refuse for an open
        // one.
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
