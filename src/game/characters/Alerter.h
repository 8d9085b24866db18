#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"
#include "game/animation/ItemAnimationState.h"
#include "game/world/Item.h"

namespace zdr {

// A watching animal in one zone: it sleeps, notices a careless Pranko,
// barks towards him, frightens him and, after a short delay, calls Grumbold.
class Alerter : public Item {
public:
    using ItemSequence = std::shared_ptr<std::vector<ItemAnimationState>>;

    // Placed with the scene.
    std::vector<ItemAnimationState> SleepSequence;
    ItemAnimationState AlertSequenceStart = ItemAnimationState::NONE;
    ItemAnimationState AlertLeft = ItemAnimationState::NONE;
    ItemAnimationState AlertRight = ItemAnimationState::NONE;
    std::vector<ItemAnimationState> WakeSequence;
    std::vector<ItemAnimationState> PoorSequence;
    std::string BubbleIconMadPath;
    float AlertOnStartTimer = 0;
    float AlerterDelay = 1;

    // Run-time state.
    engine::TexturePtr BubbleIconMad;
    bool CanStart = false;
    bool Alert = false;
    bool Awake = false;
    bool TriggeredByPranko = false;
    int AnimationType = 0;  // 0: the repeat sequence, 1: the full one

    bool CanSeePranko() const;
    void OnNoticePranko();
    void WakeUp();
    ItemSequence GetAlertSequence() const;
    ItemSequence GetAlertSequenceRepeat() const;
    void OnGrumboldEnter();
    void OnGrumboldLeave();

    void Start() override;
    void Update() override;
    bool OnAnimationSequenceCompleted() override;
    void OnTrickDone(Pawn* /*grumbold*/) override {}
    engine::TexturePtr AlerterBubbleIcon() const override { return BubbleIconMad; }
    void Reflect(engine::Reflector& r) override;

protected:
    // The two calls out of the alerter, after AlerterDelay.
    virtual void FrightenPranko();
    virtual void CallGrumbold(bool triggeredByPranko);

private:
    // A catch or the end of the game ends its part: nothing more is noticed or called.
    bool GameOver() const;
    bool PrankoInZoneInView() const;
    bool GrumboldInZone() const;
    ItemAnimationState Side() const;
    void Play(const std::vector<ItemAnimationState>& sequence, bool withEndCallback);
    void Play(ItemSequence sequence);
};

}  // namespace zdr
