/*
 * Adds the two stair direction flags to the fields a door already reflects.
 */
#include "game/world/Transition.h"

namespace zdr {

void Transition::Reflect(engine::Reflector& r) {
    Door::Reflect(r);
    r.Field("TransitionUpwards", TransitionUpwards);
    r.Field("TransitionDownwards", TransitionDownwards);
}

}  // namespace zdr
