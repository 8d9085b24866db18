#pragma once
#include <vector>

#include "common/GUIDepth.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/core/ScriptSignal.h"
#include "game/hud/HUDAnimation.h"
#include "game/scripts/LevelScriptAction.h"

namespace zdr {

class ActionManager;
class DirectorAnimation;
class GameInfo;
class Pawn;
class Pranko;

// A tutorial's steps in order: each shows its message and pointers and waits
// for its one trigger; completing the last one wins the level at once.
class LevelScript : public engine::Component {
public:
    HUDAnimation ArrowAnim, ArrowRightAnim, SignAnim;
    std::vector<engine::TexturePtr> Arrow, ArrowRight, Sign;
    std::vector<LevelScriptAction> Actions;
    engine::TexturePtr MessageBackground, MessageBackgroundSmall;
    // Screen fractions until Start, pixels after.
    engine::Rect MessageRect, DescriptionRect, DescriptionRectSmall;
    engine::GuiStyle MessageStyle;
    // Draw depths (GUIDepth values).
    int depth = static_cast<int>(GUIDepth::BackHUD);
    int arrowSignDepth = static_cast<int>(GUIDepth::BackHUD);
    engine::Ref<zdr::DirectorAnimation> DirectorAnimation;
    int ActionIndex = 0;

    // The large box always; a step's SmallDescription has no effect.
    static inline bool UseAlwaysLargeDescription = true;
    // Raised before each step completes (the tutorial directors listen).
    static inline engine::Event<> OnCompleteCurrentAction;

    // The step at ActionIndex; none once every step is done.
    LevelScriptAction* CurrentAction();
    // Completes the current step whatever signalled (the directors' call);
    // nothing once no step remains.
    void CompleteCurrentAction();
    // Pranko or an item signalled: completes the current step only when the
    // signal is its own trigger and not the very one that completed the step
    // before in this frame.
    void Signal(const ScriptSignal& signal);
    // The current step shows its alternate text from now on when it asks to
    // on this cause.
    void OfferAlternateText(ScriptAlternateCause cause);

    void FreezeNeighbor();
    void ContinueNeighbor();
    void UnfreezeNeighbor(bool forceAdvance, int actionIndexAfterForceAdvance);
    // Sets off the level's watching animal.
    void WakeAlerter();
    // Pranko stops where he is and stands.
    void StopPranko();
    // (screen height / 768 + screen width / 1024) x 10 + adjust, truncated.
    static int CalculateFontSize(int adjust);

    zdr::Pranko* GetPranko() const;
    GameInfo* Referee() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState();

private:
    void Listen();
    void InitializeCurrent();
    void DrawPointer(std::vector<engine::TexturePtr>& frames, HUDAnimation& anim, const engine::Rect& rect,
                     const char* name);
    void Win();

    ScriptSignal lastSignal_;
    long lastSignalFrame_ = -1;
    bool listening_ = false;
};

}  // namespace zdr
