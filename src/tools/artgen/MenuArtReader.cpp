/*
 * Turns the YAML tree of a menu description into a flat list of pictures, checking it on the way.
 * Read walks the entries, Picture fills one of them with the help of Shape, and the shared helpers
 * Colors and Numbers convert values and report what does not fit. Problems go to the diagnostics
 * with file and line instead of being thrown, and checking goes on where it can, so one run can
 * show several mistakes. A picture with a mistake of its own is left out of the result. Repetition
 * by number or by pixel size happens last, on copies of a picture that was read without error.
 */
#include "tools/artgen/MenuArtReader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

namespace artgen {
namespace {

// yaml-cpp counts lines from 0 and marks a node without a position with a negative line; the
// result counts from 1, with 0 for "no line known".
int LineOf(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

// The search resumes behind the inserted value, so a value that contains the mark itself is not
// replaced again and the loop ends.
std::string Replace(std::string s, const std::string& mark, const std::string& value) {
    for (std::size_t i = s.find(mark); i != std::string::npos; i = s.find(mark, i + value.size())) s.replace(i, mark.size(), value);
    return s;
}

// Keys and names must be plain text; anything else reads as "" and is reported by the caller.
std::string Scalar(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

// Two dots are refused anywhere in the path, so a name such as "a..b" fails as well as a real step
// upwards.
bool SafePath(const std::string& p) {
    return !p.empty() && p.front() != '/' && p.find("..") == std::string::npos && p.find('\\') == std::string::npos;
}

// One set serves all kinds of shape, so a key that belongs to another kind, such as 'corners' on a
// circle, is accepted without a report.
const std::set<std::string> kShapeKeys{"shape", "at", "points", "fill", "stroke", "line", "radius", "inner",
                                       "corners", "vertical", "text", "size", "bold", "align", "alpha"};

}  // namespace

void MenuArtReader::Fail(const YAML::Node& node, const std::string& message) { diag_.error(file_, LineOf(node), message); }

// Takes one colour or a list of them. The output is cleared first and a list stops at its first
// bad entry, so after a failure it can still hold the colours read before that entry.
bool MenuArtReader::Colors(const YAML::Node& node, std::vector<Rgb>& out) {
    out.clear();
    auto one = [&](const YAML::Node& n) {
        auto c = n.IsScalar() ? Rgb::Parse(n.as<std::string>()) : std::nullopt;
        if (!c) {
            Fail(n, "a colour is written \"#rrggbb\"");
            return false;
        }
        out.push_back(*c);
        return true;
    };
    if (node.IsSequence()) {
        for (const auto& n : node)
            if (!one(n)) return false;
        return true;
    }
    return one(node);
}

// A wrong count leaves the output as it was; a wrong type leaves the numbers converted so far.
// Callers must therefore look at the result, or at the size, before they index.
bool MenuArtReader::Numbers(const YAML::Node& node, std::size_t count, std::vector<double>& out,
                            const std::string& key) {
    if (!node.IsSequence() || node.size() != count) {
        Fail(node, "'" + key + "' takes " + std::to_string(count) + " numbers");
        return false;
    }
    out.clear();
    try {
        for (const auto& n : node) out.push_back(n.as<double>());
    } catch (const YAML::Exception&) {
        Fail(node, "'" + key + "' takes numbers");
        return false;
    }
    return true;
}

// Returns false if anything was reported, and Picture then drops the shape. Mistakes that leave
// nothing to check further return at once; the others only clear `ok`, so the remaining checks
// still run.
bool MenuArtReader::Shape(const YAML::Node& node, MenuShape& s) {
    if (!node.IsMap()) {
        Fail(node, "a shape must be a map");
        return false;
    }
    bool ok = true;
    for (const auto& kv : node) {
        const std::string k = Scalar(kv.first);
        if (!kShapeKeys.contains(k)) {
            Fail(kv.first, k.empty() ? "a shape's keys are names" : "unknown key '" + k + "' in a shape");
            ok = false;
        }
    }
    const std::string kind = Scalar(node["shape"]);
    using K = MenuShape::Kind;
    static const std::vector<std::pair<std::string, K>> kinds{
        {"fill", K::Fill},       {"rect", K::Rect},       {"circle", K::Circle}, {"star", K::Star},
        {"polygon", K::Polygon}, {"stripes", K::Stripes}, {"text", K::Text},     {"line", K::Line}};
    auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& p) { return p.first == kind; });
    if (it == kinds.end()) {
        Fail(node, (kind.empty() ? std::string("a shape needs 'shape': one name") : "unknown shape '" + kind + "'") +
                       " (fill, rect, circle, star, polygon, stripes, text, line)");
        return false;
    }
    s.kind = it->second;
    try {
        // The call stands left of `&& ok` on purpose: the other way round, an earlier mistake
        // would skip the call and its own reports.
        if (node["fill"]) ok = Colors(node["fill"], s.fill) && ok;
        if (node["stroke"]) {
            std::vector<Rgb> c;
            ok = Colors(node["stroke"], c) && ok;
            // A list is allowed here too, but only its first colour becomes the stroke.
            if (!c.empty()) {
                s.hasStroke = true;
                s.stroke = c.front();
            }
        }
        if (node["line"]) s.line = node["line"].as<double>();
        if (node["radius"]) s.radius = node["radius"].as<double>();
        if (node["inner"]) s.inner = node["inner"].as<double>();
        if (node["corners"]) s.corners = std::max(2, node["corners"].as<int>());
        if (node["vertical"]) s.vertical = node["vertical"].as<bool>();
        if (node["text"]) s.text = node["text"].as<std::string>();
        if (node["size"]) s.size = node["size"].as<double>();
        if (node["bold"]) s.bold = node["bold"].as<bool>();
        if (node["alpha"]) s.alpha = node["alpha"].as<double>();
        if (node["align"]) {
            const std::string a = node["align"].as<std::string>();
            if (a != "center" && a != "left") {
                Fail(node["align"], "'align' is center or left");
                ok = false;
            }
            s.center = a == "center";
        }
    } catch (const YAML::Exception& e) {
        Fail(node, std::string("a shape's value has the wrong type: ") + e.what());
        return false;
    }
    // Other kinds do not read 'at' at all. A rect needs x, y, width and height, the rest of these
    // just a position.
    const bool needsAt4 = s.kind == K::Rect;
    const bool needsAt2 = s.kind == K::Circle || s.kind == K::Star || s.kind == K::Text;
    if (needsAt4 || needsAt2) {
        if (!node["at"]) {
            Fail(node, "a " + kind + " needs 'at'");
            return false;
        }
        ok = Numbers(node["at"], needsAt4 ? 4 : 2, s.at, "at") && ok;
    }
    if (s.kind == K::Polygon || s.kind == K::Line) {
        const YAML::Node pts = node["points"];
        if (!pts || !pts.IsSequence() || pts.size() < 2) {
            Fail(node, "a " + kind + " needs 'points' (two or more [x, y])");
            return false;
        }
        for (const auto& p : pts) {
            std::vector<double> xy;
            ok = Numbers(p, 2, xy, "points") && ok;
            // A bad point is stored empty or incomplete, which does no harm because `ok` is now
            // false and the shape is dropped.
            s.points.push_back(xy);
        }
    }
    if (s.kind == K::Text && s.text.empty()) {
        Fail(node, "a text needs 'text'");
        ok = false;
    }
    if (s.kind == K::Stripes && s.fill.size() < 2) {
        Fail(node, "stripes need two or more colours in 'fill'");
        ok = false;
    }
    return ok;
}

// A false result makes Read leave out the whole picture, even if just one shape or variant was
// wrong.
bool MenuArtReader::Picture(const YAML::Node& node, MenuPicture& p) {
    static const std::set<std::string> keys{"file", "size", "shapes", "variants", "each", "scaled"};
    bool ok = true;
    for (const auto& kv : node) {
        const std::string k = Scalar(kv.first);
        if (!keys.contains(k)) {
            Fail(kv.first, k.empty() ? "a menu picture's keys are names" : "unknown key '" + k + "' in a menu picture");
            ok = false;
        }
    }
    p.line = LineOf(node);
    p.file = Scalar(node["file"]);
    if (!SafePath(p.file)) {
        Fail(node, "a menu picture needs a 'file': a relative resource path without \"..\"");
        ok = false;
    }
    std::vector<double> size;
    // The order matters: Numbers has to succeed before size[0] and size[1] exist. Fractions are
    // cut off below, so 64.9 becomes 64.
    if (!node["size"] || !Numbers(node["size"], 2, size, "size") || size[0] < 1 || size[1] < 1 || size[0] > 4096 ||
        size[1] > 4096) {
        Fail(node, "a menu picture needs 'size': [width, height] in pixels, 1 to 4096");
        ok = false;
    } else {
        p.width = static_cast<int>(size[0]);
        p.height = static_cast<int>(size[1]);
    }
    const YAML::Node shapes = node["shapes"];
    if (!shapes || !shapes.IsSequence()) {
        Fail(node, "a menu picture needs a list of 'shapes'");
        return false;
    }
    for (const auto& sn : shapes) {
        MenuShape s;
        if (Shape(sn, s)) p.shapes.push_back(std::move(s));
        else ok = false;
    }
    if (const YAML::Node vs = node["variants"]) {
        if (!vs.IsSequence()) {
            Fail(vs, "'variants' is a list of {suffix, light, shift}");
            return false;
        }
        for (const auto& vn : vs) {
            MenuVariant v;
            try {
                v.suffix = vn["suffix"] ? vn["suffix"].as<std::string>() : "";
                v.light = vn["light"] ? vn["light"].as<double>() : 0;
                if (vn["shift"]) {
                    std::vector<double> xy;
                    ok = Numbers(vn["shift"], 2, xy, "shift") && ok;
                    // The list stays empty when the count was wrong, so the shift is only taken
                    // from a complete pair.
                    if (xy.size() == 2) {
                        v.shiftX = xy[0];
                        v.shiftY = xy[1];
                    }
                }
            } catch (const YAML::Exception&) {
                Fail(vn, "a variant is {suffix: text, light: number, shift: [x, y]}");
                ok = false;
            }
            p.variants.push_back(v);
        }
    }
    return ok;
}

// Adds one copy per size. With "icon_{size}" and 32 the file becomes "icon_32x32" and outSize 32,
// while width and height keep the size the shapes were laid out in. A bad size is reported and
// skipped without losing the others.
void MenuArtReader::Scaled(const YAML::Node& sizes, const MenuPicture& p, std::vector<MenuPicture>& out) {
    if (!sizes.IsSequence() || sizes.size() == 0 || p.width != p.height || p.file.find("{size}") == std::string::npos) {
        Fail(sizes, "'scaled' is a list of pixel sizes (1 to 1024) of a square picture whose file names {size}");
        return;
    }
    for (const auto& n : sizes) {
        // Starts at 0, which is out of range, so a value that fails to convert ends in the same
        // report as one that is too small or too large.
        int px = 0;
        try {
            px = n.as<int>();
        } catch (const YAML::Exception&) {
        }
        if (px < 1 || px > 1024) {
            Fail(n, "a size in 'scaled' is a whole number of pixels, 1 to 1024");
            continue;
        }
        MenuPicture copy = p;
        const std::string value = std::to_string(px);
        copy.file = Replace(copy.file, "{size}", value + "x" + value);
        copy.outSize = px;
        out.push_back(std::move(copy));
    }
}

void MenuArtReader::Read(const YAML::Node& root, std::vector<MenuPicture>& out) {
    const YAML::Node list = root["pictures"];
    if (!list || !list.IsSequence()) {
        Fail(root, "a menu description needs a list of 'pictures'");
        return;
    }
    for (const auto& node : list) {
        if (!node.IsMap()) {
            Fail(node, "a menu picture must be a map");
            continue;
        }
        MenuPicture p;
        if (!Picture(node, p)) continue;
        // An empty range stands for "no 'each'" and adds the picture once, unchanged. A given
        // range has first <= last, so the two cases cannot be confused.
        int first = 0, last = -1;
        if (const YAML::Node each = node["each"]) {
            std::vector<double> range;
            // The limit is on the difference, and both ends count: [0, 99] passes and gives 100
            // pictures.
            if (!Numbers(each, 2, range, "each") || range[0] > range[1] || range[1] - range[0] > 99) {
                Fail(each, "'each' is [first, last], at most 100 numbers");
                continue;
            }
            first = static_cast<int>(range[0]);
            last = static_cast<int>(range[1]);
        }
        // Sizes take precedence: if an entry has both keys, the range is still checked but no
        // numbered copies are made.
        if (const YAML::Node scaled = node["scaled"]) {
            Scaled(scaled, p, out);
            continue;
        }
        if (last < first) {
            out.push_back(std::move(p));
            continue;
        }
        for (int n = first; n <= last; ++n) {
            MenuPicture copy = p;
            const std::string value = std::to_string(n);
            copy.file = Replace(copy.file, "{n}", value);
            for (MenuShape& s : copy.shapes) s.text = Replace(s.text, "{n}", value);
            out.push_back(std::move(copy));
        }
    }
}

}  // namespace artgen
