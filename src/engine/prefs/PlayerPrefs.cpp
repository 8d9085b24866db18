#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct Store {
    std::string path;
    json values = json::object();
};

Store& store() {
    static Store s;
    return s;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Keeps the damaged file for whoever wants to look at it and frees its name.
void MoveAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".damaged-" + Timestamp();
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec)
        Log::Error("preferences '", path, "' are damaged (", why, ") and could not be moved to '", aside,
                   "': ", ec.message(), "; starting from defaults");
    else
        Log::Error("preferences '", path, "' are damaged (", why, "); kept as '", aside,
                   "', starting from defaults");
}

bool WriteAll(const std::string& file, const std::string& text, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
              fsync(fileno(f)) == 0;
    if (!ok) error = std::strerror(errno);
    if (std::fclose(f) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

const json* Find(const std::string& key) {
    const json& v = store().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    Store& s = store();
    s.path = path;
    s.values = json::object();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    if (!fs::is_regular_file(path, ec)) {
        // Never move aside what is not ours (a folder under that name, say).
        Log::Error("preferences '", path, "' is not a file; starting from defaults");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("preferences '", path, "' cannot be read; starting from defaults");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        MoveAside(path, "not valid JSON");
        return;
    }
    if (!parsed.is_object()) {
        MoveAside(path, "not a JSON object");
        return;
    }
    s.values = std::move(parsed);
}

const std::string& PlayerPrefs::path() { return store().path; }

void PlayerPrefs::Reset() {
    Store& s = store();
    s.path.clear();
    s.values = json::object();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // A hand-edited file may hold numbers beyond int; those read as missing.
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    auto i = v->get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                        : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const json* v = Find(key);
    if (!v || !v->is_number_float()) return defaultValue;
    return static_cast<float>(v->get<double>());
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const json* v = Find(key);
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

void PlayerPrefs::SetInt(const std::string& key, int value) { store().values[key] = value; }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; such a value would come back as null.
    if (!std::isfinite(value)) {
        Log::Warning("preference '", key, "': ", value, " cannot be stored; keeping the old value");
        return;
    }
    store().values[key] = static_cast<double>(value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { store().values[key] = value; }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) { store().values.erase(key); }

void PlayerPrefs::DeleteAll() { store().values = json::object(); }

bool PlayerPrefs::Save() {
    Store& s = store();
    if (s.path.empty()) {
        Log::Error("preferences: no file chosen (PlayerPrefs::Open); nothing saved");
        return false;
    }
    fs::path target(s.path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        Log::Error("preferences: cannot create the folder of '", s.path, "': ", ec.message());
        return false;
    }
    // Text that is not valid UTF-8 (keys included) is written with replacement characters rather than refused.
    std::string text = s.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string temp = s.path + ".tmp";
    std::string error;
    if (!WriteAll(temp, text, error)) {
        Log::Error("preferences: cannot write '", temp, "': ", error, "; '", s.path, "' is unchanged");
        // Only remove what we created: a folder of that name is not ours.
        if (fs::is_regular_file(temp, ec)) fs::remove(temp, ec);
        return false;
    }
    if (std::rename(temp.c_str(), s.path.c_str()) != 0) {
        Log::Error("preferences: cannot replace '", s.path, "' with '", temp, "': ", std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace engine
