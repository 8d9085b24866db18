#include "game/items/ItemComponents.h"

namespace zdr {

// The concrete item kinds register here.
void RegisterItemComponents() {}

}  // namespace zdr
