/*
 * Declares the current animation's name as the behaviour's one reflected field.
 */
#include "game/core/ActorBehavior.h"

namespace zdr {

void ActorBehavior::Reflect(engine::Reflector& r) { r.Field("CurrentAnimation", CurrentAnimation); }

}  // namespace zdr
