/*
 * Moves Grumbold over the slope while a ski animation plays and handles the broken ski after a
 * nailed run. Animation names start and stop the run, and Update, enabled just for its length,
 * does the moving. The ski's steps are spread over several animation changes by flags.
 */
#include "game/scripts/SkiBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/animation/StateName.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void SkiBehavior::StartRun() {
    SetEnabled(true);
    Pawn* grumbold = BehaviorTargets::LevelGrumbold();
    if (!grumbold) return;
    // The position is saved before he is moved to the start, since StopRun puts him back there.
    OriginalPosition = grumbold->position();
    grumbold->SetPosition({StartX, OriginalPosition.y, OriginalPosition.z});
    Velocity = RightVelocity;
}

void SkiBehavior::StopRun() {
    SetEnabled(false);
    if (Pawn* grumbold = BehaviorTargets::LevelGrumbold()) grumbold->SetPosition(OriginalPosition);
}

void SkiBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name == StateNameView(SkiNormal) || name == StateNameView(SkiTricked))
        StartRun();
    else if (name == StateNameView(SkiReturn) || name == StateNameView(SkiReturnNail))
        StopRun();
    // The flags are read before they are set below, which delays each effect to the next
    // animation. "SkiStartNail" makes the ski appear one animation later; "FixMid" after it makes
    // the ski vanish and moves him to GrumPosAux one animation later.
    if (SkiAux1) {
        SkiAux1 = false;
        if (Pawn* grumbold = BehaviorTargets::LevelGrumbold()) grumbold->SetPosition(GrumPosAux);
        if (SkiiAux) SkiiAux->gameObject().SetActive(false);
    }
    if (SkyNail) {
        SkyNail = false;
        if (SkiiAux) SkiiAux->gameObject().SetActive(true);
    }
    if (name == "SkiStartNail") SkiAux = true;
    if (name == "FixMid" && SkiAux) {
        SkiAux = false;
        SkiAux1 = true;
    }
    if (name == "SkiStartNail") SkyNail = true;
}

void SkiBehavior::Update() {
    Pawn* grumbold = BehaviorTargets::LevelGrumbold();
    if (!grumbold) return;
    const engine::Vector3 at = grumbold->position() + Velocity * engine::Time::deltaTime;
    grumbold->SetPosition(at);
    // By default he covers 17.5 units at 2.4 a second, so each way takes about 7.3 seconds.
    if (at.x > EndX)
        Velocity = LeftVelocity;
    else if (at.x < StartX)
        StopRun();
}

void SkiBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("SkiNormal", SkiNormal);
    r.Field("SkiTricked", SkiTricked);
    r.Field("SkiReturn", SkiReturn);
    r.Field("SkiReturnNail", SkiReturnNail);
    r.Field("SkiiAux", SkiiAux);
    r.Field("StartX", StartX);
    r.Field("EndX", EndX);
    r.Field("RightVelocity", RightVelocity);
    r.Field("LeftVelocity", LeftVelocity);
    r.Field("GrumPosAux", GrumPosAux);
    r.Field("Velocity", Velocity);
    r.Field("OriginalPosition", OriginalPosition);
    r.Field("SkiAux", SkiAux);
    r.Field("SkiAux1", SkiAux1);
    r.Field("SkyNail", SkyNail);
}

}  // namespace zdr
