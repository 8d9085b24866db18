#pragma once
#include <string>
#include <vector>

#include "tools/artgen/Diagnostics.h"
#include "tools/artgen/MenuPicture.h"
#include "tools/artgen/PictureEntry.h"
#include "tools/artgen/SheetSet.h"
#include "tools/artgen/SoundRecipe.h"

namespace YAML { class Node; }

namespace artgen {

// Reads the YAML descriptions of content/art. Every fault goes to the
// diagnostics with its file and line; a faulty entry is left out, the rest is kept.
class DescriptionReader {
public:
    explicit DescriptionReader(Diagnostics& diagnostics) : diag_(diagnostics) {}

    void read(const std::string& text, const std::string& file);
    // Checks between files: unknown actors and sounds, names used twice.
    void check();

    const std::vector<SheetSet>& sheetSets() const { return sheets_; }
    const std::vector<SoundRecipe>& sounds() const { return sounds_; }
    const std::vector<PictureEntry>& pictures() const { return pictures_; }
    const std::vector<MenuPicture>& menuPictures() const { return menuPictures_; }

private:
    void readSheetSet(const YAML::Node& root, SheetSet::Kind kind);
    bool readAnimation(const YAML::Node& node, SheetSet& set, AnimationEntry& out);
    void readSounds(const YAML::Node& root);
    bool readVoice(const YAML::Node& node, Voice& out);
    void readPictures(const YAML::Node& root);

    // Reports keys of a map that are not in `known`; false when the node is no map.
    bool expectMap(const YAML::Node& node, const std::vector<std::string>& known, const std::string& what);
    void fail(const YAML::Node& node, const std::string& message);
    bool number(const YAML::Node& map, const std::string& key, double& out, bool required = false);
    bool integer(const YAML::Node& map, const std::string& key, int& out, bool required = false);
    bool flag(const YAML::Node& map, const std::string& key, bool& out);
    bool text(const YAML::Node& map, const std::string& key, std::string& out, bool required = false);
    bool pair(const YAML::Node& map, const std::string& key, double& a, double& b, bool required = false);

    Diagnostics& diag_;
    std::string file_;
    std::vector<SheetSet> sheets_;
    std::vector<SoundRecipe> sounds_;
    std::vector<PictureEntry> pictures_;
    std::vector<MenuPicture> menuPictures_;
};

}  // namespace artgen
