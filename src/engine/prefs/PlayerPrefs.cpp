#include "engine/prefs/PlayerPrefs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileReader.h"
#include "engine/files/FileWriter.h"
#include "engine/files/FolderLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Far beyond what a player's records take; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;
// Another game saving holds the lock for a few milliseconds; far longer means it hangs.
constexpr double kLockWaitSeconds = 5;

struct Store {
    std::string path;
    std::string target;   // the file written: `path`, or what its link names
    std::string refused;  // why Save must leave the file alone; empty when it may write
    json values = json::object();
    // The file as this run last read or wrote it: what differs from it in
    // `values` is this run's change, the only thing a save writes over what
    // other games have saved since.
    json base = json::object();
    bool inMemory = false;  // kept for this run only: Save() writes nothing and succeeds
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
// False when it stays where it is (and so must not be written over).
bool MoveAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".damaged-" + Timestamp();
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = path + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("preferences '", path, "' are damaged (", why, ") and could not be moved to '", aside,
                   "': ", ec.message(), "; starting from defaults, and the file is left as it is");
        return false;
    }
    Log::Error("preferences '", path, "' are damaged (", why, "); kept as '", aside, "', starting from defaults");
    return true;
}

// The file holds one flat object of numbers and texts, which is all the store
// writes; anything else (nesting above all, which would cost stack and
// indentation without end) makes the file damaged.
class FlatReader : public json::json_sax_t {
public:
    explicit FlatReader(json& out) : out_(out) {}
    std::string why;

    bool null() override { return Refuse("a null value"); }
    bool boolean(bool) override { return Refuse("a true/false value"); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override {
        return std::isfinite(v) ? Put(v) : Refuse("a number out of range");
    }
    bool string(string_t& v) override { return Put(v); }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    bool start_object(std::size_t) override {
        if (depth_ > 0) return Refuse("nested values");
        ++depth_;
        return true;
    }
    bool key(string_t& k) override {
        key_ = k;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Refuse(depth_ == 0 ? "not a JSON object" : "nested values"); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (why.empty()) why = "not valid JSON";
        return false;
    }

private:
    template <class T>
    bool Put(T v) {
        if (depth_ != 1) return Refuse("not a JSON object");
        out_[key_] = v;
        return true;
    }
    bool Refuse(const char* reason) {
        why = reason;
        return false;
    }
    json& out_;
    std::string key_;
    int depth_ = 0;
};

const json* Find(const std::string& key) {
    const json& v = store().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

// Why the file cannot be taken at all; empty when it can be read (or is missing).
std::string Refusal(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return std::string("cannot be looked at: ") + std::strerror(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        // A link the player made (to keep the file elsewhere) keeps working: its file is read and replaced.
        std::error_code ec;
        fs::path resolved = fs::canonical(path, ec);
        if (ec) return "is a link to nothing (" + ec.message() + ")";
        target = resolved.string();
        if (::stat(target.c_str(), &st) != 0) return std::string("cannot be looked at: ") + std::strerror(errno);
    }
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file (a device or a pipe, say)";
    return {};
}

bool Parse(std::string_view text, json& out, std::string& why) {
    json parsed = json::object();
    FlatReader reader(parsed);
    const bool ok = json::sax_parse(text, &reader);
    out = ok ? std::move(parsed) : json::object();
    if (!ok) why = reader.why.empty() ? "not a JSON object" : reader.why;
    return ok;
}

// The values in `target` (none when it is missing or damaged, the damaged
// file moved aside; `found` tells); false, with `refused` set, when it must
// be left alone.
bool ReadFile(const std::string& target, json& out, std::string& refused, bool& found) {
    out = json::object();
    found = false;
    FileReader::Result file = FileReader::Read(target, kMaxFileBytes);
    if (file.status == FileReader::Status::Missing) return true;
    if (!file.ok()) {
        std::string why = file.status == FileReader::Status::TooLarge ? "larger than 1 MB"
                                                                      : "cannot be read: " + file.error;
        if (MoveAside(target, why)) return true;
        refused = "'" + target + "' could not be read nor moved aside";
        return false;
    }
    std::string why;
    if (!Parse(file.bytes, out, why)) {
        if (MoveAside(target, why)) return true;
        refused = "'" + target + "' is damaged and could not be moved aside";
        return false;
    }
    found = true;
    return true;
}

// `onto` with what this run changed since `base`: values set or changed, keys deleted.
json Merged(json onto, const json& base, const json& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        auto was = base.find(it.key());
        if (was == base.end() || *was != *it) onto[it.key()] = *it;
    }
    for (auto it = base.begin(); it != base.end(); ++it)
        if (!values.contains(it.key())) onto.erase(it.key());
    return onto;
}

std::string FolderOf(const std::string& target) {
    fs::path parent = fs::path(target).parent_path();
    return parent.empty() ? "." : parent.string();
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Store& s = store();
    s.path = path;
    s.target = path;
    s.refused.clear();
    s.values = json::object();
    s.base = json::object();
    s.inMemory = false;
    if (std::string why = Refusal(path, s.target); !why.empty()) {
        s.refused = "'" + path + "' " + why + " and is left alone";
        Log::Error("preferences ", s.refused, "; starting from defaults, nothing will be saved");
        return false;
    }
    // Under the lock no other game is midway through a save, so a temporary
    // file still there is what a game killed mid-save left behind.
    FolderLock lock(FolderOf(s.target), kLockWaitSeconds);
    if (lock.held()) FileWriter::RemoveLeftovers(s.target);
    bool found = false;
    const bool ok = ReadFile(s.target, s.values, s.refused, found);
    s.base = s.values;
    return ok;
}

bool PlayerPrefs::ReadText(std::string_view text, std::string& why) {
    Store& s = store();
    const bool ok = Parse(text, s.values, why);
    s.base = s.values;
    return ok;
}

const std::string& PlayerPrefs::path() { return store().path; }

void PlayerPrefs::Reset() {
    Store& s = store();
    s.path.clear();
    s.target.clear();
    s.refused.clear();
    s.values = json::object();
    s.base = json::object();
    s.inMemory = false;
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

void PlayerPrefs::OpenInMemory() {
    Reset();
    store().inMemory = true;
}

bool PlayerPrefs::Save() {
    Store& s = store();
    if (s.inMemory) return true;
    if (s.path.empty()) {
        Log::Error("preferences: no file chosen (PlayerPrefs::Open); nothing saved");
        return false;
    }
    if (!s.refused.empty()) {
        Log::Error("preferences not saved: ", s.refused);
        return false;
    }
    fs::path target(s.target);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        Log::Error("preferences: cannot create the folder of '", s.target, "': ", ec.message());
        return false;
    }
    // Other games on the same file may have saved since this one read it:
    // their records stay, this run's changes go on top.
    FolderLock lock(FolderOf(s.target), kLockWaitSeconds);
    if (!lock.held()) {
        Log::Error("preferences: cannot save '", s.target, "': ", lock.error(), "; the file is unchanged");
        return false;
    }
    // What came into the file's place since (a folder, a pipe) is left alone as at the start.
    std::string resolved = s.target;
    if (std::string why = Refusal(s.target, resolved); !why.empty()) {
        Log::Error("preferences: cannot save '", s.target, "': it ", why, "; it is left alone");
        return false;
    }
    json onDisk;
    std::string refused;
    bool found = false;
    if (!ReadFile(s.target, onDisk, refused, found)) {
        Log::Error("preferences not saved: ", refused);
        return false;
    }
    // Gone or damaged since: this run's values are all there is.
    json merged = found ? Merged(std::move(onDisk), s.base, s.values) : s.values;
    // Text that is not valid UTF-8 (keys included) is written with replacement characters rather than refused.
    std::string text = merged.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!FileWriter::WriteAtomically(s.target, text, error)) {
        Log::Error("preferences: cannot save '", s.target, "': ", error, "; the file is unchanged");
        return false;
    }
    s.values = merged;
    s.base = std::move(merged);
    return true;
}

}  // namespace engine
