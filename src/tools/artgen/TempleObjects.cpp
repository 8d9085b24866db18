/*
 * Draws six small pictures with cairo, each in its own function around the origin, with y growing
 * downwards. Paint picks the function by name, while HasObject and HasThing look a name up in two
 * separate sets. The sets and Paint must agree: a name added to a set but not to Paint would be
 * reported as known and draw nothing. Within a picture the parts are painted back to front, so the
 * order of the calls decides what covers what.
 */
#include "tools/artgen/TempleObjects.h"

#include <set>

#include "tools/artgen/Ink.h"

namespace artgen {

namespace {

const Rgb kInk{0.165, 0.11, 0.086};

// Dereferences the parse result untested, so the text must be a well-formed "#rrggbb" literal;
// Parse gives nothing for other text.
Rgb hex(const char* s) { return *Rgb::Parse(s); }

const std::set<std::string>& Objects() {
    static const std::set<std::string> names = {"chili", "hedgehog"};
    return names;
}

const std::set<std::string>& Things() {
    static const std::set<std::string> names = {"throne", "gong", "turban", "vase"};
    return names;
}

void Chili(cairo_t* cr) {
    // A red pepper bent like a grin, its green stalk up.
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -18, -12);
        cairo_curve_to(k, -10, 14, 10, 22, 22, 14);
        cairo_curve_to(k, 8, 10, -4, 0, -8, -16);
        cairo_close_path(k);
    }, hex("#d8322a"), 2, kInk, 2.2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -18, -22, 12, 8, 3); }, hex("#4f9a3a"), kInk, 1.6);
}

void Hedgehog(cairo_t* cr) {
    // A curled-up hedgehog: a brown dome of spikes, a pointed face.
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2);
    // Nine spikes from x = -20 to 16.8, the tips alternating between y = -14 and -18; the body
    // painted next covers their lower ends.
    for (int i = 0; i < 9; ++i) {
        const double x = -20 + i * 4.6;
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x + 2, -14 - (i % 2) * 4);
    }
    cairo_stroke(cr);
    Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, -2, 6, 20, 12); }, hex("#8a6040"), 1.6, kInk, 2);
    Ink::Outlined(cr, [](cairo_t* k) {
        cairo_move_to(k, 14, 0);
        cairo_line_to(k, 26, 8);
        cairo_line_to(k, 14, 14);
        cairo_close_path(k);
    }, hex("#e6c9a0"), kInk, 1.6);
    Ink::Color(cr, kInk);
    // The nose sits on the snout's tip at (26, 8), so the two must move together.
    Ink::Circle(cr, 26, 8, 2.2);
    cairo_fill(cr);
}

void Throne(cairo_t* cr) {
    // A stone throne, a carved sun on its back.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -16, -26, 32, 34, 4); }, hex("#9a9480"), 1.6, kInk, 2.2);
    Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -22, 6, 44, 10, 2); }, hex("#a8a28e"), 1.4, kInk, 2.2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, 16, 8, 10, 1); }, hex("#8a8470"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, 12, 16, 8, 10, 1); }, hex("#8a8470"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Star(k, 0, -12, 9, 5, 8); }, hex("#e0b84a"), kInk, 1.2);
}

void Gong(cairo_t* cr) {
    // A bronze gong in its wooden frame.
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -26, 48, 6, 2); }, hex("#7a4a28"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -26, 6, 52, 2); }, hex("#7a4a28"), kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, 18, -26, 6, 52, 2); }, hex("#7a4a28"), kInk, 1.6);
    Ink::Shaded(cr, [](cairo_t* k) { Ink::Circle(k, 0, 2, 15); }, hex("#d49a38"), 1.8, kInk, 2);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, 2, 5); }, hex("#b87a28"), kInk, 1.2);
}

void Turban(cairo_t* cr) {
    // A wound turban with a jewel in front.
    Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, 4, 24, 16); }, hex("#e8e0c8"), 1.8, kInk, 2.2);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 1.4);
    // Both control points lie 6 above the ends, so each fold rises 4.5 in the middle: the one at y
    // = 4 peaks at -0.5.
    for (double y : {-4.0, 4.0, 12.0}) {
        cairo_move_to(cr, -20, y);
        cairo_curve_to(cr, -6, y - 6, 6, y - 6, 20, y);
    }
    cairo_stroke(cr);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, -2, 5); }, hex("#2a9a6a"), kInk, 1.4);
}

void Vase(cairo_t* cr) {
    // A green jade vase, wide in the belly.
    Ink::Shaded(cr, [](cairo_t* k) {
        cairo_move_to(k, -8, -24);
        cairo_line_to(k, 8, -24);
        // The two side curves mirror each other about x = 0; a point changed here needs the same
        // change, with x negated, on the other side.
        cairo_curve_to(k, 8, -12, 22, -6, 18, 10);
        cairo_curve_to(k, 16, 22, -16, 22, -18, 10);
        cairo_curve_to(k, -22, -6, -8, -12, -8, -24);
        cairo_close_path(k);
    }, hex("#4fae7e"), 2, kInk, 2.2);
    Ink::Color(cr, Rgb{1, 1, 1}, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, -10, -4);
    cairo_curve_to(cr, -12, 2, -12, 8, -10, 12);
    cairo_stroke(cr);
}

}  // namespace

bool TempleObjects::HasObject(const std::string& drawing) { return Objects().count(drawing) > 0; }

bool TempleObjects::HasThing(const std::string& drawing) { return Things().count(drawing) > 0; }

// An unknown name draws nothing and raises no error. Colours and line widths set on the way are
// not restored here.
void TempleObjects::Paint(cairo_t* cr, const std::string& d) {
    if (d == "chili") Chili(cr);
    else if (d == "hedgehog") Hedgehog(cr);
    else if (d == "throne") Throne(cr);
    else if (d == "gong") Gong(cr);
    else if (d == "turban") Turban(cr);
    else if (d == "vase") Vase(cr);
}

}  // namespace artgen
