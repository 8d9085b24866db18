#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/level/RunOutcome.h"
#include "game/core/Actor.h"
#include "game/core/IGameInfo.h"
#include "game/core/RefereeEvents.h"
#include "game/level/GameMode.h"
#include "game/level/LevelCamera.h"

namespace zdr {

class Alerter;
class Item;
class LevelCamera;
class Pawn;

// The referee of one level: who sees Pranko, when the tricks are all done,
// the clock, the score, the rating and the stored record.
class GameInfo : public Actor, public IGameInfo {
public:
    // Placed with the scene.
    int TotalTricksCount = 0;
    int WinningTricksCount = 0;
    float TimeMinutes = 0;
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Pawn> Pranko;
    engine::Ref<Pawn> Zorna;
    engine::Ref<Pawn> Mother;
    // The level's watching animal, registered by itself when it starts.
    engine::Ref<zdr::Alerter> Alerter;
    std::string EntryLevel = "Entry";
    zdr::GameMode GameMode = GameMode::Classic;
    int CompoundTrickScore = 4;
    int MaximumRating = 100;
    std::string EXCELLENTMSG = "EXCELLENTMSG";
    std::string GOODMSG = "GOODJOBMSG";
    std::string PASSMSG = "PASSMSG";
    std::string FAILMSG = "FAIL2MSG";
    std::string TIMEUPMSG = "TIMEUPMSG";
    std::string GO_TRICKS = "GO_TRICKS";
    std::string GO_VIEWER_RATING = "GO_VIEWER_RATING";
    bool IgnoreScore = false;
    bool IsTutorial = false;
    bool ShowTutorialTextAfterIntro = false;
    // The object of the level's script: with ShowTutorialTextAfterIntro it is
    // placed switched off and switched on when the intro ends.
    engine::Ref<engine::GameObject> LevelScript;
    bool DontShowAngryCount = false;
    bool ShowInteractionIcon = false;

    // Run-time state.
    int CompletedTricksCount = 0;
    float TimeSeconds = 0;
    bool GameEnding = false;
    bool GameEnded = false;
    bool Won = false;
    bool TimeUp = false;
    bool Perfect = false;
    bool WinImmediate = false;
    bool LinkedTrick = false;
    bool StatueAchieved = false;
    int CompoundTricks = 0;
    int FinalTrickScore = 0;
    int FinalCompoundTrickScore = 0;
    int FinalViewerRating = 0;
    std::string TrickRatio;
    std::string ViewerRating;
    std::string Rating;
    engine::Ref<LevelCamera> GameCamera;  // the camera mover, found when the referee wakes
    bool IsTrickCameraOn = false;
    bool StartTrickCamera = false;
    bool IsTutorialEnabled = false;
    bool IsDexterityOn = false;
    bool canSkip = false;
    bool flagAux = false;
    bool TapOnce = false;
    float TimeSinceLastTap = 0;
    bool gotCaught = false;
    // The text key of the result message (the run report names it).
    std::string RatingKey;
    // Who saw Pranko: "Grumbold", "Mother", or empty; where he stood then.
    std::string CaughtBy;
    engine::Vector3 CaughtAt;
    // The clock runs once the level intro is over.
    bool IntroFinished = false;

    static inline engine::Ref<GameInfo> Instance;
    static inline engine::Event<> DisableProgressBar;

    static constexpr float WinDelay = 2.5f;
    static constexpr float TutorialWinDelay = 5.0f;
    static constexpr float DoubleTapSeconds = 0.7f;

    // Tricks.
    void TrickDone(int trickScore) override;
    void OnStatueAchieved() override;
    void RequestTrickCamera() override;
    void EndTrickCamera() override { StartTrickCamera = false; }
    bool IsClassicGameMode() const override { return GameMode == GameMode::Classic; }
    void OnCompoundTrickDone() override;
    RefereeEvents* Events() override { return &events_; }
    bool GetFlagAux() const override { return flagAux; }
    void SetFlagAux(bool on) override { flagAux = on; }
    void CompleteScriptAction(const ScriptSignal& signal) override { events_.ScriptSignalled.Raise(signal); }
    void OfferScriptAlternateText(ScriptAlternateCause cause) override { events_.ScriptAlternateOffered.Raise(cause); }

    // Sight.
    bool CanGrumboldSeePranko() override;
    bool CanMotherSeePranko() override;

    // Time and the end of the game.
    void InitializeTime();
    bool IsTimedGame() const;
    void FinishGameOnHUDClick() override;
    void FinishAnimationEnded() override;
    void ForceWinGame();
    // The intro is over: the script's object comes on when the level asks.
    void ShowScriptAfterIntro();
    void WinGameOnCompleteAllTricks();
    void PlayWinAnimations();
    void CalculateScore();
    void CalculateRating();
    void DisableAllProgressBars();
    void InvokeHideObjectDuringUseTricked(Item* item, float delay);
    void InvokeMethodForSetPrime(Item* item, float delay);
    bool IsWinPending() const;

    // Level numbering.
    int GetLevelIndex() const;
    int GetGameOnlyLevelIndex() const { return GetLevelIndex() - 1; }
    int GetGameWithoutTutorialLevelIndex() const override { return GetLevelIndex() - 4; }

    // IGameInfo
    Pawn* GetPranko() const override { return Pranko.get(); }
    Pawn* GetGrumbold() const override { return Grumbold.get(); }
    Pawn* GetMother() const override { return Mother.get(); }
    Pawn* GetZorna() const override { return Zorna.get(); }
    bool GetGotCaught() const override { return gotCaught; }
    void SetGotCaught(bool caught) override { gotCaught = caught; }
    bool GetIsDexterityOn() const override { return IsDexterityOn; }
    void SetIsDexterityOn(bool on) override { IsDexterityOn = on; }
    void SnapCameraToPrankoImmediate() override {
        if (LevelCamera* camera = GameCamera.get()) camera->SnapToPrankoImmediate();
    }
    void FreezeCamera(bool freeze) override {
        if (LevelCamera* camera = GameCamera.get()) camera->Freeze(freeze);
    }
    bool IsIntroFinished() const override { return IntroFinished; }
    void OnNeighborCaughtPranko() override;
    void OnMotherCaughtPranko() override;
    bool GetWon() const override { return Won; }
    bool GetGameEnding() const override { return GameEnding; }
    bool GetGameEnded() const override { return GameEnded; }
    bool GetIsTrickCameraOn() const override { return IsTrickCameraOn; }
    void SetLinkedTrick(bool linked) override { LinkedTrick = linked; }
    // Only where the settings or the level ask for it.
    void RequestTrickCamera(Item*) override { RequestTrickCamera(); }
    bool GetShowInteractionIcon() const override { return ShowInteractionIcon; }
    void SetAlerter(Item* alerter) override;
    void WakeAlerter() override;
    bool GetStartPlace(engine::Vector3& location, zdr::Zone*& zone) const override;
    bool GetEntranceLocation(engine::Vector3& location) const override;

    // The text key of the result as it stands now ("running" games give none).
    std::string ResultKey() const;
    // "won", "lost", "time-up" or "running".
    std::string ResultName() const;
    // What the run report says of the level.
    RunOutcome Outcome() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LoadLocalizationData() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState();

private:
    void FinishGame();
    void Caught(Pawn* watcher, const char* who);
    void RunClock();
    void CheckSkip();
    void KeepLimitsInRange();
    // Marks the intro over and lets the cast start; once.
    void StartCast();
    bool SecondEdition() const;
    int GrumboldAngryCount() const;

    bool castStarted_ = false;
    bool scored_ = false;
    RefereeEvents events_;
};

}  // namespace zdr
