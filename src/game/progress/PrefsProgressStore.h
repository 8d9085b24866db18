#pragma once
#include "game/progress/ProgressStore.h"

namespace zdr {

// The progress in the preference file (engine::PlayerPrefs): the store of
// every installation until profiles come.
class PrefsProgressStore : public ProgressStore {
public:
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    bool Save() override;
};

}  // namespace zdr
