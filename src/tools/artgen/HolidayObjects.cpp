/*
 * Draws small pictures with cairo, picked by a name string, in coordinates centred on the origin
 * with y growing downwards. Paint compares the name with a chain of literals and calls one painter
 * from the unnamed namespace; a name without a branch draws nothing. HasObject and HasThing answer
 * from two fixed sets of names, kept apart from that chain, so a new drawing needs both a set
 * entry and a branch. The painters share the ink colour and the hex helper, and later shapes cover
 * earlier ones, so the order of calls within a painter matters.
 */
#include "tools/artgen/HolidayObjects.h"

#include <cmath>
#include <set>

#include "tools/artgen/Ink.h"

namespace artgen {

namespace {

const Rgb kInk{0.165, 0.11, 0.086};

// The parse result is dereferenced without a check, so pass only colour strings that Rgb::Parse
// accepts.
Rgb hex(const char* s) { return *Rgb::Parse(s); }

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// Each name here also needs its branch in Paint.
const std::set<std::string>& Objects() {
    static const std::set<std::string> names = {"sunoil", "fish", "wrench", "nail", "oilcan", "coil", "corn"};
    return names;
}

const std::set<std::string>& Things() {
    static const std::set<std::string> names = {"hammock", "rail", "skis", "sledge", "skates", "pool", "ledge"};
    return names;
}

void Sunoil(cairo_t* cr) {
    // A squeezy bottle of sun oil, a sun on its label.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -12, -14, 24, 38, 7); }, hex("#f2a93b"), 2, kInk, 2.2);
    // The cap reaches down to y -13, one unit past the bottle's top edge at -14, so no gap shows
    // between them.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -5, -24, 10, 11, 2); }, hex("#e05a2a"), 1.2, kInk, 2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -9, -4, 18, 18, 3); }, hex("#fff1c9"), kInk, 1.4);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Star(k, 0, 5, 7, 4, 8); }, hex("#ffcf33"), kInk, 1);
}

void Fish(cairo_t* cr) {
    // A fish that has seen better days, flies over it.
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -22, 2);
        cairo_curve_to(k, -12, -14, 10, -14, 16, 0);
        cairo_curve_to(k, 10, 14, -12, 16, -22, 2);
        cairo_close_path(k);
        // The tail is a second closed shape in the same path; it starts at x 14, inside the body
        // that ends at 16, so the two join.
        cairo_move_to(k, 14, 0);
        cairo_line_to(k, 26, -10);
        cairo_line_to(k, 24, 10);
        cairo_close_path(k);
    }, hex("#8fb3a8"), 2, kInk, 2.2);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2);
    // Two crosses of two strokes each for the eyes; moving to a new point before each stroke keeps
    // them separate, and one cairo_stroke draws the four.
    for (double x : {-13.0, -10.0}) {
        cairo_move_to(cr, x - 2, -4);
        cairo_line_to(cr, x + 2, 0);
        cairo_move_to(cr, x + 2, -4);
        cairo_line_to(cr, x - 2, 0);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.4);
    for (double x : {-2.0, 4.0}) {
        cairo_move_to(cr, x, -6);
        cairo_curve_to(cr, x + 3, -2, x + 3, 2, x, 6);
    }
    cairo_stroke(cr);
    Ink::Color(cr, hex("#6c8a3a"), 0.8);
    cairo_set_line_width(cr, 1.6);
    for (double x : {-8.0, 2.0, 12.0}) {
        cairo_move_to(cr, x, -18);
        cairo_curve_to(cr, x - 4, -22, x + 4, -26, x, -30);
    }
    cairo_stroke(cr);
}

void Wrench(cairo_t* cr) {
    // An open spanner lying across the box.
    cairo_save(cr);
    // The spanner is described upright and turned by 0.7 radians anticlockwise, which carries the
    // head's centre from 0, -18 to about -12, -14. The save and restore around it keep the turn
    // from later drawing.
    cairo_rotate(cr, -0.7);
    Ink::Shaded(cr, [](cairo_t* k) {
        Ink::RoundRect(k, -4, -14, 8, 36, 3);
        Ink::Circle(k, 0, -18, 10);
    }, hex("#aeb6bf"), 1.8, kInk, 2.2);
    // The jaw is a white patch painted over the round head, then edged on three sides so that its
    // top stays open.
    Ink::Color(cr, Rgb{1, 1, 1});
    cairo_rectangle(cr, -4, -30, 8, 12);
    cairo_fill(cr);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -4, -28);
    cairo_line_to(cr, -4, -19);
    cairo_line_to(cr, 4, -19);
    cairo_line_to(cr, 4, -28);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Hammock(cairo_t* cr) {
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 3);
    for (double x : {-24.0, 24.0}) {
        cairo_move_to(cr, x, -18);
        cairo_line_to(cr, x, 22);
    }
    cairo_stroke(cr);
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -24, -10);
        // The lower edge sags to y 9.5 at the middle and the upper one to 3.5, so the cloth is 6
        // units deep there and tapers to a point at each post.
        cairo_curve_to(k, -10, 16, 10, 16, 24, -10);
        cairo_curve_to(k, 10, 8, -10, 8, -24, -10);
        cairo_close_path(k);
    }, hex("#ee8a3a"), 1.6, kInk, 2.2);
}

void Rail(cairo_t* cr) {
    // A ship's rail over a wave.
    Ink::Color(cr, hex("#3f8fd8"));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -26, 18);
    cairo_curve_to(cr, -14, 10, -6, 26, 6, 18);
    cairo_curve_to(cr, 14, 12, 20, 24, 26, 18);
    cairo_stroke(cr);
    const Rgb white{0.97, 0.97, 0.94};
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -16, 52, 6, 2); }, white, kInk, 1.8);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -2, 52, 4, 2); }, white, kInk, 1.6);
    for (double x : {-22.0, 0.0, 22.0})
        Ink::Outlined(cr, [x](cairo_t* k) { Ink::RoundRect(k, x - 2, -14, 4, 26, 1); }, white, kInk, 1.6);
}

void Nail(cairo_t* cr) {
    // A long nail, bent once, its point up.
    Ink::Limb(cr, {{-14, 20}, {-2, 0}, {14, -8}}, 5, hex("#9aa3ad"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -22, 18, 16, 6, 2); }, hex("#7d8690"), kInk, 1.6);
    Ink::Color(cr, Rgb{1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, -10, 14);
    cairo_line_to(cr, -3, 3);
    cairo_stroke(cr);
}

void Skis(cairo_t* cr) {
    // A pair of red skis standing with their poles.
    for (double x : {-8.0, 2.0})
        Ink::Shaded(cr, [x](cairo_t* k) { Ink::RoundRect(k, x, -26, 7, 52, 3.5); }, hex("#d8342c"), 1.5, kInk, 2);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2.4);
    for (double x : {16.0, 21.0}) {
        cairo_move_to(cr, x, -22);
        cairo_line_to(cr, x, 24);
    }
    cairo_stroke(cr);
    // One basket serves both poles: its centre 18.5 lies midway between 16 and 21.
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 18.5, 18, 5); }, hex("#f2f2ee"), kInk, 1.4);
}

void Sledge(cairo_t* cr) {
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -22, -6, 40, 8, 3); }, hex("#b8542c"), 1.6, kInk, 2.2);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, -18, 2);
    cairo_line_to(cr, -18, 12);
    cairo_move_to(cr, 12, 2);
    cairo_line_to(cr, 12, 12);
    cairo_move_to(cr, -24, 12);
    cairo_line_to(cr, 20, 12);
    cairo_curve_to(cr, 28, 12, 28, 2, 22, 0);
    cairo_stroke(cr);
}

void Oilcan(cairo_t* cr) {
    // A pump oil can with its long spout, a drop at the tip.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, -4, 10, 15, 12); }, hex("#4f9b4f"), 1.8, kInk, 2.2);
    // The spout starts at 6, 2, inside the body's ellipse, and is drawn after it, so its foot
    // shows no gap.
    Ink::Limb(cr, {{6, 2}, {16, -10}, {26, -20}}, 4, hex("#9aa3ad"), kInk, 1.4);
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -10, -6, 12, 6, 2); }, hex("#9aa3ad"), 1.2, kInk, 1.8);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, 27, -14, 2.4, 3.4); }, hex("#e0b040"), kInk, 1);
}

void Skates(cairo_t* cr) {
    // A pink roller boot on four wheels.
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -14, -22);
        cairo_line_to(k, 4, -22);
        cairo_line_to(k, 4, -2);
        cairo_line_to(k, 20, 2);
        cairo_line_to(k, 20, 12);
        cairo_line_to(k, -14, 12);
        cairo_close_path(k);
    }, hex("#ec5b86"), 1.8, kInk, 2.2);
    for (double x : {-10.0, -1.0, 8.0, 16.0})
        Ink::Outlined(cr, [x](cairo_t* k) { Ink::Circle(k, x, 18, 4.5); }, hex("#3a3a40"), kInk, 1.4);
}

void Spring(cairo_t* cr) {
    // A stout coil spring.
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, -14, 22);
    // The zigzag climbs 7 units a step, through 14, 18, then -14, 11, up to -14, -17.
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, i % 2 == 0 ? 14 : -14, 18 - i * 7);
    cairo_stroke(cr);
    Ink::Color(cr, hex("#b8c0c8"));
    cairo_set_line_width(cr, 3.4);
    // Stroking clears the path, so the same points are laid again; 3.4 over 6 leaves 1.3 units of
    // ink showing on either side. Change both loops together.
    cairo_move_to(cr, -14, 22);
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, i % 2 == 0 ? 14 : -14, 18 - i * 7);
    cairo_stroke(cr);
}

void Pool(cairo_t* cr) {
    // A diving board over blue water.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, 6, 52, 18, 4); }, hex("#4aa8e0"), 1.6, kInk, 2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -10, 34, 5, 2); }, hex("#f2f2ee"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -6, 5, 14, 1); }, hex("#9aa3ad"), kInk, 1.4);
    Ink::Color(cr, Rgb{1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -14, 14);
    cairo_curve_to(cr, -8, 11, -2, 17, 4, 14);
    cairo_stroke(cr);
}

void Corn(cairo_t* cr) {
    // A cob of corn in its husk.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, -2, 10, 22); }, hex("#f2c64a"), 1.8, kInk, 2.2);
    Ink::Color(cr, hex("#d9a42a"));
    for (int row = -3; row <= 3; ++row)
        for (int col = -1; col <= 1; ++col) {
            Ink::Circle(cr, col * 5.0, -2 + row * 5.5, 1.6);
            cairo_fill(cr);
        }
    Ink::Outlined(cr, [](cairo_t* k) {
        cairo_move_to(k, -2, 22);
        cairo_curve_to(k, -16, 12, -14, -6, -10, -14);
        cairo_curve_to(k, -8, 0, -6, 12, -2, 22);
        cairo_close_path(k);
    }, hex("#6fae4a"), kInk, 1.6);
}

void Ledge(cairo_t* cr) {
    // A rock ledge over water, a parrot on it.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -6, 30, 30, 3); }, hex("#9a927a"), 1.6, kInk, 2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -8, 40, 5, 2); }, hex("#b4ac92"), kInk, 1.6);
    Ink::Color(cr, hex("#4aa8e0"));
    cairo_rectangle(cr, 6, 14, 20, 10);
    cairo_fill(cr);
    // The ellipse is 8 high from its centre at -16, so its lowest point rests on the slab's top at
    // -8.
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, -12, -16, 5, 8); }, hex("#e0402a"), kInk, 1.4);
}

}  // namespace

bool HolidayObjects::HasObject(const std::string& drawing) { return Objects().count(drawing) > 0; }

bool HolidayObjects::HasThing(const std::string& drawing) { return Things().count(drawing) > 0; }

void HolidayObjects::Paint(cairo_t* cr, const std::string& d) {
    // The names must match the sets letter for letter; coil is the one whose painter is called
    // otherwise. Painters that set colour and line width directly leave them changed on cr, except
    // the wrench, which restores them.
    if (d == "sunoil") Sunoil(cr);
    else if (d == "fish") Fish(cr);
    else if (d == "wrench") Wrench(cr);
    else if (d == "hammock") Hammock(cr);
    else if (d == "rail") Rail(cr);
    else if (d == "nail") Nail(cr);
    else if (d == "skis") Skis(cr);
    else if (d == "sledge") Sledge(cr);
    else if (d == "oilcan") Oilcan(cr);
    else if (d == "skates") Skates(cr);
    else if (d == "coil") Spring(cr);
    else if (d == "pool") Pool(cr);
    else if (d == "corn") Corn(cr);
    else if (d == "ledge") Ledge(cr);
}

}  // namespace artgen
