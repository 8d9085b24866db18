/*
 * Holds progress values in one map per value type and makes itself the current store when built,
 * so code that goes through ProgressStore reads and writes here. The maps and the save counter are
 * public, letting a test prepare values and inspect the results directly.
 */
#pragma once
#include <map>
#include <string>

#include "game/progress/ProgressStore.h"

namespace testsupport {

// Progress kept in memory, made the current store for its lifetime: shows
// what the rules read and write, and that they leave the preference file be.
class MemoryProgressStore : public zdr::ProgressStore {
public:
    MemoryProgressStore() { zdr::ProgressStore::SetCurrent(this); }
    // Clears the current store whichever one is installed at that moment, so keep only one of
    // these alive at a time.
    ~MemoryProgressStore() override { zdr::ProgressStore::SetCurrent(nullptr); }
    MemoryProgressStore(const MemoryProgressStore&) = delete;
    MemoryProgressStore& operator=(const MemoryProgressStore&) = delete;

    int GetInt(const std::string& key, int fallback) const override {
        // Looks only among the ints: a key stored with SetFloat gives the fallback here. Using
        // find also keeps a read from adding an entry.
        auto it = ints.find(key);
        return it == ints.end() ? fallback : it->second;
    }
    float GetFloat(const std::string& key, float fallback) const override {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        auto it = texts.find(key);
        return it == texts.end() ? fallback : it->second;
    }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
    void SetFloat(const std::string& key, float value) override { floats[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { texts[key] = value; }
    bool HasKey(const std::string& key) const override {
        return ints.count(key) || floats.count(key) || texts.count(key);
    }
    void DeleteKey(const std::string& key) override {
        // One key can sit in several maps at once, so all three are cleared; erasing a key that is
        // absent does nothing.
        ints.erase(key);
        floats.erase(key);
        texts.erase(key);
    }
    bool Save() override {
        ++saves;
        return true;
    }

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;
    int saves = 0;
};

}  // namespace testsupport
