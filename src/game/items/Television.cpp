/*
 * Switches a television between its normal and spoiled pictures and keeps the shown one looping.
 * Start loops the normal picture, the end of the use animation brings in the spoiled one, and Fix
 * swaps them back after the base repair.
 */
#include "game/items/Television.h"

#include "game/animation/ItemAnimationController.h"

namespace zdr {
namespace {

// Restarts the current animation if there is one, else the first in the list; without a controller
// or animations nothing plays.
void LoopOn(engine::GameObject* picture) {
    if (!picture) return;
    if (auto* c = picture->GetComponent<ItemAnimationController>()) {
        c->Hidden = false;
        if (c->CurrentAnimation)
            c->PlayLoopingAnimation(c->CurrentAnimation->Name);
        else if (!c->Animations.empty())
            c->PlayLoopingAnimation(c->Animations.front().Name);
    }
}

}  // namespace

void Television::Show(bool bad) {
    if (engine::GameObject* on = TVOn.get()) on->SetActive(!bad);
    if (engine::GameObject* broken = TVBad.get()) broken->SetActive(bad);
    LoopOn(bad ? TVBad.get() : TVOn.get());
}

void Television::Start() {
    TrickItem::Start();
    LoopOn(TVOn.get());
}

void Television::OnUseAnimationCompleted() {
    TrickItem::OnUseAnimationCompleted();
    Show(true);
}

void Television::Fix() {
    TrickItem::Fix();
    Show(false);
}

void Television::Reflect(engine::Reflector& r) {
    TrickItem::Reflect(r);
    r.Field("TVBad", TVBad);
    r.Field("TVOn", TVOn);
}

}  // namespace zdr
