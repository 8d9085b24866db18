/*
 * Builds the set of sizes and colours that the painters read for one figure kind. ForKind starts
 * from the member defaults, replaces sizes for one kind only, then fills the colour map; setSize
 * can change single sizes afterwards, and color looks names up. Names are plain string keys, so
 * what a painter asks for has to match a key set here.
 */
#include "tools/artgen/FigureStyle.h"

namespace artgen {

namespace {
// The result of Parse is dereferenced unchecked, so s has to be a string that Parse accepts.
Rgb hex(const char* s) { return *Rgb::Parse(s); }
}  // namespace

bool FigureStyle::IsKind(const std::string& kind) { return kind == "pranko" || kind == "grumbold"; }

// A kind that IsKind rejects is not refused here: it keeps its name in s.kind and gets the default
// sizes with the colours of the else branch.
FigureStyle FigureStyle::ForKind(const std::string& kind) {
    FigureStyle s;
    s.kind = kind;
    s.colors["outline"] = hex("#2a1c16");
    if (kind == "grumbold") {
        // Stout: short legs, a deep chest and a belly that leads the way.
        s.thigh = 21; s.shin = 21; s.footHeight = 5; s.footLength = 16; s.heelLength = 5;
        // With these sizes height() gives 5 + 21 + 21 + 48 + 2 + 2 * 25 = 147, against 132 from
        // the defaults.
        s.torso = 48; s.neck = 2; s.headRadius = 25;
        s.upperArm = 22; s.foreArm = 20; s.handRadius = 7;
        s.shoulderHalf = 22; s.hipHalf = 10;
        s.chestWidth = 48; s.waistWidth = 56; s.hipWidth = 46; s.sideDepth = 36; s.belly = 12;
        s.armWidth = 11; s.legWidth = 14;
        s.colors["skin"] = hex("#eab48f");
        s.colors["skin_shade"] = hex("#cf8f6c");
        s.colors["nose"] = hex("#e08f7a");
        s.colors["hair"] = hex("#b9b4ad");
        s.colors["moustache"] = hex("#9c958c");
        s.colors["shirt"] = hex("#f1efe6");
        s.colors["vest"] = hex("#6d7a3c");
        s.colors["vest_dark"] = hex("#4f5a2a");
        s.colors["trousers"] = hex("#6b5646");
        s.colors["slipper"] = hex("#8c2f39");
        s.colors["slipper_trim"] = hex("#e8d9b5");
        s.colors["button"] = hex("#d9b44a");
    } else {
        s.colors["skin"] = hex("#f6c9a0");
        s.colors["skin_shade"] = hex("#dca07b");
        s.colors["nose"] = hex("#ebae8a");
        s.colors["hair"] = hex("#8a4b22");
        s.colors["cap"] = hex("#d8342c");
        s.colors["cap_brim"] = hex("#a8221d");
        s.colors["cap_badge"] = hex("#ffd23f");
        s.colors["shirt"] = hex("#2f7ed8");
        s.colors["stripe"] = hex("#f5f1e3");
        s.colors["trousers"] = hex("#37476b");
        s.colors["sneaker"] = hex("#e94f37");
        s.colors["sole"] = hex("#f4f4f0");
        s.colors["freckle"] = hex("#d98b5f");
    }
    // Shared by both kinds. These run after the branches, so they would overwrite the same key set
    // above.
    s.colors["eye"] = hex("#ffffff");
    s.colors["pupil"] = hex("#1b1410");
    s.colors["mouth"] = hex("#6e2320");
    s.colors["tongue"] = hex("#e26a6a");
    return s;
}

bool FigureStyle::setSize(const std::string& name, double v) {
    // The pointers lead into this very object, so the map is rebuilt on each call; a static map
    // would keep writing to the first object it was built for. "outline" here is the line width,
    // not the colour of that name.
    const std::map<std::string, double*> fields = {
        {"thigh", &thigh}, {"shin", &shin}, {"foot_height", &footHeight}, {"foot_length", &footLength},
        {"torso", &torso}, {"neck", &neck}, {"head_radius", &headRadius}, {"upper_arm", &upperArm},
        {"fore_arm", &foreArm}, {"hand_radius", &handRadius}, {"shoulder_half", &shoulderHalf},
        {"hip_half", &hipHalf}, {"chest_width", &chestWidth}, {"waist_width", &waistWidth},
        {"hip_width", &hipWidth}, {"side_depth", &sideDepth}, {"belly", &belly},
        {"arm_width", &armWidth}, {"leg_width", &legWidth}, {"outline", &outline}};
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    *it->second = v;
    return true;
}

Rgb FigureStyle::color(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Rgb{} : it->second;
}

}  // namespace artgen
