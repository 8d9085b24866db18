/*
 * Draws three small things with cairo, each picked by its drawing name and built from shapes
 * around the origin, with y growing downwards. A name set answers HasThing, while Paint compares
 * the name on its own, so a new thing has to be entered in both. A name Paint does not know draws
 * nothing.
 */
#include "tools/artgen/FerryObjects.h"

#include <set>

#include "tools/artgen/Ink.h"

namespace artgen {

namespace {

const Rgb kInk{0.165, 0.11, 0.086};

// The parse result is dereferenced unchecked, so pass only colour text that Rgb::Parse accepts.
Rgb hex(const char* s) { return *Rgb::Parse(s); }

const std::set<std::string>& Things() {
    static const std::set<std::string> names = {"boat", "lifeboat", "toilet"};
    return names;
}

void Boat(cairo_t* cr) {
    // A red rowing boat with an oar across it.
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -28, -2);
        cairo_line_to(k, 28, -2);
        // The control points lie at y 14, but the keel's lowest point is (-2 + 3*14 + 3*14 - 2) /
        // 8 = 10.
        cairo_curve_to(k, 22, 14, -22, 14, -28, -2);
        cairo_close_path(k);
    }, hex("#d8563e"), 2, kInk, 2.2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -6, 52, 5, 2); }, hex("#f2ecd8"), kInk, 1.4);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -16, 44, 4, 2); }, hex("#a8743c"), kInk, 1.4);
}

void Lifeboat(cairo_t* cr) {
    // An orange life boat hanging from its two davits.
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 3);
    for (double x : {-22.0, 22.0}) {
        cairo_move_to(cr, x, 24);
        cairo_line_to(cr, x, -22);
        // Scaling x leans both tips inwards whatever the sign: 22 goes to 15.4 and -22 to -15.4.
        cairo_line_to(cr, x * 0.7, -26);
    }
    cairo_stroke(cr);
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -8, 40, 18, 8); }, hex("#f28c1e"), 2, kInk, 2.2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -18, -12, 36, 6, 3); }, hex("#f2f2ee"), kInk, 1.4);
}

void Toilet(cairo_t* cr) {
    // A white toilet, seen from the side.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, 4, -26, 16, 22, 3); }, hex("#f4f6f8"), 1.4, kInk, 2);
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -20, -2);
        cairo_line_to(k, 20, -2);
        cairo_curve_to(k, 18, 12, 8, 14, 6, 24);
        cairo_line_to(k, -6, 24);
        cairo_curve_to(k, -8, 14, -18, 12, -20, -2);
        cairo_close_path(k);
    }, hex("#f4f6f8"), 1.6, kInk, 2.2);
    // The seat comes last because it spans y -6 to -1 and so hides the cistern's foot at -4 and
    // the bowl's rim at -2.
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -22, -6, 44, 5, 2); }, hex("#9ab8d0"), kInk, 1.4);
}

}  // namespace

bool FerryObjects::HasThing(const std::string& drawing) { return Things().count(drawing) > 0; }

void FerryObjects::Paint(cairo_t* cr, const std::string& d) {
    if (d == "boat") Boat(cr);
    else if (d == "lifeboat") Lifeboat(cr);
    else if (d == "toilet") Toilet(cr);
}

}  // namespace artgen
