/*
 * Runs a scene's level object and keeps the class-wide settings and per-level records. Awake
 * prepares localization, places the zones and reads the first settings; Start finds the child
 * components, seeds the records, loads the full settings and only then publishes CurrentLevel and
 * starts the intro and behaviors. Update then serves the menus and the trick camera, while OnGUI
 * draws the fences. Records go through the progress store as integers, one key per record kind and
 * level: the setters check the index before writing, and the numeric getters clamp what they read.
 * The static members outlive the scene, so a later level starts with whatever the previous one
 * left there.
 */
#include "game/level/Level.h"

#include <algorithm>
#include <charconv>

#include "common/Helpers.h"
#include "common/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/progress/ProgressStore.h"
#include "engine/resources/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/characters/IPrankoMenus.h"
#include "game/core/IGameInfo.h"
#include "game/core/LocalizationManager.h"
#include "game/level/BuildSettings.h"
#include "game/level/ExitQuestion.h"
#include "game/level/LevelIntro.h"
#include "game/level/LevelLimits.h"
#include "game/level/LevelLoader.h"
#include "game/level/GameInfo.h"
#include "game/level/LevelCamera.h"
#include "game/level/GameInfo.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {


constexpr const char* kLevelsInitialized = "LevelsInitialized";

// Settings and records live in the player's progress store.
ProgressStore& Store() { return ProgressStore::Current(); }

// The index is appended without a separator or padding: record "Duration" and level 3 give
// "Duration3". Changing this form would orphan the values already stored.
std::string Key(const char* record, int level) { return record + std::to_string(level); }

// Gate for the record setters; `what` only names the refused value in the warning. The getters do
// not pass through here: for an index without a stored value they fall back to their default.
bool Writable(int level, const char* what) {
    if (Level::IsRecordIndex(level)) return true;
    engine::Log::Warning("Level record index ", level, " is outside 0..", Level::LevelsCount - 1, "; ", what,
                         " is not saved");
    return false;
}

// The type of the default picks the overload, and with it the store's GetInt or GetFloat. A
// setting kept as a float therefore needs a float default, which is why callers write 10.0f or
// cast an int constant.
int GetSetting(SettingKey key, int defaultValue) { return Store().GetInt(SettingKeyName(key), defaultValue); }

float GetSetting(SettingKey key, float defaultValue) {
    return Store().GetFloat(SettingKeyName(key), defaultValue);
}

// Reaches the object and its direct children only; deeper descendants keep their own active flag.
void SetActiveWithChildren(engine::GameObject& go, bool on) {
    go.SetActive(on);
    for (std::size_t i = 0; i < go.childCount(); ++i) go.child(i)->SetActive(on);
}

}  // namespace

// ---- records -------------------------------------------------------------

// A preference file may be edited or damaged: what is read stays inside the
// level's limits, as every loop and picture over the records expects.
int Level::GetDuration(int level) {
    // Durations are stored in seconds while the limit is given in minutes, hence the factor 60.
    // SeedLevelRecords makes the same conversion when it writes.
    constexpr int kLongestSeconds = static_cast<int>(LevelLimits::kLongestMinutes) * 60;
    return std::clamp(Store().GetInt(Key("Duration", level), 0), 0, kLongestSeconds);
}
int Level::GetTricksTotal(int level) {
    return std::clamp(Store().GetInt(Key("TricksTotal", level), 0), 0, LevelLimits::kMostTricks);
}
int Level::GetMinRating(int level) {
    return std::clamp(Store().GetInt(Key("MinRating", level), 0), 0, LevelLimits::kBestRating);
}
// No more played than the level has (a level without a stored total: the most any level has).
int Level::GetTricksPlayed(int level) {
    // With a stored total of 8, a stored count of 12 reads as 8. A total of 0 means unknown here,
    // so the general maximum applies instead of forcing the count to 0.
    const int total = GetTricksTotal(level);
    return std::clamp(Store().GetInt(Key("TricksPlayed", level), 0), 0, total > 0 ? total : LevelLimits::kMostTricks);
}
int Level::GetRatingAchieved(int level) {
    return std::clamp(Store().GetInt(Key("RatingAchieved", level), 0), 0, LevelLimits::kBestRating);
}

void Level::SetDuration(int level, int duration) {
    if (Writable(level, "Duration")) Store().SetInt(Key("Duration", level), duration);
}

void Level::SetTricksTotal(int level, int tricksTotal) {
    if (Writable(level, "TricksTotal")) Store().SetInt(Key("TricksTotal", level), tricksTotal);
}

void Level::SetMinRating(int level, int minRating) {
    if (Writable(level, "MinRating")) Store().SetInt(Key("MinRating", level), minRating);
}

void Level::SetTricksPlayed(int level, int tricksPlayed, bool force) {
    if (!Writable(level, "TricksPlayed")) return;
    // The comparison uses the clamped reading, not the raw stored number. The new value itself is
    // written as given, since the limit is applied on reading. An equal count writes nothing.
    if (force || GetTricksPlayed(level) < tricksPlayed) Store().SetInt(Key("TricksPlayed", level), tricksPlayed);
}

void Level::SetRatingAchieved(int level, int rating, bool force) {
    if (!Writable(level, "RatingAchieved")) return;
    if (force || GetRatingAchieved(level) < rating) Store().SetInt(Key("RatingAchieved", level), rating);
}

// Both outputs are always assigned, and a missing mark reads as false. Only the exact value 1
// counts as set.
void Level::IsLevelPassed(int level, bool& isLevelPassed, bool& isLevelPerfect) {
    isLevelPassed = Store().GetInt(Key("LevelCompleted", level), 0) == 1;
    isLevelPerfect = Store().GetInt(Key("LevelPerfect", level), 0) == 1;
}

void Level::SetLevelCompleted(int level, bool won, bool perfect, bool force) {
    if (!Writable(level, "LevelCompleted")) return;
    bool completed = false, wasPerfect = false;
    IsLevelPassed(level, completed, wasPerfect);
    // The two marks are kept independently. After a plain win (1 and 0), a later perfect win
    // raises the second mark and leaves the first; a later loss takes neither back unless forced.
    if (!completed || force) Store().SetInt(Key("LevelCompleted", level), won ? 1 : 0);
    if (!wasPerfect || force) Store().SetInt(Key("LevelPerfect", level), perfect ? 1 : 0);
}

void Level::SaveScore(int levelIndex, int completedTricksCount, int finalViewerRating, bool won, bool perfect,
                      bool force) {
    // Checked once up front, so a bad index gives a single warning instead of one from each setter
    // below, and the store is not saved for nothing.
    if (!Writable(levelIndex, "the score")) return;
    SetTricksPlayed(levelIndex, completedTricksCount, force);
    SetRatingAchieved(levelIndex, finalViewerRating, force);
    SetLevelCompleted(levelIndex, won, perfect, force);
    // The setters only change values in the store; this one Save covers all the results of the
    // game together.
    Store().Save();
}

void Level::ResetData() {
    // Force is needed because zeros and false marks would otherwise never replace better stored
    // results. Each pass also saves the store.
    for (int i = 0; i < LevelsCount; ++i) SaveScore(i, 0, 0, false, false, true);
}

int Level::RecordIndexOfBuildPlace(int buildIndex, bool secondEdition) {
    if (buildIndex < 0) return -1;
    // First edition: place 2 gives record 0 and place 19 gives 17, while place 20 gives 18 and is
    // refused below. Second edition: place 3 gives 18 and place 16 gives 31; place 17 gives 32,
    // which the final range check turns into -1 while LevelsCount is 32.
    const int record = secondEdition ? buildIndex + 15 : buildIndex - 2;
    // The first edition's records stop where the second's begin: a showroom listed
    // after its levels must never write over a holiday record.
    if (!secondEdition && record >= FirstSecondEditionRecord) return -1;
    return IsRecordIndex(record) ? record : -1;
}

int Level::RunningLevelRecordIndex() {
    return RecordIndexOfBuildPlace(engine::SceneManager::activeBuildIndex(),
                                   BuildSettings::CurrentAppName == AppName::ZDR2);
}

// Reads as closed when the scene has no exit question, and also before Start has looked for one.
bool Level::IsExitConfirmationShown() const { return ExitMessage && ExitMessage->IsShown(); }

// The player's setting or the running level's own flag is enough. CurrentLevel is tested because
// this static method can be called before any level has started.
bool Level::IsTrickCameraEnabled() { return TrickCamera || (CurrentLevel && CurrentLevel->ForceTrickCamera); }

// ---- settings ------------------------------------------------------------

void Level::LoadSettingsAwake() {
    // With settings disabled the class-wide values stay as they were, whether from an earlier
    // scene or from their initial state; they are not reset to defaults.
    if (SettingsDisabled) return;
    // GameLanguage, AudioEnabled and AudioLevel are references into LocalizationManager and
    // SoundSettings, so assigning them here changes the value those classes hold as well.
    GameLanguage = static_cast<int>(LocalizationManager::GetCurrentLanguage());
    MusicEnabled = GetSetting(MusicEnabledKey, 1) == 1;
    AudioEnabled = GetSetting(AudioEnabledKey, 1) == 1;
    MusicLevel = GetSetting(MusicLevelKey, static_cast<float>(MaxMusicLevel));
    AudioLevel = GetSetting(AudioLevelKey, static_cast<float>(MaxAudioLevel));
}

// Repeats the reads of LoadSettingsAwake and adds the rest: timed game, trick camera, sensibility
// and the language shown as picked in the controls. MusicPlayer must already be set, or the music
// part at the end is skipped; Start sees to that order.
void Level::LoadSettings() {
    if (SettingsDisabled) return;
    MusicEnabled = GetSetting(MusicEnabledKey, 1) == 1;
    AudioEnabled = GetSetting(AudioEnabledKey, 1) == 1;
    MusicLevel = GetSetting(MusicLevelKey, 10.0f);
    AudioLevel = GetSetting(AudioLevelKey, 10.0f);
    TimedGame = GetSetting(TimedGameKey, 1) == 1;
    TrickCamera = GetSetting(TrickCameraKey, 0) == 1;
    GameLanguage = static_cast<int>(LocalizationManager::GetCurrentLanguage());
    Sensibility = GetSetting(SensibilityKey, 0.5f);
    ControlsSelectedLang = LanguageFromInt(GameLanguage);
    if (LevelMusic* music = MusicPlayer.get()) {
        // Music needs both switches. Turning audio off therefore silences the level music even
        // while the music setting is still on.
        if (AudioEnabled && MusicEnabled) music->PlayLevelMusic();
        else music->StopAllSounds();
    }
}

void Level::SeedLevelRecords() {
    // The mark in the store makes this a one-time job: once it is set, changed tables in a scene
    // no longer reach the stored limits.
    if (Store().GetInt(kLevelsInitialized, 0) == 1) return;
    // The three tables are parallel, one entry per level, so only the part they share can be used.
    // Lengths 16, 15 and 16 seed the first 15 levels.
    const std::size_t n = std::min({Durations.size(), TricksTotal.size(), MinRatings.size()});
    if (Durations.size() != n || TricksTotal.size() != n || MinRatings.size() != n) {
        engine::Log::Warning(Where(), ": ", gameObject().path(), ": Level.Durations, Level.TricksTotal and ",
                             "Level.MinRatings differ in length (", Durations.size(), ", ", TricksTotal.size(), ", ",
                             MinRatings.size(), "); seeding the first ", n);
    }
    if (n == 0) return;  // nothing written: a later scene with the table still seeds
    for (std::size_t i = 0; i < n; ++i) {
        const int level = static_cast<int>(i);
        // A table longer than the record range ends here with one warning. The records before it
        // are kept, and the mark is still set after the loop.
        if (!IsRecordIndex(level)) {
            engine::Log::Warning(Where(), ": ", gameObject().path(), ": Level.Durations has ", n,
                                 " entries; records from ", LevelsCount, " on are not saved");
            break;
        }
        // Limits a table entry to 0..most and logs an error naming the table and index when that
        // changes it, so a wrong scene value is noticed but does not stop the seeding.
        auto inRange = [&](const char* table, int value, int most) {
            const int kept = std::clamp(value, 0, most);
            if (kept != value)
                engine::Log::Error(Where(), ": ", gameObject().path(), ": Level.", table, "[", i, "] ", value,
                                   " is outside 0..", most, "; ", kept, " is stored");
            return kept;
        };
        // Table entries are minutes and records are seconds: 5 becomes 300, if the limit allows 5.
        // Clamping comes before the multiplication, so a huge entry cannot overflow it.
        SetDuration(level, inRange("Durations", Durations[i], static_cast<int>(LevelLimits::kLongestMinutes)) * 60);
        SetTricksTotal(level, inRange("TricksTotal", TricksTotal[i], LevelLimits::kMostTricks));
        SetMinRating(level, MinRatings[i]);
    }
    // Set after the records, so a run that ends inside the loop leaves the mark unset and the next
    // start seeds again.
    Store().SetInt(kLevelsInitialized, 1);
    Store().Save();
    engine::Log::Info("level records seeded: limits of ", std::min<std::size_t>(n, LevelsCount), " levels");
}

// ---- zones -----------------------------------------------------------------

bool Level::ZoneIndex(const std::string& objectName, int& index) {
    // The length test rejects a bare "Zone". The whole rest must then be a number: "Zone5a" fails
    // because parsing stops before the end, and "Zone-1" because the result is negative. "Zone05"
    // and "Zone5" both give 5. On failure `index` may already have been changed, so use it only
    // when the result is true.
    if (objectName.size() <= 4 || objectName.compare(0, 4, "Zone") != 0) return false;
    const char* b = objectName.data() + 4;
    const char* e = objectName.data() + objectName.size();
    auto [p, ec] = std::from_chars(b, e, index);
    return ec == std::errc() && p == e && index >= 0;
}

std::string Level::Where() const {
    const auto& scene = gameObject().scene();
    return scene.sourcePath().empty() ? "scene " + scene.name() : scene.sourcePath();
}

// Meant to run once per scene. Each zone's x and z are shifted from where they stand, and its name
// key is replaced by the translated text, so a second pass would shift the zones again and look up
// text as if it were a key.
void Level::PlaceZones() {
    const auto& scene = gameObject().scene();
    engine::GameObject* controller = scene.FindWithTag("ZoneController");
    if (!controller) return;  // the menu scene has no zones
    const engine::Vector3 c = controller->position();

    struct Table {
        const char* name;
        std::size_t size;
    };
    // These tables must all have an entry at the zone's index. ZonesNameString is left out because
    // a zone can bring its own name key, and a missing name does not prevent placing.
    const Table tables[] = {{"ZonesY", ZonesY.size()},
                            {"ZonesHeightDeltas", ZonesHeightDeltas.size()},
                            {"ZonesSizes", ZonesSizes.size()},
                            {"ZonesPlayLeft", ZonesPlayLeft.size()},
                            {"ZonesPlayRight", ZonesPlayRight.size()}};

    for (engine::GameObject* go : scene.FindGameObjectsWithTag("Zone")) {
        Zone* zone = go->GetComponent<Zone>();
        if (!zone) {
            engine::Log::Error(Where(), ": ", go->path(), ": tagged \"Zone\" but has no Zone component; not placed");
            continue;
        }
        int n = 0;
        if (!ZoneIndex(go->name(), n)) {
            engine::Log::Error(Where(), ": ", go->path(), ": zone name \"", go->name(),
                               "\" has no number after \"Zone\"; not placed");
            continue;
        }
        bool complete = true;
        // Runs through all tables without stopping at the first gap, so one start reports
        // everything missing for the zone. Past this loop, indexing these tables with n is within
        // bounds.
        for (const Table& t : tables) {
            if (static_cast<std::size_t>(n) < t.size) continue;
            engine::Log::Error(Where(), ": ", gameObject().path(), ": Level.", t.name, " has ", t.size,
                               " entries, none for ", go->name(), " (index ", n, "); the zone is not placed");
            complete = false;
        }
        if (!complete) continue;

        const engine::Vector3 own = go->position();
        // The controller acts as the origin. With it at (10, 2, 0), a zone at x 3, z 1 and a
        // ZonesY entry of 0.5 lands at (13, 2.5, 1); the zone's own y is ignored.
        go->SetPosition({own.x + c.x, ZonesY[n] + c.y, own.z + c.z});
        zone->HeightDelta = ZonesHeightDeltas[n];
        if (auto* box = go->GetComponent<engine::BoxCollider>()) {
            box->size = ZonesSizes[n];
        } else {
            engine::Log::Warning(Where(), ": ", go->path(), ": zone has no BoxCollider to size");
        }
        zone->SetPlayLeft(ZonesPlayLeft[n]);
        zone->SetPlayRight(ZonesPlayRight[n]);

        // The zone's own key has priority, and the table fills in only when that is empty.
        std::string key = zone->NameString;
        if (key.empty()) {
            if (static_cast<std::size_t>(n) < ZonesNameString.size()) {
                key = ZonesNameString[n];
            } else {
                engine::Log::Error(Where(), ": ", gameObject().path(), ": Level.ZonesNameString has ",
                                   ZonesNameString.size(), " entries, none for ", go->name());
            }
        }
        zone->NameString = LocalizationManager::GetString(key);

        // Taken after SetPosition, so the location includes the controller's offset. A scene
        // without a placed zone of this name leaves the earlier static values in place. The start
        // zone is tested separately, so one zone can serve as both.
        if (go->name() == EntranceZoneName) {
            EntranceLocation = go->position() + EntranceLocationOffset;
            EntranceZone = zone;
        }
        if (go->name() == StartZoneName) {
            StartLocation = go->position() + StartLocationOffset;
            StartZone = zone;
        }
    }
}

// ---- lifecycle -------------------------------------------------------------

void Level::Awake() {
    BuildSettings::Instance();
    // Localization has to be initialized before PlaceZones, which translates the zone names.
    if (auto* loc = GetComponentInChildren<LocalizationManager>()) {
        loc->Initialize();
    } else {
        engine::Log::Warning(Where(), ": ", gameObject().path(), ": no LocalizationManager below the level; texts stay empty");
    }
    PlaceZones();
    LoadSettingsAwake();
}

void Level::SizeFences() {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    for (engine::Rect& r : FenceRects) {
        // The width follows the screen's shape: a 4:3 screen has h / w = 0.75 and gets 1.75, while
        // 1920 by 1080 gets 0.5625 * 1.75 / 0.75 = 1.3125. The test on w avoids dividing by zero,
        // and the rectangle then keeps its scene width.
        if (!IgnoreFenceSize && w > 0) r.width = h / w * 1.75f / 0.75f;
        Helpers::AdjustRectangle(r);
    }
    // Reported once at start; OnGUI silently takes the shortest length at every repaint.
    if (FenceTextures.size() != FenceRects.size() || FencePositions.size() != FenceRects.size()) {
        engine::Log::Warning(Where(), ": ", gameObject().path(), ": Level.FenceTextures, Level.FenceRects and ",
                             "Level.FencePositions differ in length (", FenceTextures.size(), ", ",
                             FenceRects.size(), ", ", FencePositions.size(), "); drawing the shortest");
    }
}

// The order matters: MusicPlayer is found before LoadSettings, which starts or stops it, and
// records and settings are in place before the referee's InitializeTime. CurrentLevel is set
// before the intro and the behaviors run, so they can already find this level.
void Level::Start() {
    LevelLoader = GetComponentInChildren<zdr::LevelLoader>(true);
    ExitMessage = GetComponentInChildren<ExitQuestion>(true);
    MusicPlayer = GetComponentInChildren<LevelMusic>();

    SizeFences();
    engine::Resources::UnloadUnusedAssets();
    SeedLevelRecords();
    LoadSettings();
    if (GameInfo* game = GameInfo::Instance.get()) game->InitializeTime();
    CurrentLevel = this;
    IntroAnimation = GetComponentInChildren<LevelIntro>(true);
    if (IntroAnimation) IntroAnimation->StartAnimation();

    for (std::size_t i = 0; i < LevelBehaviors.size(); ++i) {
        if (LevelBehavior* b = LevelBehaviors[i].get()) {
            b->OnLevelStarted();
        } else {
            engine::Log::Warning(Where(), ": ", gameObject().path(), ": Level.LevelBehaviors[", i, "] is empty");
        }
    }
}

void Level::Update() {
    // Pranko opens the pause menu with the back key once the referee runs
    // the level; a scene without a referee still answers it.
    if (!IGameInfo::Current() && engine::Input::GetKeyUp(engine::KeyCode::Escape))
        if (IPrankoMenus* menus = IPrankoMenus::Current()) menus->ToggleInGameMenu();
    // Deactivating the object does not leave this method, so the code below still runs in the same
    // call.
    if (ReturnToMainOnEsc && engine::Input::GetKey(engine::KeyCode::Escape) && MainMenu) {
        MainMenu->SetActive(true);
        gameObject().SetActive(false);
    }
    // The request flag is static, so it can be raised in one scene and wait until a level with all
    // three menus linked handles it. It is cleared at once so the menus switch only once per
    // request.
    if (OpenLevelSelection && MainMenu && LevelSelectionMenu && LevelSelectionMenu2) {
        OpenLevelSelection = false;
        // A level that did not say which selection to open (no HUD set
        // MenuLoader) returns to the running edition's one, never to an empty screen.
        int which = MenuLoader;
        if (which != 1 && which != 2) which = BuildSettings::CurrentAppName == AppName::ZDR2 ? 2 : 1;
        SetActiveWithChildren(*MainMenu, false);
        SetActiveWithChildren(which == 1 ? *LevelSelectionMenu : *LevelSelectionMenu2, true);
        // Back to "no choice", so an old choice cannot decide the next request.
        MenuLoader = 0;
    }
    // The trick camera: while the referee asks for it, the view stays on Grumbold.
    if (GameInfo* referee = GameInfo::Instance.get()) {
        // Decided afresh on each update, so the flag drops as soon as the referee stops asking,
        // the setting goes off or the tutorial is on. Snapping each time keeps the view from
        // drifting away between updates.
        if (IsTrickCameraEnabled() && referee->StartTrickCamera && !referee->IsTutorialEnabled) {
            if (LevelCamera* camera = referee->GameCamera.get()) camera->SnapToGrumboldImmediate();
            referee->IsTrickCameraOn = true;
        } else {
            referee->IsTrickCameraOn = false;
        }
    }
}

void Level::OnGUI() {
    Helpers::SetGUIDepth(FenceDepth);
    // Events other than Repaint draw nothing; the depth above is set for every event, even with
    // fences disabled.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint || DisableFences) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const std::size_t n = std::min({FenceTextures.size(), FenceRects.size(), FencePositions.size()});
    const float h = static_cast<float>(engine::Screen::height);
    for (std::size_t i = 0; i < n; ++i) {
        if (!FenceTextures[i]) continue;
        const engine::Vector3 p = cam->WorldToScreenPoint(FencePositions[i]);
        // The projected point counts y from the bottom and the GUI from the top, hence the flip:
        // at height 1080, a y of 300 is drawn at 780.
        engine::Gui::DrawTexture({p.x, h - p.y, FenceRects[i].width, FenceRects[i].height}, FenceTextures[i]);
    }
}

// The strings are the names the scene's values are tied to, so keep them when renaming a member.
// LevelLoader and ExitMessage are not listed because Start finds them.
void Level::Reflect(engine::Reflector& r) {
    r.Field("ZonesHeightDeltas", ZonesHeightDeltas);
    r.Field("ZonesY", ZonesY);
    r.Field("ZonesSizes", ZonesSizes);
    r.Field("ZonesPlayLeft", ZonesPlayLeft);
    r.Field("ZonesPlayRight", ZonesPlayRight);
    r.Field("ZonesNameString", ZonesNameString);
    r.Field("StartLocationOffset", StartLocationOffset);
    r.Field("EntranceLocationOffset", EntranceLocationOffset);
    r.Field("StartZoneName", StartZoneName);
    r.Field("EntranceZoneName", EntranceZoneName);
    r.Field("ReturnToMainOnEsc", ReturnToMainOnEsc);
    r.Field("MainMenu", MainMenu);
    r.Field("LevelSelectionMenu", LevelSelectionMenu);
    r.Field("LevelSelectionMenu2", LevelSelectionMenu2);
    r.Field("FenceDepth", FenceDepth);
    r.Field("FenceTextures", FenceTextures);
    r.Field("IgnoreFenceSize", IgnoreFenceSize);
    r.Field("FenceRects", FenceRects);
    r.Field("FencePositions", FencePositions);
    r.Field("Durations", Durations);
    r.Field("TricksTotal", TricksTotal);
    r.Field("MinRatings", MinRatings);
    r.Field("ForceTrickCamera", ForceTrickCamera);
    r.Field("IsTutorial", IsTutorial);
    r.Field("SettingsDisabled", SettingsDisabled);
    r.Field("LevelBehaviors", LevelBehaviors);
    r.Field("DisableFences", DisableFences);
}

// Returns the static members to a fresh state without touching the progress store. AudioEnabled,
// AudioLevel and GameLanguage are references, so SoundSettings and LocalizationManager are reset
// with them. A new static member needs a line here, and the count of 32 must match the header's
// initial value.
void Level::ResetClassState() {
    StartLocation = {};
    StartZone.reset();
    EntranceLocation = {};
    EntranceZone.reset();
    MusicPlayer.reset();
    MusicEnabled = AudioEnabled = false;
    MusicLevel = AudioLevel = 0;
    TimedGame = TrickCamera = false;
    GameLanguage = 0;
    Sensibility = 0;
    OpenLevelSelection = false;
    CurrentLevel.reset();
    LevelsCount = 32;
    IntroAnimation.reset();
    IntroAnim.reset();
    ControlsSelectedLang = Language::Lang;
    MenuLoader = 0;
}

}  // namespace zdr
