/*
 * Stands in for a character by name: Awake turns the text in Kind into a role, and the role then
 * picks the door animations. Using an item is only a timed wait that reports itself done.
 */
#include "game/pathdebug/PathDebugPawn.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/world/Door.h"

namespace zdr {
namespace {

// Kind is compared with these names exactly, upper and lower case included.
constexpr std::array<std::pair<const char*, PawnRole>, 4> kKinds{{
    {"Pranko", PawnRole::Pranko},
    {"Grumbold", PawnRole::Grumbold},
    {"Mother", PawnRole::Mother},
    {"Zorna", PawnRole::Zorna},
}};

}  // namespace

// Sets the text and the role together so they cannot disagree. A role outside the table, such as
// Other, changes neither.
void PathDebugPawn::SetKind(PawnRole role) {
    for (const auto& [name, r] : kKinds)
        if (r == role) {
            Kind = name;
            role_ = role;
            return;
        }
}

// Kind is read here alone, so a later change of the text has no effect on the role; use SetKind
// for that.
void PathDebugPawn::Awake() {
    for (const auto& [name, r] : kKinds)
        if (Kind == name) {
            role_ = r;
            return;
        }
    const engine::Scene& scene = gameObject().scene();
    engine::Log::Warning(scene.sourcePath().empty() ? scene.name() : scene.sourcePath(), ": ", gameObject().path(),
                         ": PathDebugPawn.Kind: unknown character \"", Kind, "\"; it walks as Grumbold");
    SetKind(PawnRole::Grumbold);
}

void PathDebugPawn::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // no entrance walk to greet after
}

// The use ends by timer: with UseSeconds at 0.5, UseCompleted is set and the count goes up half a
// second after the call.
void PathDebugPawn::TryUseItem() {
    Pawn::TryUseItem();
    Invoke("Use", UseSeconds, [this] {
        UseCompleted = true;
        ++UsesDone;
    });
}

// The base class is called even without a door; the character's own animation needs one. Grumbold
// is the default case.
void PathDebugPawn::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (!door) return;
    switch (role_) {
        case PawnRole::Pranko: door->PlayPrankoLeaveAnimation(this); break;
        case PawnRole::Mother: door->PlayMotherLeaveAnimation(this); break;
        case PawnRole::Zorna: door->PlayZornaLeaveAnimation(this); break;
        default: door->PlayGrumboldLeaveAnimation(this); break;
    }
}

void PathDebugPawn::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (!door) return;
    switch (role_) {
        case PawnRole::Pranko: door->PlayPrankoEnterAnimation(this); break;
        case PawnRole::Mother: door->PlayMotherEnterAnimation(this); break;
        case PawnRole::Zorna: door->PlayZornaEnterAnimation(this); break;
        default: door->PlayGrumboldEnterAnimation(this); break;
    }
}

// The role is not listed, since Awake derives it from Kind.
void PathDebugPawn::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("Kind", Kind);
    r.Field("ZDR2Path", ZDR2Path);
    r.Field("UseSeconds", UseSeconds);
    r.Field("UsesDone", UsesDone);
}

}  // namespace zdr
