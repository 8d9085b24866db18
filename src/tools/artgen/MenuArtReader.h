#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Diagnostics.h"
#include "tools/artgen/MenuPicture.h"

namespace YAML { class Node; }

namespace artgen {

// Reads a `kind: menu` description: pictures drawn from shapes, each with
// its states. An entry with `each: [first, last]` is repeated for every
// number, "{n}" in its file and texts replaced by the number.
class MenuArtReader {
public:
    MenuArtReader(Diagnostics& diagnostics, std::string file) : diag_(diagnostics), file_(std::move(file)) {}

    void Read(const YAML::Node& root, std::vector<MenuPicture>& out);

private:
    bool Picture(const YAML::Node& node, MenuPicture& out);
    // One copy of a square picture per size of `scaled`, "{size}" in its file becoming NxN.
    void Scaled(const YAML::Node& sizes, const MenuPicture& p, std::vector<MenuPicture>& out);
    bool Shape(const YAML::Node& node, MenuShape& out);
    bool Colors(const YAML::Node& node, std::vector<Rgb>& out);
    bool Numbers(const YAML::Node& node, std::size_t count, std::vector<double>& out, const std::string& key);
    void Fail(const YAML::Node& node, const std::string& message);

    Diagnostics& diag_;
    std::string file_;
};

}  // namespace artgen
