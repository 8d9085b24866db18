#pragma once
#include "engine/core/Component.h"

namespace zdr {

// Marks the root object of a menu.
class Menu : public engine::Component {};

}  // namespace zdr
