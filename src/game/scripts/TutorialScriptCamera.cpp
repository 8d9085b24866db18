#include "game/scripts/TutorialScriptCamera.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "game/core/IGameInfo.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/level/LevelCamera.h"
#include "game/world/Pawn.h"

namespace {
const char* const kStateNames[] = {"Start", "MumSmearedTrick", "Hold", "MarbleTrick", "End"};
}  // namespace

const engine::EnumInfo& engine::EnumTraits<zdr::TutorialScriptCamera::GrumboldState>::Info() {
    static const engine::EnumInfo info = engine::EnumInfo::Dense("GrumboldState", kStateNames);
    return info;
}

namespace zdr {

namespace {

Pawn* Grumbold() {
    IGameInfo* game = IGameInfo::Current();
    return game ? game->GetGrumbold() : nullptr;
}

bool Moves(const Pawn* pawn) { return pawn && pawn->Velocity.Magnitude() > 0; }

bool Tricked(const engine::Ref<TrickItem>& item) { return item && item->IsTricked(); }

}  // namespace

const char* TutorialScriptCamera::StateName(GrumboldState state) {
    const char* name = engine::EnumTraits<GrumboldState>::Info().NameOf(static_cast<int>(state));
    return name ? name : "?";
}

bool TutorialScriptCamera::IsFollowingGrumbold() const {
    return enabled() && (State == GrumboldState::MumSmearedTrick || State == GrumboldState::MarbleTrick);
}

bool TutorialScriptCamera::IsDirectingCamera() const { return enabled() && Showing(); }

bool TutorialScriptCamera::Showing() const {
    return (State == GrumboldState::MarbleTrick && Tricked(Marble)) ||
           (State == GrumboldState::MumSmearedTrick && Tricked(MumSmeared));
}

bool TutorialScriptCamera::Snapping(const Pawn* grumbold) const {
    if (!grumbold) return false;
    if (State == GrumboldState::MarbleTrick) return Tricked(Marble);
    return State == GrumboldState::MumSmearedTrick && Tricked(MumSmeared) && !grumbold->IsWarping;
}

void TutorialScriptCamera::Start() {
    Helpers::AdjustRectangle(CameraOverlayRect);
    if (!MumSmeared)
        engine::Log::Warning(gameObject().path(), ": TutorialScriptCamera: MumSmeared names no trick item");
    if (!Marble) engine::Log::Warning(gameObject().path(), ": TutorialScriptCamera: Marble names no trick item");
    Enter(GrumboldState::Start);
}

void TutorialScriptCamera::OnEnable() { Enlist(this); }

void TutorialScriptCamera::OnDisable() { Dismiss(this); }

TutorialScriptCamera::GrumboldState TutorialScriptCamera::Next(const Pawn* grumbold) const {
    switch (State) {
        case GrumboldState::Start:
            if (Moves(grumbold)) return GrumboldState::MumSmearedTrick;
            break;
        case GrumboldState::MumSmearedTrick:
            if (!Tricked(MumSmeared)) return GrumboldState::Hold;
            break;
        case GrumboldState::Hold:
            if (grumbold && grumbold->IsWarping && Tricked(Marble)) return GrumboldState::MarbleTrick;
            break;
        case GrumboldState::MarbleTrick:
        case GrumboldState::End: break;
    }
    return State;
}

void TutorialScriptCamera::Update() {
    if (State == GrumboldState::End) return;
    GrumboldState next = Next(Grumbold());
    if (const IGameInfo* game = IGameInfo::Current(); game && (game->GetGameEnding() || game->GetGameEnded()))
        next = GrumboldState::End;
    Enter(next);
}

void TutorialScriptCamera::Enter(GrumboldState state) {
    const bool changed = state != State || !logged_;
    State = state;
    if (!changed) return;
    logged_ = true;
    engine::Log::Debug(gameObject().path(), ": TutorialScriptCamera: State - ", StateName(State));
}

void TutorialScriptCamera::LateUpdate() {
    const Pawn* grumbold = Grumbold();
    if (!Snapping(grumbold)) return;
    const GameInfo* referee = GameInfo::Instance.get();
    if (LevelCamera* camera = referee ? referee->GameCamera.get() : nullptr) camera->SnapToGrumboldImmediate();
}

void TutorialScriptCamera::OnGUI() {
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    if (!Showing() || !CameraOverlay) return;
    Helpers::SetGUIDepth(GUIDepth::BackHUD);
    engine::Gui::DrawTexture(CameraOverlayRect, CameraOverlay);
}

void TutorialScriptCamera::Reflect(engine::Reflector& r) {
    r.Field("MumSmeared", MumSmeared);
    r.Field("Marble", Marble);
    r.Field("CameraOverlay", CameraOverlay);
    r.Field("CameraOverlayRect", CameraOverlayRect);
    r.Field("State", State);
}

}  // namespace zdr
