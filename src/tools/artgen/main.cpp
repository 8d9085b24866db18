// artgen: draws the game's sprite sheets, icons and sounds from content/art.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/artgen/ArtGenerator.h"

// Turns the command line into generator options, runs the generator once and reports the outcome
// through the exit code: 2 for bad arguments, 1 when the run fails, 0 on success. Both paths must
// be non-empty before anything is drawn. The collected messages go to stderr whether or not the
// run succeeded.
int main(int argc, char** argv) {
    artgen::ArtGenerator::Options options;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "artgen: " << a << " needs a value\n";
                std::exit(2);
            }
            // Moves the loop's own index through the reference capture, so the value is not read
            // again as an option.
            return argv[++i];
        };
        if (a == "--in") options.input = value();
        else if (a == "--out") options.output = value();
        else if (a == "--stamp") stamp = value();
        else if (a == "--no-preview") options.preview = false;
        else {
            std::cerr << "usage: artgen --in <content/art> --out <generated> [--stamp <file>] [--no-preview]\n";
            return 2;
        }
    }
    if (options.input.empty() || options.output.empty()) {
        std::cerr << "usage: artgen --in <content/art> --out <generated> [--stamp <file>] [--no-preview]\n";
        return 2;
    }
    artgen::Diagnostics diagnostics;
    bool ok = artgen::ArtGenerator::Run(options, diagnostics, std::cout);
    for (const auto& m : diagnostics.messages()) std::cerr << m << "\n";
    if (!ok) return 1;
    // Reached only after a successful run, so a failed one leaves the stamp file as it was.
    if (!stamp.empty()) {
        std::filesystem::create_directories(std::filesystem::path(stamp).parent_path());
        std::ofstream(stamp, std::ios::trunc) << "drawn\n";
    }
    return 0;
}
