#pragma once
#include <string>
#include <vector>

#include "common/GUIDepth.h"
#include "common/Language.h"
#include "common/SettingKey.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"
#include "game/core/LocalizationManager.h"
#include "game/core/SoundSettings.h"
#include "game/level/LevelBehavior.h"
#include "game/level/LevelMusic.h"

namespace zdr {

class ExitQuestion;
class GameIntroAnimation;
class LevelIntro;
class LevelLoader;
class Zone;

// One per scene. Places the zones when the scene wakes, reads the settings,
// seeds the level records once, draws the fences and owns the class-wide
// settings and record operations.
class Level : public engine::Component {
public:
    // Placed with the scene.
    std::vector<float> ZonesHeightDeltas;
    std::vector<float> ZonesY;
    std::vector<engine::Vector3> ZonesSizes;
    std::vector<float> ZonesPlayLeft;
    std::vector<float> ZonesPlayRight;
    std::vector<std::string> ZonesNameString;
    engine::Vector3 StartLocationOffset;
    engine::Vector3 EntranceLocationOffset;
    std::string StartZoneName = "Zone05";
    std::string EntranceZoneName = "Zone01";
    bool ReturnToMainOnEsc = false;
    engine::Ref<engine::GameObject> MainMenu;
    engine::Ref<engine::GameObject> LevelSelectionMenu;
    engine::Ref<engine::GameObject> LevelSelectionMenu2;
    GUIDepth FenceDepth = GUIDepth::LevelFence;
    std::vector<engine::TexturePtr> FenceTextures;
    bool IgnoreFenceSize = false;
    std::vector<engine::Rect> FenceRects;
    std::vector<engine::Vector3> FencePositions;
    std::vector<int> Durations;
    std::vector<int> TricksTotal;
    std::vector<int> MinRatings;
    bool ForceTrickCamera = false;
    bool IsTutorial = false;
    bool SettingsDisabled = false;
    std::vector<engine::Ref<LevelBehavior>> LevelBehaviors;
    bool DisableFences = false;

    // Found among the level object's children at start (none until those
    // components exist in the scene).
    engine::Ref<zdr::LevelLoader> LevelLoader;
    engine::Ref<ExitQuestion> ExitMessage;

    static constexpr SettingKey MusicEnabledKey = SettingKey::MusicEnabled;
    static constexpr SettingKey AudioEnabledKey = SettingKey::AudioEnabled;
    static constexpr SettingKey MusicLevelKey = SettingKey::MusicLevel;
    static constexpr SettingKey AudioLevelKey = SettingKey::AudioLevel;
    static constexpr SettingKey TimedGameKey = SettingKey::TimedGame;
    static constexpr SettingKey TrickCameraKey = SettingKey::TrickCamera;
    static constexpr SettingKey LanguageKey = SettingKey::Language;
    static constexpr SettingKey SensibilityKey = SettingKey::Sensibility;
    static constexpr int MaxMusicLevel = 10;
    static constexpr int MaxAudioLevel = 10;

    // Class-wide; survives scene changes.
    static inline engine::Vector3 StartLocation;
    static inline engine::Ref<Zone> StartZone;
    static inline engine::Vector3 EntranceLocation;
    static inline engine::Ref<Zone> EntranceZone;
    static inline engine::Ref<LevelMusic> MusicPlayer;
    static inline bool MusicEnabled = false;
    static inline bool& AudioEnabled = SoundSettings::EffectsEnabled;
    static inline float MusicLevel = 0;
    static inline float& AudioLevel = SoundSettings::EffectsLevel;
    static inline bool TimedGame = false;
    static inline bool TrickCamera = false;
    static inline int& GameLanguage = LocalizationManager::GameLanguage;
    static inline float Sensibility = 0;
    static inline bool OpenLevelSelection = false;
    static inline engine::Ref<Level> CurrentLevel;
    static inline int LevelsCount = 32;
    // The second edition's first level record; the first edition's lie below it.
    static constexpr int FirstSecondEditionRecord = 18;
    static inline engine::Ref<LevelIntro> IntroAnimation;
    // The menu scene's intro registers itself here when it wakes.
    static inline engine::Ref<GameIntroAnimation> IntroAnim;
    // The language the menu controls have picked, not yet applied (the
    // controls' `SelectedLang` names this value).
    static inline Language ControlsSelectedLang = Language::Lang;
    static inline int MenuLoader = 0;

    // Per-level records, by record index 0..LevelsCount-1. Readers give 0 for
    // a missing record; writers refuse an index outside the range (warning).
    static int GetDuration(int level);
    static int GetTricksTotal(int level);
    static int GetMinRating(int level);
    static int GetTricksPlayed(int level);
    static int GetRatingAchieved(int level);
    static void SetDuration(int level, int duration);
    static void SetTricksTotal(int level, int tricksTotal);
    static void SetMinRating(int level, int minRating);
    // Only a higher value replaces the stored one, unless forced.
    static void SetTricksPlayed(int level, int tricksPlayed, bool force);
    static void SetRatingAchieved(int level, int rating, bool force);
    static void IsLevelPassed(int level, bool& isLevelPassed, bool& isLevelPerfect);
    // A stored completed or perfect mark is only taken back when forced.
    static void SetLevelCompleted(int level, bool won, bool perfect, bool force);
    static void SaveScore(int levelIndex, int completedTricksCount, int finalViewerRating, bool won, bool perfect,
                          bool force);
    // Clears every record's results; the limits and "LevelsInitialized" stay.
    static void ResetData();
    static bool IsTrickCameraEnabled();
    // The record index of the running scene from its place in the build's
    // scene list (-1 outside the records): place - 2 in the first edition,
    // place + 15 in the second.
    static int RunningLevelRecordIndex();
    static int RecordIndexOfBuildPlace(int buildIndex, bool secondEdition);
    static bool IsRecordIndex(int level) { return level >= 0 && level < LevelsCount; }

    // The exit question of this scene is open.
    bool IsExitConfirmationShown() const;
    void LoadSettings();
    void LoadSettingsAwake();
    // Writes the per-level limits once per installation.
    void SeedLevelRecords();
    // "Zone05" gives 5; false when the name has no number after "Zone".
    static bool ZoneIndex(const std::string& objectName, int& index);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

    // Forgets the class-wide state (tests, new runs).
    static void ResetClassState();

private:
    void PlaceZones();
    void SizeFences();
    std::string Where() const;
};

}  // namespace zdr
