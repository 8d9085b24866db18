#pragma once
#include <string>

namespace zdr {

// Where the player's progress lives: the settings and the level records, as
// keys with a number or a text. The rules read and write it here, never the
// preference file itself, so a player profile or a cloud save can stand in
// by becoming the current store. A getter gives its fallback for a missing
// key; nothing is kept for good before Save().
class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // False when the progress could not be kept.
    virtual bool Save() = 0;

    // The store in use: the preference file until another is set.
    static ProgressStore& Current();
    // `store` serves from now on (it must outlive its use); none goes back
    // to the preference file, as does a reset of the class state.
    static void SetCurrent(ProgressStore* store);
};

}  // namespace zdr
