#pragma once
#include <functional>

namespace QV {

class MoregamesManager;

// Starts the more-games service from the build's settings; nothing when they leave it off.
class MoregamesManagerExtensions {
public:
    static void Init(MoregamesManager& manager, std::function<void()> initCompleted);
};

}  // namespace QV
