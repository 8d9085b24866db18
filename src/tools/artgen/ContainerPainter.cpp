/*
 * Draws four kinds of container as vector shapes, with x 0 in the middle and y 0 at the floor, so
 * heights are negative. Has and HasLook answer from one table of drawings and looks, and Paint
 * picks the drawing method by the same names. Each method paints from back to front and relies on
 * that order to hide what lies behind doors, drawer fronts and lids. The phase t drives the
 * openings and the small movements.
 */
#include "tools/artgen/ContainerPainter.h"

#include <cmath>
#include <map>
#include <set>

#include "tools/artgen/Ink.h"
#include "tools/artgen/Motions.h"

namespace artgen {

namespace {

using motions::Ease;

// idle: closed with something inside; open: searched, the thing in view;
// empty: open with nothing left; primed: a changed look (lock undone, lid
// off); tricked: a prank waits inside. The wardrobe also has hide: Pranko's
// eyes in the gap of the door.
const std::map<std::string, std::set<std::string>>& looks() {
    // A new look needs an entry here and a branch in the drawing method; without the entry HasLook
    // denies it, and without the branch it is drawn like a closed container.
    static const std::map<std::string, std::set<std::string>> t = {
        {"drawers", {"idle", "open", "empty", "primed", "tricked"}},
        {"cupboard", {"idle", "open", "empty", "primed", "tricked"}},
        {"wardrobe", {"idle", "open", "hide"}},
        {"bin", {"idle", "open", "empty", "tricked"}},
    };
    return t;
}

// Lives for one Paint call and refers to the caller's look. Paint fills it by position, so the
// order of the four fields counts.
struct Draw {
    cairo_t* cr;
    const ItemLook& l;
    Rgb ink;
    double t;

    void line(double w) { cairo_set_line_width(cr, w); }
    bool is(const char* look) const { return l.look == look; }
    void knob(double x, double y, const Rgb& brass) {
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x, y, 3.2); }, brass, ink, 1.2);
    }
    // A small bright thing lying in an open drawer or shelf.
    void thing(double x, double y) {
        // The point given is the middle of the thing's lower edge: it reaches 7 up and 9 to either
        // side, so callers pass the surface it lies on.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x - 9, y - 7, 18, 7, 3); }, l.color("thing", "#f4d35e"), 1,
                    ink, 1.3);
        Ink::Color(cr, Rgb{1, 1, 1}, 0.8);
        cairo_arc(cr, x - 4, y - 5, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Three spikes of a prank (pins) poking up from a surface.
    void spikes(double x, double y) {
        Ink::Color(cr, Rgb{0.7, 0.72, 0.78});
        line(1.6);
        for (int i = 0; i < 3; ++i) {
            // The foot of a spike stays put and its tip sways by up to 1.2. The full turn of the
            // sine brings t = 1 back to the picture of t = 0, and adding i keeps the three out of
            // step.
            double wob = std::sin(t * 2 * M_PI + i) * 1.2;
            cairo_move_to(cr, x - 8 + i * 8, y);
            cairo_line_to(cr, x - 8 + i * 8 + wob, y - 9);
        }
        cairo_stroke(cr);
    }

    // --- chest of drawers: 72 wide, 62 tall, three drawers ---
    void drawers() {
        Rgb wood = l.color("wood", "#a8693a"), front = l.color("front", "#c0824e"), brass = l.color("brass", "#e3b23c"),
            inside = l.color("inside", "#5b3a22");
        const double w = 72, h = 62, x0 = -w / 2, top = -h;
        Ink::Color(cr, ink);
        // The body ends at -62 + 58 = -4, so feet from -5 to 0 reach 1 into it and leave no gap.
        // They are painted first and the body covers the overlap.
        cairo_rectangle(cr, x0 + 6, -5, 8, 5);
        cairo_rectangle(cr, x0 + w - 14, -5, 8, 5);
        cairo_fill(cr);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0, top, w, h - 4, 4); }, wood, 2.5, ink, 2.4);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 - 4, top - 6, w + 8, 8, 3); }, wood.darker(0.1), 1.5, ink,
                    2);
        const bool open = is("open") || is("empty");
        // The fronts start at -58, -40 and -22 and are 15 tall, which leaves 3 between them and
        // ends the last at -7, above the body's lower edge.
        for (int i = 0; i < 3; ++i) {
            double y = top + 4 + i * 18;
            // The top drawer slides out towards the viewer when opened.
            double out = (open && i == 0) ? 8 * Ease(t / 0.4 + 0.6) : 0;
            // With out at 8, the inside spans -66 to -54 and the front drops to -54.8, just
            // overlapping it. The thing's lower edge is then at -58, within the inside. Ease
            // starts from 0.6 at t = 0, so the movement does not begin at its argument's zero.
            if (out > 0) {
                Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + 4, y - out, w - 8, 12, 2); }, inside, 1, ink,
                            1.6);
                if (is("open")) thing(0, y - out + 8);
            }
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + 5, y + out * 0.4, w - 10, 15, 3); }, front, 1.5,
                        ink, 1.8);
            knob(0, y + 7.5 + out * 0.4, brass);
        }
        if (is("primed")) {
            // The lock plate swung aside: the drawers open.
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + w - 20, top + 10, 8, 12, 2); }, brass, ink, 1.2);
        }
        // Painted last, standing on the upper edge of the top board.
        if (is("tricked")) spikes(0, top - 6);
    }

    // --- cupboard: 80 wide, 120 tall, two doors over a shelf ---
    void cupboard() {
        Rgb wood = l.color("wood", "#8f5c34"), door = l.color("door", "#b07a48"), brass = l.color("brass", "#e3b23c"),
            inside = l.color("inside", "#4a2f1c");
        const double w = 80, h = 120, x0 = -w / 2, top = -h;
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0, top, w, h - 2, 4); }, wood, 2.5, ink, 2.4);
        const bool open = is("open") || is("empty");
        double swing = open ? Ease(t / 0.4 + 0.6) : 0;
        // The board is 3 thick around y -60, so its upper edge is at -61.5 and the thing, resting
        // at -62, stands on it. The empty look differs only by leaving the thing out.
        if (swing > 0) {
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + 5, top + 5, w - 10, h - 12, 2); }, inside, 1, ink,
                        1.4);
            Ink::Color(cr, wood.darker(0.2));
            line(3);
            cairo_move_to(cr, x0 + 6, top + h * 0.5);
            cairo_line_to(cr, x0 + w - 6, top + h * 0.5);
            cairo_stroke(cr);
            if (is("open")) thing(-12, top + h * 0.5 - 2);
        }
        // Each door narrows as it swings open on its outer hinge.
        for (int side = -1; side <= 1; side += 2) {
            // A door is 35 wide when shut and 35 * 0.2 = 7 with swing at 1. The right door's x is
            // its hinge minus this width, which keeps the outer edge still. The knob goes at half
            // swing, when 21 are left.
            double dw = (w / 2 - 5) * (1 - 0.8 * swing);
            double hinge = side < 0 ? x0 + 4 : x0 + w - 4;
            double dx = side < 0 ? hinge : hinge - dw;
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, dx, top + 4, dw, h - 10, 3); }, door, 1.5, ink, 1.8);
            if (swing < 0.5) knob(side < 0 ? dx + dw - 7 : dx + 7, top + h * 0.5, brass);
        }
        if (is("primed")) {
            // The key sits in the lock.
            Ink::Limb(cr, {{-2, top + h * 0.5 - 12}, {6, top + h * 0.5 - 12}}, 3, brass, ink, 1);
        }
        if (is("tricked")) spikes(0, top + 2);
    }

    // --- wardrobe: 64 wide, 150 tall, big enough to stand in ---
    void wardrobe() {
        Rgb wood = l.color("wood", "#8e5b38"), door = l.color("door", "#a86c43"), brass = l.color("brass", "#dbb040"),
            dark = l.color("inside", "#2e1d12");
        const double w = 64, h = 150, x0 = -w / 2, top = -h;
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 - 5, top - 8, w + 10, 10, 3); }, wood.darker(0.15), 1.5,
                    ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0, top, w, h - 3, 3); }, wood, 2.5, ink, 2.4);
        // This is half the width of the opening: up to 12 when opening, a steady 4 when hiding, 0
        // when shut.
        double gap = is("open") ? 12 * Ease(t / 0.5 + 0.5) : is("hide") ? 4 : 0;
        if (gap > 0) {
            Ink::Color(cr, dark);
            cairo_rectangle(cr, -gap, top + 6, 2 * gap, h - 14);
            cairo_fill(cr);
        }
        for (int side = -1; side <= 1; side += 2) {
            // The doors give up what the gap takes: 27 wide when shut, 23 when hiding, 15 at a gap
            // of 12. The panels are 14 narrower, so 12 leaves them 1 wide; a wider gap would need
            // smaller margins.
            double dw = w / 2 - 5 - gap;
            double dx = side < 0 ? x0 + 4 : gap + 1;
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, dx, top + 5, dw, h - 13, 3); }, door, 1.5, ink, 1.8);
            Ink::Color(cr, door.darker(0.15));
            line(1.4);
            Ink::RoundRect(cr, dx + 7, top + 18, dw - 14, h * 0.38, 3);
            Ink::RoundRect(cr, dx + 7, top + 30 + h * 0.38, dw - 14, h * 0.38, 3);
            cairo_stroke(cr);
            knob(side < 0 ? dx + dw - 6 : dx + 6, top + h * 0.5, brass);
        }
        // The blink takes the last 15 percent of each third of t: 0.3 gives 0.9 and shuts the
        // eyes, 0.5 gives 0.5 and leaves them open.
        if (is("hide")) {
            // Two eyes blink in the dark gap now and then.
            bool blink = std::fmod(t * 3, 1.0) > 0.85;
            Ink::Color(cr, Rgb{1, 1, 1});
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                // The eyes reach from -3.8 to 3.8 and so just fit the gap of 4 to either side;
                // moving or enlarging them means changing the gap.
                Ink::Ellipse(cr, side * 2.2, top + 40, 1.6, blink ? 0.4 : 2);
                cairo_fill(cr);
            }
        }
    }

    // --- kitchen bin: 44 wide, 58 tall, a pedal and a lid ---
    void bin() {
        Rgb metal = l.color("metal", "#b8c2c8"), lid = l.color("lid", "#8e9ba3"), peel = l.color("thing", "#f2d14b");
        const double w = 44, h = 58;
        double lift = (is("open") || is("empty")) ? Ease(t / 0.4 + 0.6) : 0;
        // The body narrows from 44 at the rim to 36 at the floor; the ribs below lean inwards by
        // the factor 0.85 to follow it.
        Ink::Shaded(cr, [&](cairo_t* k) {
            cairo_move_to(k, -w / 2, -h + 6);
            cairo_line_to(k, w / 2, -h + 6);
            cairo_line_to(k, w / 2 - 4, 0);
            cairo_line_to(k, -w / 2 + 4, 0);
            cairo_close_path(k);
        }, metal, 2, ink, 2.2);
        Ink::Color(cr, metal.darker(0.2));
        line(1.2);
        for (double x : {-10.0, 0.0, 10.0}) {
            cairo_move_to(cr, x, -h + 12);
            cairo_line_to(cr, x * 0.85, -6);
        }
        cairo_stroke(cr);
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::RoundRect(k, -w / 2 - 2, -6, 12, 4, 1.5); }, lid, ink, 1.2);
        // Painted before the lid, so the lid covers the peel wherever they meet.
        if (lift > 0 && is("open")) {
            // A banana peel hangs over the rim.
            Ink::Shaded(cr, [&](cairo_t* k) {
                cairo_move_to(k, -6, -h + 6);
                cairo_curve_to(k, -14, -h - 4, 2, -h - 12, 8, -h + 2);
                cairo_close_path(k);
            }, peel, 1, ink, 1.3);
        }
        cairo_save(cr);
        // The origin moves to the right end of the rim to serve as hinge. Positive angles turn
        // clockwise on screen, so the lid, lying to the left, swings upwards by at most 1.3
        // radians, about 74 degrees, at lift 1.
        cairo_translate(cr, w / 2, -h + 6);
        cairo_rotate(cr, 1.3 * lift);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -w - 2, -6, w + 4, 6, 3); }, lid, 1.5, ink, 2);
        cairo_restore(cr);
        if (is("tricked")) {
            // A stink cloud seeps from under the lid.
            Ink::Color(cr, Rgb{0.55, 0.7, 0.3}, 0.55);
            for (int i = 0; i < 3; ++i) {
                // The puffs are a third of a cycle apart. As q goes from 0 to 1, a puff rises 26
                // and grows from radius 4 to 8, then starts again at the rim; t = 0.5 puts the
                // third one at about 0.17.
                double q = std::fmod(t + i / 3.0, 1.0);
                // Drops any leftover point, which cairo would otherwise join to the new arc with a
                // line.
                cairo_new_path(cr);
                Ink::Circle(cr, -12 + i * 12 + std::sin(q * 6) * 3, -h - q * 26, 4 + q * 4);
                cairo_fill(cr);
            }
        }
    }
};

}  // namespace

bool ContainerPainter::Has(const std::string& drawing) { return looks().count(drawing) > 0; }

bool ContainerPainter::HasLook(const std::string& drawing, const std::string& look) {
    // Uses find, so an unknown drawing simply gives false.
    auto it = looks().find(drawing);
    return it != looks().end() && it->second.count(look);
}

void ContainerPainter::Paint(cairo_t* cr, const ItemLook& l) {
    Draw d{cr, l, l.color("outline", "#2a1c16"), l.phase()};
    cairo_save(cr);
    // These names must match the keys of looks(); a drawing without a branch here paints nothing.
    if (l.drawing == "drawers") d.drawers();
    else if (l.drawing == "cupboard") d.cupboard();
    else if (l.drawing == "wardrobe") d.wardrobe();
    else if (l.drawing == "bin") d.bin();
    cairo_restore(cr);
}

}  // namespace artgen
