/*
 * Forwards the host object's per-frame update to Framework::Update.
 */
#include "framework/FrameworkObject.h"

#include "framework/Framework.h"

namespace QV {

void FrameworkObject::Update() { Framework::Update(); }

}  // namespace QV
