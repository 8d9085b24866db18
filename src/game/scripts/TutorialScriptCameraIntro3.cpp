/*
 * Runs a tutorial's camera as a small state machine that Update advances and the drawing and
 * camera callbacks read. Step takes State from Start through Dog and Hold to MarbleTrick, where it
 * stays until a game over sets End. Showing derives from State whether the shot is on, and both
 * OnGUI's overlay and LateUpdate's snap ask it, so the two follow one rule. Flags on Grumbold's
 * ActionManager drive part of this, and some of them are cleared here once handled.
 */
#include "game/scripts/TutorialScriptCameraIntro3.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/LevelScript.h"
#include "game/world/Pawn.h"

namespace {
// The table is indexed by the enum's numeric value, so its order must match GrumboldState: entry
// 3, "MarbleTrick", names value 3.
const char* const kStateNames[] = {"Start", "Dog", "Hold", "MarbleTrick", "End"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TutorialScriptCameraIntro3::GrumboldState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldState", kStateNames);
    return info;
}

namespace zdr {

namespace {
bool StandsLeft(const Pawn* pawn) {
    return pawn && pawn->AnimController && pawn->AnimController->AnimState() == AnimationState::Stand_Left;
}
}  // namespace

const char* TutorialScriptCameraIntro3::StateName(GrumboldState state) {
    const char* name = engine::EnumTraits<GrumboldState>::Info().NameOf(static_cast<int>(state));
    return name ? name : "?";
}

// The assigned manager wins; without one, each call looks it up through Grumbold again. The result
// can be null, so callers test it.
ActionManager* TutorialScriptCameraIntro3::Manager() const {
    if (GrumActionManager) return GrumActionManager.get();
    return ManagerOf(Grumbold());
}

bool TutorialScriptCameraIntro3::IsFollowingGrumbold() const {
    // As the first tutorial's: the taps come back once the marbles are over.
    if (State == GrumboldState::MarbleTrick) return enabled() && Tricked(Marble.get());
    return enabled() && State == GrumboldState::Dog;
}

bool TutorialScriptCameraIntro3::IsDirectingCamera() const { return enabled() && Showing(); }

// In Dog the shot ends as soon as StopDogAction is set, even before Step has moved State to Hold.
// Without a manager that shot is not shown at all.
bool TutorialScriptCameraIntro3::Showing() const {
    if (State == GrumboldState::MarbleTrick) return Tricked(Marble.get());
    const ActionManager* manager = Manager();
    return State == GrumboldState::Dog && manager && !manager->StopDogAction;
}

// While he warps during Dog the overlay stays up but the camera does not chase him; in MarbleTrick
// warping makes no difference.
bool TutorialScriptCameraIntro3::Snapping(const Pawn* grumbold) const {
    if (!grumbold || !Showing()) return false;
    return State == GrumboldState::MarbleTrick || !grumbold->IsWarping;
}

void TutorialScriptCameraIntro3::Start() {
    Helpers::AdjustRectangle(CameraOverlayRect);
    const char* self = "TutorialScriptCameraIntro3";
    if (!Marble) engine::Log::Warning(gameObject().path(), ": ", self, ": Marble names no trick item");
    if (!LevelScript) engine::Log::Warning(gameObject().path(), ": ", self, ": LevelScript names no script");
    if (!GrumActionManager && !Manager())
        engine::Log::Warning(gameObject().path(), ": ", self, ": Grumbold has no action manager to watch");
    State = GrumboldState::Start;
    BeginStates(self, StateName(State));
}

void TutorialScriptCameraIntro3::Update() {
    ActionManager* manager = Manager();
    // His routine halted (an action that freezes him): the view goes back to
    // Pranko once, and the halt is taken as seen.
    if (manager && manager->FreezeNeighbour && !SnappedToPranko) {
        SnapToPranko();
        manager->FreezeNeighbour = false;
        // This latch is not reset here, so a later halt leaves FreezeNeighbour set; Hold clears
        // the flag itself before sending him on.
        SnappedToPranko = true;
    }
    if (State != GrumboldState::End) Step(Grumbold());
    // Tested after Step, so a game over overrides whatever state Step chose in the same frame.
    if (GameOver()) State = GrumboldState::End;
    LogState(StateName(State));
}

void TutorialScriptCameraIntro3::Step(Pawn* grumbold) {
    ActionManager* manager = Manager();
    switch (State) {
        case GrumboldState::Start:
            if (Moves(grumbold)) State = GrumboldState::Dog;
            break;
        case GrumboldState::Dog:
            if (manager && manager->StopDogAction) State = GrumboldState::Hold;
            break;
        case GrumboldState::Hold: {
            const zdr::LevelScript* script = LevelScript.get();
            // kMarbleStep is the zero-based index 3, so the script needs at least four actions:
            // with three, 3 > 3 is false and the element is not read.
            const bool stepDone = script && static_cast<int>(script->Actions.size()) > kMarbleStep &&
                                  script->Actions[kMarbleStep].Completed;
            // The conditions must all hold in the same frame, because none of them is remembered
            // from an earlier one.
            if (Tricked(Marble.get()) && stepDone && StandsLeft(grumbold) && manager) {
                manager->FreezeNeighbour = false;
                manager->Unfreeze(true, true, 0);
                State = GrumboldState::MarbleTrick;
            }
            break;
        }
        case GrumboldState::MarbleTrick:
        case GrumboldState::End: break;
    }
}

void TutorialScriptCameraIntro3::LateUpdate() {
    if (Snapping(Grumbold())) SnapToGrumbold();
}

void TutorialScriptCameraIntro3::OnGUI() {
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    if (Showing()) DrawOverlay();
}

void TutorialScriptCameraIntro3::Reflect(engine::Reflector& r) {
    r.Field("Marble", Marble);
    r.Field("GrumActionManager", GrumActionManager);
    r.Field("LevelScript", LevelScript);
    r.Field("Pranko", Pranko);
    r.Field("CameraOverlay", CameraOverlay);
    r.Field("CameraOverlayRect", CameraOverlayRect);
    // Start resets State but not this flag, so a value of true loaded here means the view is not
    // handed back on a halt.
    r.Field("SnappedToPranko", SnappedToPranko);
    r.Field("State", State);
}

}  // namespace zdr
