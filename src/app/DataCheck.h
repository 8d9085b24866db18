#pragma once
#include <functional>
#include <ostream>

namespace app {

// --check-data: for every edition (each listed in the build list, and each
// with a folder of its own under Editions/), mounts that edition's content
// as it plays it, loads every scene of its build list (and any other scene
// file it sees) without waking it, runs the reference check, and prints each
// problem with the editions it occurs in, file and line. Returns the problem
// count.
class DataCheck {
public:
    // Replaces the search path with the one the given edition plays on.
    using MountEdition = std::function<bool(int edition)>;

    static int Run(std::ostream& out, const MountEdition& mount);
};

}  // namespace app
