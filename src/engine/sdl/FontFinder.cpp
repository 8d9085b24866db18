/*
 * Builds a set of font files by putting queries to fontconfig. Find loads a configuration, takes
 * the first wanted family that is really installed as the main font, or the sans-serif match when
 * none is, then collects fallbacks without repeats. Each candidate goes through Family, which runs
 * Ask once for the regular and once for the bold weight. The configuration lives for one Find
 * call, and results are copied out as plain strings and numbers, so nothing returned depends on
 * fontconfig memory.
 */
#include "engine/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A configuration of its own, read afresh: a finder run never sees the
// fonts of an earlier run's configuration.
Config LoadConfig(const std::string& file) {
    // With no file named, fontconfig finds its own configuration and scans the fonts in one call.
    if (file.empty()) return Config(FcInitLoadConfigAndFonts());
    Config c(FcConfigCreate());
    if (!c) return c;
    if (!FcConfigParseAndLoad(c.get(), reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue)) {
        Log::Error("text: cannot read the font configuration ", file);
        return nullptr;
    }
    // Parsing only records the font directories; this scan fills the font list that matching
    // searches.
    if (!FcConfigBuildFonts(c.get())) return nullptr;
    return c;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

struct Match {
    std::string family;  // the first family name the font gives
    FontFile file;
    int weight = FC_WEIGHT_REGULAR;
    bool namesFamily = false;  // one of the font's family names is the one asked for
};

// What fontconfig offers for `query` ("DejaVu Sans", "sans-serif:lang=ja").
std::optional<Match> Ask(FcConfig* config, const std::string& query, int weight, const std::string& family) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
    if (!pattern) return std::nullopt;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: the first applies the configuration's
    // aliases and rules, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(config, pattern.get(), &result));
    if (!font || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    Match m;
    // The string belongs to `font`, so it is copied before the pattern is freed at return.
    m.file.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &m.file.index);
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &m.weight);
    FcChar8* name = nullptr;
    // A font can carry several family names, such as localized ones, so each is compared, ignoring
    // ASCII case.
    for (int i = 0; FcPatternGetString(font.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (i == 0) m.family = reinterpret_cast<const char*>(name);
        if (!family.empty() && Lower(reinterpret_cast<const char*>(name)) == Lower(family)) m.namesFamily = true;
    }
    return m;
}

// The family's faces, when the font fontconfig offers for it is that family
// (fontconfig always offers something; a stand-in is not the family asked for).
std::optional<FontFace> Family(FcConfig* config, const std::string& family, bool any = false,
                               const std::string& query = {}) {
    const std::string q = query.empty() ? family : query;
    std::optional<Match> regular = Ask(config, q, FC_WEIGHT_REGULAR, family);
    if (!regular || (!any && !regular->namesFamily)) return std::nullopt;
    FontFace face{regular->family, regular->file, std::nullopt};
    std::optional<Match> bold = Ask(config, q, FC_WEIGHT_BOLD, family);
    // Asking for bold can return a regular face or another family. A family with only a regular
    // face answers with weight 80, below the 180 of demibold, so bold stays empty.
    if (bold && bold->weight >= FC_WEIGHT_DEMIBOLD && bold->family == regular->family) face.bold = bold->file;
    return face;
}

}  // namespace

FontSet FontFinder::Find(const std::vector<std::string>& families, const std::vector<std::string>& fallbacks,
                         const std::string& configFile) {
    FontSet set;
    Config config = LoadConfig(configFile);
    if (!config) return set;
    for (const std::string& f : families)
        if ((set.main = Family(config.get(), f))) break;
    if (!set.main) set.main = Family(config.get(), {}, true, "sans-serif");
    if (!set.main) return set;
    auto add = [&](std::optional<FontFace> face) {
        // Faces count as equal when path and index match. This reads set.main, so it may only run
        // once a main font is known.
        if (!face || face->regular == set.main->regular) return;
        for (const FontFace& have : set.fallbacks)
            if (have.regular == face->regular) return;
        set.fallbacks.push_back(std::move(*face));
    };
    for (const std::string& f : fallbacks) add(Family(config.get(), f));
    // These come after the named fallbacks, so a font the caller listed keeps its earlier place.
    for (const char* lang : {"ja", "zh-cn", "ko"}) add(Family(config.get(), {}, true, std::string("sans-serif:lang=") + lang));
    return set;
}

}  // namespace engine
