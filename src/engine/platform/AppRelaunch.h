#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts the program over in place of this process with other arguments
// (another edition, say): the running session ends and saves as usual, then
// the same program file is executed with an argument vector, never a shell.
class AppRelaunch {
public:
    // The arguments the program was started with, argv[0] first.
    static void SetCommandLine(std::vector<std::string> args);
    // The program's own arguments for a start in `edition`: what chose this
    // session's files and window stays; what chose its scene, its input, its
    // outputs and its length goes.
    static std::vector<std::string> ArgumentsFor(int edition);

    // Asked for during play; carried out by the program once its frames stop.
    static void Request(std::vector<std::string> args);
    static bool Pending();
    static const std::vector<std::string>& Requested();
    static void Clear();

    // Replaces this process with `program` run with `args` (args[0] is its
    // name). Returns only on failure, with `error` set.
    static bool Exec(const std::string& program, const std::vector<std::string>& args, std::string& error);
    // The running program's own file.
    static std::string ProgramFile();
};

}  // namespace engine
