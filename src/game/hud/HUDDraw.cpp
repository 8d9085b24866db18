/*
 * Draws the in-game display anew on each repaint. OnGUI stores the pointer in MousePosition, which
 * PointerIn tests against, then calls the Draw methods from back to front, so a later picture
 * covers an earlier one. The values shown are read from Referee(), Grumbold, Mother and Pranko,
 * which may be absent, so the methods check for null. Kept between repaints are the animations,
 * the angry meter's rectangles and the hover timer of the inventory. Drawing also has effects:
 * DrawInventory may drop the selection and sets the tooltip that DrawTooltip shows later in the
 * same pass.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/hud/HUD.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/world/Item.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineAction.h"
#include "game/level/Level.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

using engine::Gui;

// Button pictures by state; a missing picture draws nothing.
const engine::TexturePtr& ButtonPicture(const std::vector<engine::TexturePtr>& textures, ButtonState state) {
    // Static because the function returns a reference: a local fallback would be gone before the
    // caller could use it.
    static const engine::TexturePtr none;
    const auto i = static_cast<std::size_t>(state);
    return i < textures.size() ? textures[i] : none;
}

// Tells whether the finger is still on the screen; a touch that has ended or was cancelled does
// not count.
bool Down(engine::TouchPhase p) {
    return p == engine::TouchPhase::Began || p == engine::TouchPhase::Moved || p == engine::TouchPhase::Stationary;
}

}  // namespace

// Tests the position OnGUI stored rather than the live input, so all parts drawn in one pass agree
// on where the pointer is.
bool HUD::PointerIn(const engine::Rect& rect) const { return Helpers::PointInRect(MousePosition, rect); }

bool HUD::InRect(const engine::Rect& rect) const { return PointerIn(rect); }

void HUD::OnGUI() {
    // Set ahead of the early return, so the depth holds for every GUI event and not just for
    // repaints.
    Helpers::SetGUIDepth(GUIDepth::HUD);
    // The drawing below steps animations by the frame time and clears the tooltip. Run for input
    // events as well, it would play the animations too fast and lose the tooltip before it is
    // drawn.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint || !started_) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    MousePosition = engine::Vector3{pointer.x, pointer.y, 0} + MouseDelta;
    const Level* level = Level::CurrentLevel.get();
    const bool tutorial = level && level->IsTutorial;

    DrawAngryMeter();
    if (!tutorial) DrawTricks();
    // The bubble comes before the base panels and buttons, so these stay visible where they
    // overlap it.
    if (ShowDescription) DrawDescription();
    DrawBase();
    // Must run before the tooltip is drawn, since hovering or using an inventory object sets the
    // text.
    DrawInventoryItems();
    if (!Tooltip.empty()) DrawTooltip();
    // A plain tooltip lasts for one repaint and has to be set again for the next; a coloured one
    // stays until something else clears it.
    if (!ColoredTooltip) Tooltip.clear();

    const GameInfo* referee = Referee();
    DrawActionButton(true, PowerButtons, PowerRect, false, false);
    DrawActionButton(referee && referee->CompletedTricksCount >= referee->WinningTricksCount, CompleteEpisodeButtons,
                     CompleteRect, false, false);
    // These two buttons appear only with a set of exactly three pictures. The other sets may be
    // shorter, as ButtonPicture then falls back to an empty picture.
    DrawActionButton(SneakButtons.size() == 3, SneakButtons, SneakRect, true, false);
    DrawActionButton(InfoButtons.size() == 3, InfoButtons, InfoRect, false, true);

    if (!tutorial) DrawTime();
    DrawCharacters();
    if (referee && referee->GameMode == GameMode::Modern) Gui::DrawTexture(PrankoLivesRect, PrankoLives);
    DrawExtra();
    DrawScorePanel();
    DrawAngerCounter();
    if (referee && referee->IsTrickCameraOn && TrickCameraBackground)
        Gui::DrawTexture(TrickCameraBackgroundRect, TrickCameraBackground);
}

// Advances the animation, then asks it which picture is due. The index is used unchecked, so this
// relies on Frame returning true only for an index below the count it was given.
void HUD::DrawPicture(const std::vector<engine::TexturePtr>& pictures, HUDAnimation& anim, const engine::Rect& rect,
                      const char* name) {
    anim.Step(engine::Time::deltaTime);
    int frame = -1;
    std::string error;
    if (!anim.Frame(static_cast<int>(pictures.size()), frame, name, &error)) {
        // An empty picture list counts as nothing to draw; a failure is reported only when there
        // were pictures to choose from.
        if (!pictures.empty()) Fault(error);
        return;
    }
    Gui::DrawTexture(rect, pictures[static_cast<std::size_t>(frame)]);
}

void HUD::DrawAngryMeter() {
    if (!Grumbold) return;
    Gui::DrawTexture(AngryMeterEmptyRect, AngryMeterEmpty);
    const float meter = std::clamp(Grumbold->AngryMeter, 0.f, 100.f);
    // At zero only the empty meter shows: neither the filling nor the whistle is drawn, and the
    // whistle's animation does not advance.
    if (!(meter > 0)) return;
    const float now = static_cast<float>(engine::Time::time);
    // The filling changes size only once per interval and keeps its old rectangle in between. A
    // negative time means it was never sized, so the first draw does it at once.
    if (LastUpdateAngryMeterTime < 0 || now - LastUpdateAngryMeterTime >= UpdateAngryMeterInterval) {
        LastUpdateAngryMeterTime = now;
        // The filling shrinks from the top while its bottom edge stays put. With top 100, height
        // 200 and meter 25, the height is 50 and y is 100 + 150 = 250, so the bottom stays at 300.
        AngryMeterFullRect.height = AngryMeterOriginalHeight * meter / 100;
        AngryMeterFullRect.y = AngryMeterOriginalTop + AngryMeterOriginalHeight * (100 - meter) / 100;
        // The texture is cut by the same fraction as the rectangle, so the picture is uncovered
        // and not squashed.
        AngryMeterFullUVRect = {0, 0, 1, meter / 100};
    }
    if (AngryMeterFull) Gui::DrawTextureWithTexCoords(AngryMeterFullRect, AngryMeterFull, AngryMeterFullUVRect);
    WhistleAnim.Step(engine::Time::deltaTime);
    int frame = -1;
    // The frame indexes both lists, so the shorter one sets the limit.
    if (WhistleAnim.Frame(static_cast<int>(std::min(Whistle.size(), WhistleRects.size())), frame, "WhistleAnim"))
        Gui::DrawTexture(WhistleRects[static_cast<std::size_t>(frame)], Whistle[static_cast<std::size_t>(frame)]);
}

// Draws done tricks as full stars and the rest as empty ones, then the statue. With five stars and
// three tricks, stars 0 to 2 are full. While TrickAnim runs, star 2 is left out of the loop and
// the animation is drawn in its place.
void HUD::DrawTricks() {
    const GameInfo* referee = Referee();
    const int stars = static_cast<int>(TricksRects.size());
    // More tricks counted than stars drawn: the last star stands for them all.
    const int done = std::clamp(referee ? referee->CompletedTricksCount : 0, 0, stars);
    // With no trick done this is -1, which the check before the animation has to catch.
    const int last = done - 1;
    for (int i = 0; i < stars; ++i) {
        const engine::Rect& r = TricksRects[static_cast<std::size_t>(i)];
        if (i >= done) Gui::DrawTexture(r, TrickEmpty);
        else if (!(TrickAnim.Running() && i == last)) Gui::DrawTexture(r, TrickFull);
    }
    if (TrickAnim.Running() && last >= 0) {
        const engine::Rect& star = TricksRects[static_cast<std::size_t>(last)];
        // TrickDoneAdjustRect mixes two meanings: its x and y are offsets from the star, while its
        // width and height are the picture's full size.
        DrawPicture(TrickDoneAnimation, TrickAnim,
                    {star.x + TrickDoneAdjustRect.x, star.y + TrickDoneAdjustRect.y, TrickDoneAdjustRect.width,
                     TrickDoneAdjustRect.height},
                    "TrickAnim");
    }
    DrawPicture(Statue, StatueAnim, StatueRect, "StatueAnim");
}

void HUD::DrawDescription() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 s = cam->WorldToScreenPoint(DescriptionPosition);
    const engine::Rect& size = UseLongDescriptionBubble ? LongTextBubbleRect : TextBubbleRect;
    const float h = static_cast<float>(engine::Screen::height), w = static_cast<float>(engine::Screen::width);
    // Screen y counts up from the bottom and GUI y down from the top, hence h - s.y. On a screen
    // 1080 high, with s.y 700 and a bubble 200 high, y is 380 - 250 = 130: the bubble ends at 330,
    // a quarter of its height above the point.
    engine::Rect r{s.x - size.width * 0.5f, (h - s.y) - size.height * 1.25f, size.width, size.height};
    // Over a thing by the screen's edge the bubble stays whole on the screen.
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, w - r.width));
    // The inner max matters for a bubble larger than the screen: std::clamp needs an upper bound
    // that is not below the lower one.
    r.y = std::clamp(r.y, 0.0f, std::max(0.0f, h - r.height));
    // Pushed up against the top it steps aside from the buttons there, which are drawn over it
    // (below them only when there is no room beside them).
    auto overlaps = [&r](const engine::Rect& b) {
        // Strict comparisons: edges that merely touch do not overlap, so a bubble moved flush
        // against a button counts as clear of it.
        return r.x < b.x + b.width && b.x < r.x + r.width && r.y < b.y + b.height && b.y < r.y + r.height;
    };
    for (const engine::Rect* button : {&PowerRect, &CompleteRect}) {
        if (!overlaps(*button) || button->y >= h * 0.5f) continue;
        // With the button at x 900 and a bubble 300 wide at 700, the bubble moves to 600. With the
        // button at 200 it would need -100, stops at 0, still overlaps and goes below the button
        // instead.
        r.x = std::max(0.0f, std::min(r.x, button->x - r.width));
        if (overlaps(*button)) r.y = button->y + button->height;
    }
    Gui::DrawTexture(r, UseLongDescriptionBubble ? LongTextBubbleTexture : TextBubbleTexture);
    Helpers::DrawLabel(r, DescriptionString, DescriptionStyle);
}

void HUD::DrawBase() {
    // Mother's presence selects the whole background set; the faces and think bubbles are drawn
    // onto it later by DrawCharacters.
    if (!Mother) {
        Gui::DrawTexture(MainBackgroundRect, MainBackground);
        Gui::DrawTexture(GrumboldOnlyBackgroundRect, GrumboldOnlyBackground);
    } else {
        Gui::DrawTexture(AlternateBackgroundRect, AlternateBackground);
        Gui::DrawTexture(GrumboldAndMotherBackgroundRect, GrumboldAndMotherBackground);
    }
    Gui::DrawTexture(PrankoMobileBackgroundRect, PrankoMobileBackground);
}

void HUD::DrawInventoryItems() {
    DrawNavigationArrows();
    DrawInventory();
}

void HUD::DrawNavigationArrows() {
    // The arrows move a window over the inventory. With 7 objects and 5 shown from 0, only the
    // next arrow appears (5 < 7); from 2, only the previous one does (7 < 7 fails).
    DrawActionButton(DisplayedItemsBegin > 0, InventoryPrevious, InventoryPreviousRect, false, false);
    DrawActionButton(DisplayedItemsBegin + MaxInventoryItemsDisplayed < InventoryCount(), InventoryNext,
                     InventoryNextRect, false, false);
}

std::string HUD::HoverName() const {
    const Item* hovered = Pranko ? Pranko->HoverItem.get() : nullptr;
    if (hovered) return hovered->GetWithString();
    return Pranko ? Pranko->EmptyUseString : std::string();
}

// Each slot takes one of three ways: the selected object, an object not hovered (or the game is
// ending), or a hovered one. A slot under the pointer, selected or not, then goes on to the timed
// description.
void HUD::DrawInventory() {
    const bool ending = GameIsEnding();
    const InventoryManager* inv = Pranko ? Pranko->InvManager.get() : nullptr;
    bool hoveredAny = false;
    const int slots = std::min(MaxInventoryItemsDisplayed, static_cast<int>(InventoryRects.size()));
    for (int i = 0; i < slots && DisplayedItemsBegin + i < InventoryCount(); ++i) {
        const std::shared_ptr<Inventory> o = InventoryAt(DisplayedItemsBegin + i);
        if (!o) continue;
        const engine::Rect& slot = InventoryRects[static_cast<std::size_t>(i)];
        const bool inside = PointerIn(slot);
        engine::TexturePtr icon = o->IconNorm;
        // Selected() is read again for each slot because the selection can be dropped within this
        // loop. OnIconPressed is called on every repaint while the object stays selected, not just
        // once at the click. An object without an item of its own stays selected even while the
        // game is ending.
        if (o == Selected()) {
            // The object's own item may refuse the selection (an alarm it raises).
            if (!o->Item || (o->Item->OnIconPressed() && !ending)) {
                SetTooltip(TooltipState::UseWith, o->NameString, HoverName());
                icon = o->IconPres;
            } else {
                Select(nullptr);
            }
        } else if (!inside || ending) {
            // Setting OnlyOnce first limits this to a single object: the first one that is neither
            // selected nor hovered once the manager has its FirstInventoryItem.
            if (!OnlyOnce && inv && inv->FirstInventoryItem) {
                OnlyOnce = true;
                o->Initialize(false);
            }
        } else {
            // A selected object keeps the tooltip; hovering another one changes only that one's
            // icon.
            if (!Selected()) SetTooltip(TooltipState::UseWith, o->NameString, Pranko ? Pranko->EmptyUseString : "");
            icon = o->IconHov;
        }
        Gui::DrawTexture(slot, icon);
        if (!inside || ending) continue;
        hoveredAny = true;
        const float now = static_cast<float>(engine::Time::realtimeSinceStartup);
        // The wait is tied to the object's type, so moving to another type starts it over, while
        // two neighbouring slots of one type share it.
        if (o->Type != HoverInventory) {
            HoverInventory = o->Type;
            InventoryHoverStart = now;
        } else if (now - InventoryHoverStart > InventoryTooltipHoverInterval && !o->DescriptionString.empty()) {
            const engine::Rect& size = o->LongDescription ? LongTextBubbleRect : TextBubbleRect;
            // The first slot's bubble reaches less far to the left: a bubble 200 wide starts 50
            // left of that slot, but 80 left of the others.
            const float shift = i == 0 ? 4.f : 2.5f;
            const engine::Rect r{slot.x - size.width / shift, slot.y - size.height, size.width, size.height};
            Gui::DrawTexture(r, o->LongDescription ? LongTextBubbleTexture : TextBubbleTexture);
            Helpers::DrawLabel(r, o->DescriptionString, DescriptionStyle);
        }
    }
    // Forgetting the type when nothing is hovered makes the wait start afresh when the pointer
    // comes back.
    if (!hoveredAny) HoverInventory = InventoryType::IT_NONE;
}

// Picks the button's picture and, for the info button, switches the referee's ShowInteractionIcon;
// the button's own action is not started here. A toggled sneak button looks pressed at rest and
// shows its hover picture while held.
void HUD::DrawActionButton(bool enabled, const std::vector<engine::TexturePtr>& textures, const engine::Rect& rect,
                           bool sneakButton, bool infoButton) {
    if (!enabled) return;
    GameInfo* referee = Referee();
    const bool sneakOn = sneakButton && Pranko && Pranko->MbSneakToggle;
    // The touch count is checked here so that GetTouch(0) below has a touch to return.
    if (!PointerIn(rect) || GameIsEnding() || ExitConfirmationShown() || engine::Input::touchCount() == 0) {
        if (infoButton && referee) referee->ShowInteractionIcon = false;
        Gui::DrawTexture(rect, ButtonPicture(textures, sneakOn ? ButtonState::Pressed : ButtonState::Normal));
        return;
    }
    touch = engine::Input::GetTouch(0);
    if (!Down(touch.phase)) return;  // the release frame draws nothing
    // Only a resting finger turns the icon on; a touch that begins or moves leaves it as it was.
    // It goes off on a later repaint without a touch on the button.
    if (touch.phase == engine::TouchPhase::Stationary && infoButton && referee) referee->ShowInteractionIcon = true;
    Gui::DrawTexture(rect, ButtonPicture(textures, sneakButton ? ButtonState::Hover : ButtonState::Pressed));
}

void HUD::DrawTooltip() { Helpers::DrawLabel(TooltipRect, Tooltip, ColoredTooltip ? ColoredTooltipStyle : TooltipStyle); }

void HUD::DrawTime() {
    if (Pranko && Pranko->ZDR2Path) return;
    const GameInfo* referee = Referee();
    std::string text = "--:--";
    if (referee && referee->IsTimedGame()) {
        // Fractions are cut off and negative times show as zero: 125.9 gives 02:05. Minutes are
        // not wrapped into hours, so 6000 seconds show as 100:00.
        const int s = std::max(0, static_cast<int>(referee->TimeSeconds));
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
        text = buf;
    }
    Gui::DrawTexture(TimeBackgroundRect, TimeBackground);
    Helpers::DrawLabel(TimeShadowRect, text, TimeShadowStyle);
    Helpers::DrawLabel(TimeRect, text, TimeStyle);
}

void HUD::DrawFace(HUDAnimation* anim, const std::vector<engine::TexturePtr>& pictures, const engine::Rect& rect,
                   const char* name) {
    if (anim) DrawPicture(pictures, *anim, rect, name);
}

void HUD::DrawThinkBubble(Pawn* pawn, const engine::TexturePtr& bubble, const engine::Rect& bubbleRect,
                          const engine::Rect& iconRect, bool mother) {
    // A pawn whose manager is not an ActionManager gets no bubble, just like a pawn without a
    // current action.
    const auto* manager = pawn ? dynamic_cast<const ActionManager*>(pawn->GetActionManager()) : nullptr;
    const RoutineAction* action = manager ? manager->CurrentAction() : nullptr;
    if (!action) return;
    // The action's active icon first, else its own (Mother's own one for her).
    engine::TexturePtr icon = action->BubbleIconActive();
    if (!icon) icon = mother ? action->BubbleMotherIcon() : action->BubbleIcon();
    // An empty bubble says nothing: it shows only with the thing thought of.
    if (!icon) return;
    Gui::DrawTexture(bubbleRect, bubble);
    Gui::DrawTexture(iconRect, icon);
}

void HUD::DrawCharacters() {
    DrawFace(PrankoActiveAnim, PrankoFace, PrankoFaceRect, "PrankoActiveAnim");
    DrawFace(GrumboldActiveAnim, GrumboldFaces, GrumboldFaceRect, "GrumboldActiveAnim");
    if (!DisableGrumboldThinkBubble)
        DrawThinkBubble(Grumbold.get(), GrumboldThinkBubble, GrumboldThinkBubbleRect, GrumboldThinkBubbleIconRect,
                        false);
    // What follows is for levels with Mother only; drawing meant for every level belongs above
    // this return.
    if (!Mother) return;
    DrawFace(MotherActiveAnim, MotherFaces, MotherFaceRect, "MotherActiveAnim");
    if (!DisableMotherThinkBubble)
        DrawThinkBubble(Mother.get(), MotherThinkBubble, MotherThinkBubbleRect, MotherThinkBubbleIconRect, true);
}

int HUD::EndPanelStarsFor(const std::string& ratingKey) {
    if (ratingKey == "EXCELLENTMSG") return 3;
    if (ratingKey == "GOODJOBMSG") return 2;
    return ratingKey == "PASSMSG" ? 1 : 0;
}

void HUD::DrawScorePanel() {
    const GameInfo* referee = Referee();
    // Both end-panel fields are rewritten on each repaint, so they describe the panel as last
    // drawn. The stars stay 0 in the Modern mode, whose panel has none.
    EndPanelShown = referee && referee->GameEnded;
    EndPanelStars = 0;
    if (!EndPanelShown) return;
    if (referee->GameMode == GameMode::Modern) {
        Gui::DrawTexture(NewScoreRect, NewScoreboard);
    } else {
        Gui::DrawTexture(OriginalScoreRect, OriginalScoreboard);
        // A row of three stars over the numbers, as many full as the result earns.
        EndPanelStars = EndPanelStarsFor(referee->RatingKey);
        // The stars are placed by fractions of the board and scale with it: on a board 1000 wide
        // at x 0 they start at 286, 466 and 646, each 68 wide.
        const engine::Rect& b = OriginalScoreRect;
        for (int i = 0; i < 3; ++i)
            Gui::DrawTexture({b.x + b.width * (0.286f + 0.18f * static_cast<float>(i)), b.y + b.height * 0.07f,
                              b.width * 0.068f, b.height * 0.095f},
                             i < EndPanelStars ? TrickFull : TrickEmpty);
        Helpers::DrawLabel(RatingRatioRect, referee->Rating, RatingStyle);
        Helpers::DrawLabel(TrickRatioRect, referee->TrickRatio, ScoreStyle);
        Helpers::DrawLabel(ViewerRatingRect, referee->ViewerRating, ScoreStyle);
    }
    const bool overRestart = PointerIn(RestartButtonRect);
    Gui::DrawTexture(RestartButtonRect, overRestart ? ScoreButtonHover : ScoreButton);
    Helpers::DrawLabel(RestartMessageRect, RestartMessage, overRestart ? ScoreStyleHover : ScoreStyle);
    const bool overOk = PointerIn(OkButtonRect);
    Gui::DrawTexture(OkButtonRect, overOk ? ScoreButtonHover : ScoreButton);
    Helpers::DrawLabel(OkMessageRect, OkMessage, overOk ? ScoreStyleHover : ScoreStyle);
}

void HUD::DrawAngerCounter() {
    const GameInfo* referee = Referee();
    // Without a referee nothing counts his anger: a bare 0 would only puzzle.
    if (!Grumbold || !referee || referee->DontShowAngryCount || (Pranko && Pranko->ZDR2Path)) return;
    // Shares TimeStyle with the clock, so a change to that style alters both.
    Helpers::DrawLabel(AngryCountRect, std::to_string(Grumbold->AngryCountTicks), TimeStyle);
}

// Lists each button label once per style, four entries in all, because DrawScorePanel swaps the
// style under the pointer. The rectangles and styles here have to match the ones used there.
void HUD::ListTextSlots(std::vector<TextSlot>& out) const {
    for (const engine::GuiStyle* style : {&ScoreStyle, &ScoreStyleHover}) {
        out.push_back({"RestartMessage", RestartMessage, RestartMessageRect, *style});
        out.push_back({"OkMessage", OkMessage, OkMessageRect, *style});
    }
}

}  // namespace zdr
