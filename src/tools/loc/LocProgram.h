#pragma once
#include <ostream>

namespace loc {

// The command line of pranko-loc: one subcommand per tool. Messages go to
// `out`, faults to `err`. Exit code 0, 1 for a fault (an unreadable input,
// an output that exists already, an entry that cannot be made), or CLI11's
// for a bad command line.
class LocProgram {
public:
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace loc
