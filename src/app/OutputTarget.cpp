#include "app/OutputTarget.h"

#include <fstream>
#include <iostream>

#include "engine/core/Log.h"

namespace app {

bool OutputTarget::Write(const std::string& target, const std::string& text, const char* what) {
    if (target == "-") {
        std::cout << text;
        if (!text.empty() && text.back() != '\n') std::cout << '\n';
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        engine::Log::Error("cannot write the ", what, " to ", target);
        return false;
    }
    return true;
}

}  // namespace app
