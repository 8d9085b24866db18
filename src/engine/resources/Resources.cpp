/*
 * Turns a resource path without extension into a shared texture, sound or text object. A load
 * enters LoadCached, which answers from a cache of weak pointers or has Fetch check the path,
 * resolve it to a file and read the bytes; a small builder for the kind then makes the object.
 * Resolve keeps its own memo of found files, tied to the Vfs generation. The locks nest one way,
 * cache, then memo, then Vfs, so a builder must not call back into functions that take the cache
 * lock.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/resources/ImageHeader.h"
#include "engine/resources/Vfs.h"
#include "engine/resources/WavHeader.h"

namespace engine {
namespace {

struct KindInfo {
    const char* name;
    char keyPrefix;
    std::vector<std::string> extensions;
};

const KindInfo kTexture{"texture", 't', {".png", ".jpg", ".jpeg"}};
const KindInfo kAudio{"audio clip", 'a', {".wav", ".ogg"}};
// The last, empty entry lets extension-less files ("BuildSettings/BuildSettings") load as text.
const KindInfo kText{"text", 'x', {".txt", ".yaml", ".json", ".xml", ".bytes", ""}};

// LoadCached holds this one mutex through reading and decoding, so two threads asking for the same
// path at once do not build it side by side.
struct State {
    std::mutex mutex;
    // Weak, so a resource lives exactly as long as someone holds it.
    std::unordered_map<std::string, std::weak_ptr<void>> cache;
    GraphicsDevice* graphics = nullptr;
    AudioDevice* audio = nullptr;
};

State& state() {
    static State s;
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds only A to Z, so the bytes of accented UTF-8 letters must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The texture path "Sprites/Walk" becomes "t:sprites/walk". The prefix also protects the cast in
// LoadCached: the cache stores untyped pointers, so two kinds under one key would be cast to the
// wrong class.
std::string Key(const KindInfo& kind, std::string_view path) {
    std::string key(1, kind.keyPrefix);
    key += ':';
    for (char c : path) key += Lower(c);
    return key;
}

std::string Join(const std::string& dir, std::string_view name) {
    return dir.empty() ? std::string(name) : dir + "/" + std::string(name);
}

// Keeps empty parts, which is how IsSafePath notices them: "a//b" gives "a", "", "b". There is at
// least one part, so Search may take back(). The views point into the caller's path.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

std::string ExtensionList(const KindInfo& kind) {
    std::string s;
    for (const auto& e : kind.extensions) {
        if (!s.empty()) s += ' ';
        s += e.empty() ? "(none)" : e;
    }
    return s;
}

// Finds the file and reads it; nullopt (after the one warning) when it cannot.
std::optional<std::vector<uint8_t>> Fetch(const KindInfo& kind, std::string_view path, std::string& resolved) {
    // Checked here as well as in Resolve, which answers "" for a refused path and a missing file
    // alike, so that each gets its own warning.
    if (!Resources::IsSafePath(path)) {
        Log::Warning("resource path '", path, "' refused: it must be relative, without '..', '.', '\\' or empty parts");
        return std::nullopt;
    }
    resolved = Resources::Resolve(path, kind.extensions);
    if (resolved.empty()) {
        Log::Warning("resource '", path, "' not found (tried ", kind.name, ": ", ExtensionList(kind), ")");
        return std::nullopt;
    }
    auto bytes = Vfs::ReadBytes(resolved);
    if (!bytes) Log::Warning("resource '", path, "': cannot read '", resolved, "'");
    return bytes;
}

// Failures are not cached, so each further request for a broken path tries and warns again. A hit
// returns the object as first loaded, so its path() keeps the first caller's spelling.
template <class T, class Build>
std::shared_ptr<T> LoadCached(const KindInfo& kind, std::string_view path, Build build) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::string key = Key(kind, path);
    if (auto it = s.cache.find(key); it != s.cache.end())
        if (auto held = it->second.lock()) return std::static_pointer_cast<T>(held);
    std::string resolved;
    auto bytes = Fetch(kind, path, resolved);
    if (!bytes) return nullptr;
    std::shared_ptr<T> made = build(s, std::string(path), resolved, *bytes);
    if (made) s.cache[key] = made;
    return made;
}

bool StripBom(std::string& text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
        return true;
    }
    return false;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // An embedded NUL would cut the path short where it is passed on as a C string.
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    for (std::string_view part : Split(path))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

namespace {

// Walks the folders part by part, then ranks the files found in them. For "sprites/walk" the root
// listing yields "Sprites", and there "Walk.PNG" matches the wanted "walk.png", giving
// "Sprites/Walk.PNG". Returns "" when a folder or the file is missing. Expects a path that passed
// IsSafePath.
std::string Search(std::string_view path, const std::vector<std::string>& extensions) {
    // Content folders are case-sensitive, content authors are not: match each
    // part by listing its folder. Mounts may spell one folder differently, so
    // every matching spelling stays a candidate.
    std::vector<std::string_view> parts = Split(path);
    std::vector<std::string> dirs{""};
    // The last loop goes over the same folders once per extension, so listings are kept for the
    // length of one search.
    std::map<std::string, std::shared_ptr<const std::vector<std::string>>> listings;
    auto listing = [&](const std::string& dir) -> const std::vector<std::string>& {
        auto it = listings.find(dir);
        if (it == listings.end()) it = listings.emplace(dir, Vfs::Entries(dir)).first;
        return *it->second;
    };
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        std::vector<std::string> next;
        for (const auto& dir : dirs)
            for (const auto& entry : listing(dir))
                if (SameIgnoringCase(entry, parts[i]) && Vfs::IsDirectory(Join(dir, entry)))
                    next.push_back(Join(dir, entry));
        if (next.empty()) return {};
        dirs = std::move(next);
    }
    // An earlier mount wins whatever the spelling (an override folder must
    // beat the shipped content), then the extension order, then the exact spelling.
    std::vector<std::string> mounts = Vfs::SearchPath();
    auto mountIndex = [&](const std::string& file) {
        auto it = std::find(mounts.begin(), mounts.end(), Vfs::RealDir(file));
        return static_cast<std::size_t>(it - mounts.begin());
    };
    std::string best;
    std::tuple<std::size_t, std::size_t, bool> bestRank{};
    for (std::size_t e = 0; e < extensions.size(); ++e) {
        std::string want = std::string(parts.back()) + extensions[e];
        for (const auto& dir : dirs)
            for (const auto& entry : listing(dir)) {
                if (!SameIgnoringCase(entry, want)) continue;
                std::string file = Join(dir, entry);
                if (!Vfs::IsFile(file)) continue;
                bool respelled = file != std::string(path) + extensions[e];
                // Tuples compare left to right and false sorts before true: a respelled .jpg in
                // the first mount, (0, 1, true), beats an exact .png in the second, (1, 0, false).
                // On equal ranks the first one found stays.
                std::tuple<std::size_t, std::size_t, bool> rank{mountIndex(file), e, respelled};
                if (best.empty() || rank < bestRank) {
                    best = std::move(file);
                    bestRank = rank;
                }
            }
    }
    return best;
}

// The generation starts at 0 and the Vfs counter at 1, so the first Resolve sees a difference and
// adopts the current number.
struct Resolved {
    std::mutex mutex;
    uint64_t generation = 0;
    std::unordered_map<std::string, std::string> files;
};

}  // namespace

std::string Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) return {};
    // The answer only changes with the search path, and a level asks for the
    // same sheets and sounds again and again.
    static Resolved memo;
    // Keeps the case, unlike the cache key, because Search prefers the exact spelling. The
    // extensions belong in it too, as in "Sprites/Walk|.png|.jpg|.jpeg": the same path asked for
    // as a sound has another answer.
    std::string key(path);
    for (const auto& e : extensions) (key += '|') += e;
    std::lock_guard lock(memo.mutex);
    if (uint64_t g = Vfs::generation(); g != memo.generation) {
        memo.files.clear();
        memo.generation = g;
    }
    if (auto it = memo.files.find(key); it != memo.files.end()) return it->second;
    std::string found = Search(path, extensions);
    // Misses are remembered as "" too, until the generation changes.
    memo.files.emplace(std::move(key), found);
    return found;
}

bool Resources::HasTexture(std::string_view path) {
    return IsSafePath(path) && !Resolve(path, kTexture.extensions).empty();
}

bool Resources::HasAudioClip(std::string_view path) {
    return IsSafePath(path) && !Resolve(path, kAudio.extensions).empty();
}

TexturePtr Resources::LoadTexture(std::string_view path) {
    return LoadCached<Texture>(kTexture, path, [](State& s, std::string p, const std::string& file,
                                                  const std::vector<uint8_t>& bytes) -> TexturePtr {
        int w = 0, h = 0;
        std::shared_ptr<void> native;
        bool ok = s.graphics ? s.graphics->CreateTexture(file, bytes, w, h, native)
                             : ImageHeader::ReadSize(bytes, w, h);
        if (!ok) {
            Log::Warning("resource '", p, "': '", file, "' is not a picture that can be read");
            return nullptr;
        }
        return std::make_shared<Texture>(std::move(p), w, h, std::move(native));
    });
}

AudioClipPtr Resources::LoadAudioClip(std::string_view path) {
    return LoadCached<AudioClip>(kAudio, path, [](State& s, std::string p, const std::string& file,
                                                  const std::vector<uint8_t>& bytes) -> AudioClipPtr {
        double length = 0;
        std::shared_ptr<void> native;
        if (s.audio) {
            if (!s.audio->CreateClip(file, bytes, length, native)) {
                Log::Warning("resource '", p, "': '", file, "' is not a sound that can be played");
                return nullptr;
            }
        } else if (!WavHeader::ReadLength(bytes, length)) {
            length = 0;  // without a device only WAV lengths are known
        }
        return std::make_shared<AudioClip>(std::move(p), length, std::move(native));
    });
}

TextAssetPtr Resources::LoadText(std::string_view path) {
    return LoadCached<TextAsset>(kText, path, [](State&, std::string p, const std::string& file,
                                                 const std::vector<uint8_t>& bytes) -> TextAssetPtr {
        std::string text(bytes.begin(), bytes.end());
        // Editors on some systems start text files with a byte-order mark; parsers choke on it.
        bool raw = file.size() >= 6 && SameIgnoringCase(std::string_view(file).substr(file.size() - 6), ".bytes");
        // Judged by the resolved file, since the requested path usually carries no extension:
        // "data.bytes" keeps its first three bytes even if they look like a mark.
        if (!raw) StripBom(text);
        return std::make_shared<TextAsset>(std::move(p), std::move(text));
    });
}

// Erases the path under all three kinds. A load after this builds a new object even while holders
// still use the old one.
void Resources::Unload(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    for (const KindInfo* k : {&kTexture, &kAudio, &kText}) s.cache.erase(Key(*k, path));
}

// The objects themselves died with their last holder; this clears the leftover keys and the
// control blocks that the weak pointers kept allocated.
void Resources::UnloadUnusedAssets() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.cache, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t Resources::cachedCount() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.cache.size();
}

// Cached entries stay, so an object still held keeps the native data, or the lack of it, that it
// was loaded with.
void Resources::SetDevices(GraphicsDevice* graphics, AudioDevice* audio) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.graphics = graphics;
    s.audio = audio;
}

void Resources::Reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
    s.graphics = nullptr;
    s.audio = nullptr;
}

}  // namespace engine
