#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One face of a font file (a collection holds several, by index).
struct FontFile {
    std::string path;
    int index = 0;
    friend bool operator==(const FontFile&, const FontFile&) = default;
};

struct FontFace {
    std::string family;
    FontFile regular;
    std::optional<FontFile> bold;  // none: the regular face stands in
};

// The fonts text is drawn with, found through fontconfig.
struct FontSet {
    std::optional<FontFace> main;     // none: no font at all
    std::vector<FontFace> fallbacks;  // for glyphs the main font lacks, in order
};

// Asks fontconfig for the first installed family of `families` (any font it
// offers for sans-serif when none is), and for each of `fallbacks` that is
// installed (and, past those, what it offers for Japanese and Chinese).
// `configFile`: a fonts.conf to read instead of the system's (empty: the
// system's, or $FONTCONFIG_FILE).
class FontFinder {
public:
    static FontSet Find(const std::vector<std::string>& families, const std::vector<std::string>& fallbacks,
                        const std::string& configFile = {});
};

}  // namespace engine
