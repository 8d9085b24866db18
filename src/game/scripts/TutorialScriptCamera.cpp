/*
 * Leads the camera through a lesson with two shots on Grumbold, the smeared trick and then the
 * marbles. Update moves the state forward, at most one step per call, and LateUpdate and OnGUI
 * read it to snap the camera and draw the overlay. A shot counts as showing just while its item is
 * tricked, so the state alone does not tell whether one is on.
 */
#include "game/scripts/TutorialScriptCamera.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "game/items/TrickItem.h"
#include "game/world/Pawn.h"

namespace {
// The order must follow the values of GrumboldState, as the names are looked up by number.
const char* const kStateNames[] = {"Start", "MumSmearedTrick", "Hold", "MarbleTrick", "End"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TutorialScriptCamera::GrumboldState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldState", kStateNames);
    return info;
}

namespace zdr {

const char* TutorialScriptCamera::StateName(GrumboldState state) {
    const char* name = engine::EnumTraits<GrumboldState>::Info().NameOf(static_cast<int>(state));
    // A value without a name gives "?" so that the log is never handed a null pointer.
    return name ? name : "?";
}

bool TutorialScriptCamera::IsFollowingGrumbold() const {
    // The marbles are its last shot: once they are over the taps are the
    // player's again, or the lesson could never be finished.
    if (State == GrumboldState::MarbleTrick) return enabled() && Tricked(Marble.get());
    return enabled() && State == GrumboldState::MumSmearedTrick;
}

// Stricter than IsFollowingGrumbold, which does not ask during the first shot whether MumSmeared
// is tricked.
bool TutorialScriptCamera::IsDirectingCamera() const { return enabled() && Showing(); }

bool TutorialScriptCamera::Showing() const {
    return (State == GrumboldState::MarbleTrick && Tricked(Marble.get())) ||
           (State == GrumboldState::MumSmearedTrick && Tricked(MumSmeared.get()));
}

bool TutorialScriptCamera::Snapping(const Pawn* grumbold) const {
    if (!grumbold) return false;
    if (State == GrumboldState::MarbleTrick) return Tricked(Marble.get());
    // In the first shot the camera lets go while he warps, though the overlay stays; the marble
    // shot follows him through a warp.
    return State == GrumboldState::MumSmearedTrick && Tricked(MumSmeared.get()) && !grumbold->IsWarping;
}

void TutorialScriptCamera::Start() {
    Helpers::AdjustRectangle(CameraOverlayRect);
    if (!MumSmeared)
        engine::Log::Warning(gameObject().path(), ": TutorialScriptCamera: MumSmeared names no trick item");
    if (!Marble) engine::Log::Warning(gameObject().path(), ": TutorialScriptCamera: Marble names no trick item");
    // This overwrites a State filled in through Reflect, so the lesson starts from the beginning.
    State = GrumboldState::Start;
    BeginStates("TutorialScriptCamera", StateName(State));
}

TutorialScriptCamera::GrumboldState TutorialScriptCamera::Next(const Pawn* grumbold) const {
    switch (State) {
        case GrumboldState::Start:
            if (Moves(grumbold)) return GrumboldState::MumSmearedTrick;
            break;
        case GrumboldState::MumSmearedTrick:
            // MumSmeared has to be tricked by the time he first moves; otherwise the next update
            // goes straight on to Hold.
            if (!Tricked(MumSmeared.get())) return GrumboldState::Hold;
            break;
        case GrumboldState::Hold:
            // The marble shot waits for both at once: marbles laid and Grumbold in the middle of a
            // warp.
            if (grumbold && grumbold->IsWarping && Tricked(Marble.get())) return GrumboldState::MarbleTrick;
            break;
        // Neither state leads on from here; MarbleTrick is left just through the game over test in
        // Update.
        case GrumboldState::MarbleTrick:
        case GrumboldState::End: break;
    }
    return State;
}

void TutorialScriptCamera::Update() {
    if (State == GrumboldState::End) return;
    // The end of the game is tested first and wins over any step, and End is final because of the
    // return above.
    State = GameOver() ? GrumboldState::End : Next(Grumbold());
    LogState(StateName(State));
}

void TutorialScriptCamera::LateUpdate() {
    const Pawn* grumbold = Grumbold();
    if (Snapping(grumbold)) SnapToGrumbold();
}

void TutorialScriptCamera::OnGUI() {
    // GUI code is called for several kinds of event, and drawing belongs to the repaint.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    if (Showing()) DrawOverlay();
}

void TutorialScriptCamera::Reflect(engine::Reflector& r) {
    r.Field("MumSmeared", MumSmeared);
    r.Field("Marble", Marble);
    r.Field("CameraOverlay", CameraOverlay);
    r.Field("CameraOverlayRect", CameraOverlayRect);
    r.Field("State", State);
}

}  // namespace zdr
