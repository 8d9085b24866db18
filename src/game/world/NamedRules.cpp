/*
 * Supplies one shared rules object that changes nothing, created on first request.
 */
#include "game/world/NamedRules.h"

namespace zdr {

NamedRules& NamedRules::None() {
    static NamedRules none;
    return none;
}

}  // namespace zdr
