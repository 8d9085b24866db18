/*
 * Passes each progress call straight on to the static PlayerPrefs functions and holds no state of
 * its own, so all instances share the same values.
 */
#include "game/progress/PrefsProgressStore.h"

#include "engine/prefs/PlayerPrefs.h"

namespace zdr {

using engine::PlayerPrefs;

// The fallback goes along with the call, so PlayerPrefs decides when it applies.
int PrefsProgressStore::GetInt(const std::string& key, int fallback) const {
    return PlayerPrefs::GetInt(key, fallback);
}
float PrefsProgressStore::GetFloat(const std::string& key, float fallback) const {
    return PlayerPrefs::GetFloat(key, fallback);
}
std::string PrefsProgressStore::GetString(const std::string& key, const std::string& fallback) const {
    return PlayerPrefs::GetString(key, fallback);
}
void PrefsProgressStore::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
void PrefsProgressStore::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void PrefsProgressStore::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
bool PrefsProgressStore::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }
void PrefsProgressStore::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
// The setters do not call this; whoever changes progress has to save it, and check the result.
bool PrefsProgressStore::Save() { return PlayerPrefs::Save(); }

}  // namespace zdr
