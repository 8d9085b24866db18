/*
 * Draws one animation cell of a game object, such as a fridge, a piano or a bucket, straight into
 * a cairo context whose origin is the object's anchor on the floor. Paint picks the route: the
 * "ready" look becomes a bobbing arrow or a glow round the resting picture, doors, containers and
 * dogs go to their own painters, and the rest is drawn by Draw from the cell's phase t. Has and
 * HasLook answer from the same painters and a table of looks, so a new drawing needs both a table
 * entry and a branch in Paint. Cells don't depend on earlier ones: motion is worked out afresh
 * from the look and the frame.
 */
#include "tools/artgen/ItemPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/artgen/ContainerPainter.h"
#include "tools/artgen/DogPainter.h"
#include "tools/artgen/DoorPainter.h"
#include "tools/artgen/Ink.h"
#include "tools/artgen/Motions.h"

namespace artgen {

namespace {

using motions::Bump;
using motions::Ease;

// Looks of the drawings that Draw paints itself. "ready" is not listed because HasLook derives it
// from "idle", so a drawing without an "idle" entry here would lose its glow too. The table is
// built on the first call and shared afterwards.
const std::map<std::string, std::set<std::string>>& looks() {
    static const std::map<std::string, std::set<std::string>> t = {
        {"fridge", {"idle", "idle_tricked", "use", "use_tricked"}},
        {"flowerpot", {"idle", "wilt", "stink"}},
        {"armchair", {"idle", "idle_tricked", "primed", "use", "use_tricked"}},
        {"bucket", {"idle", "idle_tricked", "use_tricked"}},
        {"piano", {"idle", "idle_tricked", "use", "use_tricked"}},
        {"teethglass", {"idle", "idle_tricked", "empty"}},
        {"steaktable", {"idle", "idle_tricked", "eating", "empty"}},
    };
    return t;
}

// State for painting one cell. It is filled by position in Paint, so the order of the fields
// matters, and l is a reference that must outlive the object. t is the phase: 0 on the first frame
// and 1 on the last, so five frames give 0, 0.25, 0.5, 0.75 and 1, and a motion built on sin(t * 2
// * M_PI) has the same value on both ends.
struct Draw {
    cairo_t* cr;
    const ItemLook& l;
    Rgb ink;
    double t;

    void line(double w) { cairo_set_line_width(cr, w); }

    // --- fridge: 72 wide, 136 tall ---
    void fridge() {
        Rgb body = l.color("body", "#e9eef0"), trim = l.color("trim", "#9fb3bd"), inside = l.color("inside", "#fdf7d8");
        // The anchor is the middle of the bottom edge, so x runs from -36 to 36 and y from -136 up
        // at the top to 0 on the floor.
        const double w = 72, h = 136, x0 = -w / 2, top = -h;
        double open = 0;
        bool tricked = l.look == "use_tricked";
        // The door opens over the first 30% of the phase and closes over the last 20%. The
        // arguments leave 0..1 (t = 0.9 gives 3 and 0.5), so this relies on Ease holding its end
        // values out there.
        if (l.look == "use" || tricked) open = Ease(t / 0.3) * (1 - Ease((t - 0.8) / 0.2));
        // Feet and body.
        Ink::Color(cr, ink);
        cairo_rectangle(cr, x0 + 6, -4, 8, 4);
        cairo_rectangle(cr, x0 + w - 14, -4, 8, 4);
        cairo_fill(cr);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0, top, w, h - 3, 8); }, body, 2.5, ink, 2.4);
        // The lower door opens to show the shelves.
        double dy = top + h * 0.33;
        // The inside is painted before the door panel, which then covers whatever the swing has
        // not yet uncovered. While the door is shut the whole block is skipped.
        if (open > 0.01) {
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + 4, dy + 4, w - 8, h - 3 - (dy - top) - 8, 4); },
                        inside, 1.5, ink, 1.6);
            Ink::Color(cr, trim);
            line(2);
            // The shelves lie at dy + 32 and dy + 60. The bottle's foot and the cheese's base use
            // the same two heights, so moving a shelf means moving what stands on it.
            for (int i = 1; i < 3; ++i) {
                double y = dy + 4 + i * 28;
                cairo_move_to(cr, x0 + 6, y);
                cairo_line_to(cr, x0 + w - 6, y);
            }
            cairo_stroke(cr);
            // A milk bottle, a cheese and a jelly on the shelves.
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 + 12, dy + 10, 10, 22, 3); }, Rgb{1, 1, 1}, 1, ink, 1.4);
            Ink::Shaded(cr, [&](cairo_t* k) {
                cairo_move_to(k, x0 + 34, dy + 60);
                cairo_line_to(k, x0 + 56, dy + 60);
                cairo_line_to(k, x0 + 56, dy + 48);
                cairo_close_path(k);
            }, Rgb{1.0, 0.85, 0.3}, 1, ink, 1.4);
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, x0 + 24, dy + 82, 9, 6); }, Rgb{0.9, 0.3, 0.4}, 1, ink, 1.4);
            // Lamplight grows with the opening of the door. It is left out of the tricked look,
            // where the glove comes out instead.
            if (!tricked) {
                Ink::Color(cr, Rgb{1, 1, 0.85}, 0.35 * open);
                cairo_rectangle(cr, x0, dy, w, h - (dy - top));
                cairo_fill(cr);
            }
        }
        // Door panel swings towards the viewer around the right edge.
        double dw = (w - 2) * (1 - open * 0.85);
        // The right edge stays put at x = 35 and the left edge moves towards it. Shut, the panel
        // is 70 wide; with open = 1 it is 70 * 0.15 = 10.5 wide and starts at x = 24.5.
        double dx = x0 + w - 1 - dw;
        Ink::Shaded(cr, [&](cairo_t* k) {
            // The free edge grows taller as it swings, 3 up at the top and 6 down at the bottom
            // when fully open compared with the hinge side's span, which gives the flat shape its
            // perspective.
            cairo_move_to(k, dx, dy + 1 - open * 4);
            cairo_line_to(k, x0 + w - 1, dy + 1);
            cairo_line_to(k, x0 + w - 1, -4);
            cairo_line_to(k, dx, -4 + open * 6);
            cairo_close_path(k);
        }, open > 0 ? body.darker(0.1 * open) : body, 2, ink, 2.2);
        // The handle sits 8 in from the free edge, so it is dropped once the panel gets too narrow
        // to carry it, as at the full opening of 10.5.
        if (dw > 12) {
            Ink::Limb(cr, {{dx + 8, dy + 14}, {dx + 8, dy + 40}}, 3.5, trim, ink, 1.2);
        }
        // Freezer door, handle, a magnet.
        Ink::Color(cr, ink);
        line(2);
        cairo_move_to(cr, x0 + 2, dy);
        cairo_line_to(cr, x0 + w - 2, dy);
        cairo_stroke(cr);
        Ink::Limb(cr, {{x0 + 10, top + 14}, {x0 + 10, top + 34}}, 3.5, trim, ink, 1.2);
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Star(k, x0 + w - 16, top + 20, 6, 3, 5, 0.2); }, Rgb{0.95, 0.45, 0.2}, ink, 1.2);
        if (l.look == "idle_tricked") {
            // A spring coil peeks out of the door gap.
            double wob = std::sin(t * 2 * M_PI) * 1.5;
            Ink::Color(cr, Rgb{0.55, 0.58, 0.62});
            line(2);
            for (int i = 0; i < 4; ++i) {
                // Without a fresh path cairo_arc would join the arc to the current point with a
                // straight line. The arc runs from 90 to 270 degrees, so each coil bulges to the
                // left, out of the gap.
                cairo_new_path(cr);
                cairo_arc(cr, x0 - 2 + wob * 0.3, dy + 30 + i * 5, 3, M_PI * 0.5, M_PI * 1.5);
                cairo_stroke(cr);
            }
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, x0 - 3, dy + 24 + wob, 3, 4); }, Rgb{0.85, 0.15, 0.15}, ink, 1.2);
        }
        if (tricked) {
            // The boxing glove on its spring shoots out at whoever opened it.
            double reach = Bump(t, 0.25, 0.85);
            // The shake is scaled by reach, so the glove trembles while it is out and is still
            // when drawn in.
            double wob = std::sin(t * 40) * 4 * reach;
            double ex = x0 + w * 0.5, ey = dy + 40;
            // At reach 1 the glove is 70 to the right of the spring's root and 10 higher, apart
            // from the shake.
            double gx = ex + 70 * reach, gy = ey - 10 * reach + wob;
            Ink::Color(cr, ink);
            line(3.6);
            cairo_move_to(cr, ex, ey);
            int coils = 7;
            for (int i = 1; i <= coils; ++i) {
                double q = static_cast<double>(i) / coils;
                // The points step evenly from root to glove and are pushed 6 up on odd steps and 6
                // down on even ones, which makes the zigzag. With 7 steps the last one is odd and
                // ends 6 above the glove's centre.
                cairo_line_to(cr, ex + (gx - ex) * q, ey + (gy - ey) * q + (i % 2 ? -6 : 6));
            }
            // The path is kept for a second, thinner stroke: 1.8 of grey over 3.6 of ink leaves a
            // dark rim 0.9 wide on both sides.
            cairo_stroke_preserve(cr);
            Ink::Color(cr, Rgb{0.7, 0.72, 0.76});
            line(1.8);
            cairo_stroke(cr);
            if (reach > 0.05) {
                Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, gx + 6, gy, 12, 10); }, Rgb{0.88, 0.16, 0.16}, 1.5, ink, 2);
                Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, gx + 2, gy - 9, 6, 5); }, Rgb{0.88, 0.16, 0.16}, 1, ink, 1.6);
                Ink::Color(cr, Rgb{1, 1, 1});
                Ink::RoundRect(cr, gx - 8, gy - 5, 6, 10, 2);
                cairo_fill(cr);
            }
        }
    }

    // --- flower pot: a terracotta pot with a big daisy-like flower ---
    void flowerpot() {
        Rgb pot = l.color("pot", "#c8643c"), leaf = l.color("leaf", "#4f9a3a"), petal = l.color("petal", "#e8407a"),
            heart = l.color("heart", "#ffd23f");
        // Wilting is finished at 85% of the phase, so the last frames hold the drooped flower.
        // Sway is switched off for that look, and the other looks have wilt at 0, so the two
        // motions never mix.
        double wilt = l.look == "wilt" ? Ease(t / 0.85) : 0;
        double sway = l.look == "wilt" ? 0 : std::sin(t * 2 * M_PI) * 3;
        // Stem bends over as it wilts.
        double tipX = sway + 18 * wilt, tipY = -78 + 34 * wilt;
        Rgb stemColor = leaf.mix(Rgb{0.55, 0.45, 0.2}, wilt);
        // The stem starts at y = -30, below the pot's rim at -34. The pot is painted last and
        // hides that end.
        Ink::Limb(cr, {{0, -30}, {sway * 0.4 + 6 * wilt, -56 + 6 * wilt}, {tipX, tipY}}, 3.5, stemColor, ink, 1.4);
        for (int side = -1; side <= 1; side += 2) {
            double lx = side * 10 + sway * 0.3, ly = -46 + 10 * wilt;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, side * (0.6 + wilt * 0.9));
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, side * 6, 0, 8, 3.6); }, stemColor, 0.8, ink, 1.4);
            cairo_restore(cr);
        }
        // Petals: all there, then falling off one by one while wilting.
        Rgb p = petal.mix(Rgb{0.55, 0.4, 0.35}, wilt);
        int petals = 8;
        for (int i = 0; i < petals; ++i) {
            // Later petals go first. Petal 7 passes the 0.5 mark at wilt 0.0625, petal 0 only at
            // about 0.59, since 8 * wilt - 4.2 must exceed 0.5. With wilt 0 the value is never
            // above 0, so no petal falls in the other looks.
            double gone = wilt * petals - (petals - 1 - i) * 0.6;
            double a = i * 2 * M_PI / petals + wilt * 0.8;
            double px = tipX + std::cos(a) * 9, py = tipY + std::sin(a) * 9;
            if (gone > 0.5) {
                // A loose petal drifts further right the higher its index, which spreads the
                // fallen ones out, and the clamp at -5 keeps them lying just above the floor.
                px += 6 + i * 2;
                py = std::min(-5.0, py + gone * 30);
            }
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a);
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, 0, 0, 7, 4); }, p, 0.8, ink, 1.3);
            cairo_restore(cr);
        }
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Circle(k, tipX, tipY, 6); }, heart.mix(Rgb{0.5, 0.4, 0.2}, wilt), 1, ink, 1.5);
        if (l.look == "stink") {
            for (int i = 0; i < 3; ++i) {
                // Three wisps share one motion, a third of a loop apart. At t = 0 they stand at 0,
                // 1/3 and 2/3 of their climb of 40.
                double q = std::fmod(t + i / 3.0, 1.0);
                double x = tipX - 14 + i * 14 + std::sin(q * 6 + i) * 4, y = tipY - 8 - q * 40;
                cairo_push_group(cr);
                Ink::Color(cr, Rgb{0.45, 0.7, 0.2});
                line(3);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y + 8);
                cairo_curve_to(cr, x - 5, y + 4, x + 5, y, x, y - 5);
                cairo_stroke(cr);
                cairo_pop_group_to_source(cr);
                // The wisp fades as it rises and has vanished by the time q wraps to 0, so its
                // jump back down to the flower is not seen.
                cairo_paint_with_alpha(cr, 1 - q);
            }
        }
        // Pot with rim.
        Ink::Shaded(cr, [&](cairo_t* k) {
            cairo_move_to(k, -17, -28);
            cairo_line_to(k, 17, -28);
            cairo_line_to(k, 12, 0);
            cairo_line_to(k, -12, 0);
            cairo_close_path(k);
        }, pot, 2, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -20, -34, 40, 9, 2); }, pot.lighter(0.08), 1.2, ink, 2);
    }

    // --- armchair: 104 wide ---
    // --- upright piano: 150 wide, 130 tall, keyboard at 74 ---
    void piano() {
        Rgb wood = l.color("wood", "#4a2c20"), keys = l.color("keys", "#fbf8ee"), brass = l.color("brass", "#d9a441");
        const double w = 150, x0 = -w / 2;
        const bool tricked = l.look == "idle_tricked" || l.look == "use_tricked";
        // Legs, the case, the lid over the keys, the music rest.
        Ink::Color(cr, ink);
        for (double x : {x0 + 8, x0 + w - 16}) Ink::RoundRect(cr, x, -10, 8, 10, 2);
        cairo_fill(cr);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0, -130, w, 122, 6); }, wood, 3, ink, 2.6);
        Ink::Color(cr, wood.lighter(0.12));
        Ink::RoundRect(cr, x0 + 12, -118, w - 24, 34, 4);
        cairo_fill(cr);
        Ink::Color(cr, wood.darker(0.2));
        line(1.6);
        for (double x : {x0 + 40, x0 + w / 2, x0 + w - 40}) {
            cairo_move_to(cr, x, -116);
            cairo_line_to(cr, x, -86);
        }
        cairo_stroke(cr);
        // A sheet of music on the rest.
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::RoundRect(k, -22, -112, 44, 26, 1); }, keys, ink, 1.4);
        Ink::Color(cr, ink);
        line(0.8);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, -18, -106 + i * 5);
            cairo_line_to(cr, 18, -106 + i * 5);
        }
        cairo_stroke(cr);
        // The comma joins both calls into the one statement that forms the loop body, so each note
        // head is filled before the next is added.
        for (auto [x, y] : {std::pair{-12.0, -104.0}, {-3.0, -99.0}, {8.0, -101.0}})
            Ink::Circle(cr, x, y, 1.6), cairo_fill(cr);
        // The keyboard, keys dipping in turn while he plays.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x0 - 6, -78, w + 12, 10, 3); }, wood.darker(0.1), 1.5, ink, 2.2);
        Ink::Outlined(cr, [&](cairo_t* k) { cairo_rectangle(k, x0 + 2, -70, w - 4, 14); }, keys, ink, 1.6);
        const int white = 21;
        // The 21 white keys share 146 units, about 6.95 each, and make three runs of seven.
        const double kw = (w - 4) / white;
        const bool playing = l.look == "use" || l.look == "use_tricked";
        for (int i = 0; i < white; ++i) {
            const double x = x0 + 2 + i * kw;
            // Playing only darkens keys, which stay in place. The pattern changes 24 times over
            // the phase and takes every fifth key: at t = 0 these are 0, 5, 10, 15 and 20, one
            // step later 2, 7, 12 and 17.
            if (playing && static_cast<int>(t * 24 + i * 7) % 5 == 0) {
                Ink::Color(cr, keys.darker(0.25));
                cairo_rectangle(cr, x + 0.5, -70, kw - 1, 14);
                cairo_fill(cr);
            }
            Ink::Color(cr, ink);
            line(0.9);
            cairo_move_to(cr, x, -70);
            cairo_line_to(cr, x, -56);
            cairo_stroke(cr);
            // A black key straddles the line to the next white key, except after the third and
            // seventh of each run, as on a real keyboard. The last key, 20, has 20 % 7 = 6, so
            // nothing juts out past the right end.
            if (i % 7 != 2 && i % 7 != 6) {
                cairo_rectangle(cr, x + kw * 0.62, -70, kw * 0.7, 8);
                cairo_fill(cr);
            }
        }
        // Brass pedals and hinges.
        for (double x : {-10.0, 6.0}) {
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::RoundRect(k, x, -16, 8, 4, 1.5); }, brass, ink, 1.2);
        }
        if (tricked) {
            // Glue runs over the keys and drips off the front.
            Rgb glue = Rgb{0.96, 0.93, 0.72};
            // Once someone plays, the glue runs down steadily by up to 10; at rest it swells and
            // shrinks between 0 and 4. The keys end at y = -56 and a drip at -54 + drip, so it
            // hangs over the front edge even at its shortest.
            double drip = l.look == "use_tricked" ? Ease(t) * 10 : 4 * (0.5 + 0.5 * std::sin(t * 2 * M_PI));
            for (double x : {-40.0, -8.0, 26.0}) {
                Ink::Outlined(cr, [&](cairo_t* k) {
                    Ink::Ellipse(k, x, -66, 12, 4);
                    Ink::RoundRect(k, x - 3, -66, 6, 12 + drip, 3);
                }, glue, ink, 1.2);
            }
        }
    }

    // --- a tumbler on a shelf, false teeth soaking in it: 40 wide, 56 tall ---
    void teethglass() {
        const bool spicy = l.look == "idle_tricked", empty = l.look == "empty";
        Rgb shelf = l.color("shelf", "#8a5a36"), glass = l.color("glass", "#dff3fb");
        // Red water stands for the tricked glass. "empty" means that the teeth are gone; the water
        // is still drawn.
        Rgb water = spicy ? Rgb{0.9, 0.25, 0.18} : Rgb{0.62, 0.84, 0.95};
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -30, -8, 60, 8, 2); }, shelf, 1.2, ink, 2);
        Ink::Color(cr, glass, 0.85);
        cairo_move_to(cr, -16, -54);
        cairo_line_to(cr, 16, -54);
        cairo_line_to(cr, 13, -8);
        cairo_line_to(cr, -13, -8);
        cairo_close_path(cr);
        cairo_fill(cr);
        const double level = -40 + 1.5 * std::sin(t * 2 * M_PI);
        Ink::Color(cr, water, 0.85);
        // The surface moves between -41.5 and -38.5, where the tapering glass is about 15 wide on
        // either side, so a fixed half width of 15 fits its walls.
        cairo_move_to(cr, -15, level);
        cairo_line_to(cr, 15, level);
        cairo_line_to(cr, 13, -9);
        cairo_line_to(cr, -13, -9);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (!empty) {
            // Pink gums and a row of white teeth.
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -11, -30, 22, 12, 5); }, Rgb{0.94, 0.55, 0.6}, 1, ink, 1.4);
            Ink::Color(cr, Rgb{1, 1, 0.97});
            for (int i = 0; i < 5; ++i) {
                Ink::RoundRect(cr, -9.5 + i * 4, -24, 3.4, 5, 1);
            }
            cairo_fill(cr);
        }
        if (spicy) {
            // Steam off the hot water.
            Ink::Color(cr, Rgb{0.85, 0.85, 0.88}, 0.8);
            line(2);
            for (double x : {-6.0, 4.0}) {
                // Adding x to the angle puts the two wisps out of step with each other.
                double y0 = -58 - 3 * std::sin(t * 2 * M_PI + x);
                cairo_move_to(cr, x, y0);
                cairo_curve_to(cr, x + 4, y0 - 4, x - 4, y0 - 8, x, y0 - 12);
                cairo_stroke(cr);
            }
        }
        // The glass outline comes last, over water and teeth, and its path is left open so that no
        // line crosses the mouth.
        Ink::Color(cr, ink);
        line(2);
        cairo_move_to(cr, -16, -54);
        cairo_line_to(cr, -13, -8);
        cairo_line_to(cr, 13, -8);
        cairo_line_to(cr, 16, -54);
        cairo_stroke(cr);
    }

    // --- a dining table laid for one, its chair drawn out: 150 wide ---
    void steaktable() {
        Rgb wood = l.color("wood", "#7a4a2a"), cloth = l.color("cloth", "#f4efe4"), meat = Rgb{0.55, 0.26, 0.16};
        // The chair on the left.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -72, -96, 10, 96, 3); }, wood, 1.5, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -72, -48, 40, 8, 2); }, wood, 1.2, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -38, -40, 6, 40, 2); }, wood, 1, ink, 1.8);
        if (l.look == "idle_tricked") {
            // Pins points up on the seat.
            for (int i = 0; i < 5; ++i) {
                // Five pins from x = -68 to -38 stay within the seat, which spans -72 to -32.
                // Their points reach 7 above its top at -48.
                const double x = -68 + i * 7.5;
                Ink::Color(cr, Rgb{0.78, 0.8, 0.82});
                line(1.4);
                cairo_move_to(cr, x, -48);
                cairo_line_to(cr, x, -55);
                cairo_stroke(cr);
                Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x, -49, 2.4); }, Rgb{0.88, 0.28, 0.28}, ink, 1);
            }
        }
        // The table with its cloth.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -24, -62, 8, 62, 2); }, wood, 1, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, 58, -62, 8, 62, 2); }, wood, 1, ink, 2);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -30, -70, 102, 10, 2); }, cloth, 1.5, ink, 2.2);
        Ink::Color(cr, cloth.darker(0.08));
        cairo_rectangle(cr, -28, -60, 98, 14);
        cairo_fill(cr);
        // Plate, knife and fork, the steak going as he eats.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, 10, -74, 22, 6); }, Rgb{1, 1, 1}, 1, ink, 1.6);
        double left = 1;
        // Eating stops at 0.15 of the steak, so a scrap is still there on the last frame. The bare
        // plate is the separate "empty" look.
        if (l.look == "eating") left = 1 - 0.85 * t;
        else if (l.look == "empty") left = 0;
        if (left > 0.02) {
            // The steak shrinks from both ends, faster from the right: whole it spans -5 to 25,
            // and at 0.15 about 2.7 to 7.2. The check above keeps a steak of no width from being
            // drawn.
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::Ellipse(k, 10 - 6 * (1 - left), -78, 15 * left, 5.5); }, meat, 1.2, ink, 1.4);
            Ink::Color(cr, meat.darker(0.3));
            line(1.2);
            cairo_move_to(cr, 2, -79);
            cairo_line_to(cr, 2 + 12 * left, -77);
            cairo_stroke(cr);
        }
        Ink::Limb(cr, {{-18, -72}, {-14, -86}}, 2.4, Rgb{0.75, 0.77, 0.8}, ink, 1);
        Ink::Limb(cr, {{38, -72}, {34, -88}}, 2.4, Rgb{0.75, 0.77, 0.8}, ink, 1);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, 48, -92, 8, 20, 2); }, Rgb{0.55, 0.16, 0.2}, 1, ink, 1.4);
    }

    void armchair() {
        Rgb cloth = l.color("cloth", "#7b3f8c"), cushion = l.color("cushion", "#9a58ab"), wood = l.color("wood", "#6b4528");
        bool trickedUse = l.look == "use_tricked";
        // The seat gives by up to 4 under the sitter. The cushion loses the same amount of height
        // that its top sinks, so its bottom edge stays at y = -36; flat works the same way with 6
        // in the burst.
        double squash = l.look == "use" ? Bump(t, 0.1, 0.9) * 4 : 0;
        Ink::Color(cr, ink);
        for (double x : {-40.0, 34.0}) Ink::RoundRect(cr, x, -8, 6, 8, 2);
        cairo_fill(cr);
        Ink::Color(cr, wood);
        for (double x : {-39.0, 35.0}) Ink::RoundRect(cr, x, -8, 4, 7, 1);
        cairo_fill(cr);
        // Back, seat, cushion, arms.
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -40, -100, 80, 70, 14); }, cloth, 3, ink, 2.4);
        Ink::Color(cr, cloth.darker(0.25));
        line(1.6);
        for (double x : {-14.0, 14.0}) {
            cairo_move_to(cr, x, -92);
            cairo_line_to(cr, x, -40);
        }
        cairo_stroke(cr);
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -46, -40, 92, 32, 8); }, cloth, 2.5, ink, 2.4);
        double pop = trickedUse ? Bump(t, 0.15, 0.6) : 0;
        double flat = trickedUse ? Ease((t - 0.2) / 0.3) : 0;
        const bool primed = l.look == "primed";
        if (primed) {
            // The cushion is lifted at its left end: the springs show beneath.
            Ink::Color(cr, Rgb{0.55, 0.56, 0.6});
            line(1.6);
            for (double x : {-26.0, -12.0}) {
                cairo_move_to(cr, x, -38);
                for (int i = 1; i <= 4; ++i) cairo_line_to(cr, x + (i % 2 ? 4 : -4), -38 - i * 3.5);
                cairo_stroke(cr);
            }
            // This turns the cushion about its right end at (36, -44). A positive angle is
            // clockwise with y down, so the left end, 72 away, rises by about 72 * sin(0.28) = 20
            // and uncovers the springs. The restore after the cushion must run under the same
            // condition.
            cairo_save(cr);
            cairo_translate(cr, 36, -44);
            cairo_rotate(cr, 0.28);
            cairo_translate(cr, -36, 44);
        }
        Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, -36, -52 + squash + 6 * flat, 72, 16 - squash - 6 * flat, 7); },
                    cushion, 1.8, ink, 2);
        if (primed) cairo_restore(cr);
        for (double x : {-56.0, 36.0}) {
            Ink::Shaded(cr, [&](cairo_t* k) { Ink::RoundRect(k, x, -62, 20, 56, 9); }, cloth.lighter(0.05), 2, ink, 2.4);
        }
        // During the tricked use the pins are shown only until t = 0.2, when the cushion starts to
        // flatten. They are drawn after it so that heads and points lie on top.
        if (l.look == "idle_tricked" || (trickedUse && t < 0.2)) {
            // Pins poke up through the cushion, glinting.
            for (int i = 0; i < 5; ++i) {
                double x = -24 + i * 12, y = -52;
                Ink::Color(cr, Rgb{0.75, 0.77, 0.8});
                line(1.4);
                cairo_move_to(cr, x, y + 4);
                cairo_line_to(cr, x, y - 7);
                cairo_stroke(cr);
                Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x, y + 4, 1.8); }, Rgb{0.9, 0.2, 0.2}, ink, 0.8);
                // The glint goes by the frame number and so moves on with each cell: frame 0
                // lights pins 0 and 3, frame 1 pin 2, frame 2 pins 1 and 4.
                if ((i + l.frame) % 3 == 0) {
                    Ink::Color(cr, Rgb{1, 1, 0.85});
                    Ink::Star(cr, x, y - 8, 3.5, 1, 4);
                    cairo_fill(cr);
                }
            }
        }
        if (trickedUse) {
            // The cushion bursts: feathers everywhere.
            for (int i = 0; i < 9; ++i) {
                // Angles come from the index instead of random numbers, so each feather keeps its
                // own path from cell to cell.
                double a = i * 0.7 + 0.3;
                double d = 10 + 34 * Ease(t / 0.6);
                // Feathers fly out from 10 to 44 units over the first 60% of the phase, and from
                // the halfway point they sink by up to 40.
                double x = std::cos(a) * d * 1.2, y = -52 - std::abs(std::sin(a)) * d + 40 * Ease((t - 0.5) / 0.5);
                // Nothing flies before the burst begins. The test doesn't depend on i, so it ends
                // the loop on the first pass or not at all; later, flat keeps the feathers in view
                // after pop has died away.
                if (pop + flat <= 0.01) break;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a + t * 3);
                Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, 0, 0, 5, 2); }, Rgb{0.98, 0.98, 0.96}, ink, 0.9);
                cairo_restore(cr);
            }
            if (pop > 0.3) {
                Ink::Outlined(cr, [&](cairo_t* k) { Ink::Star(k, 0, -58, 16 * pop, 7 * pop, 9); }, Rgb{1, 0.9, 0.4}, ink, 1.4);
            }
        }
    }

    // --- bucket ---
    void bucket() {
        Rgb metal = l.color("metal", "#9fb0bb"), water = l.color("water", "#5fb4e8");
        // Looks other than "idle" hold water, including "idle_tricked".
        bool full = l.look != "idle";
        double tip = l.look == "use_tricked" ? Ease(t / 0.35) : 0;
        cairo_save(cr);
        // It tips over its right foot.
        cairo_translate(cr, 15, 0);
        // Moving the origin to the right foot at (15, 0) and back makes that corner the pivot. A
        // full tip is 1.35 radians, about 77 degrees to the right.
        cairo_rotate(cr, tip * 1.35);
        cairo_translate(cr, -15, 0);
        Ink::Color(cr, ink);
        line(2);
        cairo_new_path(cr);
        cairo_arc(cr, 0, -38, 20, M_PI * 1.05, M_PI * 1.95);
        cairo_stroke(cr);
        Ink::Shaded(cr, [&](cairo_t* k) {
            cairo_move_to(k, -20, -38);
            cairo_line_to(k, 20, -38);
            cairo_line_to(k, 15, 0);
            cairo_line_to(k, -15, 0);
            cairo_close_path(k);
        }, metal, 2, ink, 2);
        Ink::Color(cr, metal.darker(0.25));
        line(1.3);
        for (double y : {-28.0, -10.0}) {
            cairo_move_to(cr, -18 + (y + 38) * 0.12, y);
            cairo_line_to(cr, 18 - (y + 38) * 0.12, y);
        }
        cairo_stroke(cr);
        // From a tip of 0.5 on, the mouth shows the dark inside in place of water.
        Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, 0, -38, 20, 5); }, full && tip < 0.5 ? water : metal.darker(0.4), ink, 1.8);
        if (full && tip < 0.5) {
            double r = std::sin(t * 2 * M_PI) * 3;
            Ink::Color(cr, Rgb{1, 1, 1}, 0.7);
            line(1.2);
            cairo_new_path(cr);
            Ink::Ellipse(cr, r, -38, 8, 2);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The restore above has undone the tilt, so puddle and drops are placed in upright floor
        // coordinates.
        if (tip > 0.3) {
            // The water slops out onto the floor.
            double s = Ease((t - 0.3) / 0.4);
            // As s goes from 0 to 1, the puddle's centre slides from 40 to 50 and its half width
            // grows from 10 to 36, so it spreads mainly to the right, away from the bucket.
            Ink::Outlined(cr, [&](cairo_t* k) { Ink::Ellipse(k, 40 + 10 * s, -1, 10 + 26 * s, 3 + 3 * s); }, water, ink, 1.4);
            for (int i = 0; i < 5; ++i) {
                double q = std::fmod(s + i * 0.2, 1.0);
                // A drop starts at -30, is at -38 halfway and would end at 10; the clamp to -2
                // stops it at the floor.
                double x = 30 + i * 9, y = -30 + 40 * q * q - 18 * std::sin(q * M_PI);
                // The drops wrap round through fmod, so without this stop they would still be
                // flying over a finished puddle.
                if (s < 0.98) {
                    Ink::Outlined(cr, [&](cairo_t* k) { Ink::Circle(k, x, std::min(y, -2.0), 3); }, water, ink, 1);
                }
            }
        }
    }
};

}  // namespace

namespace {

// This drawing has no entry in looks() and no resting picture. Has, HasLook and Paint each treat
// it by name.
constexpr const char* kReadyMark = "ready_mark";

// The sign over a thing Grumbold is about to use: a yellow arrow bobbing
// down at it, its tip on the anchor.
void ReadyMark(cairo_t* cr, double pulse) {
    const Rgb yellow{1.0, 0.84, 0.16}, ink{0.16, 0.11, 0.09};
    // The tip hovers 2 above the anchor at pulse 0 and 8 above it at pulse 1.
    const double lift = 6 * pulse;
    Ink::Outlined(cr, [&](cairo_t* k) {
        cairo_move_to(k, 0, -2 - lift);
        cairo_line_to(k, -15, -20 - lift);
        cairo_line_to(k, -6, -20 - lift);
        cairo_line_to(k, -6, -36 - lift);
        cairo_line_to(k, 6, -36 - lift);
        cairo_line_to(k, 6, -20 - lift);
        cairo_line_to(k, 15, -20 - lift);
        cairo_close_path(k);
    }, yellow, ink, 2.2);
}

// The thing at rest with a warm glow round its edge that swells and fades.
void GlowingIdle(cairo_t* cr, const ItemLook& l, double pulse) {
    // The copy keeps the colour overrides, and a single frame pins the phase to 0, so the thing
    // stands still while it glows. Changing the look also ends the recursion: the inner Paint call
    // no longer sees "ready".
    ItemLook idle = l;
    idle.look = "idle";
    idle.frame = 0;
    idle.frames = 1;
    // A recording surface without extents is unbounded, so parts at negative coordinates round the
    // anchor are kept. It needs alpha because the glow uses the picture's coverage as a mask.
    cairo_surface_t* shape = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(shape);
    // A new context starts with cairo's default join and cap. Taking over the caller's makes the
    // thing look the same as when it is painted directly.
    cairo_set_line_join(rc, cairo_get_line_join(cr));
    cairo_set_line_cap(rc, cairo_get_line_cap(cr));
    ItemPainter::Paint(rc, idle);
    cairo_destroy(rc);
    // The glow stays above the floor the thing stands on.
    cairo_save(cr);
    // Clipping to y below 0 cuts the glow at floor level. The restore further down lifts the clip
    // again before the thing itself is painted.
    cairo_rectangle(cr, -1000, -1000, 2000, 1000);
    cairo_clip(cr);
    // The overlapping copies are gathered at full strength and faded once as a group. Fading them
    // one by one would make the glow denser wherever they overlap.
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 1.0, 0.86, 0.25);
    const double reach = 3 + 2.5 * pulse;
    for (int i = 0; i < 16; ++i) {
        // Sixteen copies of the silhouette, 22.5 degrees apart and shifted by 3 to 5.5 units,
        // together form an even rim.
        const double a = i * M_PI / 8;
        cairo_mask_surface(cr, shape, reach * std::cos(a), reach * std::sin(a));
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45 + 0.5 * pulse);
    cairo_restore(cr);
    // The picture goes over the glow at full strength, so just the part outside its edge is seen.
    cairo_set_source_surface(cr, shape, 0, 0);
    cairo_paint(cr);
    // This gives up our own reference; cr holds one for as long as the surface is its source.
    cairo_surface_destroy(shape);
}

}  // namespace

bool ItemPainter::Has(const std::string& drawing) {
    // This must name the same painters that Paint can reach, or a drawing would be reported as
    // known and then leave its cell blank.
    return drawing == kReadyMark || looks().count(drawing) || DoorPainter::Has(drawing) ||
           ContainerPainter::Has(drawing) || DogPainter::Has(drawing);
}

bool ItemPainter::HasLook(const std::string& drawing, const std::string& look) {
    if (drawing == kReadyMark) return look == "ready";
    // Anything with a look at rest can glow when it is about to be used.
    if (look == "ready") return HasLook(drawing, "idle");
    if (DoorPainter::Has(drawing)) return DoorPainter::HasLook(look);
    if (ContainerPainter::Has(drawing)) return ContainerPainter::HasLook(drawing, look);
    if (DogPainter::Has(drawing)) return DogPainter::HasLook(look);
    // An unknown drawing gives false instead of gaining an empty entry, as operator[] would do on
    // a map that can be changed.
    auto it = looks().find(drawing);
    return it != looks().end() && it->second.count(look);
}

void ItemPainter::Paint(cairo_t* cr, const ItemLook& l) {
    // This comes before the choice of painter, so that things drawn elsewhere can glow too.
    if (l.look == "ready") {
        // One swell per loop: the last cell leads back into the first.
        const double pulse = 0.5 - 0.5 * std::cos(2 * M_PI * l.frame / std::max(1, l.frames));
        // The pulse divides by frames, not by frames - 1 as phase() does, so the peak isn't
        // followed by a doubled rest cell. With 8 frames it is 0 at frame 0, 1 at frame 4 and
        // about 0.15 at frame 7. A frame count of 0 is treated as 1.
        if (l.drawing == kReadyMark)
            ReadyMark(cr, pulse);
        else
            GlowingIdle(cr, l, pulse);
        return;
    }
    if (DoorPainter::Has(l.drawing)) {
        DoorPainter::Paint(cr, l);
        return;
    }
    if (ContainerPainter::Has(l.drawing)) {
        ContainerPainter::Paint(cr, l);
        return;
    }
    if (DogPainter::Has(l.drawing)) {
        DogPainter::Paint(cr, l);
        return;
    }
    Draw d{cr, l, l.color("outline", "#2a1c16"), l.phase()};
    // Line widths, colours and transforms set while drawing are undone here, so they don't carry
    // over to the caller's next cell. A name that matches no branch paints nothing.
    cairo_save(cr);
    if (l.drawing == "fridge") d.fridge();
    else if (l.drawing == "flowerpot") d.flowerpot();
    else if (l.drawing == "armchair") d.armchair();
    else if (l.drawing == "bucket") d.bucket();
    else if (l.drawing == "piano") d.piano();
    else if (l.drawing == "teethglass") d.teethglass();
    else if (l.drawing == "steaktable") d.steaktable();
    cairo_restore(cr);
}

}  // namespace artgen
