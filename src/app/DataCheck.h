#pragma once
#include <ostream>

namespace app {

// --check-data: loads every scene of every edition's build list (and any
// other scene file there is) without waking it, runs the reference check,
// and prints each problem with file and line. Returns the problem count.
class DataCheck {
public:
    static int Run(std::ostream& out);
};

}  // namespace app
