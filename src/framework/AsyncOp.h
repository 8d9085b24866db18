#pragma once
#include <string>

namespace QV {

// An operation under way: the routine that drives it sets the result and
// `IsDone` once its answer came (or its time ran out, with `TimedOut`).
template <class T> struct AsyncOp {
    T Result{};
    bool IsDone = false;
    bool TimedOut = false;
    std::string DebugInfo;
};

}  // namespace QV
