/*
 * Builds the look of a figure from its kind: body sizes, feature flags and a table of named
 * colours. ForKind starts from the struct's defaults, lays one of two builds over them, then
 * adjusts that build for the mother, zorna and kid. The result is a plain value with its own
 * colour map, so setSize can change one figure without touching another. Painters read sizes
 * directly and colours through color().
 */
#include "tools/artgen/FigureStyle.h"

namespace artgen {

namespace {
// The parse result is dereferenced with no test, so pass only literals that Rgb::Parse accepts.
Rgb hex(const char* s) { return *Rgb::Parse(s); }
}  // namespace

// ForKind does not reject other names, so this is the test to run first. A new kind must be added
// in both places.
bool FigureStyle::IsKind(const std::string& kind) {
    return kind == "pranko" || kind == "grumbold" || kind == "mother" || kind == "zorna" || kind == "kid";
}

// An unknown kind keeps its name but gets the pranko build and colours. Later assignments win:
// struct defaults, then the build, then the kind's own changes.
FigureStyle FigureStyle::ForKind(const std::string& kind) {
    FigureStyle s;
    s.kind = kind;
    s.colors["outline"] = hex("#2a1c16");
    s.build = kind == "grumbold" || kind == "mother" || kind == "zorna" ? "grumbold" : "pranko";
    s.moustache = kind == "grumbold";
    s.bun = kind == "mother" || kind == "zorna";
    // Mother and zorna start from these values and change only what differs. No cap, sneaker or
    // freckle colour is set here, so color() gives its fallback for those.
    if (s.build == "grumbold") {
        // Stout: short legs, a deep chest and a belly that leads the way.
        s.thigh = 21; s.shin = 21; s.footHeight = 5; s.footLength = 16; s.heelLength = 5;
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
        if (kind == "mother") {
            // His mother: smaller and as round, white hair in a bun, a lilac cardigan.
            s.torso = 42; s.thigh = 19; s.shin = 19; s.headRadius = 23; s.belly = 8;
            s.colors["hair"] = hex("#eeeaf2");
            s.colors["vest"] = hex("#9a72b8");
            s.colors["vest_dark"] = hex("#74508f");
            s.colors["shirt"] = hex("#f6e3ea");
            s.colors["trousers"] = hex("#5d4a6e");
            s.colors["slipper"] = hex("#d67fa3");
            s.colors["button"] = hex("#f2f0ea");
        } else if (kind == "zorna") {
            // His companion on holiday: red hair in a bun, a sea-green dress.
            s.torso = 46; s.thigh = 22; s.shin = 22; s.belly = 6;
            s.colors["skin"] = hex("#efbf98");
            s.colors["hair"] = hex("#c8502f");
            s.colors["vest"] = hex("#2f9c8c");
            s.colors["vest_dark"] = hex("#1f7468");
            s.colors["shirt"] = hex("#f4efd8");
            s.colors["trousers"] = hex("#2f9c8c");
            s.colors["slipper"] = hex("#f0c24a");
        }
    } else {
        // No sizes are set for pranko: the struct defaults are his, giving a height() of 5 + 22 +
        // 22 + 34 + 3 + 2 * 23 = 132. Changing a default also changes the kinds that do not
        // override it.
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
        if (kind == "kid") {
            // The kid on the beach: half Pranko's size, a yellow cap and a green shirt.
            s.thigh = 14; s.shin = 14; s.torso = 24; s.headRadius = 19; s.upperArm = 13; s.foreArm = 12;
            s.shoulderHalf = 10; s.hipHalf = 5; s.chestWidth = 22; s.waistWidth = 21; s.hipWidth = 21;
            s.sideDepth = 15; s.armWidth = 6; s.legWidth = 8; s.footLength = 10; s.handRadius = 4.5;
            s.colors["hair"] = hex("#e0b04a");
            s.colors["cap"] = hex("#f2c230");
            s.colors["cap_brim"] = hex("#c99a1c");
            s.colors["cap_badge"] = hex("#2f7ed8");
            s.colors["shirt"] = hex("#4caf50");
            s.colors["trousers"] = hex("#e9703a");
        }
    }
    // Set last for both builds, so these would overwrite an eye or mouth colour given in a branch
    // above.
    s.colors["eye"] = hex("#ffffff");
    s.colors["pupil"] = hex("#1b1410");
    s.colors["mouth"] = hex("#6e2320");
    s.colors["tongue"] = hex("#e26a6a");
    return s;
}

// The table holds pointers into this very object, so it is built on each call and must not become
// static. An unknown name changes nothing; a known one stores the value as given. Here "outline"
// is the line width, not the colour of the same name.
bool FigureStyle::setSize(const std::string& name, double v) {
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

// Uses find because operator[] would insert a missing name and cannot be called on a const map.
Rgb FigureStyle::color(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Rgb{} : it->second;
}

}  // namespace artgen
