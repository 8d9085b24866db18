/*
 * Holds the one installed rules pointer, null until Install; it is neither owned nor deleted here.
 */
#include "game/world/IPrankoUseRules.h"

namespace zdr {
namespace {

IPrankoUseRules*& Slot() {
    static IPrankoUseRules* rules = nullptr;
    return rules;
}

}  // namespace

void IPrankoUseRules::Install(IPrankoUseRules* rules) { Slot() = rules; }

IPrankoUseRules* IPrankoUseRules::Installed() { return Slot(); }

}  // namespace zdr
