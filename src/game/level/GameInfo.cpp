/*
 * Runs one level as its referee: each frame of a classic game Update asks first whether Pranko is
 * seen, then whether the tricks are all done, and otherwise moves the clock. The end comes in two
 * stages. FinishGame freezes Pranko, sets GameEnding, scores and saves the record;
 * FinishAnimationEnded later sets GameEnded and tells the listeners. Won, TimeUp and the trick
 * count must be settled before FinishGame, because the rating and the saved record are made from
 * them there.
 */
#include "game/level/GameInfo.h"

#include <algorithm>
#include <cmath>

#include "common/AppName.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/level/RunOutcome.h"
#include "game/characters/Alerter.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/IPrankoHud.h"
#include "game/world/Pawn.h"
#include "game/core/LocalizationManager.h"
#include "game/world/Item.h"
#include "game/level/BuildSettings.h"
#include "game/level/GameAchievements.h"
#include "game/level/Level.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelLimits.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

bool Acting(Pawn& watcher) {
    Actor* manager = watcher.GetActionManager();
    return manager && manager->HasCurrentAction();
}

Item* ActionTarget(Pawn& watcher) {
    Actor* manager = watcher.GetActionManager();
    return manager ? manager->CurrentActionItem() : nullptr;
}

constexpr const char* kWinRoutine = "WinRoutine";

bool PlaysBlocking(const Pawn& p) { return p.AnimController && p.AnimController->IsPlayingBlockingAnimation(); }

bool Moving(const Pawn& p) { return p.Velocity.x * p.Velocity.x + p.Velocity.y * p.Velocity.y + p.Velocity.z * p.Velocity.z > 0; }

// What both sight rules ask of Pranko and a watcher.
bool SharedSight(Pawn& pranko, Pawn& watcher) {
    // The null test comes first because two pawns without a zone would otherwise count as sharing
    // one.
    if (!pranko.Zone || pranko.Zone != watcher.Zone) return false;
    if (pranko.IsWarping || watcher.IsWarping || watcher.IgnoresPranko() || pranko.IsHiding()) return false;
    if (pranko.TransitionMove || watcher.TransitionMove) return false;
    // A watcher busy with a blocking animation misses Pranko only while he sneaks; Pranko's own
    // blocking animation, tested last, hides him either way.
    if (PlaysBlocking(watcher) && pranko.IsSneaking()) return false;
    if (!watcher.CanSeePranko()) return false;
    return !PlaysBlocking(pranko);
}

bool TouchBegan() {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

std::string Fill(std::string pattern, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that holds its own slot
        // cannot loop forever.
        for (std::size_t at = pattern.find(slot); at != std::string::npos; at = pattern.find(slot, at + args[i].size()))
            pattern.replace(at, slot.size(), args[i]);
    }
    return pattern;
}

}  // namespace

// ---- wake, start, frame ---------------------------------------------------

void GameInfo::Awake() {
    Instance = this;
    IGameInfo::SetCurrent(this);
    if (engine::GameObject* view = gameObject().scene().FindWithTag("MainCamera"))
        GameCamera = view->GetComponentInChildren<LevelCamera>();
    CompletedTricksCount = 0;
    TimeUp = false;
    KeepLimitsInRange();
    // The provider looks up Instance at each call and holds no pointer to this referee, so a
    // report asked for after its end gets a default outcome.
    RunOutcome::SetProvider([] {
        RunOutcome o;
        if (const GameInfo* g = Instance.get()) o = g->Outcome();
        return o;
    });
}

RunOutcome GameInfo::Outcome() const {
    RunOutcome o;
    o.result = ResultName();
    o.tricksDone = CompletedTricksCount;
    o.tricksTotal = TotalTricksCount;
    o.rating = FinalViewerRating;
    o.messageKey = ResultKey();
    o.caughtBy = CaughtBy;
    o.clock = TimeSeconds;
    o.timed = IsTimedGame();
    return o;
}

void GameInfo::Start() {
    Actor::Start();
    // Grumbold's freak-out is the referee's to tell.
    if (zdr::Grumbold* grumbold = Grumbold.As<zdr::Grumbold>().get())
        grumbold->FreakedOut.Subscribe(*this, [this] { events_.FreakOut.Raise(); });
    GameAchievements::Watch(*this);
    if (TotalTricksCount <= 0 && GameMode == GameMode::Classic)
        engine::Log::Warning(gameObject().path(), ": GameInfo.TotalTricksCount is ", TotalTricksCount,
                             "; the level cannot be won by its tricks");
}

void GameInfo::OnDestroy() {
    // A newer referee may have taken Instance in its Awake already; only the own entry is cleared.
    if (Instance.get() == this) Instance.reset();
}

void GameInfo::Update() {
    Actor::Update();
    // Without an intro in the scene the level begins at once.
    if (!castStarted_ && !Level::IntroAnimation && !Level::IntroAnim) StartCast();

    // Once WinGameOnCompleteAllTricks has set GameEnding, this block is skipped, so the wait is
    // not started twice and sight is not asked here meanwhile. Within the block a catch goes
    // before a win that falls due in the same frame.
    if (GameMode == GameMode::Classic && !GameEnded && !GameEnding) {
        if (CanGrumboldSeePranko()) {
            if (!gotCaught) {
                gotCaught = true;
                OnNeighborCaughtPranko();
            }
        } else if (CanMotherSeePranko()) {
            OnMotherCaughtPranko();
        } else if ((TotalTricksCount > 0 || WinImmediate) && CompletedTricksCount >= TotalTricksCount) {
            // A level placed without tricks neither wins at once nor divides by zero.
            if (WinImmediate)
                PlayWinAnimations();
            else
                WinGameOnCompleteAllTricks();
        } else if (IntroFinished) {
            RunClock();
        }
    }
    // Stands outside the block above because a catch, which sets canSkip, has also set GameEnding.
    if (canSkip) CheckSkip();
}

// Before any Start: the HUD lays out a star per trick and the clock counts
// the limit down, so a number past what a level can hold is reported and
// brought back inside.
void GameInfo::KeepLimitsInRange() {
    std::string where = sourceFile().empty() ? gameObject().scene().sourcePath() : sourceFile();
    if (sourceLine() > 0) where += ":" + std::to_string(sourceLine());
    where += ": " + gameObject().path() + ": GameInfo.";
    if (TotalTricksCount > LevelLimits::kMostTricks) {
        engine::Log::Error(where, "TotalTricksCount ", TotalTricksCount, " is more than the ",
                           LevelLimits::kMostTricks, " a level holds; ", LevelLimits::kMostTricks, " are used");
        TotalTricksCount = LevelLimits::kMostTricks;
    }
    if (!LevelLimits::TimeLimitInRange(TimeMinutes)) {
        engine::Log::Error(where, "TimeMinutes ", TimeMinutes, " is no time limit (at most ",
                           LevelLimits::kLongestMinutes, "); the level has none");
        TimeMinutes = 0;
    }
}

void GameInfo::StartCast() {
    // Update calls this only while the flag is false, so the cast is released and the entrance
    // music begun once.
    castStarted_ = true;
    IntroFinished = true;
    for (Pawn* p : {Pranko.get(), Grumbold.get(), Zorna.get(), Mother.get()})
        if (p) p->CanStart = true;
    if (zdr::Alerter* alerter = Alerter.get()) alerter->CanStart = true;
    ShowScriptAfterIntro();
    // Pranko's entrance has its music (the music switch is not asked).
    if (LevelMusic* music = Level::MusicPlayer.get(); music && Level::AudioEnabled) music->PlayEntranceMusic();
}

void GameInfo::ShowScriptAfterIntro() {
    if (!ShowTutorialTextAfterIntro) return;
    if (engine::GameObject* script = LevelScript.get())
        script->SetActive(true);
    else
        engine::Log::Warning(gameObject().path(), ": GameInfo: ShowTutorialTextAfterIntro, but LevelScript names no object");
}

void GameInfo::SetAlerter(Item* alerter) { Alerter = dynamic_cast<zdr::Alerter*>(alerter); }

void GameInfo::WakeAlerter() {
    if (zdr::Alerter* alerter = Alerter.get()) alerter->WakeUp();
}

void GameInfo::RunClock() {
    const float dt = engine::Time::deltaTime;
    if (!IsTimedGame()) {
        TimeSeconds += dt;
        return;
    }
    // TimeSeconds is zero until InitializeTime fills it; without this test a timed level would be
    // over in its first clocked frame.
    if (TimeSeconds <= 0) return;
    TimeSeconds -= dt;
    if (TimeSeconds < 1) {  // less than a whole second left
        TimeUp = true;
        FinishGameOnHUDClick();
    }
}

void GameInfo::CheckSkip() {
    const bool began = TouchBegan();
    if (!TapOnce) {
        if (began) {
            TapOnce = true;
            TimeSinceLastTap = 0;
        }
        return;
    }
    // With the limit of 0.7 seconds, a second touch 0.5 seconds after the first ends the game,
    // while one at 0.8 finds the first already forgotten.
    TimeSinceLastTap += engine::Time::deltaTime;
    if (TimeSinceLastTap > DoubleTapSeconds) {
        // A late second tap does not start a new pair.
        TapOnce = false;
        return;
    }
    if (!began) return;
    if (Pranko && Pranko->AnimController) Pranko->AnimController->PlayAnimationDirectly(AnimationState::Stand_Down);
    FinishAnimationEnded();
    canSkip = false;
    TapOnce = false;
}

// ---- sight ----------------------------------------------------------------

bool GameInfo::CanGrumboldSeePranko() {
    Pawn* pranko = Pranko.get();
    Pawn* grumbold = Grumbold.get();
    if (!pranko || !grumbold) return false;
    const Item* target = ActionTarget(*grumbold);
    // An item of this kind leaves the ordinary rule out altogether: Acting and PassingComplexMove
    // are not asked either, and a Pranko with zero velocity goes unseen even in the same zone.
    if (target && target->Named().WakesToMovementOnly()) {
        // In bed he wakes to movement only; whether he sleeps is not asked.
        if (!SharedSight(*pranko, *grumbold)) return false;
        return Moving(*pranko) && !pranko->DonePassingToOtherZone && !grumbold->DonePassingToOtherZone;
    }
    if (!Acting(*grumbold)) return false;
    if (!SharedSight(*pranko, *grumbold) || grumbold->IsSleeping) return false;
    if (pranko->DonePassingToOtherZone || grumbold->DonePassingToOtherZone) return false;
    return !pranko->PassingComplexMove && !grumbold->PassingComplexMove;
}

// The same conditions as Grumbold's ordinary rule, without the exception for items that wake to
// movement only; a change to the shared conditions has to be made in both.
bool GameInfo::CanMotherSeePranko() {
    Pawn* pranko = Pranko.get();
    Pawn* mother = Mother.get();
    if (!pranko || !mother || !Acting(*mother)) return false;
    if (!SharedSight(*pranko, *mother) || mother->IsSleeping) return false;
    if (pranko->DonePassingToOtherZone || mother->DonePassingToOtherZone) return false;
    return !pranko->PassingComplexMove && !mother->PassingComplexMove;
}

// ---- catches and the end of the game --------------------------------------

void GameInfo::RequestTrickCamera() {
    if (Level::IsTrickCameraEnabled()) StartTrickCamera = true;
}

void GameInfo::OnNeighborCaughtPranko() { Caught(Grumbold.get(), "Grumbold"); }

void GameInfo::OnMotherCaughtPranko() { Caught(Mother.get(), "Mother"); }

// GameEnding does not stop a catch, only GameEnded does, so one that comes by direct call during
// the win wait still counts.
void GameInfo::Caught(Pawn* watcher, const char* who) {
    if (GameEnded) return;
    // A catch during the wait before the win takes the win away.
    CancelInvoke(kWinRoutine);
    Won = false;
    if (CaughtBy.empty()) CaughtBy = who;
    if (Pranko) CaughtAt = Pranko->position();
    FinishGame();
    if (Pranko && watcher) Pranko->PlayFearAnimation(watcher);
    if (watcher) watcher->OnCaughtPranko();
    if (LevelMusic* music = Level::MusicPlayer.get()) music->PlayCaughtMusic();
    canSkip = true;
    events_.Caught.Raise(watcher);
}

void GameInfo::FinishGame() {
    if (Pranko) Pranko->Freeze();
    // Listeners are told before the flag is set; unless the win wait has set it already,
    // GetGameEnding still says false to them.
    events_.GameEnding.Raise();
    if (IPrankoHud* hud = IPrankoHud::Current()) hud->ClearDescription();
    GameEnding = true;
    if (LevelCamera* camera = GameCamera.get()) {
        camera->SnapToPrankoImmediate();
        camera->Freeze(true);
    }
    CalculateScore();
}

void GameInfo::WinGameOnCompleteAllTricks() {
    // Set for the whole wait, not just at its end: it also makes TrickDone ignore tricks played
    // out now, so the count stays as it was when the win fell due.
    GameEnding = true;
    Invoke(kWinRoutine, IsTutorial ? TutorialWinDelay : WinDelay, [this] { PlayWinAnimations(); });
}

bool GameInfo::IsWinPending() const { return IsInvoking(kWinRoutine); }

// Does not set Won itself: that comes from TrickDone once WinningTricksCount is reached, or from
// ForceWinGame.
void GameInfo::PlayWinAnimations() {
    FinishGame();
    if (Pranko) Pranko->PlayFinishAnimation();
    if (Grumbold) Grumbold->Freeze();
    if (LevelMusic* music = Level::MusicPlayer.get()) music->PlaySuccess(true);
}

void GameInfo::FinishGameOnHUDClick() {
    FinishGame();
    if (Pranko) Pranko->PlayFinishAnimation();
    if (Grumbold) Grumbold->Freeze();
    if (Mother) Mother->Freeze();
    if (LevelMusic* music = Level::MusicPlayer.get()) {
        // Won can be true when time runs out: with 8 tricks in all and 5 needed, a player with 6
        // done gets the success music. Perfect is fresh, as FinishGame has just worked it out.
        if (Won) music->PlaySuccess(Perfect);
        else music->PlayFailedMusic();
    }
}

void GameInfo::FinishAnimationEnded() {
    // Goes before the event so that its listeners find the game ended; from here on Caught and
    // TrickDone do nothing.
    GameEnded = true;
    DisableAllProgressBars();
    for (Pawn* p : {Pranko.get(), Grumbold.get(), Mother.get()})
        if (p) p->Freeze();
    events_.GameEnded.Raise();
}

// Only prepares the state: the next Update in a classic game finds WinImmediate and goes straight
// to PlayWinAnimations without the wait, unless a watcher sees Pranko first. It works with a total
// of 0 too.
void GameInfo::ForceWinGame() {
    FinalTrickScore = 100;
    Won = true;
    CompletedTricksCount = TotalTricksCount;
    WinImmediate = true;
}

void GameInfo::DisableAllProgressBars() {
    if (DisableProgressBar.count() > 0) DisableProgressBar.Raise();
}

void GameInfo::InvokeHideObjectDuringUseTricked(Item* item, float delay) {
    // Each call keeps its own item, so two overlapping delays do not share one.
    engine::Ref<Item> target(item);
    Invoke("HideObjectDuringUseTricked", delay, [target] {
        if (Item* i = target.get()) i->SetObjectHidden(true);
    });
}

void GameInfo::InvokeMethodForSetPrime(Item* item, float delay) {
    engine::Ref<Item> target(item);
    Invoke("SetPrime", delay, [target] {
        // Flips the state found when the delay ends, not the one at the call.
        if (Item* i = target.get()) i->SetPrimed(!i->Primed);
    });
}

// ---- tricks and score -----------------------------------------------------

void GameInfo::TrickDone(int trickScore) {
    // The score and the record are taken when the game starts ending; a trick
    // played out after that is not part of the show.
    if (GameEnding || GameEnded) return;
    int n = CompletedTricksCount;
    // A linked trick counts for two: from 3 done the count goes to 5, with trickScore added once
    // and TrickCounted raised once. The mark is used up, so the next trick counts for one again.
    if (LinkedTrick) {
        LinkedTrick = false;
        ++n;
    }
    CompletedTricksCount = n + 1;
    FinalTrickScore += trickScore;
    // Stays true for each trick past the needed number, so EpisodeWinnable is raised again each
    // time.
    const bool winnable = n + 1 >= WinningTricksCount;
    if (winnable) Won = true;
    events_.TrickCounted.Raise(CompletedTricksCount);
    if (winnable) events_.EpisodeWinnable.Raise();
}

void GameInfo::OnStatueAchieved() {
    StatueAchieved = true;
    events_.StatueReached.Raise();
}

void GameInfo::OnCompoundTrickDone() {
    ++CompoundTricks;
    events_.CompoundTrickCounted.Raise();
}

bool GameInfo::SecondEdition() const { return Pranko && Pranko->IsZDR2Path(); }

int GameInfo::GrumboldAngryCount() const { return Grumbold ? Grumbold->AngerCount() : 0; }

void GameInfo::CalculateScore() {
    if (TotalTricksCount <= 0 && !WinImmediate) {
        // A level placed without tricks rates 0, whatever else happened.
        FinalCompoundTrickScore = 0;
        FinalViewerRating = 0;
    } else if (SecondEdition()) {
        // The tricks give up to 90 for a full set, cut down to a whole number: 7 of 10 give 63, 2
        // of 7 give 25. An anger count of exactly one adds 10, which brings a full set to 100.
        int x = TotalTricksCount > 0
                    ? static_cast<int>(static_cast<double>(CompletedTricksCount) * 90.0 / TotalTricksCount)
                    : 0;
        if (!IgnoreScore && GrumboldAngryCount() == 1) x += 10;
        FinalViewerRating = std::min(x, MaximumRating);
    } else {
        // The lowered value is written back, so later calls start from it. With 4 placed, an anger
        // count of 2 and 5 tricks done, the bonus is 10; a trick score of 60 then gives a rating
        // of 70.
        if (!IsTutorial && Grumbold) CompoundTrickScore = std::min(CompoundTrickScore, GrumboldAngryCount());
        FinalCompoundTrickScore = CompletedTricksCount * CompoundTrickScore;
        FinalViewerRating = std::min(MaximumRating, FinalTrickScore + FinalCompoundTrickScore);
    }
    TrickRatio = Fill("{0}\n{1} / {2}", {GO_TRICKS, std::to_string(CompletedTricksCount),
                                        std::to_string(TotalTricksCount)});
    ViewerRating = Fill("{0}\n{1}%", {GO_VIEWER_RATING, std::to_string(FinalViewerRating)});
    // The order matters: this needs FinalViewerRating and yields Perfect, which the save below
    // takes. A lost game is saved as well, with Won false.
    CalculateRating();
    Level::SaveScore(GetLevelIndex() - 1, CompletedTricksCount, FinalViewerRating, Won, Perfect, false);
}

void GameInfo::CalculateRating() {
    // Cleared first, so a catch after an earlier rating takes Perfect away again.
    Perfect = false;
    if (Won) {
        // Both limits belong to the upper group: 99 and 60 are good, 59 is only a pass. A
        // MaximumRating under 100 rules Perfect out.
        if (FinalViewerRating >= 100) {
            RatingKey = "EXCELLENTMSG";
            Rating = EXCELLENTMSG;
            Perfect = true;
        } else if (FinalViewerRating >= 60) {
            RatingKey = "GOODJOBMSG";
            Rating = GOODMSG;
        } else {
            RatingKey = "PASSMSG";
            Rating = PASSMSG;
        }
    } else if (TimeUp) {
        RatingKey = "TIMEUPMSG";
        Rating = TIMEUPMSG;
    } else {
        RatingKey = "FAIL2MSG";
        Rating = FAILMSG;
    }
}

// During the win wait GameEnding is set but no rating has been made, so the key is still empty
// then.
std::string GameInfo::ResultKey() const { return GameEnding || GameEnded ? RatingKey : std::string(); }

std::string GameInfo::ResultName() const {
    if (!GameEnding && !GameEnded) return "running";
    if (Won) return "won";
    return TimeUp ? "time-up" : "lost";
}

// ---- time, numbering, texts -----------------------------------------------

bool GameInfo::GetStartPlace(engine::Vector3& location, zdr::Zone*& zone) const {
    if (!Level::StartZone) return false;
    location = Level::StartLocation;
    zone = Level::StartZone.get();
    return true;
}

bool GameInfo::GetEntranceLocation(engine::Vector3& location) const {
    if (!Level::EntranceZone) return false;
    location = Level::EntranceLocation;
    return true;
}

bool GameInfo::IsTimedGame() const { return Level::TimedGame && TimeMinutes > 0; }

// Seconds left in a timed game, so 1.5 minutes start at 90; otherwise seconds passed, from 0.
void GameInfo::InitializeTime() { TimeSeconds = IsTimedGame() ? TimeMinutes * 60 : 0; }

int GameInfo::GetLevelIndex() const {
    const int build = engine::SceneManager::activeBuildIndex();
    // Build place 3 gives 19 under ZDR2 and 2 otherwise; CalculateScore takes one off for the
    // record, so 18 and 1.
    return BuildSettings::CurrentAppName == AppName::ZDR2 ? build + 16 : build - 1;
}

// The fields hold text keys until this runs and the texts themselves afterwards, so a second call
// would look up a text as if it were a key. RatingKey keeps the plain key for the report.
void GameInfo::LoadLocalizationData() {
    for (std::string* key : {&EXCELLENTMSG, &GOODMSG, &PASSMSG, &FAILMSG, &TIMEUPMSG, &GO_TRICKS, &GO_VIEWER_RATING})
        *key = LocalizationManager::GetString(*key);
}

// Both are static and outlive a level, so they have to be emptied by hand.
void GameInfo::ResetClassState() {
    Instance.reset();
    DisableProgressBar.Clear();
}

void GameInfo::Reflect(engine::Reflector& r) {
    Actor::Reflect(r);
    r.Field("TotalTricksCount", TotalTricksCount);
    r.Field("WinningTricksCount", WinningTricksCount);
    r.Field("TimeMinutes", TimeMinutes);
    r.Field("Grumbold", Grumbold);
    r.Field("Pranko", Pranko);
    r.Field("Zorna", Zorna);
    r.Field("Mother", Mother);
    r.Field("Alerter", Alerter);
    r.Field("EntryLevel", EntryLevel);
    r.Field("GameMode", GameMode);
    r.Field("CompoundTrickScore", CompoundTrickScore);
    r.Field("MaximumRating", MaximumRating);
    r.Field("EXCELLENTMSG", EXCELLENTMSG);
    r.Field("GOODMSG", GOODMSG);
    r.Field("PASSMSG", PASSMSG);
    r.Field("FAILMSG", FAILMSG);
    r.Field("TIMEUPMSG", TIMEUPMSG);
    r.Field("GO_TRICKS", GO_TRICKS);
    r.Field("GO_VIEWER_RATING", GO_VIEWER_RATING);
    r.Field("IgnoreScore", IgnoreScore);
    r.Field("IsTutorial", IsTutorial);
    r.Field("ShowTutorialTextAfterIntro", ShowTutorialTextAfterIntro);
    r.Field("LevelScript", LevelScript);
    r.Field("DontShowAngryCount", DontShowAngryCount);
    r.Field("ShowInteractionIcon", ShowInteractionIcon);
    // How the game stands, for dumps.
    r.Field("GameEnding", GameEnding);
    r.Field("GameEnded", GameEnded);
    r.Field("CaughtAt", CaughtAt);
}

}  // namespace zdr
