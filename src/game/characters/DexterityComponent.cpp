/*
 * Runs a balancing game in which the distance between a marker and a field fills or drains a
 * progress bar. Enabling the component starts the first game through OnEnable; FixedUpdate then
 * moves the marker, updates PercentageDone and ends in a win, a loss or an interruption. Each of
 * these goes through CleanUp, which undoes what StartDexterity took (pointer, camera, Pranko's
 * freeze) and disables the component. StartDexterityAgain carries over to the next enabling and
 * makes it a fresh game. Rects are in screen pixels, while distances are scaled to a 1280 by 800
 * screen.
 */
#include "game/characters/DexterityComponent.h"

#include <algorithm>
#include <cmath>

#include "common/Helpers.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Pranko.h"
#include "game/core/IGameInfo.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/world/Item.h"

namespace zdr {
namespace {

engine::Vector2 AbsCentre(const engine::Rect& r, float sx, float sy) {
    return {std::fabs(r.x + r.width / 2) * sx, std::fabs(r.y + r.height / 2) * sy};
}

// A whole number from -20 to 19, negated on a coin toss: the drift leans
// neither way.
float DriftComponent() {
    const int v = engine::Random::Range(-20, 20);
    // Negating turns -20 into 20, so the result spans -20 to 20.
    return static_cast<float>(engine::Random::Range(-1, 1) == -1 ? -v : v);
}

}  // namespace

Item* DexterityComponent::GuardedItem() const {
    if (Item* item = alerter.get()) return item;
    return GetComponent<Item>();
}

Pawn* DexterityComponent::PrankoPawn() const {
    // The reference placed with the scene wins; the game's own Pranko is only the fallback, looked
    // up on each call.
    if (Pawn* p = Pranko.get()) return p;
    const IGameInfo* game = IGameInfo::Current();
    return game ? game->GetPranko() : nullptr;
}

Pawn* DexterityComponent::GrumboldPawn() const {
    if (Pawn* p = Grumbold.get()) return p;
    const IGameInfo* game = IGameInfo::Current();
    return game ? game->GetGrumbold() : nullptr;
}

void DexterityComponent::Awake() {
    // Disabled until Pranko's use rules start a game.
    SetEnabled(false);
}

void DexterityComponent::StartDexterityGame(Item* item) {
    // The first item given is kept: once alerter is set, a later call with another item does not
    // replace it.
    if (item && !alerter) alerter = item;
    SetEnabled(true);
}

void DexterityComponent::OnGuardedItemFrame() {
    // Retries the alert that a lost game could not deliver. The flag stays set until AlertGrumbold
    // succeeds.
    if (GrumInAnimation && AlertGrumbold()) GrumInAnimation = false;
}

void DexterityComponent::OnEnable() {
    if (everEnabled_) return;  // later enablings resume; StartDexterityAgain restarts
    everEnabled_ = true;
    const IGameInfo* game = IGameInfo::Current();
    // While the trick camera is on, the start is only noted; FixedUpdate carries it out once that
    // camera is off.
    if (game && game->GetIsTrickCameraOn())
        RequiredStart = true;
    else
        StartDexterity();
}

void DexterityComponent::PlaceRects() {
    const int sw = engine::Screen::width, sh = engine::Screen::height;
    engine::Vector3 p;
    const engine::Camera* camera = engine::Camera::main();
    if (const Item* item = GuardedItem(); camera && item) p = camera->WorldToScreenPoint(item->position());
    // Screen points count y from the bottom and GUI rects from the top, hence the flip.
    const float Y = static_cast<float>(sh) - p.y;

    // Sizes scale from 1280 by 800: a width of 2560 gives a marker 160 wide. The multiplication
    // must come first, since 80 / 800 alone is 0 in whole numbers.
    const int mh = sh * 80 / 800, mw = sw * 80 / 1280;
    ForegroundRect = {ForegroundRectAux.x + p.x - mw / 1.2f, ForegroundRectAux.y + Y - 2.5f * mh, float(mw), float(mh)};
    BackgroundTextureItemRect = {BackgroundTextureItemRectAux.x + p.x - mw / 1.2f,
                                 BackgroundTextureItemRectAux.y + Y - 2.5f * mh, float(mw), float(mh)};
    const int fh = sh * 190 / 800, fw = sw * 190 / 1280;
    // At 1280 by 800 the field is 190 square, about 127 left of the item's point and 253 above it
    // (190 + 63).
    BackgroundRect = {BackgroundRectAux.x + p.x - fw / 1.5f, BackgroundRectAux.y + Y - float(fh + fh / 3), float(fw),
                      float(fh)};
}

void DexterityComponent::StartDexterity() {
    IGameInfo* game = IGameInfo::Current();
    // Keeps the normal picture, because CheckMargins swaps BackgroundTexture. CleanUp must put it
    // back before a restart, or the wrong-position picture would be saved here as the normal one.
    BackgroundTextureAux = BackgroundTexture;
    if (game) game->SetIsDexterityOn(true);
    Dificulty = 2;
    // The start lies between the lose mark of 10 and the win mark. With MaxSway 25, FillSpeed 1
    // and a win mark of 85, the quickest loss takes 0.4 seconds and the quickest win 2.6.
    PercentageDone = 20;
    FirstTimeOnly = false;
    // The camera must reach Pranko before PlaceRects projects the item through it.
    if (game) game->SnapCameraToPrankoImmediate();
    PlaceRects();
    wantsPointer_ = true;
    ApplyPointer();
    if (game) game->FreezeCamera(true);
    if (Pawn* pranko = PrankoPawn()) pranko->Freeze();
    if (HideObjectDuringDexterity)
        if (Item* item = GuardedItem()) item->SetObjectHidden(true);
}

void DexterityComponent::ApplyPointer() {
    const bool hold = wantsPointer_ && engine::Time::timeScale > 0 && engine::Application::focused();
    // Acts only on a change, so a pointer lock this component does not hold is left alone.
    if (hold == pointerHeld_) return;
    pointerHeld_ = hold;
    engine::Input::SetPointerLocked(hold);
}

// Runs while paused too: the menu over a game gets a free pointer.
void DexterityComponent::Update() { ApplyPointer(); }

void DexterityComponent::OnDestroy() {
    // Frees the pointer if the object goes away in the middle of a game.
    wantsPointer_ = false;
    ApplyPointer();
}

// Without game info nothing can interrupt. Both endings clean up, but only a sighting asks for a
// restart.
bool DexterityComponent::Interrupted(IGameInfo* game) {
    if (!game) return false;
    // A catch, or the level decided some other way, ends the game where it stands.
    if (game->GetGotCaught() || game->GetGameEnding() || game->GetGameEnded()) {
        CleanUp();
        return true;
    }
    // Seen at the item: the game stops and the next use starts it afresh.
    if (game->CanMotherSeePranko() || game->CanGrumboldSeePranko()) {
        UpdateAux = false;
        CleanUp();
        StartDexterityAgain = true;
        return true;
    }
    return false;
}

void DexterityComponent::DrawDrift() {
    const float now = static_cast<float>(engine::Time::time);
    // Each drawn direction holds for a second, so the player has a steady pull to counter.
    if (now - LastUpdateMovementTime > UpdateMovementDelta) {
        LastUpdateMovementTime = now;
        UpdateMovementRandomVector.x = DriftComponent();
        UpdateMovementRandomVector.y = DriftComponent();
    }
}

void DexterityComponent::FixedUpdate() {
    IGameInfo* game = IGameInfo::Current();
    const bool trickCamera = game && game->GetIsTrickCameraOn();
    if (RequiredStart) {
        if (!trickCamera) {
            RequiredStart = false;
            StartDexterity();
        }
        // Returns even in the step that starts the game; play begins with the next one.
        return;
    }
    if (trickCamera) return;
    // A minimised window has no field to aim at.
    if (engine::Screen::width <= 0 || engine::Screen::height <= 0) return;
    if (game) game->SnapCameraToPrankoImmediate();
    // The restart comes before the interruption check. If Pranko is still in sight, the fresh game
    // closes in the same step and the flag is set again.
    if (StartDexterityAgain) {
        StartDexterityAgain = false;
        StartDexterity();
    }
    if (Interrupted(game)) return;
    const float dt = engine::Time::fixedDeltaTime;
    // A lead-in before the first game. initialized is not cleared by a restart, so later games
    // skip it; a timer of 0 still costs one step.
    if (!initialized) {
        timer -= dt;
        if (timer <= 0) initialized = true;
        return;
    }
    // A finger's movement, or a held mouse's pushes, button down or not.
    engine::Vector2 moved = engine::Input::pointerMotion();
    if (engine::Input::touchCount() > 0) moved = moved + engine::Input::GetTouch(0).deltaPosition;
    const engine::Vector2 finger{moved.x * SensitivityFactor, moved.y * SensitivityFactor};
    DrawDrift();
    // Drift is in pixels per second: a drawn 15 at Dificulty 2 pulls the marker by 30.
    const float rx = UpdateMovementRandomVector.x * Dificulty, ry = UpdateMovementRandomVector.y * Dificulty;
    // The first step after a start measures the marker where PlaceRects put it; movement begins
    // with the second.
    if (FirstTimeOnly) {
        CheckMargins();
        ForegroundRect.x += (finger.x + rx) * dt;
        // GUI y grows downwards, so a positive y movement is subtracted to raise the marker.
        ForegroundRect.y -= (finger.y + ry) * dt;
        FillSpeed = 1;
    } else {
        FirstTimeOnly = true;
    }
    ratioX = 1280.0f / static_cast<float>(engine::Screen::width);
    ratioY = 800.0f / static_cast<float>(engine::Screen::height);
    const engine::Vector2 a = AbsCentre(ForegroundRect, ratioX, ratioY), b = AbsCentre(BackgroundRect, ratioX, ratioY);
    // The horizontal and vertical gaps between the centres are added. Scaling them first makes the
    // same relative offset count the same at any window size.
    const float d = std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
    // Closer than MaxSway fills the bar, farther drains it. With MaxSway 25, a distance of 7 gives
    // 18, 40 gives -15, and 60 is held at -25.
    sway = std::clamp(MaxSway - d, -MaxSway, MaxSway);
    PercentageDone += dt * FillSpeed * sway;
    if (PercentageDone >= CompletedPercentage) {
        WinDexterity();
    } else if (PercentageDone <= LosePercentage) {
        const Item* item = GuardedItem();
        // An item that cannot be lost puts the bar back to 12, just above the lose mark, and the
        // game goes on.
        if (item && item->Dexterity.CannotLose)
            PercentageDone = CannotLosePercentage;
        else
            LoseDexterity();
    }
}

// Tests the marker's top-left corner, not its centre, and pulls it back to the nearer edge. For a
// field at x 100 and 190 wide, the limits are 138 and 176: a marker at 180 goes to 176, one at 120
// to 138. The wrong-position picture shows in any step that had to correct it.
void DexterityComponent::CheckMargins() {
    const engine::Rect& f = BackgroundRect;
    const float left = f.x + 0.2f * f.width, right = f.x + 0.4f * f.width;
    const float top = f.y + 0.2f * f.height, bottom = f.y + 0.4f * f.height;
    float& x = ForegroundRect.x;
    float& y = ForegroundRect.y;
    // The box is open at its top-left: a marker on that edge counts as out.
    const bool outX = x <= left || x > right, outY = y <= top || y > bottom;
    if (outX) x = std::fabs(x - left) <= std::fabs(x - right) ? left : right;
    if (outY) y = std::fabs(y - top) <= std::fabs(y - bottom) ? top : bottom;
    BackgroundTexture = outX || outY ? BackgroundTextureWrong : BackgroundTextureAux;
}

void DexterityComponent::WinDexterity() {
    Pawn* pawn = PrankoPawn();
    auto* pranko = dynamic_cast<zdr::Pranko*>(pawn);
    if (pranko) pranko->MouseClickAfterDexterity = true;
    // Pranko is unfrozen here, after MouseClickAfterDexterity is set and before DexterityDone is.
    CleanUp();
    if (pranko) pranko->DexterityDone = true;
    Item* item = GuardedItem();
    if (!item) return;
    // Search and trick items play the animation through their own method; other items go straight
    // to their controller, if they have one.
    if (item->Dexterity.RunOtherAnimationWhenFinished) {
        item->Dexterity.OtherAnimation = ItemAnimationState::N2TrickItemUseNormal;
        if (auto* search = dynamic_cast<SearchItem*>(item))
            search->PlayItemAnimation(item->Dexterity.OtherAnimation);
        else if (auto* trick = dynamic_cast<TrickItem*>(item))
            trick->PlayItemAnimation(item->Dexterity.OtherAnimation);
        else if (ItemAnimationController* controller = item->AnimController.get())
            controller->PlaySingleAnimation(item->Dexterity.OtherAnimation);
    }
    if (item->Dexterity.ActivateTrickItemIfSearchItem) item->Tricked = true;
    // Items that can be worked at again get a fresh game on the next enabling instead of this
    // finished one.
    if (item->Dexterity.TrickItem || item->TakeItemCount > 0) StartDexterityAgain = true;
}

void DexterityComponent::LoseDexterity() {
    CleanUp();
    if (Pawn* pranko = PrankoPawn(); pranko && pranko->AnimController)
        pranko->AnimController->PlaySingleAnimation(AnimationState::DexterityFailed);
    StartDexterityAgain = true;
    // Grumbold is not walking, or cannot be reached, so the alert waits for OnGuardedItemFrame.
    if (!AlertGrumbold()) GrumInAnimation = true;
}

bool DexterityComponent::AlertGrumbold() {
    auto* grumbold = dynamic_cast<zdr::Grumbold*>(GrumboldPawn());
    if (!grumbold || !grumbold->AnimController || !grumbold->AnimController->IsMoving()) return false;
    // The surprise action needs its item before StartSurpriseActionFar sets it going.
    if (RoutineActionSurpriseFar* far = grumbold->SurpriseActionFar.get()) far->Item = GuardedItem();
    grumbold->CheckHiddenItem();
    grumbold->StartSurpriseActionFar(true, nullptr);
    return true;
}

void DexterityComponent::CleanUp() {
    IGameInfo* game = IGameInfo::Current();
    if (game) game->SetIsDexterityOn(false);
    SetEnabled(false);
    BackgroundTexture = BackgroundTextureAux;
    if (Pawn* pranko = PrankoPawn()) pranko->UnFreeze();
    Item* item = GuardedItem();
    if (item && item->Dexterity.HideItem) item->SetObjectHidden(false);
    // The component is disabled by now, so the pointer is released here rather than left to
    // Update.
    wantsPointer_ = false;
    ApplyPointer();
    if (game) game->FreezeCamera(false);
    if (item && HideObjectDuringDexterity) item->SetObjectHidden(false);
}

void DexterityComponent::OnGUI() {
    Helpers::SetGUIDepth(TexturesGUIDepth);
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const IGameInfo* game = IGameInfo::Current();
    if (game && game->GetIsTrickCameraOn()) return;
    const engine::Rect& f = BackgroundRect;
    engine::Gui::DrawTexture(f, BackgroundTexture);
    const engine::Matrix2D saved = engine::Gui::matrix;
    const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
    // Turns the drawing about the field's centre: the rightmost factor applies first, moving the
    // centre to the origin, then come the rotation and the move back.
    engine::Gui::matrix = saved * engine::Matrix2D::Translate(cx, cy) * engine::Matrix2D::Rotate(arotate) *
                          engine::Matrix2D::Translate(-cx, -cy);
    // The group clips the full-size picture, so it is uncovered, not squeezed. At 20 percent of a
    // 190 high field, 38 pixels show; with arotate 180 they lie at the bottom and the bar rises.
    engine::Gui::BeginGroup({f.x, f.y, f.width, f.height * PercentageDone / 100});
    engine::Gui::DrawTexture({0, 0, f.width, f.height}, FieldAlarmFull);
    engine::Gui::EndGroup();
    engine::Gui::matrix = saved;
    engine::Gui::DrawTexture(BackgroundTextureItemRect, BackgroundTextureItem);
    engine::Gui::DrawTexture(ForegroundRect, ForegroundTexture);
}

// The win mark can be set from the scene, while the lose marks are constants and are not listed.
void DexterityComponent::Reflect(engine::Reflector& r) {
    r.Field("alerter", alerter);
    r.Field("Pranko", Pranko);
    r.Field("Grumbold", Grumbold);
    r.Field("TexturesGUIDepth", TexturesGUIDepth);
    r.Field("ForegroundTexture", ForegroundTexture);
    r.Field("BackgroundTexture", BackgroundTexture);
    r.Field("BackgroundTextureWrong", BackgroundTextureWrong);
    r.Field("BackgroundTextureItem", BackgroundTextureItem);
    r.Field("FieldAlarmFull", FieldAlarmFull);
    r.Field("ForegroundRectAux", ForegroundRectAux);
    r.Field("BackgroundRectAux", BackgroundRectAux);
    r.Field("BackgroundTextureItemRectAux", BackgroundTextureItemRectAux);
    r.Field("MaxSway", MaxSway);
    r.Field("FillSpeed", FillSpeed);
    r.Field("CompletedPercentage", CompletedPercentage);
    r.Field("SensitivityFactor", SensitivityFactor);
    r.Field("arotate", arotate);
    r.Field("HideObjectDuringDexterity", HideObjectDuringDexterity);
    r.Field("timer", timer);
    // Run-time state, for the dump: where the game stands.
    r.Field("PercentageDone", PercentageDone);
    r.Field("ForegroundRect", ForegroundRect);
    r.Field("BackgroundRect", BackgroundRect);
    r.Field("UpdateMovementRandomVector", UpdateMovementRandomVector);
}

}  // namespace zdr
