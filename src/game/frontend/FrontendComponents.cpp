#include "game/frontend/FrontendComponents.h"

namespace zdr {

// The menus and GUI controls register here.
void RegisterFrontendComponents() {}

}  // namespace zdr
