/*
 * Hides the lotion at frame 8 of SunBathLotion and shows it at the next PlayAnimation, whatever
 * its name. SunLotionAux carries the hidden state from one to the other.
 */
#include "game/scripts/Level108Behavior.h"

#include "engine/core/GameObject.h"
#include "game/items/TrickItem.h"

namespace zdr {

void Level108Behavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (!SunLotionAux) return;
    SunLotionAux = false;
    if (SunLotion) SunLotion->gameObject().SetActive(true);
}

void Level108Behavior::OnAdvanceFrame(int frameIndex) {
    // With the flag already set, a repeat of frame 8 changes nothing.
    if (frameIndex != 8 || SunLotionAux || CurrentAnimation != "SunBathLotion") return;
    SunLotionAux = true;
    if (SunLotion) SunLotion->gameObject().SetActive(false);
}

void Level108Behavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("SunLotion", SunLotion);
    r.Field("SunLotionAux", SunLotionAux);
}

}  // namespace zdr
