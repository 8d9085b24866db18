/*
 * Plays an idle loop on an item's controller and breaks it now and then with a flourish. Start
 * finds the controller, starts the loop, hooks the end of single animations and launches Show.
 * Show only starts flourishes; the hook is what brings the idle back.
 */
#include "game/demo/DemoItemShow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/StateName.h"

namespace zdr {

void DemoItemShow::Start() {
    controller_ = GetComponentInChildren<ItemAnimationController>();
    const engine::Scene& scene = gameObject().scene();
    const std::string where = (scene.sourcePath().empty() ? scene.name() : scene.sourcePath()) + ": " +
                              gameObject().path() + ": DemoItemShow";
    if (!controller_) {
        engine::Log::Warning(where, ": no item animation controller; nothing plays");
        return;
    }
    // A missing animation is only reported; the setup below still goes on.
    for (ItemAnimationState s : {Idle, Flourish})
        if (s != ItemAnimationState::NONE && !controller_->GetAnimation(s))
            engine::Log::Warning(where, ": the controller has no animation ", StateName(s));
    if (Idle != ItemAnimationState::NONE) controller_->PlayLoopingAnimation(Idle);
    // The end of the flourish is ours; without this the controller would
    // hold its last frame.
    engine::Ref<DemoItemShow> self(this);
    // The controller may sit on a child object and keeps this callback, so it holds a Ref and
    // checks it instead of relying on a bare pointer.
    controller_->SetSingleAnimationEndedDelegate([self](ItemAnimationState) {
        DemoItemShow* show = self.get();
        if (show && show->controller_ && show->Idle != ItemAnimationState::NONE)
            show->controller_->PlayLoopingAnimation(show->Idle);
        return true;
    });
    // With Every at 0 the loop in Show would have no pause between flourishes.
    if (Flourish != ItemAnimationState::NONE && Every > 0) StartCoroutine(Show());
}

engine::Routine DemoItemShow::Show() {
    co_await engine::WaitSeconds{std::max(0.0f, FirstAfter)};
    for (;;) {
        if (!controller_) co_return;
        controller_->PlaySingleAnimation(Flourish);
        ++Flourishes;
        // Counted from start to start: with Every at 5, a flourish of 2 seconds leaves about 3 of
        // idle.
        co_await engine::WaitSeconds{Every};
    }
}

void DemoItemShow::Reflect(engine::Reflector& r) {
    r.Field("Idle", Idle);
    r.Field("Flourish", Flourish);
    r.Field("FirstAfter", FirstAfter);
    r.Field("Every", Every);
    r.Field("Flourishes", Flourishes);
}

}  // namespace zdr
