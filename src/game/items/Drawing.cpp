/*
 * Shows a wall drawing in three stages, one further at each use by Grumbold, and keeps his use
 * animation in step. GrumboldUse displays CurrentDrawing and then advances it, so the field holds
 * the stage for the next use. From Start until the first use, and again after Fix, the drawing is
 * hidden, which blocks Pranko's use and swaps the description.
 */
#include "game/items/Drawing.h"

#include "game/animation/ItemAnimationController.h"
#include "game/world/Pawn.h"
#include "game/core/LocalizationManager.h"

namespace zdr {

void Drawing::Start() {
    TrickItem::Start();
    if (AnimController) AnimController->Hidden = true;
}

void Drawing::LoadLocalizationData() {
    TrickItem::LoadLocalizationData();
    // The field holds a lookup key up to here and the text shown to the player afterwards.
    EmptyDrawingString = LocalizationManager::GetString(EmptyDrawingString);
}

// Without a controller the drawing counts as hidden, so Pranko cannot use it.
bool Drawing::DrawingHidden() const { return !AnimController || AnimController->Hidden; }

bool Drawing::CanPrankoUse(Pawn* pawn) { return !DrawingHidden() && TrickItem::CanPrankoUse(pawn); }

std::string Drawing::GetDescriptionString() const {
    return DrawingHidden() ? EmptyDrawingString : TrickItem::GetDescriptionString();
}

bool Drawing::GrumboldUse(Pawn* pawn) {
    gameObject().SetActive(true);
    const bool result = TrickItem::GrumboldUse(pawn);
    // Set by the third use: the fourth runs the base use with clean-then-draw still in place, and
    // only then goes back to the single step.
    if (DoneCleaning) {
        // After the cleaning he draws again: one step, his former use.
        DoneCleaning = false;
        const AnimationState former = GrumboldUseAnimation && GrumboldUseAnimation->size() >= 2
                                          ? (*GrumboldUseAnimation)[1]
                                          : AnimationState::Stand_Down;
        if (!GrumboldUseAnimationReset || GrumboldUseAnimationReset->empty())
            GrumboldUseAnimationReset = std::make_shared<std::vector<AnimationState>>(1, former);
        else
            (*GrumboldUseAnimationReset)[0] = former;
        GrumboldUseAnimation = GrumboldUseAnimationReset;
    }
    if (AnimController) {
        AnimController->Hidden = false;
        AnimController->PlayLoopingAnimation(CurrentDrawing);
    }
    // Other pawns reveal the drawing but do not advance it. Grumbold's uses show 1, 2, 3, then 1
    // again, the third also preparing the cleaning.
    if (!pawn || pawn->Role() != PawnRole::Grumbold) return result;
    switch (CurrentDrawing) {
        case ItemAnimationState::Drawing1: CurrentDrawing = ItemAnimationState::Drawing2; break;
        case ItemAnimationState::Drawing2: CurrentDrawing = ItemAnimationState::Drawing3; break;
        default: {
            // The wall is full: next time he cleans it first.
            CurrentDrawing = ItemAnimationState::Drawing1;
            // Read before the sequence is replaced, so that the step after the cleaning is the one
            // he used until now.
            const AnimationState former = GrumboldUseAnimation && !GrumboldUseAnimation->empty()
                                              ? GrumboldUseAnimation->front()
                                              : AnimationState::Stand_Down;
            if (!GrumboldNewUseAnimation || GrumboldNewUseAnimation->size() < 2)
                GrumboldNewUseAnimation = std::make_shared<std::vector<AnimationState>>(2);
            (*GrumboldNewUseAnimation)[0] = AnimationState::GoldCupClean;
            (*GrumboldNewUseAnimation)[1] = former;
            GrumboldUseAnimation = GrumboldNewUseAnimation;
            DoneCleaning = true;
        }
    }
    return result;
}

void Drawing::Fix() {
    TrickItem::Fix();
    CurrentDrawing = ItemAnimationState::Drawing1;
    if (AnimController) AnimController->Hidden = true;
    SkipAction = true;
    DoneCleaning = false;
    // If a cleaning was pending, its second entry, the plain use, is kept in a fresh vector,
    // leaving the two-entry one unchanged.
    if (GrumboldUseAnimation && GrumboldUseAnimation->size() >= 2)
        GrumboldUseAnimation =
            std::make_shared<std::vector<AnimationState>>(1, (*GrumboldUseAnimation)[1]);
}

void Drawing::Reflect(engine::Reflector& r) {
    TrickItem::Reflect(r);
    r.Field("EmptyDrawingString", EmptyDrawingString);
    r.Field("GrumboldNewUseAnimation", GrumboldNewUseAnimation);
    r.Field("GrumboldUseAnimationReset", GrumboldUseAnimationReset);
}

}  // namespace zdr
