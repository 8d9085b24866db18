#pragma once
#include <vector>

#include "common/GUIDepth.h"
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/animation/AnimationSequenceProperties.h"
#include "game/world/IProgressBar.h"

namespace zdr {

class HUDProgressBar;
class Item;
class Pawn;

// Whose sleep a progress bar times.
enum class Pawns : int { Grumbold = 0, Pranko = 1, Zorna = 2, Mother = 3 };

// A nap or a blinding: while the pawn's sequence on the item is within the
// configured steps the pawn sleeps (it sees nothing) and a bar fills over
// its head; Grumbold's and Mother's HUD faces show it too. The item
// activates the bar's object when the pawn uses it.
class ProgressBar : public engine::Component, public IProgressBar {
public:
    engine::Ref<HUDProgressBar> HUDProgress;
    engine::Ref<Item> CorrespondingItem;
    engine::TexturePtr ProgressBarEmpty, ProgressBarFull;
    engine::Rect ProgressRect;       // screen fractions; width and height used
    engine::Rect DeltaProgressRect;  // screen fractions; x and y used
    engine::TexturePtr GrumboldHUDProgressFull, MotherHUDProgressFull;
    bool PlayPawnBlindAnimation = false;
    Pawns Actor = Pawns::Grumbold;
    std::vector<AnimationSequenceProperties> AnimationSequences;
    engine::GuiStyle DataStyle;
    GUIDepth TexturesGUIDepth = GUIDepth::BackHUD;
    // Over the HUD's faces (drawn at GUIDepth::HUD), under the menus.
    GUIDepth HUDGUIDepth = GUIDepth::MainMenu;
    bool Mother210 = false;

    // State.
    engine::TexturePtr SelectedHUDTexture;
    engine::Rect PawnHUDRect;
    bool IsPawnHUDAnimation = false;
    int IndexOfSequenceAnimation = -1;
    engine::Ref<Pawn> SelectedPawn;
    float Progress = 0;
    bool Visible = false;
    bool ExecutedOnce = true;
    float SecondsCount = 0;
    bool StopProgressBar = false;
    bool ExecuteOnce2 = true, ExecuteOnce3 = true, ExecuteOnce4 = true;

    // IProgressBar
    int PawnIndex() const override { return static_cast<int>(Actor); }

    // The timing starts afresh, as when the bar is enabled.
    void RestoreVariables();
    Pawns GetActor() const { return Actor; }
    float GetProgress() const { return Progress; }
    // The label: the progress in whole percent, halves to the even neighbour.
    static std::string PercentLabel(float progress);
    // A bar at `at` (pixels, y down): the empty picture, the full one shown
    // from the left over `progress`, the percentage over both.
    static void DrawBar(const engine::Rect& at, float progress, const engine::TexturePtr& empty,
                        const engine::TexturePtr& full, const engine::GuiStyle& style);
    // The face rectangle of the HUD the overlay covers (found when drawn).
    const engine::Rect& FaceRect() const { return PawnHUDRect; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    void SetSleeping(bool value);
    // The sleep is over: the object goes unless it stays for the level.
    void EndSleep();
    void OnMotherUrgentStart();
    void OnMotherUrgentEnd();
    void OnDisableAll();
    void ChoosePawn();
    bool started_ = false;
    unsigned long long urgentStart_ = 0, urgentEnd_ = 0, disableAll_ = 0;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::Pawns)
