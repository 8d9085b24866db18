#pragma once
#include "engine/core/Reflect.h"

namespace zdr {

class Pawn;

// The pawn's routine fields (its routine hooks, hit-pawn and wait-in-fear
// actions), declared here because their types are the routine's; the
// characters with a routine add them to their own fields.
void ReflectPawnRoutineFields(engine::Reflector& r, Pawn& pawn);

}  // namespace zdr
