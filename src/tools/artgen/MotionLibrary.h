#pragma once
#include <string>
#include <vector>

#include "tools/artgen/MotionContext.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// Motions by the names the descriptions use.
class MotionLibrary {
public:
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // The pose of one cell; an unknown name gives the standing pose.
    static Pose Make(const std::string& name, const MotionContext& context);
};

}  // namespace artgen
