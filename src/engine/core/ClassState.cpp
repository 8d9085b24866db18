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
    // By index: a reset may register another one while we run.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        auto reset = Resets()[i];
        reset();
    }
}

}  // namespace engine
