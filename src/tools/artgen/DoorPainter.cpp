#include "tools/artgen/DoorPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/Ink.h"
#include "tools/artgen/MotionLibrary.h"
#include "tools/artgen/Motions.h"

namespace artgen {

namespace {

struct Colors {
    Rgb wood, woodDark, frame, dark, knob, ink, plank;
};

// Filled by position, so the list must keep the order of the fields: "inside" lands in dark and
// "outline" in ink.
Colors colorsOf(const ItemLook& l) {
    return Colors{l.color("wood", "#a8713f"), l.color("wood_dark", "#8a5a30"), l.color("frame", "#6b4528"),
                  l.color("inside", "#1e1826"), l.color("knob", "#e5bd4c"), l.color("outline", "#2a1c16"),
                  l.color("plank", "#c49a62")};
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// How far the door stands open over a pass: opens in the first quarter, shuts in the last.
double openness(double t) { return motions::Ease(t / 0.22) * (1 - motions::Ease((t - 0.78) / 0.2)); }

// The walk has eight frames and the door may have more, so the frame wraps: frame 9 shows step 1.
// Both callers run only when the look has an actor.
Pose walker(const ItemLook& l, Facing f) {
    MotionContext c;
    c.facing = f;
    c.frame = l.frame % 8;
    c.frames = 8;
    c.looping = true;
    c.style = l.actor;
    return MotionLibrary::Make("walk", c);
}

// Crosses two planks over the given box. For the back door, 72 wide and 156 tall, the first drops
// 106, so it turns by about 56 degrees and is hypot(84, 106), about 135, long; the extra 12 makes
// the ends overhang.
void planks(cairo_t* cr, const Colors& c, double x0, double y0, double x1, double y1) {
    for (int i = 0; i < 2; ++i) {
        double ya = i == 0 ? y0 + 20 : y1 - 20, yb = i == 0 ? y1 - 30 : y0 + 30;
        cairo_save(cr);
        double ang = std::atan2(yb - ya, x1 - x0);
        double len = std::hypot(x1 - x0 + 12, yb - ya);
        cairo_translate(cr, (x0 + x1) / 2, (ya + yb) / 2);
        cairo_rotate(cr, ang);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -len / 2, -6, len, 12, 2); }, c.plank, 1.2, c.ink, 1.8);
        Ink::Color(cr, c.ink);
        for (double x : {-len / 2 + 6, len / 2 - 6}) {
            Ink::Circle(cr, x, 0, 1.4);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// --- back door: opening 72 x 156 above the anchor ---

constexpr double kBackHalf = 36, kBackTall = 156;

// Under cairo's default winding rule the reversed rectangle cancels the outer one, so the hole
// stays free and the panel drawn before the frame remains visible.
void backFrame(cairo_t* cr, const Colors& c) {
    Ink::Shaded(cr, [&](cairo_t* k) {
        cairo_rectangle(k, -kBackHalf - 8, -kBackTall - 9, 2 * kBackHalf + 16, kBackTall + 9);
        cairo_rectangle(k, kBackHalf, -kBackTall, -2 * kBackHalf, kBackTall);  // hole (reverse winding)
    }, c.frame, 1.5, c.ink, 2.2);
}

void backPanel(cairo_t* cr, const Colors& c, double open) {
    // Hinged on the left, swinging into the room behind: the panel narrows.
    double w = 2 * kBackHalf * (1 - 0.82 * open);
    // The free edge shrinks as it recedes: fully open, its foot rises 4 and its top comes down 8,
    // leaving 144 against 156 at the hinge.
    double skew = 8 * open;
    double x0 = -kBackHalf, x1 = x0 + w;
    auto panel = [&](cairo_t* k) {
        cairo_move_to(k, x0, 0);
        cairo_line_to(k, x1, -skew * 0.5);
        cairo_line_to(k, x1, -kBackTall + skew);
        cairo_line_to(k, x0, -kBackTall);
        cairo_close_path(k);
    };
    Ink::Shaded(cr, panel, open > 0 ? c.wood.darker(0.15 * open) : c.wood, 2.0, c.ink, 2.2);
    // Fully open, the panel is only about 13 wide. Mouldings and knob are left out from an
    // openness of about 0.88, where they no longer fit.
    if (w > 20) {
        Ink::Color(cr, c.woodDark);
        cairo_set_line_width(cr, 1.6);
        for (int i = 0; i < 2; ++i) {
            double top = -kBackTall + 14 + i * 72, h = 58;
            Ink::RoundRect(cr, x0 + w * 0.16, top + skew * 0.3, w * 0.68, h - skew * 0.3, 3);
            cairo_stroke(cr);
        }
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x1 - w * 0.14, -kBackTall * 0.48, 3.4); }, c.knob, c.ink, 1.4);
    }
}

void backDoor(cairo_t* cr, const ItemLook& l, const Colors& c) {
    double t = l.phase();
    bool pass = l.look == "leave" || l.look == "enter";
    double open = pass ? openness(t) : 0;
    Ink::Color(cr, c.dark);
    cairo_rectangle(cr, -kBackHalf, -kBackTall, 2 * kBackHalf, kBackTall);
    cairo_fill(cr);
    Ink::Color(cr, c.dark.lighter(0.12));
    cairo_rectangle(cr, -kBackHalf, -14, 2 * kBackHalf, 14);
    cairo_fill(cr);
    // In front of the threshold he is drawn over the panel; inside, the closing panel covers him.
    double u = clamp01((t - 0.18) / 0.56);
    // 0 is in front of the door and 1 is gone into the dark, so entering runs leaving backwards.
    // He moves from phase 0.18 to 0.74; when leaving, he passes under the panel at phase 0.32,
    // where in reaches 0.25.
    double in = l.look == "leave" ? u : 1 - u;
    bool inside = in > 0.25;
    auto actor = [&] {
        if (in >= 0.999) return;
        Pose p = walker(l, l.look == "leave" ? Facing::Up : Facing::Down);
        p.scale = 1 - 0.14 * in;
        p.offsetY = 14 * in;
        p.dim = 0.92 * motions::Ease(in * 1.4);
        cairo_save(cr);
        cairo_translate(cr, 0, 6);
        if (inside) {
            cairo_rectangle(cr, -kBackHalf, -kBackTall - 6, 2 * kBackHalf, kBackTall + 6);
            cairo_clip(cr);
        }
        FigurePainter::Paint(cr, *l.actor, p);
        cairo_restore(cr);
    };
    bool passing = pass && l.actor;
    if (passing && inside) actor();
    backPanel(cr, c, open);
    if (passing && !inside) actor();
    backFrame(cr, c);
    if (l.look == "locked") planks(cr, c, -kBackHalf, -kBackTall, kBackHalf, 0);
}

// --- side door on the left wall; the anchor is the near jamb on the floor ---

constexpr double kFarX = -28, kFarDrop = -18, kTall = 156, kFarTall = 146;

// The opening in perspective: the near jamb is 156 tall at x 0, the far one 146 tall at x -28 and
// 18 higher on screen, since kFarDrop is negative and y points down.
void sideQuad(cairo_t* k) {
    cairo_move_to(k, 0, 0);
    cairo_line_to(k, 0, -kTall);
    cairo_line_to(k, kFarX, kFarDrop - kFarTall);
    cairo_line_to(k, kFarX, kFarDrop);
    cairo_close_path(k);
}

// A side pass plays on both doors of a pair at once (he leaves by one while
// he comes out of the other), so each door shows him for half of it: into
// the leave door in the first half, out of the enter door in the second.
// How far he is through the doorway (0: in the room, 1: past the far jamb).
double sideDepth(const ItemLook& l, double t) {
    if (l.look == "leave") return clamp01((t - 0.04) / 0.44);
    return 1 - clamp01((t - 0.52) / 0.44);
}

double sideOpenness(const ItemLook& l, double t) {
    if (l.look == "leave") return motions::Ease(t / 0.14) * (1 - motions::Ease((t - 0.5) / 0.18));
    return motions::Ease((t - 0.32) / 0.18) * (1 - motions::Ease((t - 0.82) / 0.18));
}

void sideDoor(cairo_t* cr, const ItemLook& l, const Colors& c) {
    double t = l.phase();
    bool pass = l.look == "leave" || l.look == "enter";
    double open = pass ? sideOpenness(l, t) : 0;
    // The wall's edge and the dark opening.
    Ink::Shaded(cr, [&](cairo_t* k) {
        cairo_move_to(k, 6, 4);
        cairo_line_to(k, 6, -kTall - 8);
        cairo_line_to(k, kFarX - 6, kFarDrop - kFarTall - 12);
        cairo_line_to(k, kFarX - 6, kFarDrop + 2);
        cairo_close_path(k);
    }, c.frame, 1.5, c.ink, 2.2);
    Ink::Color(cr, c.dark);
    cairo_new_path(cr);
    sideQuad(cr);
    cairo_fill(cr);
    // The panel swings out into the room, hinged at the near jamb.
    double a = open * 1.75;
    double s = (1 - std::cos(a)) / (1 - std::cos(1.75));  // the free edge swings round towards the viewer
    double fx = kFarX + (40 - kFarX) * s;
    double fb = kFarDrop + (6 - kFarDrop) * s;
    double ft = (kFarDrop - kFarTall) + ((-kTall + 4) - (kFarDrop - kFarTall)) * s;
    auto panel = [&](cairo_t* k) {
        cairo_move_to(k, 0, 0);
        cairo_line_to(k, 0, -kTall);
        cairo_line_to(k, fx, ft);
        cairo_line_to(k, fx, fb);
        cairo_close_path(k);
    };
    auto drawPanel = [&] {
        Ink::Shaded(cr, panel, c.wood.darker(0.1 + 0.1 * std::sin(a)), 1.6, c.ink, 2.2);
        if (std::abs(fx) > 8) {
            double kx = fx * 0.8, ky = (fb + ft) * 0.5 * 0.98;
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, kx, ky, 2.2, 3.2); }, c.knob, c.ink, 1.2);
            Ink::Color(cr, c.woodDark);
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, fx * 0.15, -kTall * 0.9);
            cairo_line_to(cr, fx * 0.85, ft * 0.9 + fb * 0.1 + 10);
            cairo_move_to(cr, fx * 0.15, -kTall * 0.15);
            cairo_line_to(cr, fx * 0.85, fb - 10);
            cairo_stroke(cr);
        }
    };
    // The part of him inside the doorway goes under the panel, the part still in the room over it.
    auto actor = [&](bool roomPart) {
        double in = sideDepth(l, t);
        if (in >= 0.999) return;  // behind the wall: the other door of the pair shows him
        double x = 40 - 80 * in;  // from the room, through the doorway, past the far jamb
        Pose p = walker(l, l.look == "leave" ? Facing::Left : Facing::Right);
        p.offsetX = x;
        p.offsetY = x < 0 ? -kFarDrop * (x / kFarX) : 0;  // the floor rises into the doorway
        p.dim = 0.85 * clamp01(-x / 30);
        p.scale = 1 - 0.06 * clamp01(-x / 30);
        cairo_save(cr);
        cairo_new_path(cr);
        if (roomPart) cairo_rectangle(cr, 0, -400, 400, 800);
        else sideQuad(cr);
        cairo_clip(cr);
        FigurePainter::Paint(cr, *l.actor, p);
        cairo_restore(cr);
    };
    bool passing = pass && l.actor;
    if (passing) actor(false);
    drawPanel();
    if (passing) actor(true);
    if (l.look == "locked") {
        cairo_save(cr);
        cairo_new_path(cr);
        sideQuad(cr);
        cairo_clip(cr);
        planks(cr, c, kFarX, -kTall, 0, kFarDrop);
        cairo_restore(cr);
    }
}

}  // namespace

// Paint tests neither this nor HasLook: an unknown drawing would come out as the left door, an
// unknown look as a shut one.
bool DoorPainter::Has(const std::string& d) { return d == "door_back" || d == "door_left" || d == "door_right"; }

bool DoorPainter::HasLook(const std::string& look) {
    return look == "idle" || look == "locked" || look == "leave" || look == "enter";
}

void DoorPainter::Paint(cairo_t* cr, const ItemLook& l) {
    Colors c = colorsOf(l);
    cairo_save(cr);
    if (l.drawing == "door_back") backDoor(cr, l, c);
    else {
        // The right door is the left one seen in a mirror.
        if (l.drawing == "door_right") cairo_scale(cr, -1, 1);
        // The mirror turns the walker too: drawn facing Left, he is seen walking right.
        sideDoor(cr, l, c);
    }
    cairo_restore(cr);
}

}  // namespace artgen
