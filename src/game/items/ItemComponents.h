#pragma once

namespace zdr {

void RegisterItemComponents();

}  // namespace zdr
