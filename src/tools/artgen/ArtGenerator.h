#pragma once
#include <iosfwd>
#include <string>

#include "tools/artgen/Diagnostics.h"
#include "tools/artgen/DescriptionReader.h"
#include "tools/artgen/OutputTree.h"

namespace artgen {

// Reads every description below the input folder and writes the sheets,
// prefabs, sounds, icons and the preview into the output folder.
class ArtGenerator {
public:
    struct Options {
        std::string input;
        std::string output;
        bool preview = true;
    };

    // False when a description is faulty (nothing is written then) or writing failed.
    static bool Run(const Options& options, Diagnostics& diagnostics, std::ostream& log);

    // Resource paths of the files made from descriptions (without the folder root).
    static std::string SoundPath(const std::string& name);
    static std::string InventoryIconPath(const std::string& type, const std::string& state);
    static std::string PicturePath(const PictureEntry& picture);

    static void Generate(const DescriptionReader& reader, OutputTree& out, bool preview);
};

}  // namespace artgen
