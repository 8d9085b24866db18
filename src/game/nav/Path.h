#pragma once
#include <vector>

#include "game/nav/Step.h"

namespace zdr {

// An ordered list of steps, walked from index 0 upwards.
class Path {
public:
    std::vector<Step> Steps;
};

}  // namespace zdr
