/*
 * Draws a cartoon dog with cairo, one animation cell at a time. The look's name and its phase or
 * frame number are turned into a pose, and the body is painted from that pose back to front, so
 * later shapes cover the joints of earlier ones. Effects such as snore letters, bark lines and a
 * tear are laid on top, placed by a head position that is worked out a second time outside the
 * body drawing. All geometry is for a dog facing right with its feet at the origin; left-facing
 * looks mirror the whole context.
 */
#include "tools/artgen/DogPainter.h"

#include <cmath>
#include <set>

#include "tools/artgen/Ink.h"
#include "tools/artgen/Motions.h"

namespace artgen {

namespace {

using motions::Bump;
using motions::Ease;

// Each name here needs its own branch in Paint, except the two poor looks, which are drawn by the
// final else. A name added only here would come out as a cowering dog.
const std::set<std::string>& Looks() {
    static const std::set<std::string> t = {"idle",      "sleep_start", "sleep",     "wake",
                                            "bark_left", "bark_right",  "poor_left", "poor_right"};
    return t;
}

// Linear blend without clamping: q = 0 gives a, q = 1 gives b. The head height Mix(-58, -20, 0.5)
// is -39, halfway down.
double Mix(double a, double b, double q) { return a + (b - a) * q; }

// How the dog holds itself in one cell, drawn facing right.
struct DogPose {
    double lie = 0;     // 0 sitting up, 1 lying flat
    double mouth = 0;   // jaw open, 0..1
    double ears = 0.5;  // 0 pressed down, 1 pricked up
    double eyes = 1;    // 0 shut
    double headDip = 0; // the head lowered (cowering) or raised (barking, negative)
    double tail = 0;    // wag, -1..1
    double shiver = 0;  // sideways shake
    bool sad = false;
};

// About 90 wide and 75 tall sitting, the anchor at its feet.
struct Dog {
    // Paint fills this aggregate by position, so the order of the fields must stay in step with
    // its initializer.
    cairo_t* cr;
    const ItemLook& l;
    Rgb ink, fur, belly, ear, collar;

    void Draw(const DogPose& p) {
        const double q = p.lie;
        cairo_save(cr);
        cairo_translate(cr, p.shiver, 0);
        // Tail, behind everything: lies along the floor, wagging up.
        const double tx = Mix(-24, -30, q), ty = Mix(-8, -12, q);
        // The tip takes the full wag and the middle joint 0.4 of it, so the tail bends rather than
        // swinging stiffly. With tail = 1 the tip is 18 above the root and the middle 6.
        const double wag = p.tail * 10;
        Ink::Limb(cr, {{tx, ty}, {tx - 10, ty - 2 - wag * 0.4}, {tx - 18, ty - 8 - wag}}, 5, fur, ink, 1.8);
        // Haunch and body.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, Mix(-12, -18, q), Mix(-13, -11, q), 15, Mix(12, 11, q)); },
                    fur, 2, ink, 2);
        cairo_save(cr);
        cairo_translate(cr, Mix(-4, -2, q), Mix(-28, -13, q));
        cairo_rotate(cr, Mix(-0.45, 0, q));
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, 0, 0, Mix(18, 30, q), Mix(23, 12, q)); }, fur, 2.5, ink, 2.2);
        Ink::Color(cr, belly);
        Ink::Ellipse(cr, Mix(8, 6, q), Mix(4, 5, q), Mix(8, 16, q), Mix(13, 5, q));
        cairo_fill(cr);
        cairo_restore(cr);
        // Front legs: straight down when sitting, paws out in front lying.
        for (double off : {-3.0, 3.0}) {
            const double sx = Mix(5, 16, q) + off, sy = Mix(-30, -9, q);
            // Lying down spreads the paws: the offset of 3 grows to 5.4, which puts them at 32.6
            // and 43.4. The negative offset is drawn first and darker, so it reads as the far leg.
            const double ex = Mix(7, 38, q) + off * Mix(1, 1.8, q), ey = Mix(-3, -3, q);
            Ink::Limb(cr, {{sx, sy}, {ex, ey}}, 6, off < 0 ? fur.darker(0.08) : fur, ink, 1.8);
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, ex + 2.5, ey, 5, 3); }, fur.lighter(0.05), ink, 1.5);
        }
        // Head.
        const double hx = Mix(10, 30, q), hy = Mix(-58, -20, q) + p.headDip;
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, hx - 10, hy + 6, 16, 6, 3); }, collar, 1, ink, 1.6);
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, hx - 2, hy + 13, 2.6); }, Rgb{1.0, 0.82, 0.2}, ink, 1);
        // The lower jaw opens under the snout.
        if (p.mouth > 0.02) {
            cairo_save(cr);
            cairo_translate(cr, hx + 6, hy + 6);
            // Turns about the hinge set by the translate; a positive angle swings the jaw down
            // because y grows downwards. The snout and nose below rise by up to 2 at the same
            // time.
            cairo_rotate(cr, 0.55 * p.mouth);
            Ink::Outlined(cr, [&](cairo_t* k) {
                cairo_move_to(k, 0, -2);
                cairo_line_to(k, 16, -1);
                cairo_line_to(k, 14, 5);
                cairo_line_to(k, 0, 4);
                cairo_close_path(k);
            }, Rgb{0.55, 0.12, 0.12}, ink, 1.5);
            Ink::Color(cr, Rgb{0.95, 0.45, 0.5});
            Ink::Ellipse(cr, 8, 1.5, 5, 2);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Circle(k, hx, hy, 14); }, fur, 2, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, hx + 12, hy + 3 - 2 * p.mouth, 11, 7); }, belly, 1.2, ink, 1.8);
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, hx + 22, hy - 1 - 2 * p.mouth, 4, 3.2); }, ink, ink, 1);
        // Eye: open, shut (a curve), or sad under a raised brow.
        if (p.eyes > 0.15) {
            Ink::Color(cr, Rgb{1, 1, 1});
            Ink::Ellipse(cr, hx + 4, hy - 4, 3.6, 3.6 * p.eyes);
            cairo_fill(cr);
            Ink::Color(cr, ink);
            // The pupil shrinks more slowly than the white: at eyes = 0.6 its factor is 0.9, and
            // from 0.7 upwards it has full size.
            Ink::Circle(cr, hx + 5, hy - 4 + (p.sad ? 1 : 0), 1.9 * std::min(1.0, p.eyes + 0.3));
            cairo_fill(cr);
        } else {
            Ink::Color(cr, ink);
            cairo_set_line_width(cr, 1.8);
            // Without a fresh path, cairo_arc would join any leftover current point to the start
            // of the lid with a line.
            cairo_new_path(cr);
            cairo_arc(cr, hx + 4, hy - 5, 3.5, 0.2, M_PI - 0.2);
            cairo_stroke(cr);
        }
        if (p.sad) {
            Ink::Color(cr, ink);
            cairo_set_line_width(cr, 1.6);
            cairo_move_to(cr, hx, hy - 11);
            cairo_line_to(cr, hx + 8, hy - 8);
            cairo_stroke(cr);
        }
        // Ear: a flap that hangs, lifts, or lies flat back.
        cairo_save(cr);
        cairo_translate(cr, hx - 5, hy - 9);
        // The flap hangs from its pivot. At ears = 0 it turns 1.25 radians towards the back of the
        // head, at 1 it tips 0.35 forwards, and 0.5 gives 0.45 backwards.
        cairo_rotate(cr, Mix(1.25, -0.35, p.ears));
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, 0, 10, 5.5, 11); }, ear, 1.2, ink, 1.8);
        cairo_restore(cr);
        cairo_restore(cr);
    }

    // "z"s drifting up from a sleeper's head.
    void Snores(double t, double hx, double hy) {
        for (int i = 0; i < 3; ++i) {
            // The three letters run a third of a cycle apart, and each is back at its starting
            // point when t reaches 1. At t = 0.5 they stand at about 0.5, 0.83 and 0.17 of the
            // climb.
            const double u = std::fmod(t + i / 3.0, 1.0);
            const double s = 3 + 3 * u, x = hx + 4 + 14 * u + i * 2, y = hy - 16 - 26 * u;
            // The letter is stroked into a group so that a single alpha can fade it as a whole,
            // from 1 down towards 0.2.
            cairo_push_group(cr);
            Ink::Color(cr, Rgb{0.25, 0.3, 0.55});
            cairo_set_line_width(cr, 1.8);
            cairo_move_to(cr, x - s, y - s);
            cairo_line_to(cr, x + s, y - s);
            cairo_line_to(cr, x - s, y + s);
            cairo_line_to(cr, x + s, y + s);
            cairo_stroke(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 1 - u * 0.8);
        }
    }

    // Sound lines in front of a barking mouth.
    void Bark(double loud, double hx, double hy) {
        if (loud <= 0.05) return;
        Ink::Color(cr, ink);
        cairo_set_line_width(cr, 2.2);
        for (int i = 1; i <= 3; ++i) {
            // Loudness spreads the arcs: radii 12, 18 and 24 at 1, but 7.2, 8.4 and 9.6 at 0.2.
            const double r = 6 + i * 6 * loud;
            cairo_new_path(cr);
            cairo_arc(cr, hx + 24, hy + 2, r, -0.6, 0.6);
            cairo_stroke(cr);
        }
    }

    // The mark climbs 4 units as q goes from 0 to 1, and is left out while q is nearly 0.
    void Exclaim(double q, double hx, double hy) {
        if (q <= 0.05) return;
        const double y = hy - 26 - 4 * q;
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::RoundRect(k, hx - 2.5, y - 14, 5, 11, 2); }, Rgb{1, 0.85, 0.2}, ink, 1.5);
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, hx, y + 2, 2.6); }, Rgb{1, 0.85, 0.2}, ink, 1.5);
    }
};

}  // namespace

bool DogPainter::Has(const std::string& drawing) { return drawing == "dog"; }

bool DogPainter::HasLook(const std::string& look) { return Looks().count(look) > 0; }

void DogPainter::Paint(cairo_t* cr, const ItemLook& l) {
    Dog d{cr, l, l.color("outline", "#2a1c16"), l.color("fur", "#c98a4b"), l.color("belly", "#f1d6ae"),
          l.color("ear", "#7a4a26"), l.color("collar", "#d8342c")};
    const double t = l.phase();
    const std::string& look = l.look;
    const bool left = look == "bark_left" || look == "poor_left";
    cairo_save(cr);
    // Mirrors about the origin, where the feet are, so the dog turns without leaving its place.
    // The effects drawn later are mirrored too.
    if (left) cairo_scale(cr, -1, 1);
    DogPose p;
    double hx = 10, hy = -58;
    if (look == "idle") {
        p.tail = std::sin(t * 2 * M_PI);
    } else if (look == "sleep_start") {
        // A yawn, then down it goes.
        p.lie = Ease((t - 0.3) / 0.7);
        // The yawn overlaps the lying down, whose Ease argument passes 0 at t = 0.3 and reaches 1
        // at the end.
        p.mouth = Bump(t, 0.0, 0.45);
        p.eyes = 1 - Ease(t / 0.8);
        // Once lie is 1 this gives 0.2, the ear value of the sleep look, so the ears don't jump
        // between the two.
        p.ears = 0.5 - 0.3 * p.lie;
    } else if (look == "sleep") {
        p.lie = 1;
        p.eyes = 0;
        p.ears = 0.2;
        p.headDip = 1.5 * std::sin(t * 2 * M_PI);
    } else if (look == "wake") {
        p.lie = 1 - Ease(t / 0.6);
        // Waking is staggered by the Ease arguments: eyes finish at t = 0.25, the body at 0.6, the
        // ears at 0.8, and the exclamation mark runs from 0.5 to 0.8.
        p.eyes = Ease(t / 0.25);
        p.ears = 0.2 + 0.8 * Ease((t - 0.3) / 0.5);
    } else if (look == "bark_left" || look == "bark_right") {
        // Barking follows the frame's parity, not the phase, so the mouth snaps between wide and
        // nearly shut; the head lifts by 3 or 0.6 along with it.
        const double open = l.frame % 2 == 0 ? 1 : 0.2;
        p.mouth = open;
        p.ears = 1;
        p.headDip = -3 * open;
        p.tail = 0.6;
    } else {
        p.ears = 0;
        p.sad = true;
        p.eyes = 0.6;
        p.headDip = 8;
        p.tail = -0.8;
        p.shiver = l.frame % 2 == 0 ? -1 : 1;
    }
    // These two formulas repeat the head position inside Draw and must change together with it, or
    // the effects drift off the head.
    hx = Mix(10, 30, p.lie);
    hy = Mix(-58, -20, p.lie) + p.headDip;
    d.Draw(p);
    if (look == "sleep") d.Snores(t, hx, hy);
    if (look == "bark_left" || look == "bark_right") d.Bark(p.mouth, hx, hy);
    if (look == "wake") d.Exclaim(Ease((t - 0.5) / 0.3), hx, hy);
    if (p.sad) {
        // A tear rolls down.
        const double u = std::fmod(t * 1.5, 1.0);
        // The tear falls 10 units per cycle of u, which runs 1.5 times as fast as t: at t = 0.5 it
        // is 7.5 below its start.
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, hx + 4, hy + 1 + 10 * u, 1.8, 2.6); }, Rgb{0.55, 0.8, 1.0},
                      d.ink, 1);
    }
    cairo_restore(cr);
}

}  // namespace artgen
