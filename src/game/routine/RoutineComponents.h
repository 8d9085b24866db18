#pragma once

namespace zdr {

void RegisterRoutineComponents();

}  // namespace zdr
