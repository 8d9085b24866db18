/*
 * Times the sleep or blinding of one pawn by the animation steps of an item and draws the bar that
 * fills meanwhile. Start picks the pawn named by Actor; Update compares the item's sequence and
 * step with AnimationSequences and, through SetSleeping, keeps the pawn, its HUD face and the
 * overlay in agreement. OnGUI draws from the Progress and Visible that the other methods leave
 * behind. The one-shot flags are armed again by RestoreVariables, when the bar is enabled and
 * after Mother's urgent action.
 */
#include "game/hud/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "common/Helpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/core/Screen.h"
#include "engine/physics/Camera.h"
#include "game/core/IGameInfo.h"
#include "game/hud/HUD.h"
#include "game/hud/HUDProgressBar.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

const engine::EnumInfo& engine::EnumTraits<zdr::Pawns>::Info() {
    // The numbers must match the values of the Pawns enum: ChoosePawn casts Actor to int to look
    // up the name for its warning.
    static const EnumInfo info{"Pawns", {{"Grumbold", 0}, {"Pranko", 1}, {"Zorna", 2}, {"Mother", 3}}};
    return info;
}

namespace zdr {

void ProgressBar::RestoreVariables() {
    Progress = 0;
    Visible = false;
    // In these flags true means the step is still to come: ExecutedOnce waits for the sleep to
    // begin, the other three for the ways it can end.
    ExecutedOnce = true;
    SecondsCount = 0;
    StopProgressBar = false;
    ExecuteOnce2 = ExecuteOnce3 = ExecuteOnce4 = true;
}

void ProgressBar::OnEnable() {
    RestoreVariables();
    urgentStart_ = ActionManager::IsMotherUrgentAction.Subscribe(*this, [this] { OnMotherUrgentStart(); });
    urgentEnd_ = ActionManager::StopMotherUrgentAction.Subscribe(*this, [this] { OnMotherUrgentEnd(); });
    disableAll_ = GameInfo::DisableProgressBar.Subscribe(*this, [this] { OnDisableAll(); });
}

void ProgressBar::OnDisable() {
    // The handles come from OnEnable. Giving them back here keeps a bar that is switched on again
    // from hearing each event twice.
    ActionManager::IsMotherUrgentAction.Unsubscribe(urgentStart_);
    ActionManager::StopMotherUrgentAction.Unsubscribe(urgentEnd_);
    GameInfo::DisableProgressBar.Unsubscribe(disableAll_);
}

void ProgressBar::Start() {
    Visible = false;
    Progress = 0;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // Both screen dimensions count: 1024 by 768 gives (1 + 1) * 10 + 3 = 23, and twice that size
    // gives 43.
    DataStyle.fontSize = static_cast<int>((h / 768 + w / 1024) * 10) + 3;
    // The rectangles are converted in place from screen fractions, so this must happen once. In
    // OnEnable it would scale them again each time the bar is switched on.
    Helpers::AdjustRectangle(ProgressRect);
    Helpers::AdjustRectangle(DeltaProgressRect);
    ChoosePawn();
    started_ = true;
}

void ProgressBar::ChoosePawn() {
    IGameInfo* game = IGameInfo::Current();
    Pawn* pawn = nullptr;
    // Cleared first because Pranko and Zorna have no HUD face: their cases leave both fields as
    // set here.
    IsPawnHUDAnimation = false;
    SelectedHUDTexture = nullptr;
    switch (Actor) {
        case Pawns::Grumbold:
            pawn = game ? game->GetGrumbold() : nullptr;
            SelectedHUDTexture = GrumboldHUDProgressFull;
            IsPawnHUDAnimation = true;
            break;
        case Pawns::Mother:
            pawn = game ? game->GetMother() : nullptr;
            SelectedHUDTexture = MotherHUDProgressFull;
            IsPawnHUDAnimation = true;
            break;
        case Pawns::Pranko: pawn = game ? game->GetPranko() : nullptr; break;
        case Pawns::Zorna: pawn = game ? game->GetZorna() : nullptr; break;
    }
    SelectedPawn = pawn;
    if (!pawn) {
        // A bar for somebody the level lacks has nobody to put to sleep.
        engine::Log::Warning(gameObject().path(), ": ProgressBar: the level has no ",
                             engine::EnumTraits<Pawns>::Info().NameOf(static_cast<int>(Actor)),
                             " whose sleep it could time; it is switched off");
        SetEnabled(false);
    }
}

void ProgressBar::Update() {
    Pawn* pawn = SelectedPawn.get();
    Item* item = CorrespondingItem.get();
    if (!pawn || !item) return;
    IGameInfo* game = IGameInfo::Current();
    // 1. Waking early: she sees him, or her urgent action has begun.
    if (ExecuteOnce2 && Actor == Pawns::Mother) {
        // Tested before the steps, so being seen ends the bar even if the sleep has not begun.
        // Clearing the flag keeps a bar that stays active through Mother210 from waking her again
        // each frame.
        if ((game && game->CanMotherSeePranko()) || StopProgressBar) {
            ExecuteOnce2 = false;
            SetSleeping(false);
            EndSleep();
            return;
        }
    } else if (ExecuteOnce3 && Actor == Pawns::Grumbold) {
        if ((game && game->CanGrumboldSeePranko()) || StopProgressBar) {
            ExecuteOnce3 = false;
            SetSleeping(false);
            EndSleep();
            return;
        }
    }
    // 2. The part of the item's current sequence this bar times.
    const auto entry = std::find_if(AnimationSequences.begin(), AnimationSequences.end(),
                                    [item](const AnimationSequenceProperties& p) {
                                        return p.AnimationSequence == item->CurrentAnimationSequence;
                                    });
    // A sequence that is not listed leaves everything as it was: no time is counted and nobody is
    // woken.
    if (entry == AnimationSequences.end()) return;
    IndexOfSequenceAnimation = static_cast<int>(entry - AnimationSequences.begin());
    const int at = item->CurrentSequenceIndex;
    // The end step is exclusive: with start 2 and end 5, steps 2, 3 and 4 are timed and step 5
    // ends the sleep.
    if (at >= entry->AnimationStartIndex && at < entry->AnimationEndIndex) {
        // With a duration of 4, one second gives a progress of 0.25 and anything past four seconds
        // stays at 1. A full bar does not wake the pawn; leaving the steps does.
        SecondsCount += engine::Time::deltaTime;
        if (ExecutedOnce) SetSleeping(true);
        // No duration placed: the bar is full at once rather than divided by zero.
        Progress = entry->Duration <= 0 || SecondsCount > entry->Duration ? 1 : SecondsCount / entry->Duration;
    } else if (ExecuteOnce4 && Visible) {
        // Visible is required so that steps before the timed range do not count as its end.
        ExecuteOnce4 = false;
        SetSleeping(false);
        EndSleep();
    }
}

void ProgressBar::EndSleep() {
    if (!Mother210) gameObject().SetActive(false);
}

void ProgressBar::SetSleeping(bool value) {
    // Cleared on waking too, so a pawn woken before the range is reached does not fall asleep
    // there until RestoreVariables arms the flag again.
    ExecutedOnce = false;
    if (HUDProgressBar* overlay = HUDProgress.get()) overlay->SetEnabled(value);
    Visible = value;
    Pawn* pawn = SelectedPawn.get();
    if (pawn) pawn->IsSleeping = value;
    HUD* hud = HUD::Current();
    // The pawn's own state is set before this test, so the sleep works in a level without a HUD.
    if (!hud) return;
    if (Actor == Pawns::Grumbold) {
        if (!value)
            hud->PlayGrumboldIdle();
        else if (PlayPawnBlindAnimation)
            hud->PlayGrumboldBlind();
        else
            hud->PlayGrumboldSleep();
        // The think bubble is held back for as long as the face shows the sleep.
        hud->DisableGrumboldThinkBubble = value;
    } else if (Actor == Pawns::Mother) {
        if (!value)
            hud->PlayMotherIdle();
        else if (PlayPawnBlindAnimation)
            hud->PlayMotherBlind();
        else
            hud->PlayMotherSleep();
        hud->DisableMotherThinkBubble = value;
    }
}

void ProgressBar::OnMotherUrgentStart() {
    // Wakes the pawn at once; the flag then lets the next Update of a Mother or Grumbold bar go
    // through EndSleep. The subscription does not look at Actor.
    SetSleeping(false);
    StopProgressBar = true;
}

void ProgressBar::OnMotherUrgentEnd() {
    // Step -1 lies before any range starting at 0 or later, so the fresh timing does not pick up
    // the old step and send the pawn straight back to sleep.
    if (Item* item = CorrespondingItem.get()) item->CurrentSequenceIndex = -1;
    RestoreVariables();
}

void ProgressBar::OnDisableAll() {
    // The waking must come first: once disabled, the bar has no Update left to do it.
    SetSleeping(false);
    SetEnabled(false);
}

std::string ProgressBar::PercentLabel(float progress) {
    // The default rounding mode sends halves to the even neighbour (12.5 -> 12).
    return std::to_string(static_cast<int>(std::nearbyint(progress * 100))) + "%";
}

void ProgressBar::OnGUI() {
    if (!Visible || !started_) return;
    Helpers::SetGUIDepth(TexturesGUIDepth);
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    if (HUD* hud = HUD::Current())
        PawnHUDRect = Actor == Pawns::Mother ? hud->MotherFaceRect : hud->GrumboldFaceRect;
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 s = cam ? cam->WorldToScreenPoint(position()) : engine::Vector3{};
    const float h = static_cast<float>(engine::Screen::height);
    // Screen points count y from the bottom, the GUI from the top, hence h - s.y: on a screen 768
    // high, a point at 500 with an offset of -20 puts the bar at 248.
    DrawBar({s.x + DeltaProgressRect.x, DeltaProgressRect.y + h - s.y, ProgressRect.width, ProgressRect.height}, Progress,
            ProgressBarEmpty, ProgressBarFull, DataStyle);
}

void ProgressBar::DrawBar(const engine::Rect& at, float progress, const engine::TexturePtr& empty,
                          const engine::TexturePtr& full, const engine::GuiStyle& style) {
    const float w = at.width, h = at.height;
    engine::Gui::BeginGroup(at);
    engine::Gui::DrawTexture({0, 0, w, h}, empty);
    // The inner group clips rather than scales: the full picture is drawn at its whole width, and
    // a bar 200 wide at 0.25 shows its left 50 pixels. Clamping keeps the clip within the bar.
    engine::Gui::BeginGroup({0, 0, w * std::clamp(progress, 0.0f, 1.0f), h});
    engine::Gui::DrawTexture({0, 0, w, h}, full);
    engine::Gui::EndGroup();
    engine::Gui::Label({0, 0, w, h}, PercentLabel(progress), style);
    engine::Gui::EndGroup();
}

void ProgressBar::Reflect(engine::Reflector& r) {
    r.Field("HUDProgress", HUDProgress);
    r.Field("CorrespondingItem", CorrespondingItem);
    r.Field("ProgressBarEmpty", ProgressBarEmpty);
    r.Field("ProgressBarFull", ProgressBarFull);
    r.Field("ProgressRect", ProgressRect);
    r.Field("DeltaProgressRect", DeltaProgressRect);
    r.Field("GrumboldHUDProgressFull", GrumboldHUDProgressFull);
    r.Field("MotherHUDProgressFull", MotherHUDProgressFull);
    r.Field("PlayPawnBlindAnimation", PlayPawnBlindAnimation);
    r.Field("Actor", Actor);
    r.Field("AnimationSequences", AnimationSequences);
    r.Field("DataStyle", DataStyle);
    r.Field("TexturesGUIDepth", TexturesGUIDepth);
    r.Field("HUDGUIDepth", HUDGUIDepth);
    r.Field("Mother210", Mother210);
    r.Field("Progress", Progress);
    r.Field("Visible", Visible);
    r.Field("SecondsCount", SecondsCount);
}

}  // namespace zdr
