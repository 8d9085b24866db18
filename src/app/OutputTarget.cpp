#include "app/OutputTarget.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/files/FileWriter.h"

namespace app {

bool OutputTarget::Write(const std::string& target, const std::string& text, const char* what) {
    if (target == "-") {
        std::cout << text;
        if (!text.empty() && text.back() != '\n') std::cout << '\n';
        std::cout.flush();
        if (!std::cout) engine::Log::Error("cannot write the ", what, " to the standard output");
        return static_cast<bool>(std::cout);
    }
    // Whole or not at all: a full disk leaves no empty or cut-off file behind.
    std::string error;
    if (!engine::FileWriter::Write(target, text, error)) {
        engine::Log::Error("cannot write the ", what, " to ", target, ": ", error);
        return false;
    }
    return true;
}

}  // namespace app
