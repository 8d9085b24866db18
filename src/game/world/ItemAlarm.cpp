// Objects that raise an alarm when Pranko holds them, and the hint icon.
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/IItemPlayer.h"
#include "game/world/Item.h"
#include "game/nav/Zone.h"

namespace zdr {

// Returns false when the press went to an alarm or to waking the alerter, and true otherwise. A
// missing player, or one who is warping or crossing to another zone, gives true before either flag
// is looked at.
bool Item::OnIconPressed() {
    Pawn* pranko = Pranko.get();
    IItemPlayer* player = IItemPlayer::Of(pranko);
    if (!player || pranko->IsWarping || pranko->DonePassingToOtherZone) return true;
    if (CauseAlarm) {
        const float now = static_cast<float>(engine::Time::time);
        // A press inside the interval starts nothing yet still returns false: with the default 2,
        // a press 1.5 after the last one is swallowed. The time is stamped at the press, not when
        // the delayed RaiseAlarm runs.
        if (now - LastCauseAlarmTime > CauseAlarmInterval) {
            pranko->Stop();
            LastCauseAlarmTime = now;
            player->PlaySingleAnimation(DirectUse);
            Invoke("RaiseAlarm", ActionDuration, [this] { RaiseAlarm(); });
        }
        return false;
    }
    if (WakeAlerter) {
        player->PlaySingleAnimation(DirectUse);
        if (IGameInfo* game = IGameInfo::Current()) game->WakeAlerter();
        return false;
    }
    return true;
}

void Item::RaiseAlarm() {
    Item* at = AlarmItem.get();
    // Grumbold is told even when AlarmItem is unset, so OnAlarmRaised can receive null.
    if (IItemNeighbour* grumbold = IItemNeighbour::Of(Grumbold.get())) grumbold->OnAlarmRaised(at);
    if (at) at->PlayAlarmAnimation();
}

bool Item::TipIconRect(engine::Rect& out) const {
    const engine::BoxCollider* box = collider_.get();
    if (!IGameInfo::Current() || !TipIcon.Picture || (IsHidden && !TipIcon.AlwaysShow) || !box || !box->enabled() ||
        !IGameInfo::Current()->GetShowInteractionIcon())
        return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 s = camera->WorldToScreenPoint(position());
    const float screenW = static_cast<float>(engine::Screen::width);
    const float screenH = static_cast<float>(engine::Screen::height);
    const float wr = screenW / 800.0f, hr = screenH / 600.0f;
    const float w = TipIcon.Scale * static_cast<float>(TipIcon.Picture->width()) * wr;
    const float h = TipIcon.Scale * static_cast<float>(TipIcon.Picture->height()) * hr;
    // The x is centred on the item, while y is flipped to run from the top, so the icon's bottom
    // edge rests on the point: screen height 600, s.y 200, h 40 and no offset give top 360 and
    // bottom 400.
    out = {s.x + TipIcon.DeltaPosition.x * wr - w / 2, screenH - (h + s.y + TipIcon.DeltaPosition.y * hr), w, h};
    return true;
}

void Item::OnGUI() {
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    engine::Rect r;
    if (!TipIconRect(r)) return;
    engine::Gui::depth = static_cast<float>(TipIcon.Depth);
    engine::Gui::DrawTexture(r, TipIcon.Picture);
}

}  // namespace zdr
