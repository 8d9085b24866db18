#pragma once
#include <functional>

namespace engine {

// Class-wide state of the rules registers one reset here, so tests and a new
// run start from a clean process state.
class ClassState {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
