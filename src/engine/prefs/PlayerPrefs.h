#pragma once
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store (int, float, text). One file under the
// user's data folder; Save() writes it atomically (temp file, fsync, rename).
// A damaged file (not one flat object of numbers and texts, or over 1 MB) is
// moved aside, reported, and the store starts empty. A file that cannot be
// taken (a folder, device or pipe, a link to nothing) is left alone: the
// store starts empty and every Save() fails. Games sharing the file do not
// undo each other: Save() re-reads it under a folder lock and writes only
// what this run changed since it last read or wrote it.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    // Chooses the file and loads it (missing file: empty store). False when
    // the file is left alone and will not be saved.
    static bool Open(const std::string& path);
    // An empty store that no file backs: every Save() succeeds and writes nothing.
    static void OpenInMemory();
    static const std::string& path();
    // Replaces the values in memory with those of a file's text (the file
    // stays as chosen); false, with the store empty and the reason in `why`,
    // when the text is damaged.
    static bool ReadText(std::string_view text, std::string& why);
    static void Reset();  // forget everything in memory, no file (tests)
};

}  // namespace engine
