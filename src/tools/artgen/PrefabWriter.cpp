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

std::string PrefabWriter::Write(const SheetSetSpec& set, const std::vector<SheetLayout>& layouts) {
    std::ostringstream o;
    bool character = set.kind == SheetSetSpec::Kind::Character;
    o << "# " << set.name << "'s animations, drawn by artgen from " << set.file << ". Rebuilt with the game; do not edit.\n";
    o << "# DeltaLocation puts the owner's position on the anchor of each cell ("
      << (character ? "the feet" : "the item's foot") << ").\n";
    o << "Type: " << (character ? "PawnAnimationController" : "ItemAnimationController") << "\n";
    o << "Name: " << set.name << "\n";
    o << "BaseAnimationPath: " << set.folder << "\n";
    o << "AnimationGUIDepth: " << Number(set.depth) << "\n";
    o << "Animations:\n";
    for (std::size_t i = 0; i < set.animations.size(); ++i) {
        const AnimationSpec& a = set.animations[i];
        const SheetLayout& l = layouts[i];
        o << "  - Name: " << a.state << "\n";
        o << "    Type: " << (a.looping ? "Looping" : "Single") << "\n";
        o << "    FrameRate: " << Number(a.fps) << "\n";
        o << "    StartFrame: 0\n";
        o << "    EndFrame: " << a.frames - 1 << "\n";
        o << "    SheetColumns: " << l.columns() << "\n";
        o << "    SheetRows: " << l.rows() << "\n";
        o << "    TextureFileName: " << a.state << "\n";
        o << "    Sounds:";
        if (a.sounds.empty()) o << " []";
        o << "\n";
        for (const SoundCue& s : a.sounds) o << "      - {Frame: " << s.frame << ", FileName: " << s.file << "}\n";
        o << "    UsePattern: " << (a.pattern.empty() ? "false" : "true") << "\n";
        o << "    Pattern: [";
        for (std::size_t k = 0; k < a.pattern.size(); ++k) o << (k ? ", " : "") << a.pattern[k];
        o << "]\n";
        o << "    DeltaLocation: [" << Number(-set.anchorX + a.deltaX) << ", " << Number(-set.anchorY + a.deltaY)
          << "]\n";
        o << "    HoldOnLastFrame: " << (a.hold ? "true" : "false") << "\n";
        o << "    Blocking: " << (a.blocking ? "true" : "false") << "\n";
        o << "    HideOwnerOnAnimationEnd: " << (a.hideOnEnd ? "true" : "false") << "\n";
        o << "    ShowChildRenderersOnEnd: false\n";
        o << "    InfiniteLoop: " << (a.infiniteLoop ? "true" : "false") << "\n";
        o << "    OriginalWidth: " << Number(l.originalWidth()) << "\n";
        o << "    OriginalHeight: " << Number(l.originalHeight()) << "\n";
    }
    return o.str();
}

}  // namespace artgen
