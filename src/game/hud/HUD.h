#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/gui/GuiStyle.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"
#include "engine/core/Component.h"
#include "game/core/TextSlots.h"
#include "game/characters/ICharacterHud.h"
#include "game/characters/IPrankoHud.h"
#include "game/hud/ButtonState.h"
#include "game/hud/HUDAnimation.h"
#include "game/hud/TooltipState.h"
#include "game/world/IItemHud.h"
#include "game/world/InventoryType.h"

namespace zdr {

class CameraMover;
class GameInfo;
class Grumbold;
class Inventory;
class Mother;
class MouseCursor;
class Pawn;
class Pranko;
class RefereeEvents;

// The level's heads-up display, drawn over the house: Grumbold's anger
// meter, the trick stars and statue, the panel, the inventory bar, the
// tooltip line, the buttons, the clock, the faces with their think bubbles,
// the end-of-level panel and the trick-camera frame. It also has the first
// word on every tap (`CheckClick`): a tap it takes never reaches the house.
//
// Rectangles are authored as screen fractions for their place and pixels of
// an 800 x 600 screen for their size, and scaled once when the level starts.
class HUD : public engine::Component, public IItemHud, public IPrankoHud, public ICharacterHud, public TextSlots {
public:
    static constexpr int DefaultScreenWidth = 800;
    static constexpr int DefaultScreenHeight = 600;
    static constexpr float UpdateAngryMeterInterval = 0.1f;
    // A tap held longer than this is a long press, not a world click.
    static constexpr float MaxTapSeconds = 0.3f;

    // Anger meter and whistle.
    engine::TexturePtr AngryMeterEmpty, AngryMeterFull;
    engine::Rect AngryMeterEmptyRect, AngryMeterFullRect;
    engine::Rect AngryMeterFullUVRect{0, 0, 1, 1};
    float AngryMeterOriginalHeight = 0;
    float AngryMeterOriginalTop = 0;
    float LastUpdateAngryMeterTime = -1;
    std::vector<engine::TexturePtr> Whistle;
    engine::TextAssetPtr WhistleFileNames;
    engine::Rect WhistleRect;
    std::vector<engine::Rect> WhistleRects;
    HUDAnimation WhistleAnim;
    engine::AudioClipPtr WhistlingSound;

    // Tricks and statue.
    engine::TexturePtr TrickEmpty, TrickFull;
    std::vector<engine::TexturePtr> TrickDoneAnimation;
    engine::Rect TrickRect;
    float TotalTrickHeight = 53;
    std::vector<engine::Rect> TricksRects;
    engine::Rect TrickDoneAdjustRect;
    HUDAnimation TrickAnim;
    std::vector<engine::TexturePtr> Statue;
    engine::Rect StatueRect;
    HUDAnimation StatueAnim;

    // Counters and time.
    engine::Rect AngryCountRect;
    engine::TexturePtr PrankoLives;
    engine::Rect PrankoLivesRect;
    engine::Rect TimeRect, TimeShadowRect;
    // A plate under the clock, so it reads over any wall.
    engine::TexturePtr TimeBackground;
    engine::Rect TimeBackgroundRect;
    engine::GuiStyle TimeStyle, TimeShadowStyle;

    // Panel.
    engine::TexturePtr MainBackground, GrumboldOnlyBackground, AlternateBackground, GrumboldAndMotherBackground,
        PrankoMobileBackground;
    engine::Rect MainBackgroundRect, GrumboldOnlyBackgroundRect, AlternateBackgroundRect,
        GrumboldAndMotherBackgroundRect, PrankoMobileBackgroundRect;

    // Faces and think bubbles.
    std::vector<engine::TexturePtr> PrankoFace;
    engine::TextAssetPtr PrankoFileNames;
    engine::Rect PrankoFaceRect;
    HUDAnimation* PrankoActiveAnim = nullptr;
    HUDAnimation PrankoIdleAnim, PrankoLaughAnim;
    std::vector<engine::TexturePtr> GrumboldFaces;
    engine::TextAssetPtr GrumboldFileNames;
    engine::Rect GrumboldFaceRect;
    engine::TexturePtr GrumboldThinkBubble;
    engine::Rect GrumboldThinkBubbleRect, GrumboldThinkBubbleIconRect;
    HUDAnimation* GrumboldActiveAnim = nullptr;
    HUDAnimation GrumboldAngry1Anim, GrumboldAngry2Anim, GrumboldAngry3Anim, GrumboldBlindAnim, GrumboldIdleAnim,
        GrumboldSleepAnim;
    std::vector<engine::TexturePtr> MotherFaces;
    engine::TextAssetPtr MotherFileNames;
    engine::Rect MotherFaceRect;
    engine::TexturePtr MotherThinkBubble;
    engine::Rect MotherThinkBubbleRect, MotherThinkBubbleIconRect;
    HUDAnimation* MotherActiveAnim = nullptr;
    HUDAnimation MotherIdleAnim, MotherBlindAnim, MotherAngryAnim, MotherSleepAnim;
    bool DisableGrumboldThinkBubble = false;
    bool DisableMotherThinkBubble = false;

    // Buttons (three textures each, by ButtonState).
    std::vector<engine::TexturePtr> PowerButtons, CompleteEpisodeButtons, SneakButtons, InfoButtons;
    engine::Rect PowerRect, CompleteRect, SneakRect, InfoRect;
    HUDAnimation CompleteEpisodeAnim;

    // Inventory bar.
    std::vector<engine::TexturePtr> InventoryPrevious, InventoryNext;
    engine::Rect InventoryPreviousRect, InventoryNextRect;
    std::vector<engine::Rect> InventoryRects;
    int MaxInventoryItemsDisplayed = 5;
    int DisplayedItemsBegin = 0;
    InventoryType HoverInventory = InventoryType::IT_NONE;
    float InventoryHoverStart = 0;
    float InventoryTooltipHoverInterval = 1;
    bool OnlyOnce = false;

    // Descriptions and tooltip.
    engine::TexturePtr TextBubbleTexture, LongTextBubbleTexture;
    engine::Rect TextBubbleRect, LongTextBubbleRect;
    engine::GuiStyle DescriptionStyle;
    bool ShowDescription = false;
    std::string DescriptionString;
    engine::Vector3 DescriptionPosition;
    bool UseLongDescriptionBubble = false;
    // The level's description has been shown over Pranko once he walked in,
    // and is on show until the player's first click.
    bool GoalShown = false;
    bool GoalShowing = false;
    engine::Rect TooltipRect, TooltipMotherRect;
    engine::GuiStyle TooltipStyle, ColoredTooltipStyle;
    std::string Tooltip;
    bool ColoredTooltip = false;
    TooltipState CurrentTooltipState = TooltipState::GoTo;

    // End-of-level panel.
    engine::TexturePtr OriginalScoreboard, NewScoreboard;
    engine::Rect OriginalScoreRect, NewScoreRect, ViewerRatingRect, TrickRatioRect, RatingRatioRect;
    engine::GuiStyle ScoreStyle, ScoreStyleHover, RatingStyle;
    engine::TexturePtr ScoreButton, ScoreButtonHover;
    engine::Rect RestartButtonRect, RestartMessageRect, OkButtonRect, OkMessageRect;
    std::string RestartMessage, OkMessage;
    // What the last draw pass showed of the end panel: whether it is up and
    // how many of its stars are full (written each pass, for dumps and tests).
    bool EndPanelShown = false;
    int EndPanelStars = 0;
    // Full stars for a result message key: excellent 3, good 2, passed 1, else 0.
    static int EndPanelStarsFor(const std::string& ratingKey);

    // Trick camera frame (all four values are screen fractions).
    engine::TexturePtr TrickCameraBackground;
    engine::Rect TrickCameraBackgroundRect;

    // Pointer.
    engine::Vector3 MousePosition;
    engine::Vector3 MouseDelta;
    float LastClickCheckTime = 0;
    bool HasFingerPressed = false;
    float TimeSinceLastFingerPressed = 0;
    engine::Touch touch;

    // Found at start.
    engine::Ref<zdr::Pranko> Pranko;
    engine::Ref<zdr::Grumbold> Grumbold;
    engine::Ref<zdr::Mother> Mother;

    // The HUD of the running level, else none.
    static HUD* Current();

    // IPrankoHud, IItemHud
    bool CheckClick() override;
    void ClearDescription() override { ShowDescription = false; }
    void ClearPermanentTooltip() override { ColoredTooltip = false; }
    void ShowItemTooltip(const std::string& tooltip, const engine::Vector3& position, bool useLongBubble) override;
    void PlayTrickDone() { TrickAnim.Restart(); }
    void PlayPrankoLaugh();
    void PlayStatueAchieved() { StatueAnim.Restart(); }
    void PlayCompleteEpisodeEnabled() { CompleteEpisodeAnim.Restart(); }
    void PlayWhistle();
    // ICharacterHud
    void PlayPrankoIdle() override;
    void PlayGrumboldIdle() override;
    void PlayGrumboldAngry(GrumboldAngerLevel level) override;
    void PlayGrumboldSleep() override;
    void PlayGrumboldBlind() override;
    void PlayMotherIdle() override;
    void PlayMotherBlind() override;
    void PlayMotherAngry() override;
    void PlayMotherSleep() override;

    // Tooltip.
    void SetTooltip(TooltipState state, const std::string& arg0, const std::string& arg1 = {});
    void MakePermanentTooltip();
    void UpdateTooltip();

    // Inventory bar.
    void OnInventoryAdded();
    void OnInventoryRemoved();
    // `going` is still in the list when the manager tells.
    void OnInventoryRemoved(const Inventory* going);
    void CheckDisplayedItemsBegin();
    int InventoryCount() const;

    float AngryPercent() const;
    // The game is ending or has ended (the bar and buttons stop answering).
    bool GameIsEnding() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

    // Layout steps, public for the level tests.
    void LayoutTricks(int totalTricks);
    void ScaleRectangles();

protected:
    // What the level wants of the player, over Pranko when he has walked in;
    // it goes with the first click.
    void ShowGoalOnce();
    virtual void DrawExtra() {}
    virtual void DrawInventoryItems();
    virtual void DrawNavigationArrows();
    virtual void DrawActionButton(bool enabled, const std::vector<engine::TexturePtr>& textures,
                                  const engine::Rect& rect, bool sneakButton, bool infoButton);
    virtual void DrawInventory();
    virtual void DrawTooltip();
    virtual void DrawBase();
    virtual void DrawTime();
    virtual void DrawCharacters();
    virtual void DrawTricks();
    virtual void DrawAngryMeter();

private:
    void DrawDescription();
    void DrawScorePanel();
    void DrawAngerCounter();
    void DrawFace(HUDAnimation* anim, const std::vector<engine::TexturePtr>& pictures, const engine::Rect& rect,
                  const char* name);
    void DrawThinkBubble(Pawn* pawn, const engine::TexturePtr& bubble, const engine::Rect& bubbleRect,
                         const engine::Rect& iconRect, bool mother);
    void DrawPicture(const std::vector<engine::TexturePtr>& pictures, HUDAnimation& anim, const engine::Rect& rect,
                     const char* name);
    void InitializeAnimations();
    // The menu button: Pranko's menu toggle, or the menus' own without him.
    void ToggleMenu();
    // The end panel's buttons leave through the level's loader.
    void LoadScene(const std::string& scene);
    void LoadFaces();
    void SetFontSizes();
    void PlayFace(HUDAnimation*& active, HUDAnimation& anim, void (HUD::*idle)());
    bool InRect(const engine::Rect& rect) const;
    bool PointerIn(const engine::Rect& rect) const;
    std::shared_ptr<Inventory> InventoryAt(int index) const;
    std::shared_ptr<Inventory> Selected() const;
    void Select(std::shared_ptr<Inventory> inventory);
    MouseCursor* Cursor() const;
    GameInfo* Referee() const;
    // The referee's events the HUD cues: tricks, the winnable episode, the
    // freak-out and compound tricks.
    void ListenTo(RefereeEvents& events);
    CameraMover* Camera() const;
    bool ExitConfirmationShown() const;
    std::string HoverName() const;
    std::string Where() const;
    void Fault(const std::string& message) const;

    engine::Event<Inventory*>::Id addedSub_ = 0, removedSub_ = 0;
    engine::Event<GrumboldAngerLevel>::Id angerSub_ = 0;
    bool started_ = false;
};

}  // namespace zdr
