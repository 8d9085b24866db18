/*
 * Writes the player's settings and level records to a cloud slot as text, and reads them back.
 * Serialize turns the store into one line per key and Apply does the reverse, both bound to the
 * list from Keys. The coroutines Backup and Restore share Begin, which prepares the cloud slots.
 * From there busy_ marks a run under way until the coroutine ends, and status_ holds the text key
 * that OnGUI shows.
 */
#include "game/frontend/ProgressBackup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <climits>
#include <ctime>
#include <sstream>

#include "common/GUIDepth.h"
#include "common/Helpers.h"
#include "common/SettingKey.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Gui.h"
#include "framework/CloudSaveManager.h"
#include "game/core/LocalizationManager.h"
#include "game/level/GameAchievements.h"
#include "game/level/Level.h"
#include "game/progress/ProgressStore.h"

namespace zdr {
namespace {

using Cloud = QV::CloudSaveManager;

// A text without a translation shows as its key, so the status line isn't blank.
std::string Text(const std::string& key) {
    const std::string t = LocalizationManager::GetString(key);
    return t.empty() ? key : t;
}

}  // namespace

// The list decides both what is written and what is accepted. Taking a key out, or lowering
// LevelsCount, makes Apply refuse whole backups that still hold it. Each record has one key per
// level, from Duration0 upwards.
std::vector<std::string> ProgressBackup::Keys() {
    std::vector<std::string> keys;
    for (SettingKey k : {SettingKey::AudioEnabled, SettingKey::AudioLevel, SettingKey::MusicEnabled,
                         SettingKey::MusicLevel, SettingKey::TimedGame, SettingKey::TrickCamera,
                         SettingKey::LastLoadedLevel, SettingKey::Language, SettingKey::LastLoadedLevel2,
                         SettingKey::Sensibility})
        keys.push_back(SettingKeyName(k));
    keys.push_back(LocalizationManager::HasCustomLanguageKey);
    keys.push_back("LevelsInitialized");
    for (const char* record :
         {"Duration", "TricksTotal", "MinRating", "TricksPlayed", "RatingAchieved", "LevelCompleted", "LevelPerfect"})
        for (int i = 0; i < Level::LevelsCount; ++i) keys.push_back(record + std::to_string(i));
    return keys;
}

std::string ProgressBackup::Serialize() {
    const ProgressStore& store = ProgressStore::Current();
    std::ostringstream out;
    out << "# Pranko progress\n";
    for (const std::string& key : Keys()) {
        // Keys the store doesn't hold are left out, so a backup carries no made-up defaults.
        if (!store.HasKey(key)) continue;
        // The store keeps one kind per key: a number that reads the same with two fallbacks is of that kind.
        if (const int i = store.GetInt(key, INT_MIN); i == store.GetInt(key, INT_MAX)) {
            out << "i " << key << " " << i << "\n";
        } else if (const float f = store.GetFloat(key, -1e30f); f == store.GetFloat(key, 1e30f)) {
            char buffer[32];
            // to_chars writes the shortest digits that read back as the same float, and it ignores
            // the locale, so a decimal comma can't get into the backup.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
            out << "f " << key << " " << std::string(buffer, ec == std::errc() ? end : buffer) << "\n";
        } else {
            const std::string s = store.GetString(key, "");
            // One line holds one value, so a string with a newline in it can't be stored and is
            // passed over.
            if (s.find('\n') == std::string::npos) out << "s " << key << " " << s << "\n";
        }
    }
    return out.str();
}

// Works in two passes: the lines are all checked before the first value is written, so a malformed
// line or an unknown key returns false with the store untouched. Keys the backup doesn't name keep
// their present values.
bool ProgressBackup::Apply(const std::string& text) {
    struct Value {
        char kind;
        std::string key, text;
    };
    std::vector<Value> values;
    const std::vector<std::string> known = Keys();
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        // The search starts behind the kind and its space, so it finds the end of the key. In "i
        // Duration3 95" that is position 11, giving the key Duration3 and the text 95. Later
        // spaces belong to the value.
        const std::size_t sp = line.find(' ', 2);
        if (line.size() < 3 || line[1] != ' ' || sp == std::string::npos) return false;
        Value v{line[0], line.substr(2, sp - 2), line.substr(sp + 1)};
        // Only what a backup holds: a key of this game, of a kind it knows.
        if (std::find(known.begin(), known.end(), v.key) == known.end() || (v.kind != 'i' && v.kind != 'f' && v.kind != 's'))
            return false;
        values.push_back(std::move(v));
    }
    ProgressStore& store = ProgressStore::Current();
    for (const Value& v : values) {
        if (v.kind == 'i') {
            int i = 0;
            auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), i);
            // A number that can't be read is skipped and the key keeps its value; the other values
            // still go in.
            if (ec == std::errc()) store.SetInt(v.key, i);
        } else if (v.kind == 'f') {
            float f = 0;
            auto [p, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), f);
            // Infinity and NaN parse as floats, so they are sorted out here.
            if (ec == std::errc() && std::isfinite(f)) store.SetFloat(v.key, f);
        } else {
            store.SetString(v.key, v.text);
        }
    }
    return store.Save();
}

// Gives null when there is no active scene or it has no such component.
ProgressBackup* ProgressBackup::InScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->FindObjectOfType<ProgressBackup>(true) : nullptr;
}

void ProgressBackup::Start() { Helpers::AdjustRectangle(TextRect); }

bool ProgressBackup::Ready() {
    if (!GameAchievements::Ensure()) return false;  // the platform's folders are the player's, or there are none
    return true;
}

void ProgressBackup::StartBackup() {
    // A request during a run is dropped, not queued.
    if (busy_) return;
    StartCoroutine(Backup());
}

void ProgressBackup::StartRestore() {
    if (busy_) return;
    StartCoroutine(Restore());
}

// Reports in two ways: busy_ still false afterwards means nothing was begun and the caller just
// returns; busy_ true with ok false means the slots couldn't be prepared, and the caller has to
// report that and clear busy_. The flag is shared because the cloud's callback writes it too.
engine::Routine ProgressBackup::Begin(std::shared_ptr<bool> ok) {
    *ok = false;
    if (!Ready()) {
        status_ = kFailedKey;
        co_return;
    }
    busy_ = true;
    status_ = kWorkingKey;
    Cloud& cloud = *Cloud::Instance();
    *ok = true;
    // Slots that are already there count as success; otherwise one slot is set up and its result
    // decides.
    if (cloud.Slots().empty()) {
        engine::Routine init = cloud.InitAsync(1, [ok](const Cloud::Result& r) { *ok = r.ok(); });
        co_await init;
    }
}

engine::Routine ProgressBackup::Backup() {
    auto ok = std::make_shared<bool>(false);
    engine::Routine begin = Begin(ok);
    co_await begin;
    if (!busy_) co_return;
    Cloud& cloud = *Cloud::Instance();
    ProgressStore::Current().Save();
    const std::string text = Serialize();
    const std::time_t now = std::time(nullptr);
    char when[32] = "";
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", std::localtime(&now));
    Cloud::MetaData meta{{"title", "Pranko progress"}, {"time", when}};
    // The tests run in order, so after a failed Begin the slot isn't touched. The flag goes back
    // to false before the save, leaving it to the callback to report success.
    if (*ok && cloud.SetSlotMetaData(kSlot, meta) && cloud.SetSlotData(kSlot, Cloud::Bytes(text.begin(), text.end()))) {
        *ok = false;
        engine::Routine save = cloud.SaveSlotAsync(kSlot, [ok](const Cloud::Result& r) { *ok = r.ok(); });
        co_await save;
    } else {
        *ok = false;
    }
    status_ = *ok ? kDoneBackupKey : kFailedKey;
    if (!*ok) engine::Log::Warning("the progress could not be backed up");
    busy_ = false;
}

engine::Routine ProgressBackup::Restore() {
    auto ok = std::make_shared<bool>(false);
    engine::Routine begin = Begin(ok);
    co_await begin;
    if (!busy_) co_return;
    Cloud& cloud = *Cloud::Instance();
    // An empty slot isn't a failure: it gets its own message and no warning, but busy_ has to be
    // released here too.
    if (*ok && !cloud.SlotExists(kSlot)) {
        status_ = kNoneKey;
        busy_ = false;
        co_return;
    }
    // Shared with the callback, which fills it while this coroutine waits. Apply runs only once
    // the data has arrived, and its result counts towards the final status.
    auto data = std::make_shared<std::optional<Cloud::Bytes>>();
    if (*ok) {
        engine::Routine get = cloud.GetSlotDataAsync(kSlot, [ok, data](const Cloud::Result& r, const std::optional<Cloud::Bytes>& d) {
            *ok = r.ok() && d.has_value();
            *data = d;
        });
        co_await get;
    }
    *ok = *ok && data->has_value() && Apply(std::string((*data)->begin(), (*data)->end()));
    status_ = *ok ? kDoneRestoreKey : kFailedKey;
    if (!*ok) engine::Log::Warning("the progress could not be restored");
    busy_ = false;
}

void ProgressBackup::OnGUI() {
    // The status is empty until a first run sets it; after that the last result stays on screen
    // until another run replaces it.
    if (status_.empty() || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    Helpers::SetGUIDepth(GUIDepth::Menu);
    // status_ holds a key and is translated on each drawing, so the line follows the language in
    // use.
    Helpers::DrawLabel(TextRect, Text(status_), TextStyle);
}

void ProgressBackup::Reflect(engine::Reflector& r) {
    r.Field("TextRect", TextRect);
    r.Field("TextStyle", TextStyle);
}

}  // namespace zdr
