/*
 * Writes generated files under a root and keeps a manifest of them. Each write records its path,
 * and finish compares those paths with the previous manifest to delete leftovers. Call finish
 * once, after the last write: a file not yet written by then counts as stale.
 */
#include "tools/artgen/OutputTree.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace artgen {

namespace fs = std::filesystem;

void OutputTree::write(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Recorded before the comparison below, so an unchanged file still counts as made and finish
    // keeps it.
    if (!written_.insert(path).second) throw std::runtime_error("two pictures or sounds want " + path);
    fs::path full = fs::path(root_) / path;
    {
        std::ifstream in(full, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return;
        }
    }
    fs::create_directories(full.parent_path());
    // The bytes go to a neighbouring file first, so a failed write leaves the old file in place.
    fs::path tmp = full;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + full.string());
    }
    fs::rename(tmp, full);
    ++changed_;
}

void OutputTree::write(const std::string& path, const std::string& text) {
    write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void OutputTree::finish() {
    fs::path manifest = fs::path(root_) / kManifest;
    std::ifstream in(manifest);
    std::string line;
    while (std::getline(in, line)) {
        // Lines containing \"..\" are skipped so that removal cannot climb out of the root.
        if (line.empty() || written_.count(line) || line.find("..") != std::string::npos) continue;
        std::error_code ec;
        fs::remove(fs::path(root_) / line, ec);
    }
    in.close();
    std::string list;
    for (const auto& p : written_) list += p + "\n";
    fs::create_directories(root_);
    std::ofstream out(manifest, std::ios::trunc);
    out << list;
}

}  // namespace artgen
