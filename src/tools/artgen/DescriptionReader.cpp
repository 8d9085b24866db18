/*
 * Parses YAML descriptions into sheet sets, sounds and pictures, and records faults with file and
 * line so that one run can show many. read picks a reader by the file's kind; the small readers
 * such as text, number and pair leave their target untouched when a key is missing, so the default
 * already in it stands. A sheet set, sound or picture with a bad value is not stored, but reading
 * goes on with the next entry. After the last file, check must run, as it tests what the entries
 * say about one another.
 */
#include "tools/artgen/DescriptionReader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/yaml/YamlGuard.h"
#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/ItemPainter.h"
#include "tools/artgen/MenuArtReader.h"
#include "tools/artgen/MotionLibrary.h"
#include "tools/artgen/HudPainter.h"
#include "tools/artgen/PicturePainter.h"
#include "tools/artgen/StateNames.h"

namespace artgen {

namespace {
int lineOf(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

// Every check runs (each fault is reported), then all must have passed.
bool All(std::initializer_list<bool> checks) {
    // The braced list has called its readers from left to right before this line runs; a chain of
    // && would have stopped at the first false and left later faults unreported.
    return std::all_of(checks.begin(), checks.end(), [](bool b) { return b; });
}

// Beyond any sheet the game draws; also keeps every size well inside an int.
constexpr double kMaxCellPixels = 2048;
constexpr int kMaxColumns = 64;

// The empty test comes first because front and back are undefined on an empty string. A folder
// must end in a slash and a file must not: art/hero/ passes only with folder true, art/hero only
// with folder false. Two dots in a row are refused anywhere, even inside a name such as a..b.
bool safeResourcePath(const std::string& p, bool folder) {
    if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos || p.find('\\') != std::string::npos)
        return false;
    return folder == (p.back() == '/');
}
}  // namespace

// Takes the file name from file_, so it suits only nodes of the file being read; check works on
// stored entries and names their files itself.
void DescriptionReader::fail(const YAML::Node& node, const std::string& message) {
    diag_.error(file_, lineOf(node), message);
}

bool DescriptionReader::expectMap(const YAML::Node& node, const std::vector<std::string>& known,
                                  const std::string& what) {
    if (!node.IsMap()) {
        fail(node, what + " must be a map");
        return false;
    }
    bool ok = true;
    for (const auto& kv : node) {
        if (!kv.first.IsScalar()) {
            fail(kv.first, "a key in " + what + " must be a name");
            ok = false;
            continue;
        }
        const std::string key = kv.first.Scalar();
        // An unknown key is reported but leaves the result true, so the caller still checks the
        // known keys and more faults show in one run. The recorded error is enough to make
        // ArtGenerator::Run stop before anything is written.
        if (std::find(known.begin(), known.end(), key) == known.end())
            fail(kv.first, "unknown key '" + key + "' in " + what);
    }
    return ok;
}

// A missing key counts as success unless it is required. out changes only when a valid number was
// read, so callers put the default there beforehand.
bool DescriptionReader::number(const YAML::Node& map, const std::string& key, double& out, bool required) {
    YAML::Node n = map[key];
    if (!n) {
        if (required) fail(map, "missing '" + key + "'");
        return !required;
    }
    double v = 0;
    // YAML can spell infinity and NaN as numbers. Both are refused here, because a NaN makes each
    // comparison false and would slip through range checks such as cellWidth <= 0.
    if (!n.IsScalar() || !YAML::convert<double>::decode(n, v) || !std::isfinite(v)) {
        fail(n, "'" + key + "' must be a number");
        return false;
    }
    out = v;
    return true;
}

bool DescriptionReader::integer(const YAML::Node& map, const std::string& key, int& out, bool required) {
    YAML::Node n = map[key];
    if (!n) {
        if (required) fail(map, "missing '" + key + "'");
        return !required;
    }
    try {
        // as throws on a text such as 2.5, and out then keeps its old value.
        out = n.as<int>();
        return true;
    } catch (const YAML::Exception&) {
        fail(n, "'" + key + "' must be a whole number");
        return false;
    }
}

bool DescriptionReader::flag(const YAML::Node& map, const std::string& key, bool& out) {
    YAML::Node n = map[key];
    if (!n) return true;
    try {
        // yaml-cpp takes yes, no, on and off here as well as true and false.
        out = n.as<bool>();
        return true;
    } catch (const YAML::Exception&) {
        fail(n, "'" + key + "' must be true or false");
        return false;
    }
}

bool DescriptionReader::text(const YAML::Node& map, const std::string& key, std::string& out, bool required) {
    YAML::Node n = map[key];
    if (!n) {
        if (required) fail(map, "missing '" + key + "'");
        return !required;
    }
    // A key with nothing after it is null in YAML, not a scalar, and fails here. An unquoted 12 is
    // a scalar and is taken as the text 12.
    if (!n.IsScalar()) {
        fail(n, "'" + key + "' must be a text");
        return false;
    }
    out = n.as<std::string>();
    return true;
}

bool DescriptionReader::pair(const YAML::Node& map, const std::string& key, double& a, double& b, bool required) {
    YAML::Node n = map[key];
    if (!n) {
        if (required) fail(map, "missing '" + key + "'");
        return !required;
    }
    auto finite = [](const YAML::Node& v, double& out) {
        return v.IsScalar() && YAML::convert<double>::decode(v, out) && std::isfinite(out);
    };
    // A single number serves for both values: a cell of 64 means 64 by 64, while [64, 96] gives 64
    // and 96. Reading into x and y first means that a and b change together or not at all.
    double x = 0, y = 0;
    if (n.IsScalar() && finite(n, x)) {
        a = b = x;
        return true;
    }
    if (n.IsSequence() && n.size() == 2 && finite(n[0], x) && finite(n[1], y)) {
        a = x;
        b = y;
        return true;
    }
    fail(n, "'" + key + "' must be two numbers [a, b]");
    return false;
}

void DescriptionReader::read(const std::string& textIn, const std::string& file) {
    // Set before anything is parsed, because fail and the entries built further down take the file
    // name from here.
    file_ = file;
    YAML::Node root;
    engine::YamlGuard::Problem problem;
    if (!engine::YamlGuard::Load(textIn, root, problem)) {
        diag_.error(file, problem.line, problem.message);
        return;
    }
    if (!root.IsMap()) {
        diag_.error(file, 1, "a description must be a map with a 'kind'");
        return;
    }
    std::string kind;
    if (!text(root, "kind", kind, true)) return;
    if (kind == "character") readSheetSet(root, SheetSet::Kind::Character);
    else if (kind == "item") readSheetSet(root, SheetSet::Kind::Item);
    else if (kind == "sounds") readSounds(root);
    else if (kind == "pictures") readPictures(root);
    else if (kind == "menu") MenuArtReader(diag_, file_).Read(root, menuPictures_);
    else fail(root["kind"], "unknown kind '" + kind + "' (character, item, sounds, pictures or menu)");
}

void DescriptionReader::readSheetSet(const YAML::Node& root, SheetSet::Kind kind) {
    if (!expectMap(root, {"kind", "name", "drawing", "folder", "prefab", "cell", "anchor", "scale", "max_columns",
                          "depth", "colors", "sizes", "animations"},
                   "a " + std::string(kind == SheetSet::Kind::Character ? "character" : "item")))
        return;
    SheetSet set;
    set.kind = kind;
    set.file = file_;
    // The readers called without a closing true are optional: anchor, scale, max_columns and depth
    // keep the defaults of SheetSet when left out.
    bool ok = All({text(root, "name", set.name, true),
                   text(root, "drawing", set.drawing, true),
                   text(root, "folder", set.folder, true),
                   text(root, "prefab", set.prefab, true),
                   pair(root, "cell", set.cellWidth, set.cellHeight, true),
                   pair(root, "anchor", set.anchorX, set.anchorY),
                   number(root, "scale", set.scale),
                   integer(root, "max_columns", set.maxColumns),
                   number(root, "depth", set.depth)});
    // The checks below compare these values with each other, so they run only if all of them could
    // be read.
    if (!ok) return;
    bool character = kind == SheetSet::Kind::Character;
    if (character ? !FigureStyle::IsKind(set.drawing) : !ItemPainter::Has(set.drawing)) {
        fail(root["drawing"], "unknown drawing '" + set.drawing + "'");
        ok = false;
    }
    if (!safeResourcePath(set.folder, true)) {
        fail(root["folder"], "folder must be a relative resource path ending in '/'");
        ok = false;
    }
    if (!safeResourcePath(set.prefab, false)) {
        fail(root["prefab"], "prefab must be a relative resource path without extension");
        ok = false;
    }
    // One chain, so the sizes get a single message. The upper limit must come before the casts to
    // int in the last branch, since casting a double that does not fit an int is undefined.
    if (set.cellWidth <= 0 || set.cellHeight <= 0 || set.scale <= 0 || set.maxColumns < 1) {
        fail(root["cell"], "cell sizes, scale and max_columns must be positive");
        ok = false;
    } else if (set.maxColumns > kMaxColumns) {
        fail(root["max_columns"], "max_columns must be at most " + std::to_string(kMaxColumns));
        ok = false;
    } else if (set.cellWidth * set.scale > kMaxCellPixels || set.cellHeight * set.scale > kMaxCellPixels) {
        fail(root["cell"], "a cell is at most " + std::to_string(static_cast<int>(kMaxCellPixels)) +
                               " pixels a side (cell size times scale)");
        ok = false;
    } else {
        double pw = set.cellWidth * set.scale, ph = set.cellHeight * set.scale;
        // The cast drops the fraction, so a difference means a partly filled pixel. A cell of 50
        // by 80 at scale 1.5 gives 75 by 120 and passes; a width of 25 gives 37.5 and fails.
        if (pw != static_cast<int>(pw) || ph != static_cast<int>(ph)) {
            fail(root["cell"], "cell size times scale must give whole pixels");
            ok = false;
        }
    }
    // A negative anchor stands for the default, each axis on its own: a cell of 100 by 120 gets 50
    // and 120, the middle of its lower edge, as y runs downwards from the cell's top.
    if (set.anchorX < 0) set.anchorX = set.cellWidth / 2;
    if (set.anchorY < 0) set.anchorY = set.cellHeight;
    if (YAML::Node colors = root["colors"]) {
        if (!colors.IsMap()) {
            fail(colors, "colors must be a map of name: \"#rrggbb\"");
            ok = false;
        } else {
            // Only characters are held to the colour names found here; an item may name any colour
            // whose value parses.
            FigureStyle defaults = FigureStyle::ForKind(set.drawing);
            for (const auto& kv : colors) {
                if (!kv.first.IsScalar()) {
                    fail(kv.first, "a colour is named by a text");
                    ok = false;
                    continue;
                }
                std::string name = kv.first.Scalar();
                auto c = kv.second.IsScalar() ? Rgb::Parse(kv.second.as<std::string>()) : std::nullopt;
                if (!c) {
                    fail(kv.second, "colour '" + name + "' must be \"#rrggbb\"");
                    ok = false;
                } else if (character && !defaults.colors.count(name)) {
                    fail(kv.first, "figure '" + set.drawing + "' has no colour '" + name + "'");
                    ok = false;
                } else {
                    set.colors[name] = *c;
                }
            }
        }
    }
    if (YAML::Node sizes = root["sizes"]) {
        // Used only to find out whether setSize knows a name. The accepted sizes are kept in set
        // and applied to the real style by CellPainter::StyleOf.
        FigureStyle probe = FigureStyle::ForKind(set.drawing);
        if (!sizes.IsMap() || !character) {
            fail(sizes, "sizes must be a map, and only characters have them");
            ok = false;
        } else {
            for (const auto& kv : sizes) {
                if (!kv.first.IsScalar()) {
                    fail(kv.first, "a size is named by a text");
                    ok = false;
                    continue;
                }
                std::string name = kv.first.Scalar();
                double v = 0;
                if (!kv.second.IsScalar() || !YAML::convert<double>::decode(kv.second, v) || !std::isfinite(v)) {
                    fail(kv.second, "size '" + name + "' must be a number");
                    ok = false;
                    continue;
                }
                if (!probe.setSize(name, v)) {
                    fail(kv.first, "unknown size '" + name + "'");
                    ok = false;
                } else {
                    set.sizes[name] = v;
                }
            }
        }
    }
    YAML::Node anims = root["animations"];
    if (!anims || !anims.IsSequence() || anims.size() == 0) {
        // A missing list has no position of its own, so the message then points at the whole
        // description.
        fail(anims ? anims : root, "animations must be a non-empty list");
        return;
    }
    std::set<std::string> seen;
    for (const auto& node : anims) {
        AnimationEntry a;
        if (!readAnimation(node, set, a)) {
            ok = false;
            continue;
        }
        // The state becomes the file name of the sheet inside the set's folder, so two entries
        // with one state would write the same PNG.
        if (!seen.insert(a.state).second) {
            fail(node, "animation '" + a.state + "' is listed twice");
            ok = false;
            continue;
        }
        set.animations.push_back(std::move(a));
    }
    // A character left out here is unknown to check, which may then also report the actors that
    // name it. Such a message goes away with the first fault.
    if (ok) sheets_.push_back(std::move(set));
}

// Fills a from one list entry; false means it must not be stored. set must already have its kind
// and drawing, as they decide which states and looks are allowed.
bool DescriptionReader::readAnimation(const YAML::Node& node, SheetSet& set, AnimationEntry& a) {
    if (!expectMap(node, {"state", "motion", "look", "facing", "actor", "actor_motion", "actor_at", "frames", "fps",
                          "loop", "hold", "blocking", "hide_on_end", "infinite_loop", "pattern", "sounds", "delta"},
                   "an animation"))
        return false;
    a.line = lineOf(node);
    bool character = set.kind == SheetSet::Kind::Character;
    // Characters write motion and items write look, but both end up in a.motion, which CellPainter
    // reads according to the kind of the set.
    const char* drawKey = character ? "motion" : "look";
    std::string facing = "down";
    bool ok = All({text(node, "state", a.state, true),
                   text(node, drawKey, a.motion, true),
                   text(node, "facing", facing),
                   text(node, "actor", a.actor),
                   text(node, "actor_motion", a.actorMotion),
                   pair(node, "actor_at", a.actorX, a.actorY),
                   integer(node, "frames", a.frames),
                   number(node, "fps", a.fps),
                   flag(node, "loop", a.looping),
                   flag(node, "hold", a.hold),
                   flag(node, "blocking", a.blocking),
                   flag(node, "hide_on_end", a.hideOnEnd),
                   flag(node, "infinite_loop", a.infiniteLoop),
                   pair(node, "delta", a.deltaX, a.deltaY)});
    if (!ok) return false;
    // Both keys are in the known list above, so the one that does not fit this kind has to be
    // caught here.
    if (node[character ? "look" : "motion"]) {
        fail(node, std::string(character ? "characters" : "items") + " use '" + drawKey + "'");
        return false;
    }
    if (character ? !StateNames::IsPawnState(a.state) : !StateNames::IsItemState(a.state)) {
        fail(node["state"], "'" + a.state + "' is no " + (character ? "AnimationState" : "ItemAnimationState") +
                                " member");
        ok = false;
    }
    if (character ? !MotionLibrary::Has(a.motion) : !ItemPainter::HasLook(set.drawing, a.motion)) {
        fail(node[drawKey], std::string("unknown ") + drawKey + " '" + a.motion + "'");
        ok = false;
    }
    if (auto f = ParseFacing(facing)) a.facing = *f;
    else {
        fail(node["facing"], "facing must be down, left, right or up");
        ok = false;
    }
    if (a.frames < 1 || a.frames > 64) {
        fail(node["frames"], "frames must be 1 to 64");
        ok = false;
    }
    if (a.fps <= 0) {
        fail(node["fps"], "fps must be above 0");
        ok = false;
    }
    if (YAML::Node pattern = node["pattern"]) {
        if (!pattern.IsSequence() || pattern.size() == 0) {
            fail(pattern, "pattern must be a non-empty list of cells");
            ok = false;
        } else {
            for (const auto& cell : pattern) {
                // Stays -1 when the cell is no whole number, so the range check below covers both
                // faults. With 4 frames the valid cells are 0 to 3.
                int c = -1;
                try {
                    c = cell.as<int>();
                } catch (const YAML::Exception&) {
                }
                if (c < 0 || c >= a.frames) {
                    fail(cell, "pattern cell must be a cell number 0 to " + std::to_string(a.frames - 1));
                    ok = false;
                }
                // A faulty cell is added too, which keeps the pattern's length and spares the
                // sound cues below a needless message.
                a.pattern.push_back(c);
            }
        }
    }
    // Sound frames count the steps played, not the cells drawn: 3 cells with the pattern 0, 1, 2,
    // 1 play 4 steps, so a cue may sit on frame 0 to 3.
    int played = a.pattern.empty() ? a.frames : static_cast<int>(a.pattern.size());
    if (YAML::Node sounds = node["sounds"]) {
        if (!sounds.IsSequence()) {
            fail(sounds, "sounds must be a list of {frame, file}");
            ok = false;
        } else {
            for (const auto& s : sounds) {
                SoundCue cue;
                cue.line = lineOf(s);
                if (!expectMap(s, {"frame", "file"}, "a sound") || !integer(s, "frame", cue.frame, true) ||
                    !text(s, "file", cue.file, true)) {
                    ok = false;
                    continue;
                }
                if (cue.frame < 0 || cue.frame >= played) {
                    fail(s, "sound frame " + std::to_string(cue.frame) + " is not played (0 to " +
                                std::to_string(played - 1) + ")");
                    ok = false;
                }
                a.sounds.push_back(cue);
            }
        }
    }
    // A character's actor is another figure in its cells (the one Grumbold
    // hits): it needs a motion of its own; an item's actor follows the look.
    if (character && !a.actor.empty() && a.actorMotion.empty()) {
        fail(node["actor"], "a character's actor needs 'actor_motion'");
        ok = false;
    }
    // Items are left out here because the next check refuses the key for them altogether.
    if (character && !a.actorMotion.empty() && !MotionLibrary::Has(a.actorMotion)) {
        fail(node["actor_motion"], "unknown motion '" + a.actorMotion + "'");
        ok = false;
    }
    // An item may name an actor but not move or place it, and without an actor these two keys have
    // nothing to act on. The message points at actor_motion if both are there.
    if ((!character || a.actor.empty()) && (node["actor_motion"] || node["actor_at"])) {
        fail(node[node["actor_motion"] ? "actor_motion" : "actor_at"],
             "only a character's actor takes 'actor_motion' and 'actor_at'");
        ok = false;
    }
    return ok;
}

void DescriptionReader::readSounds(const YAML::Node& root) {
    if (!expectMap(root, {"kind", "sounds"}, "a sound list")) return;
    YAML::Node list = root["sounds"];
    if (!list || !list.IsSequence()) {
        fail(list ? list : root, "sounds must be a list");
        return;
    }
    for (const auto& node : list) {
        // A sound that is no map is skipped alone; the rest of the list is still read.
        if (!expectMap(node, {"name", "duration", "gain", "voices"}, "a sound")) continue;
        SoundRecipe s;
        s.file = file_;
        s.line = lineOf(node);
        bool ok = All({text(node, "name", s.name, true),
                       number(node, "duration", s.duration, true),
                       number(node, "gain", s.gain)});
        if (ok && (s.duration <= 0 || s.duration > 5)) {
            fail(node["duration"], "duration must be above 0 and at most 5 seconds");
            ok = false;
        }
        // The voices are read even if the sound has already failed, so their faults show up in the
        // same run.
        YAML::Node voices = node["voices"];
        if (!voices || !voices.IsSequence() || voices.size() == 0) {
            // The loop variable is yaml-cpp's iterator value, not a plain Node; the conversion
            // gives both branches of the choice the same type.
            fail(voices ? voices : YAML::Node(node), "voices must be a non-empty list");
            ok = false;
        } else {
            for (const auto& v : voices) {
                Voice voice;
                if (readVoice(v, voice)) s.voices.push_back(voice);
                else ok = false;
            }
        }
        // A sound left out here is unknown to check, which may then also report the cues that name
        // it.
        if (ok) sounds_.push_back(std::move(s));
    }
}

bool DescriptionReader::readVoice(const YAML::Node& node, Voice& v) {
    if (!expectMap(node, {"wave", "start", "length", "freq", "attack", "decay", "sustain", "release", "vibrato",
                          "pulse", "lowpass", "gain", "seed"},
                   "a voice"))
        return false;
    static const std::map<std::string, Voice::Wave> waves = {{"sine", Voice::Wave::Sine},
                                                                 {"square", Voice::Wave::Square},
                                                                 {"saw", Voice::Wave::Saw},
                                                                 {"triangle", Voice::Wave::Triangle},
                                                                 {"noise", Voice::Wave::Noise}};
    // What a voice gets when the keys are left out: a sine wave and seed 1.
    std::string wave = "sine";
    int seed = 1;
    // freq, vibrato and pulse go through pair, so one number fills both halves: a freq of 880
    // starts and ends at 880, while [880, 440] starts at 880 and ends at 440.
    bool ok = All({text(node, "wave", wave),
                   number(node, "start", v.start),
                   number(node, "length", v.length),
                   pair(node, "freq", v.freqStart, v.freqEnd, true),
                   number(node, "attack", v.attack),
                   number(node, "decay", v.decay),
                   number(node, "sustain", v.sustain),
                   number(node, "release", v.release),
                   pair(node, "vibrato", v.vibratoRate, v.vibratoDepth),
                   pair(node, "pulse", v.pulseRate, v.pulseDuty),
                   number(node, "lowpass", v.lowpass),
                   number(node, "gain", v.gain),
                   integer(node, "seed", seed)});
    // The conversion wraps a negative seed round: -1 becomes 4294967295.
    v.seed = static_cast<uint32_t>(seed);
    auto w = waves.find(wave);
    if (w == waves.end()) {
        fail(node["wave"], "wave must be sine, square, saw, triangle or noise");
        // Without a known wave the voice cannot be used, so the range checks below are not
        // reached.
        return false;
    }
    v.wave = w->second;
    if (ok && (v.freqStart <= 0 || v.freqEnd <= 0)) {
        fail(node["freq"], "frequencies must be above 0");
        ok = false;
    }
    // A sound lasts at most 5 seconds; times beyond that would only overflow the sample counts.
    if (ok && (v.start < 0 || v.start > 5 || v.length > 5)) {
        fail(node, "a voice starts 0 to 5 seconds in and lasts at most 5 seconds");
        ok = false;
    }
    return ok;
}

void DescriptionReader::readPictures(const YAML::Node& root) {
    if (!expectMap(root, {"kind", "size", "inventory", "cursors", "bubbles", "hud"}, "a picture list")) return;
    // One size for the inventory, cursor and bubble pictures of the file; a HUD picture gives its
    // own width and height instead.
    double size = 64;
    if (!number(root, "size", size)) return;
    if (size < 1 || size > kMaxCellPixels) {
        fail(root["size"], "size must be 1 to " + std::to_string(static_cast<int>(kMaxCellPixels)) + " pixels");
        return;
    }
    const std::pair<const char*, PictureEntry::Kind> groups[] = {{"inventory", PictureEntry::Kind::Inventory},
                                                                {"cursors", PictureEntry::Kind::Cursor},
                                                                {"bubbles", PictureEntry::Kind::Bubble},
                                                                {"hud", PictureEntry::Kind::Hud}};
    // A group that is missing is fine, and one that is no list is reported without holding up the
    // others.
    for (const auto& [key, kind] : groups) {
        YAML::Node list = root[key];
        if (!list) continue;
        if (!list.IsSequence()) {
            fail(list, std::string(key) + " must be a list");
            continue;
        }
        for (const auto& node : list) {
            const char* nameKey = kind == PictureEntry::Kind::Inventory ? "type" : "name";
            const bool hud = kind == PictureEntry::Kind::Hud;
            // The allowed keys depend on the group: only HUD pictures have a size of their own,
            // and inventory pictures are named by type instead of name.
            if (!expectMap(node, hud ? std::vector<std::string>{"name", "drawing", "size"}
                                     : std::vector<std::string>{nameKey, "drawing"},
                           "a picture"))
                continue;
            PictureEntry p;
            p.kind = kind;
            p.file = file_;
            p.line = lineOf(node);
            p.size = size;
            if (!text(node, nameKey, p.name, true) || !text(node, "drawing", p.drawing, true)) continue;
            if (hud) {
                if (!pair(node, "size", p.width, p.height, true)) continue;
                if (!(p.width >= 1 && p.height >= 1 && p.width <= 2048 && p.height <= 2048)) {
                    fail(node["size"], "a HUD picture's size is [width, height], 1 to 2048 reference pixels");
                    continue;
                }
                if (!HudPainter::Has(p.drawing)) {
                    fail(node["drawing"], "unknown HUD drawing '" + p.drawing + "'");
                    continue;
                }
                // The name may contain folders, so panel/ok passes, but panel/ does not, as a file
                // has to follow.
                if (!safeResourcePath(p.name, false)) {
                    fail(node["name"], "name must be a path below Textures/GUI/ without '..'");
                    continue;
                }
                pictures_.push_back(p);
                // HUD pictures are done here; the checks below look the drawing up in
                // PicturePainter, which serves the other three groups.
                continue;
            }
            if (!PicturePainter::Has(kind, p.drawing)) {
                fail(node["drawing"], "unknown drawing '" + p.drawing + "'");
                continue;
            }
            // ArtGenerator::InventoryIconPath cuts this prefix off by its length. A name without
            // it would lose letters of its own, or be too short and make substr throw.
            if (kind == PictureEntry::Kind::Inventory && p.name.rfind("IT_", 0) != 0 && p.name.rfind("IT2_", 0) != 0) {
                fail(node[nameKey], "inventory type must be an IT_ or IT2_ member");
                continue;
            }
            if (kind != PictureEntry::Kind::Inventory && !safeResourcePath(p.name, false)) {
                fail(node[nameKey], "name must be a plain file name");
                continue;
            }
            pictures_.push_back(p);
        }
    }
}

// Call it once, after the last read: earlier, a name defined in a file still to come would be
// reported as unknown. Messages use the file name stored in the entry where there is one, because
// file_ still holds the last file read.
void DescriptionReader::check() {
    std::set<std::string> characters, sounds;
    for (const auto& s : sheets_)
        if (s.kind == SheetSet::Kind::Character) characters.insert(s.name);
    for (const auto& s : sounds_) {
        if (!sounds.insert(s.name).second) diag_.error(s.file, s.line, "sound '" + s.name + "' is defined twice");
    }
    std::map<std::string, std::string> prefabs;
    for (const auto& set : sheets_) {
        // emplace leaves the first owner in the map when the prefab is taken, so the lookup in the
        // message names the set that came first.
        if (!prefabs.emplace(set.prefab, set.name).second)
            diag_.error(set.file, 0, "prefab '" + set.prefab + "' is also written by " + prefabs[set.prefab]);
        for (const auto& a : set.animations) {
            if (!a.actor.empty() && !characters.count(a.actor))
                diag_.error(set.file, a.line, "actor '" + a.actor + "' is no described character");
            for (const auto& cue : a.sounds)
                if (!sounds.count(cue.file)) diag_.error(set.file, cue.line, "no sound named '" + cue.file + "'");
        }
    }
    std::set<std::string> menuFiles;
    for (const auto& m : menuPictures_) {
        // Built the same way as in ArtGenerator::Generate, so the names compared here are the
        // names written there; a change to one needs the same change in the other.
        const std::vector<MenuVariant> variants = m.variants.empty() ? std::vector<MenuVariant>{MenuVariant{}} : m.variants;
        for (const auto& v : variants)
            if (!menuFiles.insert(m.file + v.suffix).second)
                diag_.error("content/art", m.line, "menu picture '" + m.file + v.suffix + "' is drawn twice");
    }
}

}  // namespace artgen
