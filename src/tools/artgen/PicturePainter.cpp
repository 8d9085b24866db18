/*
 * Draws small pictures from code: inventory objects, cursors and thought bubbles. Paint moves the
 * origin to the middle of the picture and scales a 64-unit box to the wanted size, so the drawing
 * helpers work in fixed coordinates from about -32 to 32 with y pointing down. It then hands over
 * by kind to the object, the pointer or the cloud with something inside. Has answers beforehand
 * whether a name can be drawn; its lists are kept by hand and must match the branches of the
 * drawing functions, which draw nothing for an unknown name.
 */
#include "tools/artgen/PicturePainter.h"

#include <cmath>
#include <set>

#include "tools/artgen/FerryObjects.h"
#include "tools/artgen/HolidayObjects.h"
#include "tools/artgen/Ink.h"
#include "tools/artgen/ItemPainter.h"
#include "tools/artgen/TempleObjects.h"

namespace artgen {

namespace {

// Shared outline colour, nearly the same as #2a1c16. The drawings pass it to the Ink helpers or
// stroke with it directly, so a change here alters the outlines of the whole set.
const Rgb kInk{0.165, 0.11, 0.086};

// Dereferences the optional without a check, so it is meant for literals that are known to parse,
// not for text read from a file.
Rgb hex(const char* s) { return *Rgb::Parse(s); }

// Objects drawn in a 64 x 64 box centred on the origin.
void object(cairo_t* cr, const std::string& d) {
    // The object collections are asked first, so a name one of them holds is drawn there and never
    // reaches a branch below. Within a branch the order of calls is the stacking order: later
    // parts cover earlier ones. A new branch also needs its name in the lists of Has, or it will
    // not be offered.
    if (HolidayObjects::HasObject(d) || HolidayObjects::HasThing(d)) {
        HolidayObjects::Paint(cr, d);
    } else if (TempleObjects::HasObject(d) || TempleObjects::HasThing(d)) {
        TempleObjects::Paint(cr, d);
    } else if (FerryObjects::HasThing(d)) {
        FerryObjects::Paint(cr, d);
    } else if (d == "key") {
        Rgb gold = hex("#e8b93c");
        Ink::Shaded(cr, [](cairo_t* k) {
            Ink::Circle(k, -12, -8, 11);
            Ink::Circle(k, -12, -8, 4.5);
        }, gold, 1.5, kInk, 2.2);
        // The fill rule belongs to the cairo state, so it stays in force for the rest of this
        // drawing until Paint restores the state.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The shaft starts inside the ring: its corners (-3, -11) and (-6, -4) lie about 9.5 and
        // 7.2 from the ring's centre, between the hole's radius of 4.5 and the rim's 11. It joins
        // the ring without running into the hole.
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -3, -11);
            cairo_line_to(k, 22, 6);
            cairo_line_to(k, 18, 12);
            cairo_line_to(k, 14, 9);
            cairo_line_to(k, 11, 13);
            cairo_line_to(k, 7, 10);
            cairo_line_to(k, 9, 6);
            cairo_line_to(k, -6, -4);
            cairo_close_path(k);
        }, gold, 1.5, kInk, 2.2);
        Ink::Color(cr, hex("#3a2a10"));
        // Same centre and radius as the inner circle of the ring, so the dark fill lands exactly
        // on the hole.
        Ink::Circle(cr, -12, -8, 4.5);
        cairo_fill(cr);
    } else if (d == "egg") {
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, 0, -22);
            cairo_curve_to(k, 15, -22, 18, 4, 16, 10);
            cairo_curve_to(k, 13, 22, -13, 22, -16, 10);
            cairo_curve_to(k, -18, 4, -15, -22, 0, -22);
            cairo_close_path(k);
        }, hex("#f6f0e2"), 2.5, kInk, 2.2);
        Ink::Color(cr, hex("#c9b9a0"));
        // Only the first entry names its type. The list's element type is deduced from it, and the
        // plain braces after it are converted; without the name the loop would not compile.
        for (auto [x, y] : {std::pair{6.0, 2.0}, {-5.0, 8.0}, {2.0, -10.0}}) {
            Ink::Circle(cr, x, y, 1.6);
            cairo_fill(cr);
        }
    } else if (d == "glue") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -12, -10, 24, 32, 5); }, hex("#f2f2ee"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#e0472f"));
        // The label spans x -11 to 11, one unit inside the bottle's -12 to 12 on both sides, so it
        // does not spill over the edge.
        cairo_rectangle(cr, -11, -2, 22, 12);
        cairo_fill(cr);
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -6, -10);
            cairo_line_to(k, 6, -10);
            cairo_line_to(k, 2, -22);
            cairo_line_to(k, -2, -22);
            cairo_close_path(k);
        }, hex("#f3c338"), 1.2, kInk, 2);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, 1, -22);
            cairo_curve_to(k, 6, -24, 8, -18, 6, -14);
            cairo_curve_to(k, 4, -17, 2, -19, 1, -22);
            cairo_close_path(k);
        }, hex("#fbfbf5"), kInk, 1.2);
    } else if (d == "bottle_empty" || d == "bottle_full") {
        // A glass bottle with a cork: clear and bare, or blue with water to the shoulder.
        const bool full = d == "bottle_full";
        // Kept as a function because cairo_fill, cairo_clip and cairo_stroke each use up the
        // current path. The glass, the water's clip and the outline all need the same contour, so
        // it is laid down anew each time.
        auto body = [](cairo_t* k) {
            cairo_move_to(k, -5, -24);
            cairo_line_to(k, 5, -24);
            cairo_line_to(k, 5, -12);
            cairo_curve_to(k, 5, -8, 13, -6, 13, 0);
            cairo_line_to(k, 13, 20);
            cairo_curve_to(k, 13, 24, -13, 24, -13, 20);
            cairo_line_to(k, -13, 0);
            cairo_curve_to(k, -13, -6, -5, -8, -5, -12);
            cairo_close_path(k);
        };
        Ink::Color(cr, hex("#dff3f0"), 0.55);
        body(cr);
        cairo_fill(cr);
        if (full) {
            // A clip can only be narrowed, not widened, so it is set between save and restore;
            // otherwise the cork and everything after it would be cut to the bottle as well.
            cairo_save(cr);
            body(cr);
            cairo_clip(cr);
            Ink::Color(cr, hex("#3f8fe0"));
            // Wider than the bottle, x -14 to 14 against -13 to 13, and deeper than its bottom.
            // The clip trims it to the glass, so the water needs no contour of its own.
            cairo_rectangle(cr, -14, -4, 28, 30);
            cairo_fill(cr);
            Ink::Color(cr, hex("#9fd0ff"));
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, -13, -4);
            cairo_curve_to(cr, -6, -7, 6, -1, 13, -4);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        Ink::Color(cr, Rgb{1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 2.4);
        cairo_move_to(cr, -8, 2);
        cairo_line_to(cr, -8, 16);
        cairo_stroke(cr);
        // The outline comes after glass, water and highlight, so its inner half covers their
        // edges.
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 2.2);
        body(cr);
        cairo_stroke(cr);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -6, -30, 12, 8, 2); }, hex("#b5835a"), 1.2, kInk, 1.8);
        if (!full) {
            // An empty bottle: a dry ring at the bottom.
            Ink::Color(cr, hex("#9ab9b4"));
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, -10, 19);
            cairo_curve_to(cr, -4, 21, 4, 21, 10, 19);
            cairo_stroke(cr);
        } else {
            for (auto [x, y, r] : {std::tuple{4.0, 6.0, 2.2}, {-3.0, 12.0, 1.6}, {6.0, 15.0, 1.3}}) {
                Ink::Color(cr, Rgb{1, 1, 1}, 0.8);
                Ink::Circle(cr, x, y, r);
                cairo_fill(cr);
            }
        }
    } else if (d == "lamp") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -14, 20, 28, 5, 2); }, hex("#6b4a2a"), 1, kInk, 2);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 0, 20);
        cairo_line_to(cr, 0, -6);
        cairo_stroke(cr);
        Ink::Color(cr, hex("#fff3a8"), 0.7);
        // The glow is centred on the lower edge of the shade at y -6. The shade is painted
        // afterwards and hides the upper half, so light shows only below it, down to y 4.
        Ink::Circle(cr, 0, -6, 10);
        cairo_fill(cr);
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -9, -24);
            cairo_line_to(k, 9, -24);
            cairo_line_to(k, 17, -6);
            cairo_line_to(k, -17, -6);
            cairo_close_path(k);
        }, hex("#f5dc8a"), 1.6, kInk, 2.2);
    } else if (d == "radio") {
        // The aerial is drawn before the case, which then covers the round cap at its foot on the
        // case's top edge, y -12.
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 10, -12);
        cairo_line_to(cr, 20, -26);
        cairo_stroke(cr);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -12, 48, 30, 6); }, hex("#8a5a36"), 2, kInk, 2.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, -10, 3, 9); }, hex("#d9c7a0"), kInk, 1.6);
        Ink::Color(cr, hex("#8a7a5a"));
        cairo_set_line_width(cr, 1.2);
        // Gives grille lines at y -1, 3 and 7, centred on the speaker at (-10, 3). They reach 7
        // units to each side; at 4 units off the centre a circle of radius 9 is about 8 wide to
        // each side, so the ends stay inside.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, -17, 3 + i * 4);
            cairo_line_to(cr, -3, 3 + i * 4);
        }
        cairo_stroke(cr);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 12, -1, 4); }, hex("#f0c040"), kInk, 1.4);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 12, 10, 4); }, hex("#f0c040"), kInk, 1.4);
    } else if (d == "sink") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -5, -2, 10, 26, 2); }, hex("#e6e8ec"), 1, kInk, 2);
        // The basin follows the pedestal and covers its top, which starts at y -2, above the
        // basin's lowest point at y 3.
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -24, -6);
            cairo_line_to(k, 24, -6);
            cairo_curve_to(k, 22, 6, -22, 6, -24, -6);
            cairo_close_path(k);
        }, hex("#f4f5f8"), 1.6, kInk, 2.2);
        Ink::Limb(cr, {{4, -6}, {4, -18}, {12, -18}}, 4, hex("#a8adb5"), kInk, 1.4);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, 12, -11, 2.5, 4); }, hex("#5fb4e8"), kInk, 1);
    } else if (d == "letterbox") {
        // The post reaches up to y 6 while the box ends at y 8, so the box, drawn second, hides
        // the joint. The letter comes last and lies over the box's top edge.
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -4, 6, 8, 18, 1); }, hex("#6b4a2a"), 1, kInk, 2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -18, 40, 26, 10); }, hex("#d8342c"), 2, kInk, 2.2);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, -10, -8);
        cairo_line_to(cr, 10, -8);
        cairo_stroke(cr);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, -6, -26);
            cairo_line_to(k, 12, -26);
            cairo_line_to(k, 12, -14);
            cairo_line_to(k, -6, -14);
            cairo_close_path(k);
        }, hex("#fbfbf5"), kInk, 1.4);
    } else if (d == "boiler") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -16, -24, 32, 46, 10); }, hex("#c9ccd2"), 2, kInk, 2.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, -6, 8); }, hex("#fbfbf5"), kInk, 1.6);
        Ink::Color(cr, hex("#d8342c"));
        cairo_set_line_width(cr, 2);
        // The needle runs from the dial's centre to (5, -10), a length of about 6.4, which keeps
        // it within the dial's radius of 8.
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 5, -10);
        cairo_stroke(cr);
        Ink::Limb(cr, {{-8, 22}, {-8, 28}}, 4, hex("#a8adb5"), kInk, 1.2);
        Ink::Limb(cr, {{8, 22}, {8, 28}}, 4, hex("#a8adb5"), kInk, 1.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Star(k, 0, 12, 5, 2.5, 5, 0); }, hex("#ff8a2a"), kInk, 1);
    } else if (d == "sunbed" || d == "deckchair") {
        // Both seats share the leg stroke, the cloth's shading and the closing of the path; only
        // coordinates and colour differ. A change to the shared calls therefore affects both
        // names.
        const bool bed = d == "sunbed";
        const Rgb cloth = bed ? hex("#2f8fd0") : hex("#e04848");
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 2.4);
        if (bed) {
            cairo_move_to(cr, -22, 14);
            cairo_line_to(cr, -22, 22);
            cairo_move_to(cr, 18, 14);
            cairo_line_to(cr, 18, 22);
        } else {
            // The two legs cross, and the cloth painted later covers part of them. Each leg starts
            // with its own move, so a single stroke call draws both without a line between them.
            cairo_move_to(cr, -14, 22);
            cairo_line_to(cr, 12, -20);
            cairo_move_to(cr, 14, 22);
            cairo_line_to(cr, -8, -4);
        }
        cairo_stroke(cr);
        Ink::Shaded(cr, [bed](cairo_t* k) {
            if (bed) {
                cairo_move_to(k, -26, 8);
                cairo_line_to(k, 10, 8);
                cairo_line_to(k, 24, -10);
                cairo_line_to(k, 28, -6);
                cairo_line_to(k, 14, 14);
                cairo_line_to(k, -26, 14);
            } else {
                cairo_move_to(k, -16, 8);
                cairo_line_to(k, 4, 8);
                cairo_line_to(k, 16, -20);
                cairo_line_to(k, 8, -22);
                cairo_line_to(k, -2, 2);
                cairo_line_to(k, -16, 2);
            }
            cairo_close_path(k);
        }, cloth, 1.6, kInk, 2.2);
    } else if (d == "marbles") {
        const char* colors[] = {"#3b82f6", "#ef4444", "#22c55e", "#f59e0b"};
        double pos[][2] = {{-10, 6}, {10, 6}, {0, -8}, {14, -10}};
        // Each marble is finished with its highlight before the next one begins. The last two
        // centres are about 14 apart with radii of 9, so they overlap, and the later marble
        // properly covers the earlier one's shine as well.
        for (int i = 0; i < 4; ++i) {
            Rgb c = hex(colors[i]);
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::Circle(k, pos[i][0], pos[i][1], 9); }, c, 1.8, kInk, 2);
            Ink::Color(cr, Rgb{1, 1, 1}, 0.8);
            Ink::Circle(cr, pos[i][0] - 3, pos[i][1] - 3, 2.4);
            cairo_fill(cr);
        }
    } else if (d == "soap") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -10, 40, 24, 9); }, hex("#f7a8c8"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#e07aa5"));
        cairo_set_line_width(cr, 2);
        Ink::RoundRect(cr, -13, -5, 26, 13, 5);
        cairo_stroke(cr);
        for (auto [x, y, r] : {std::tuple{-14.0, -18.0, 5.0}, {-4.0, -22.0, 3.5}, {8.0, -19.0, 4.5}}) {
            // The captures copy the structured bindings into ordinary variables, since C++17 does
            // not let a lambda capture a binding by its name.
            Ink::Outlined(cr, [x = x, y = y, r = r](cairo_t* k) { Ink::Circle(k, x, y, r); }, hex("#eaf6ff"), kInk, 1.2);
        }
    } else if (d == "pins") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -18, 2, 36, 16, 4); }, hex("#7cc0e8"), 1.6, kInk, 2.2);
        for (int i = 0; i < 5; ++i) {
            // The pins stand at x -13, -6.5, 0, 6.5 and 13, and every second one is 5 units
            // shorter. The stem ends at top + 6, two units below the centre of its head, so the
            // head of radius 3.4 covers the end.
            double x = -13 + i * 6.5, top = -18 + (i % 2) * 5;
            Ink::Color(cr, hex("#c7ccd2"));
            cairo_set_line_width(cr, 1.8);
            cairo_move_to(cr, x, 2);
            cairo_line_to(cr, x + 2, top + 6);
            cairo_stroke(cr);
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x + 2, top + 4, 3.4); }, hex("#e04848"), kInk, 1.2);
        }
    } else if (d == "banana") {
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -22, -8);
            cairo_curve_to(k, -14, 16, 14, 20, 24, -2);
            cairo_curve_to(k, 12, 8, -8, 8, -16, -12);
            cairo_close_path(k);
        }, hex("#f7d23a"), 2, kInk, 2.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -16, 6, 9, 2); }, hex("#6b4a1f"), kInk, 1.4);
    } else if (d == "cactus") {
        Rgb green = hex("#4c9a46");
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -7, -22, 14, 32, 7); }, green, 1.5, kInk, 2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -17, -10, 8, 14, 4); }, green, 1, kInk, 1.8);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, 9, -14, 8, 12, 4); }, green, 1, kInk, 1.8);
        // The pot is drawn after the plant and starts at y 8, so it hides the rounded foot of the
        // trunk, which goes down to y 10.
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -14, 8);
            cairo_line_to(k, 14, 8);
            cairo_line_to(k, 10, 24);
            cairo_line_to(k, -10, 24);
            cairo_close_path(k);
        }, hex("#c8643c"), 1.5, kInk, 2);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 1);
        // The first three spines sit on the trunk, the last two on the right and left arm. They
        // are collected in one path and stroked together, so moving an arm means moving its spine
        // here too.
        for (auto [x, y] : {std::pair{-3.0, -14.0}, {3.0, -6.0}, {-3.0, 2.0}, {13.0, -8.0}, {-13.0, -4.0}}) {
            cairo_move_to(cr, x - 2, y);
            cairo_line_to(cr, x + 2, y);
        }
        cairo_stroke(cr);
    } else if (d == "mobile") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -11, -22, 22, 44, 5); }, hex("#3a3f4a"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#8fd3f4"));
        Ink::RoundRect(cr, -8, -17, 16, 26, 2);
        cairo_fill(cr);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, 15, 3); }, hex("#c9ccd2"), kInk, 1.2);
        // Signal arcs: it is making a call.
        Ink::Color(cr, hex("#f29a2e"));
        cairo_set_line_width(cr, 2.4);
        for (double r : {6.0, 11.0}) {
            // cairo_arc draws a line from the current point to the start of the arc if there is
            // one. An empty path makes sure each arc stands alone.
            cairo_new_path(cr);
            // Angles grow clockwise because y points down: the arc runs from about -81 degrees,
            // nearly straight up, to 9 degrees, just below the right-hand direction. The two radii
            // share one centre at the phone's upper right corner.
            cairo_arc(cr, 12, -20, r, -M_PI * 0.45, M_PI * 0.05);
            cairo_stroke(cr);
        }
    } else if (d == "shavingfoam") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -10, -14, 20, 36, 5); }, hex("#e0472f"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#fbfbf5"));
        cairo_rectangle(cr, -9, -2, 18, 8);
        cairo_fill(cr);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -5, -20, 10, 7, 2); }, hex("#c9ccd2"), 1, kInk, 1.8);
        for (auto [x, y, r] : {std::tuple{8.0, -22.0, 5.0}, {14.0, -17.0, 4.0}, {16.0, -25.0, 3.5}}) {
            Ink::Outlined(cr, [x = x, y = y, r = r](cairo_t* k) { Ink::Circle(k, x, y, r); }, hex("#ffffff"), kInk, 1.2);
        }
    } else if (d == "bowling") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Circle(k, 0, 2, 20); }, hex("#2d3a8c"), 3, kInk, 2.2);
        Ink::Color(cr, hex("#11183d"));
        for (auto [x, y] : {std::pair{-6.0, -6.0}, {2.0, -9.0}, {-2.0, 0.0}}) {
            Ink::Circle(cr, x, y, 2.8);
            cairo_fill(cr);
        }
        Ink::Color(cr, Rgb{1, 1, 1}, 0.6);
        Ink::Circle(cr, 9, -7, 3);
        cairo_fill(cr);
    } else if (d == "cheese") {
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -22, 14);
            cairo_line_to(k, 22, 14);
            // The top edge slopes from y -12 on the left to y -2 on the right. The smell lines
            // below start at y -12, so they begin above the surface at each of their three
            // positions.
            cairo_line_to(k, 22, -2);
            cairo_line_to(k, -22, -12);
            cairo_close_path(k);
        }, hex("#f4c542"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#c99a22"));
        for (auto [x, y, r] : {std::tuple{-8.0, 4.0, 3.5}, {8.0, 8.0, 2.5}, {12.0, 1.0, 2.0}}) {
            Ink::Circle(cr, x, y, r);
            cairo_fill(cr);
        }
        // It smells: three wavy lines rising.
        Ink::Color(cr, hex("#7a9a3a"));
        cairo_set_line_width(cr, 2);
        for (double x : {-10.0, 0.0, 10.0}) {
            cairo_move_to(cr, x, -12);
            // The two control points pull to opposite sides, first right and then left, which
            // bends the line into an S while it ends straight above its start.
            cairo_curve_to(cr, x + 5, -16, x - 5, -20, x, -25);
            cairo_stroke(cr);
        }
    } else if (d == "scissors") {
        Ink::Color(cr, kInk);
        // The blades run from lower left to upper right and the other way round, crossing near (0,
        // 0.3). Each handle sits on the side where its own blade starts, below the crossing.
        Ink::Limb(cr, {{-4, 4}, {20, -18}}, 5, hex("#c7ccd2"), kInk, 1.4);
        Ink::Limb(cr, {{4, 4}, {-20, -18}}, 5, hex("#c7ccd2"), kInk, 1.4);
        Ink::Shaded(cr, [](cairo_t* k) {
            Ink::Circle(k, -10, 14, 8);
            Ink::Circle(k, -10, 14, 4);
        }, hex("#e04848"), 1.2, kInk, 2);
        Ink::Shaded(cr, [](cairo_t* k) {
            Ink::Circle(k, 10, 14, 8);
            Ink::Circle(k, 10, 14, 4);
        }, hex("#e04848"), 1.2, kInk, 2);
    } else if (d == "spring") {
        // A boxing glove on a coiled spring.
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 4.4);
        cairo_move_to(cr, -22, 18);
        // Odd steps are shifted up by 5 and even ones down by 5, which makes the zigzag: step 1 is
        // (-18.5, 9.8), step 2 is (-15, 16.6). Step 8 ends at (6, -2.6), under the glove that is
        // painted afterwards.
        for (int i = 1; i <= 8; ++i) cairo_line_to(cr, -22 + i * 3.5, 18 - i * 3.2 + (i % 2 ? -5 : 5));
        // The path is kept for a second, thinner stroke. Grey of width 2.2 over ink of width 4.4
        // leaves an outline of 1.1 on both sides; a plain stroke here would leave nothing for the
        // grey.
        cairo_stroke_preserve(cr);
        Ink::Color(cr, hex("#b8bcc4"));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 12, -8, 13, 11); }, hex("#e04848"), 1.6, kInk, 2.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 7, -18, 6, 5); }, hex("#e04848"), 1, kInk, 1.8);
    } else if (d == "firecracker") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -8, -14, 16, 36, 3); }, hex("#d8342c"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#f3c338"));
        cairo_rectangle(cr, -7, -2, 14, 6);
        cairo_fill(cr);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 0, -14);
        cairo_curve_to(cr, 2, -20, 8, -20, 10, -24);
        cairo_stroke(cr);
        // The spark is drawn after the fuse and centred near its end at (10, -24), so it covers
        // the loose end.
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Star(k, 12, -25, 6, 3, 6, 0.1); }, hex("#ffd23a"), kInk, 1.2);
    } else if (d == "fireplace") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -20, 52, 42, 3); }, hex("#b0624a"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#2a1c16"));
        Ink::RoundRect(cr, -16, -6, 32, 28, 8);
        cairo_fill(cr);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, -10, 20);
            cairo_curve_to(k, -12, 6, -2, 4, 0, -4);
            cairo_curve_to(k, 2, 4, 12, 6, 10, 20);
            cairo_close_path(k);
        }, hex("#ff8a2a"), kInk, 1.2);
        Ink::Color(cr, hex("#6b4a2a"));
        // The mantel comes last because it overlaps the top of the surround. At 60 units it is
        // wider than the 52 of the surround and juts out by 4 on both sides.
        cairo_rectangle(cr, -30, -24, 60, 6);
        cairo_fill(cr);
    } else if (d == "honey") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -15, -12, 30, 34, 8); }, hex("#f2a91e"), 2.5, kInk, 2.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -13, -20, 26, 9, 2); }, hex("#d9c7a0"), 1.2, kInk, 2);
        Ink::Color(cr, hex("#fbfbf5"));
        Ink::RoundRect(cr, -10, -2, 20, 12, 3);
        cairo_fill(cr);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, 4, 5, 3.5); }, hex("#f7d23a"), kInk, 1);
        // A drip running down the side.
        Ink::Outlined(cr, [](cairo_t* k) { Ink::RoundRect(k, 9, -12, 5, 16, 2.5); }, hex("#f2a91e"), kInk, 1.2);
    } else if (d == "tabasco") {
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -9, 22);
            cairo_line_to(k, 9, 22);
            cairo_line_to(k, 9, -2);
            cairo_line_to(k, 3, -12);
            cairo_line_to(k, -3, -12);
            cairo_line_to(k, -9, -2);
            cairo_close_path(k);
        }, hex("#c8281e"), 2, kInk, 2.2);
        // The cap reaches down to y -11, one unit over the neck's top at y -12, and is painted
        // after the bottle so that no gap shows between them.
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -4, -22, 8, 11, 2); }, hex("#2f7a3a"), 1, kInk, 1.8);
        Ink::Color(cr, hex("#f6e7c8"));
        Ink::RoundRect(cr, -7, 2, 14, 12, 2);
        cairo_fill(cr);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, -3, 11);
            cairo_curve_to(k, -4, 6, 0, 3, 3, 4);
            cairo_curve_to(k, 1, 7, 1, 10, -3, 11);
            cairo_close_path(k);
        }, hex("#e0472f"), kInk, 1);
    } else if (d == "pig") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, 4, 22, 14); }, hex("#f4a6b8"), 2, kInk, 2.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 20, 2, 7, 6); }, hex("#ef8fa6"), 1, kInk, 1.8);
        Ink::Color(cr, kInk);
        Ink::Circle(cr, 19, 1, 1.2);
        cairo_fill(cr);
        Ink::Circle(cr, 22, 1, 1.2);
        cairo_fill(cr);
        Ink::Circle(cr, 12, -4, 1.8);
        cairo_fill(cr);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, 6, -9);
            cairo_line_to(k, 10, -18);
            cairo_line_to(k, 13, -8);
            cairo_close_path(k);
        }, hex("#ef8fa6"), kInk, 1.4);
        // The legs start at y 16, close to the lower edge of the body, which reaches y 18 in the
        // middle. Moving or resizing the body means moving them too.
        for (double x : {-12.0, -4.0, 6.0, 12.0}) {
            Ink::Color(cr, kInk);
            cairo_rectangle(cr, x - 2, 16, 4, 6);
            cairo_fill(cr);
        }
    } else if (d == "piano") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -22, 52, 38, 4); }, hex("#3b2a22"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#fbfbf5"));
        cairo_rectangle(cr, -24, 2, 48, 10);
        cairo_fill(cr);
        Ink::Color(cr, kInk);
        // Seven black keys, 7 units apart, from x -21. The last one covers x 21 to 24 and so ends
        // exactly at the keyboard's right edge.
        for (int i = 0; i < 7; ++i) {
            cairo_rectangle(cr, -21 + i * 7, 2, 3, 6);
        }
        cairo_fill(cr);
        Ink::Limb(cr, {{-22, 16}, {-22, 24}}, 4, hex("#3b2a22"), kInk, 1.2);
        Ink::Limb(cr, {{22, 16}, {22, 24}}, 4, hex("#3b2a22"), kInk, 1.2);
    } else if (d == "phone") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -2, 40, 22, 6); }, hex("#d8342c"), 2, kInk, 2.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, 9, 7); }, hex("#fbfbf5"), kInk, 1.4);
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -24, -8);
            cairo_curve_to(k, -10, -18, 10, -18, 24, -8);
            cairo_line_to(k, 18, -2);
            cairo_curve_to(k, 8, -8, -8, -8, -18, -2);
            cairo_close_path(k);
        }, hex("#d8342c"), 1.5, kInk, 2);
    } else if (d == "football") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Circle(k, 0, 0, 20); }, hex("#fbfbf5"), 2, kInk, 2.2);
        Ink::Color(cr, kInk);
        Ink::Star(cr, 0, 0, 8, 6, 5, 0);
        cairo_fill(cr);
        for (int i = 0; i < 5; ++i) {
            // Five spots 72 degrees apart, the first straight up because y points down. Their
            // centres are 16 from the middle and their radius is 3.5, so they reach 19.5 and stay
            // inside the ball's radius of 20.
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            Ink::Circle(cr, 16 * std::cos(a), 16 * std::sin(a), 3.5);
            cairo_fill(cr);
        }
    } else if (d == "book") {
        // A thick book with a rope knot on its cover.
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -24, 40, 48, 3); }, hex("#2a5a8c"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#f4ecd8"));
        // The pages are a light strip painted over the cover, from x 14 to 19. One unit of cover
        // remains to its right, where the cover ends at x 20.
        cairo_rectangle(cr, 14, -22, 5, 44);
        cairo_fill(cr);
        Ink::Color(cr, hex("#e0c080"));
        cairo_set_line_width(cr, 3);
        Ink::Circle(cr, -2, -4, 7);
        cairo_stroke(cr);
        cairo_move_to(cr, -8, 6);
        cairo_line_to(cr, -14, 16);
        cairo_move_to(cr, 4, 6);
        cairo_line_to(cr, 10, 16);
        cairo_stroke(cr);
    } else if (d == "kettle") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, -2, 6, 20, 16); }, hex("#c83a2c"), 2, kInk, 2.2);
        Ink::Limb(cr, {{16, 2}, {28, -8}}, 4, hex("#c83a2c"), kInk, 1.2);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 3);
        // From pi to 2 pi passes over the top, as y points down: the handle rises from (-14, -8)
        // to (-2, -20) and comes back down at (10, -8).
        cairo_arc(cr, -2, -8, 12, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, 24, -18, 5, 4); }, hex("#fbfbf5"), kInk, 1);
    } else if (d == "telescope") {
        // The tripod's legs share the point (-4, 4) and are drawn first, so the tube painted over
        // them covers the joint.
        Ink::Limb(cr, {{-4, 4}, {-16, 26}}, 3, hex("#6b4528"), kInk, 1);
        Ink::Limb(cr, {{-4, 4}, {8, 26}}, 3, hex("#6b4528"), kInk, 1);
        Ink::Limb(cr, {{-24, 10}, {24, -14}}, 9, hex("#d9a441"), kInk, 1.6);
        Ink::Limb(cr, {{16, -10}, {28, -16}}, 12, hex("#d9a441"), kInk, 1.6);
    } else if (d == "rowboat") {
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -28, -2);
            cairo_line_to(k, 28, -2);
            cairo_curve_to(k, 24, 14, 14, 18, 0, 18);
            cairo_curve_to(k, -14, 18, -24, 14, -28, -2);
            cairo_close_path(k);
        }, hex("#b8402c"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#f4ecd8"));
        cairo_rectangle(cr, -26, -4, 52, 4);
        cairo_fill(cr);
        // The oar is drawn last and crosses the rim, from above the boat at the left down onto the
        // hull at the right.
        Ink::Limb(cr, {{-14, -16}, {18, 8}}, 3, hex("#c89a5a"), kInk, 1);
    } else if (d == "till") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -24, -6, 48, 28, 3); }, hex("#a8acb4"), 2, kInk, 2.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -14, -24, 28, 16, 2); }, hex("#2a3a2a"), 1, kInk, 1.8);
        Ink::Color(cr, hex("#8aff8a"));
        cairo_rectangle(cr, -10, -20, 20, 6);
        cairo_fill(cr);
        Ink::Color(cr, kInk);
        // The buttons sit at x -15, -5, 5 and 15, evenly around the middle of the till. They are
        // added to one path and filled by the single call after the loop.
        for (int i = 0; i < 4; ++i) Ink::Circle(cr, -15 + i * 10, 4, 3);
        cairo_fill(cr);
    } else if (d == "dough") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -28, 0, 56, 18, 4); }, hex("#9a6a3a"), 2, kInk, 2.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, -2, 22, 12); }, hex("#f8ead0"), 1.6, kInk, 2);
    } else if (d == "bicycle") {
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 3.4);
        Ink::Circle(cr, -16, 10, 11);
        cairo_stroke(cr);
        Ink::Circle(cr, 16, 10, 11);
        cairo_stroke(cr);
        // The frame starts and ends at the wheel centres, (-16, 10) and (16, 10). These numbers
        // repeat those of the wheels and have to change with them.
        Ink::Limb(cr, {{-16, 10}, {-4, -8}, {14, -8}, {16, 10}}, 3, hex("#2a8a4a"), kInk, 1);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, 12, -22, 16, 12, 2); }, hex("#c89a5a"), 1, kInk, 1.6);
    } else if (d == "pillow") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -26, -14, 52, 28, 12); }, hex("#fbfbf5"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#d8d4c8"));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, -12, 0);
        cairo_curve_to(cr, -4, -6, 4, 6, 12, 0);
        cairo_stroke(cr);
    } else if (d == "gramophone") {
        // A cabinet, the record on it and the brass horn.
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -22, 6, 36, 18, 3); }, hex("#7a4a26"), 2, kInk, 2.2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Ellipse(k, -4, 4, 16, 4); }, hex("#1c1c1c"), kInk, 1.4);
        Ink::Limb(cr, {{8, 2}, {10, -8}}, 3, hex("#c89a3a"), kInk, 1.2);
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, 8, -6);
            cairo_curve_to(k, 12, -14, 20, -22, 28, -26);
            cairo_line_to(k, 22, -4);
            cairo_curve_to(k, 18, -6, 14, -6, 10, -2);
            cairo_close_path(k);
        }, hex("#e8b84a"), 1.6, kInk, 2);
    } else if (d == "slippers") {
        // The pair is mirrored about x 0. The lambdas take x by value, as it is all they need from
        // the loop.
        for (const double x : {-12.0, 12.0}) {
            Ink::Shaded(cr, [x](cairo_t* k) { Ink::Ellipse(k, x, 4, 9, 18); }, hex("#b8303a"), 1.6, kInk, 2);
            Ink::Outlined(cr, [x](cairo_t* k) { Ink::Ellipse(k, x, -6, 7, 7); }, hex("#f0e2c4"), kInk, 1.2);
        }
    } else if (d == "desk") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -28, -4, 56, 8, 2); }, hex("#6b3a1c"), 1.6, kInk, 2.2);
        Ink::Limb(cr, {{-22, 4}, {-22, 24}}, 4, hex("#5a2e14"), kInk, 1.2);
        Ink::Limb(cr, {{22, 4}, {22, 24}}, 4, hex("#5a2e14"), kInk, 1.2);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, 6, -14, 10, 10, 2); }, hex("#1c2250"), 1, kInk, 1.6);
        Ink::Limb(cr, {{12, -12}, {20, -28}}, 2, hex("#fbfbf5"), kInk, 1);
        Ink::Shaded(cr, [](cairo_t* k) { Ink::RoundRect(k, -20, -10, 18, 6, 1); }, hex("#a0282a"), 1, kInk, 1.6);
    } else if (d == "barrel") {
        Ink::Shaded(cr, [](cairo_t* k) { Ink::Ellipse(k, 0, 0, 20, 24); }, hex("#8a5430"), 2, kInk, 2.2);
        Ink::Color(cr, hex("#4a4a50"));
        // Both hoops go into one path and one fill. They lie 8 to 12 units above and below the
        // middle, so they stay symmetrical on the barrel.
        cairo_rectangle(cr, -19, -12, 38, 4);
        cairo_rectangle(cr, -19, 8, 38, 4);
        cairo_fill(cr);
        Ink::Limb(cr, {{-20, 14}, {-28, 14}}, 3, hex("#c89a3a"), kInk, 1.2);
    }
}

// Draws a cursor in the same centred 64-unit box as the objects. An unknown name leaves the
// picture empty, and the names must match the pointer list in Has.
void pointer(cairo_t* cr, const std::string& d) {
    if (d == "hand") {
        Rgb skin = hex("#f6c9a0");
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -6, -24);
            cairo_curve_to(k, -6, -28, 0, -28, 0, -24);
            cairo_line_to(k, 0, -6);
            cairo_line_to(k, 10, -6);
            cairo_curve_to(k, 18, -6, 18, 2, 18, 6);
            cairo_curve_to(k, 18, 16, 10, 22, 2, 22);
            cairo_curve_to(k, -8, 22, -14, 14, -16, 4);
            cairo_line_to(k, -10, 0);
            cairo_line_to(k, -6, 4);
            cairo_close_path(k);
        }, skin, 1.5, kInk, 2.4);
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        for (double x : {5.0, 10.0}) {
            cairo_move_to(cr, x, -6);
            cairo_line_to(cr, x, 2);
        }
        cairo_stroke(cr);
    } else if (d == "eye") {
        Ink::Outlined(cr, [](cairo_t* k) {
            // The lids meet at the corners (-24, 0) and (24, 0). With control points at 16 the
            // curves get 12 units from the middle, which leaves room for the iris of radius 9.
            cairo_move_to(k, -24, 0);
            cairo_curve_to(k, -12, -16, 12, -16, 24, 0);
            cairo_curve_to(k, 12, 16, -12, 16, -24, 0);
            cairo_close_path(k);
        }, Rgb{1, 1, 1}, kInk, 2.4);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 0, 0, 9); }, hex("#3f8fd8"), kInk, 1.6);
        Ink::Color(cr, kInk);
        Ink::Circle(cr, 0, 0, 4.5);
        cairo_fill(cr);
        Ink::Color(cr, Rgb{1, 1, 1});
        Ink::Circle(cr, -3, -3, 2);
        cairo_fill(cr);
    } else if (d == "door") {
        Ink::Shaded(cr, [](cairo_t* k) { cairo_rectangle(k, -16, -24, 32, 48); }, hex("#6b4528"), 1, kInk, 2.2);
        // The leaf is drawn over the dark doorway and looks ajar: its left side is 44 units high,
        // its right side only 38. The strip of doorway to the right of x 6 stays visible.
        Ink::Shaded(cr, [](cairo_t* k) {
            cairo_move_to(k, -12, -20);
            cairo_line_to(k, 6, -16);
            cairo_line_to(k, 6, 22);
            cairo_line_to(k, -12, 24);
            cairo_close_path(k);
        }, hex("#a8713f"), 1.5, kInk, 2);
        Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, 2, 2, 2.4); }, hex("#e5bd4c"), kInk, 1);
        Ink::Outlined(cr, [](cairo_t* k) {
            cairo_move_to(k, 10, 0);
            cairo_line_to(k, 24, 0);
            cairo_line_to(k, 24, -6);
            // The arrow's tip lies on the edge of the 64-unit box, so it cannot move further right
            // without risking being cut off at the picture's border.
            cairo_line_to(k, 32, 4);
            cairo_line_to(k, 24, 14);
            cairo_line_to(k, 24, 8);
            cairo_line_to(k, 10, 8);
            cairo_close_path(k);
        }, hex("#ffd23f"), kInk, 2);
    } else if (d == "walk") {
        // Two bare footprints stepping up: sole, heel and toes.
        Rgb print = hex("#7a5a44");
        for (int i = 0; i < 2; ++i) {
            // Each foot has its own position and turn. Without the restore at the end of the loop
            // the second foot would be placed relative to the first.
            cairo_save(cr);
            cairo_translate(cr, i == 0 ? -10 : 10, i == 0 ? 8 : -10);
            cairo_rotate(cr, i == 0 ? -0.25 : 0.25);
            Ink::Outlined(cr, [](cairo_t* k) {
                Ink::Ellipse(k, 0, -2, 6.5, 8.5);
                Ink::Ellipse(k, 0, 12, 4.5, 4.5);
            }, print, kInk, 1.6);
            for (int t = 0; t < 4; ++t) {
                // The toes stand at x -4.5, -1.5, 1.5 and 4.5. Their height follows the distance
                // from the middle: the outer two lie at y -11.8, the inner two at -12.6, which
                // gives a slight arch.
                Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, -4.5 + t * 3, -13 + std::abs(t - 1.5) * 0.8, 1.5); }, print,
                              kInk, 1);
            }
            cairo_restore(cr);
        }
    }
}

// Draws the thought bubble behind the pictured thing: overlapping circles as the cloud and two
// shrinking ones at the lower left as its trail. It has to be painted before the content, since
// its white middle would cover it.
void cloud(cairo_t* cr) {
    Ink::Outlined(cr, [](cairo_t* k) {
        // Each row is the x, y and radius of one bump around the rim; the circle added after the
        // loop fills the middle.
        const double bumps[][3] = {{-14, -10, 13}, {6, -14, 14}, {18, 0, 12}, {8, 14, 12}, {-10, 14, 12}, {-20, 2, 11}};
        for (const auto& b : bumps) Ink::Circle(k, b[0], b[1], b[2]);
        Ink::Circle(k, 0, 0, 18);
    }, Rgb{1, 1, 1}, kInk, 2.2);
    // Fill again without outlines so the inner arcs vanish.
    Ink::Color(cr, Rgb{1, 1, 1});
    Ink::Circle(cr, 0, 0, 20);
    cairo_fill(cr);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, -22, 24, 4); }, Rgb{1, 1, 1}, kInk, 1.6);
    Ink::Outlined(cr, [](cairo_t* k) { Ink::Circle(k, -28, 30, 2.4); }, Rgb{1, 1, 1}, kInk, 1.4);
}

}  // namespace

// Tells whether Paint has a drawing for this name in this kind of picture. The local lists repeat
// the names of the branches in `object` and `pointer`, so a new branch needs an entry here.
// Inventory accepts fewer names than Bubble: things that can only be thought of, like a sink, are
// refused as inventory objects.
bool PicturePainter::Has(PictureEntry::Kind kind, const std::string& d) {
    static const std::set<std::string> objects = {"key",     "egg",     "glue",         "marbles",     "soap",
                                                  "pins",    "banana",  "cactus",       "bottle_empty", "bottle_full",
                                                  "mobile",  "shavingfoam", "bowling",  "cheese",      "scissors",
                                                  "spring",  "firecracker", "book", "honey", "tabasco"};
    static const std::set<std::string> pointers = {"hand", "eye", "door", "walk"};
    // Drawn only as thoughts: the things Grumbold uses that have no sheet of their own.
    static const std::set<std::string> things = {"lamp",    "radio",     "sink",  "letterbox", "boiler",
                                                 "sunbed",  "deckchair", "piano", "phone",     "football", "fireplace", "pig",
                                                 "gramophone", "slippers", "desk", "barrel", "kettle", "telescope", "rowboat",
                                                 "till", "dough", "bicycle", "pillow"};
    switch (kind) {
        case PictureEntry::Kind::Inventory:
            return objects.count(d) > 0 || HolidayObjects::HasObject(d) || TempleObjects::HasObject(d);
        case PictureEntry::Kind::Cursor: return pointers.count(d) > 0;
        case PictureEntry::Kind::Bubble:
            // This mirrors Paint, which tries ItemPainter first and otherwise falls back to
            // `object`.
            return ItemPainter::Has(d) || objects.count(d) > 0 || things.count(d) > 0 || HolidayObjects::HasObject(d) ||
                   HolidayObjects::HasThing(d) || TempleObjects::HasObject(d) || TempleObjects::HasThing(d) ||
                   FerryObjects::HasThing(d);
        case PictureEntry::Kind::Hud: return false;  // HudPainter's
    }
    // Reached only by a value outside the enumeration, as each named kind returns above.
    return false;
}

// The state matters for inventory pictures only; cursors and bubbles look the same in all of them.
// The outer save and restore give the caller back its transform, line style and fill rule.
void PicturePainter::Paint(cairo_t* cr, const PictureEntry& picture, State state) {
    // At size 64 the factor is 1; at size 32 it is 0.5, and a point at -32 lands on 32 / 2 - 32 *
    // 0.5 = 0, the picture's edge.
    double k = picture.size / 64.0;
    cairo_save(cr);
    // Moving before scaling keeps the shift in picture pixels; after the scaling it would be
    // multiplied by the factor as well.
    cairo_translate(cr, picture.size / 2, picture.size / 2);
    cairo_scale(cr, k, k);
    // Set once here and relied on by the drawings, whose open strokes would otherwise end square
    // at the default cap.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (picture.kind) {
        case PictureEntry::Kind::Inventory:
            if (state != State::Normal) {
                // A soft disc behind the object: warm when hovered, deeper and smaller when pressed.
                Rgb glow = state == State::Hovered ? hex("#fff2b0") : hex("#ffc44d");
                Ink::Color(cr, glow, state == State::Hovered ? 0.75 : 0.9);
                // Painted before the object's own shift and scale, so the disc keeps its place and
                // size in the box while the object moves on top of it. Its radius of 30 or 27
                // stays within the box's half width of 32.
                Ink::Circle(cr, 0, 0, state == State::Hovered ? 30 : 27);
                cairo_fill(cr);
            }
            if (state == State::Pressed) {
                // Shifted first, then shrunk, so the shift keeps its full 1.5 and 2 units. A point
                // at (20, 10) ends up at (19.9, 11.2).
                cairo_translate(cr, 1.5, 2);
                cairo_scale(cr, 0.92, 0.92);
            } else if (state == State::Hovered) {
                cairo_scale(cr, 1.06, 1.06);
            }
            object(cr, picture.drawing);
            break;
        case PictureEntry::Kind::Cursor: pointer(cr, picture.drawing); break;
        case PictureEntry::Kind::Hud: break;  // drawn by HudPainter
        case PictureEntry::Kind::Bubble:
            cloud(cr);
            // The content's shift and scale apply inside this inner pair only, separate from the
            // outer state that the last restore puts back.
            cairo_save(cr);
            // A name known to ItemPainter is drawn by it even if `object` has a branch of the same
            // name, so its version wins inside bubbles.
            if (ItemPainter::Has(picture.drawing)) {
                ItemLook look;
                look.drawing = picture.drawing;
                look.look = "idle";
                // With a start position of 0, rfind can only match at the very beginning, so this
                // is a prefix test: "door_left" counts as a door, "trapdoor" does not.
                bool door = picture.drawing.rfind("door", 0) == 0;
                // Items get much smaller factors than the 0.55 used for objects, and doors and the
                // fridge smaller ones still. The shift on the next line comes before the scaling,
                // so it is in units of the bubble, not of the item.
                double s = door ? 0.16 : picture.drawing == "fridge" ? 0.2 : 0.3;
                cairo_translate(cr, door ? 2 : 0, door ? 12 : 12);
                cairo_scale(cr, s, s);
                ItemPainter::Paint(cr, look);
            } else {
                // Shrinks the 64-unit box of an object to about 35 units, which leaves a white
                // margin of cloud around it.
                cairo_scale(cr, 0.55, 0.55);
                object(cr, picture.drawing);
            }
            cairo_restore(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
