#include "engine/core/ClassState.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void ClassState::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ClassState::ResetAll() {
    for (auto& r : Resets()) r();
}

}  // namespace engine
