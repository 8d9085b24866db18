#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace QV {

// What both start-up components do before the menu: the content check, then
// a probe picture tried every few seconds until it loads, a bounded number of times.
class StartUpSteps {
public:
    static constexpr double kProbeInterval = 3.0;
    static constexpr int kMaxProbes = 10;
    static constexpr const char* kProbePicture = "Textures/Flags/english_normal";
    static constexpr const char* kFrameworkTexts = "Localization/Framework";

    struct State {
        bool checked = false;
        bool contentWhole = false;
        int probes = 0;
        bool readable = false;
        bool failed = false;  // every probe failed: the game cannot run
    };

    static engine::Routine CheckAndProbe(std::shared_ptr<State> state);
    // The line shown when the content cannot be read, in the system's language.
    static std::string FailureText();
};

}  // namespace QV
