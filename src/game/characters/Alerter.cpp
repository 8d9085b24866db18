/*
 * Drives the watcher through three states held in two flags: asleep, Awake, and Awake with Alert.
 * Update looks for Pranko and, on noticing him, sets both flags, starts the barking sequence and
 * schedules two delayed calls, one to Grumbold and one that frightens Pranko. From there the end
 * of each sequence played with the callback decides the next step: bark again, calm down or fall
 * asleep. Grumbold's entering and leaving cut into this cycle from outside.
 */
#include "game/characters/Alerter.h"

#include "engine/resources/Resources.h"
#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Pranko.h"
#include "game/core/IGameInfo.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

bool Standing(const Pawn& pawn) {
    // The squared length needs no root. Only a zero velocity passes: (0.1, 0, 0) gives 0.01 and
    // counts as moving.
    const engine::Vector3& v = pawn.Velocity;
    return v.x * v.x + v.y * v.y + v.z * v.z <= 0;
}

}  // namespace

bool Alerter::GameOver() const {
    const IGameInfo* game = IGameInfo::Current();
    return game && (game->GetGotCaught() || game->GetGameEnding() || game->GetGameEnded());
}

bool Alerter::PrankoInZoneInView() const {
    const Pawn* pranko = Pranko.get();
    return pranko && Zone && pranko->Zone.get() == Zone.get() && !pranko->IsWarping && !pranko->IsHiding();
}

bool Alerter::GrumboldInZone() const {
    const Pawn* grumbold = Grumbold.get();
    return grumbold && Zone && grumbold->Zone.get() == Zone.get();
}

bool Alerter::CanSeePranko() const {
    // Sneaking hides Pranko only from a sleeping alerter; once Awake is set, it no longer helps
    // him.
    return PrankoInZoneInView() && (!Pranko->IsSneaking() || Awake);
}

ItemAnimationState Alerter::Side() const {
    const Pawn* pranko = Pranko.get();
    // Equal x positions, or no Pranko at all, give AlertRight.
    return pranko && pranko->position().x < position().x ? AlertLeft : AlertRight;
}

Alerter::ItemSequence Alerter::GetAlertSequence() const {
    const ItemAnimationState side = Side();
    return std::make_shared<std::vector<ItemAnimationState>>(
        std::vector<ItemAnimationState>{AlertSequenceStart, side, side});
}

Alerter::ItemSequence Alerter::GetAlertSequenceRepeat() const {
    const ItemAnimationState side = Side();
    return std::make_shared<std::vector<ItemAnimationState>>(std::vector<ItemAnimationState>{side, side});
}

void Alerter::Play(ItemSequence sequence) {
    if (!AnimController) return;
    // The controller may call back after this alerter is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<Alerter> self(this);
    AnimController->PlayAnimationSequence(std::move(sequence), [self] {
        if (Alerter* a = self.get()) return a->OnAnimationSequenceCompleted();
        return false;
    });
}

void Alerter::Play(const std::vector<ItemAnimationState>& sequence, bool withEndCallback) {
    // The controller gets its own shared copy, not the member list that was placed with the scene.
    auto shared = std::make_shared<std::vector<ItemAnimationState>>(sequence);
    if (withEndCallback)
        Play(std::move(shared));
    else if (AnimController)
        AnimController->PlayAnimationSequence(std::move(shared));
}

void Alerter::Start() {
    Item::Start();
    BubbleIconMad = BubbleIconMadPath.empty()
                        ? nullptr
                        : engine::Resources::Load<engine::Texture>(GetBaseIconPath() + BubbleIconMadPath);
    if (zdr::Zone* zone = Zone.get()) zone->Alerter = this;
    if (IGameInfo* game = IGameInfo::Current()) {
        game->SetAlerter(this);
        // An alerter that wakes after the intro is over starts at once.
        if (game->IsIntroFinished()) CanStart = true;
    }
    // Start overrides any Awake value set through Reflect, so play begins with the sleep sequence.
    Awake = false;
    Play(SleepSequence, true);
}

void Alerter::Update() {
    Item::Update();
    if (GameOver()) {
        // Calls still waiting would alert Grumbold after the catch.
        CancelInvoke("AlerterHearing");
        CancelInvoke("AlerterFright");
        return;
    }
    const Pawn* pranko = Pranko.get();
    if (pranko) {
        // A moving Pranko in sight gets the full sequence, a standing one only the repeat, and
        // only from an alerter already awake. Asleep, it ignores one who stands or sneaks. Alert
        // blocks both branches, so one sighting does not start new calls each frame.
        if (CanSeePranko() && !Standing(*pranko) && !Alert) {
            AnimationType = 1;
            TriggeredByPranko = true;
            OnNoticePranko();
        } else if (PrankoInZoneInView() && !Alert && Awake && Standing(*pranko)) {
            AnimationType = 0;
            TriggeredByPranko = true;
            OnNoticePranko();
        }
    }
    if (!CanSeePranko() && !Alert) TriggeredByPranko = false;
    // Zero means no timed alert. The timer fires once: 0.01 less a 0.016 frame is -0.006, which
    // alerts now and fails the outer test from then on.
    if (CanStart && AlertOnStartTimer > 0) {
        AlertOnStartTimer -= static_cast<float>(engine::Time::deltaTime);
        if (AlertOnStartTimer <= 0) {
            TriggeredByPranko = false;
            OnNoticePranko();
        }
    }
}

void Alerter::OnNoticePranko() {
    WakeUp();
    // The view is tested again after the delay, so Pranko can still escape the fright. WakeUp has
    // set Awake by then, so sneaking alone does not save him.
    Invoke("AlerterFright", AlerterDelay, [this] {
        if (!GameOver() && CanSeePranko()) FrightenPranko();
    });
}

void Alerter::WakeUp() {
    // The flag is read when the call goes out: Pranko may have slipped away by then.
    Invoke("AlerterHearing", AlerterDelay, [this] {
        if (!GameOver()) CallGrumbold(TriggeredByPranko);
    });
    Alert = true;
    Awake = true;
    Play(AnimationType == 0 ? GetAlertSequenceRepeat() : GetAlertSequence());
}

void Alerter::FrightenPranko() {
    if (zdr::Pranko* pranko = Pranko.As<zdr::Pranko>().get()) pranko->SeeAlerter(this);
}

void Alerter::CallGrumbold(bool triggeredByPranko) {
    if (zdr::Grumbold* grumbold = Grumbold.As<zdr::Grumbold>().get()) grumbold->HearAlerter(this, triggeredByPranko);
}

void Alerter::OnGrumboldEnter() {
    Awake = true;
    // Without the end callback this sequence does not lead into barking or sleep. Alert keeps its
    // value until OnGrumboldLeave clears it.
    Play(PoorSequence, false);
}

void Alerter::OnGrumboldLeave() {
    if (!Awake) return;
    Play(WakeSequence, true);
    Alert = false;
}

// While Alert, a Pranko still in view brings another bark, with the side worked out afresh.
// Otherwise the wake sequence plays and Alert drops; when that sequence ends, this method runs
// again and goes to sleep if neither Pranko nor Grumbold keeps it up.
bool Alerter::OnAnimationSequenceCompleted() {
    if (Alert) {
        if (PrankoInZoneInView()) {
            Play(GetAlertSequenceRepeat());
        } else {
            Play(WakeSequence, true);
            Alert = false;
        }
    } else if (Awake && !GrumboldInZone() && !CanSeePranko()) {
        Alert = false;
        Awake = false;
        Play(SleepSequence, true);
    }
    return Item::OnAnimationSequenceCompleted();
}

void Alerter::Reflect(engine::Reflector& r) {
    Item::Reflect(r);
    r.Field("SleepSequence", SleepSequence);
    r.Field("AlertSequenceStart", AlertSequenceStart);
    r.Field("AlertLeft", AlertLeft);
    r.Field("AlertRight", AlertRight);
    r.Field("WakeSequence", WakeSequence);
    r.Field("PoorSequence", PoorSequence);
    r.Field("BubbleIconMadPath", BubbleIconMadPath);
    r.Field("AlertOnStartTimer", AlertOnStartTimer);
    r.Field("AlerterDelay", AlerterDelay);
    r.Field("CanStart", CanStart);
    r.Field("Alert", Alert);
    r.Field("Awake", Awake);
    r.Field("TriggeredByPranko", TriggeredByPranko);
    r.Field("AnimationType", AnimationType);
}

}  // namespace zdr
