#include "tools/artgen/PrefabWriter.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace artgen {

std::string PrefabWriter::Number(double v) {
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    return s;
}

std::string PrefabWriter::Write(const SheetSet& set, const std::vector<SheetLayout>& layouts) {
    std::ostringstream o;
    bool character = set.kind == SheetSet::Kind::Character;
    o << "# " << set.name << "'s animations, drawn by artgen from " << set.file << ".\n";
    o << "# Rebuilt with the game; do not edit. DeltaLocation puts the owner's position on\n";
    o << "# " << (character ? "the figure's feet" : "the item's foot") << " in every cell.\n";
    o << "version: 1\n";
    o << "root:\n";
    o << "  name: " << set.name << "\n";
    o << "  components:\n";
    o << "    - type: " << (character ? "PawnAnimationController" : "ItemAnimationController") << "\n";
    o << "      BaseAnimationPath: \"" << set.folder << "\"\n";
    o << "      AnimationGUIDepth: " << Number(set.depth) << "\n";
    o << "      DeltaLocation: [" << Number(-set.anchorX) << ", " << Number(-set.anchorY) << "]\n";
    o << "      Animations:\n";
    const std::string in = "          ";
    for (std::size_t i = 0; i < set.animations.size(); ++i) {
        const AnimationEntry& a = set.animations[i];
        const SheetLayout& l = layouts[i];
        auto flag = [&](const char* name, bool v) { o << in << name << ": " << (v ? "true" : "false") << "\n"; };
        o << "        - Name: " << a.state << "\n";
        o << in << "Type: " << (a.looping ? "Looping" : "Single") << "\n";
        o << in << "FrameRate: " << Number(a.fps) << "\n";
        o << in << "StartFrame: 0\n";
        o << in << "EndFrame: " << a.frames - 1 << "\n";
        o << in << "SheetColumns: " << l.columns() << "\n";
        o << in << "SheetRows: " << l.rows() << "\n";
        o << in << "TextureFileName: " << a.state << "\n";
        o << in << "OriginalWidth: " << Number(l.originalWidth()) << "\n";
        o << in << "OriginalHeight: " << Number(l.originalHeight()) << "\n";
        flag("UsePattern", !a.pattern.empty());
        if (!a.pattern.empty()) {
            o << in << "Pattern: [";
            for (std::size_t k = 0; k < a.pattern.size(); ++k) o << (k ? ", " : "") << a.pattern[k];
            o << "]\n";
        }
        if (!a.sounds.empty()) {
            o << in << "Sounds:\n";
            for (const SoundCue& s : a.sounds) o << in << "  - {Frame: " << s.frame << ", FileName: " << s.file << "}\n";
        }
        if (a.deltaX != 0 || a.deltaY != 0)
            o << in << "DeltaLocation: [" << Number(a.deltaX) << ", " << Number(a.deltaY) << "]\n";
        flag("HoldOnLastFrame", a.hold);
        flag("Blocking", a.blocking);
        flag("HideOwnerOnAnimationEnd", a.hideOnEnd);
        flag("InfiniteLoop", a.infiniteLoop);
    }
    return o.str();
}

}  // namespace artgen
