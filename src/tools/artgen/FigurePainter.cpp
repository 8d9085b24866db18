/*
 * Paints one posed figure from joint positions that Rig::Solve works out once, when the Painter is
 * built. The parts are sorted by depth and drawn back to front; a leg goes on to draw its foot, an
 * arm its hand, and hand 0 the prop. All of this lands in a cairo group, so that dimming touches
 * the figure's own pixels and not the background, and the effects are added on top afterwards. The
 * geometry has y up and cairo has y down, so y is negated wherever a point is handed to cairo.
 */
#include "tools/artgen/FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/EffectPainter.h"
#include "tools/artgen/HeadPainter.h"
#include "tools/artgen/Ink.h"
#include "tools/artgen/Rig.h"

namespace artgen {

namespace {

using P = FigureGeometry::P;
Ink::Pt S(P p) { return {p.x, -p.y}; }

bool sideView(Facing f) { return f == Facing::Left || f == Facing::Right; }

// Lives for a single Paint call: style and pose are held by reference and must outlast it. Sizes
// from the style are multiplied by pose.scale at each use, while the points in g are used as they
// come from the rig.
struct Painter {
    cairo_t* cr;
    const FigureStyle& s;
    const Pose& pose;
    FigureGeometry g;
    Rgb ink;
    double ow;
    // Chooses between the two outfits: slippers, vest and rolled sleeves, or sneakers, striped
    // shirt and short sleeves.
    bool grumbold;

    Painter(cairo_t* c, const FigureStyle& st, const Pose& p)
        : cr(c), s(st), pose(p), g(Rig::Solve(st, p)), ink(st.color("outline")), ow(st.outline * p.scale),
          grumbold(st.build == "grumbold") {}

    // The far limbs of a side view sit in shadow.
    Rgb shade(const Rgb& c, int i, bool leg) const {
        if (!sideView(pose.facing)) return c;
        double mine = leg ? g.legDepth[i] : g.armDepth[i];
        double other = leg ? g.legDepth[1 - i] : g.armDepth[1 - i];
        // The comparison is strict, so two limbs at equal depth both keep their full colour.
        return mine < other ? c.darker(0.16) : c;
    }

    // Picks the drawing from the heel-to-toe distance on screen rather than from the facing, so a
    // foot that turns during a motion gets the view that fits it.
    void foot(int i) {
        P a = g.ankle[i], t = g.toe[i], h = g.heel[i];
        double dx = t.x - h.x, dy = t.y - h.y;
        double len = std::hypot(dx, dy);
        double fh = s.footHeight * pose.scale;
        Rgb main = shade(s.color(grumbold ? "slipper" : "sneaker"), i, true);
        Rgb trim = shade(s.color(grumbold ? "slipper_trim" : "sole"), i, true);
        // Below 45% of its full length the foot counts as pointing towards or away from the
        // viewer: with foot and heel adding up to 20 at scale 1, that is anything under 9. This
        // branch also takes the zero-length foot, which would otherwise divide by zero below.
        if (len < (s.footLength + s.heelLength) * pose.scale * 0.45) {
            // Seen from the front or back: a rounded toe cap under the leg.
            double w = s.legWidth * pose.scale * 0.75;
            // The cap's centre sits 0.55 foot heights below the ankle on screen. The trim is
            // painted first, so the cap covers its middle and leaves at most a rim at the sides.
            double cy = -(a.y - fh * 0.55);
            bool front = g.footDepth[i] > 0;
            double ry = fh * (front ? 1.25 : 1.0);
            cairo_new_path(cr);
            Ink::Ellipse(cr, a.x, cy + fh * 0.35, w + 1.2, ry * 0.55);
            Ink::Color(cr, trim);
            cairo_fill(cr);
            Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, a.x, cy, w, ry); }, main, 1.2, ink, ow);
            if (!grumbold && front) {
                Ink::Color(cr, trim);
                cairo_set_line_width(cr, 1.1 * pose.scale);
                cairo_move_to(cr, a.x - w * 0.5, cy - ry * 0.2);
                cairo_line_to(cr, a.x + w * 0.5, cy - ry * 0.2);
                cairo_stroke(cr);
            }
            return;
        }
        // Side view: a shoe drawn in its own frame, u from heel to toe, y up negative.
        double ux = dx / len, uy = dy / len;
        double nx = -uy, ny = ux;
        // Keeps the normal pointing up. A foot facing left has ux = -1, which gives the normal (0,
        // -1); without the flip to (0, 1) the shoe would hang upside down.
        if (ny < 0) { nx = -nx; ny = -ny; }
        double k = pose.scale;
        double toeLen = s.footLength * k, heelLen = s.heelLength * k;
        double tall = (grumbold ? 1.35 : 1.9) * fh;
        cairo_save(cr);
        cairo_matrix_t m;
        // Maps the shoe's x axis to the heel-to-toe direction and its negative y to the upward
        // normal, with the origin on the sole, one foot height beneath the ankle. For a level foot
        // facing left the axes become (-1, 0) and (0, 1), a plain mirror image, so one shoe shape
        // serves both directions.
        cairo_matrix_init(&m, ux, -uy, -nx, ny, a.x - nx * fh, -(a.y - ny * fh));
        cairo_transform(cr, &m);
        auto shoe = [&](cairo_t* c) {
            cairo_move_to(c, -heelLen, 0);
            cairo_line_to(c, toeLen, 0);
            cairo_curve_to(c, toeLen + 2.5 * k, 0, toeLen + 2.5 * k, -tall * 0.55, toeLen - 2 * k, -tall * 0.7);
            cairo_curve_to(c, toeLen * 0.45, -tall * 0.8, 2 * k, -tall * 0.95, 0, -tall);
            cairo_line_to(c, -heelLen + 0.5 * k, -tall * 0.95);
            cairo_curve_to(c, -heelLen - 1.5 * k, -tall * 0.7, -heelLen - 1.5 * k, -tall * 0.1, -heelLen, 0);
            cairo_close_path(c);
        };
        Ink::Shaded(cr, shoe, main, 1.0 * k, ink, 0);
        // Sole (sneakers) or trim (slippers), then the outline over both.
        Ink::Color(cr, trim);
        cairo_rectangle(cr, -heelLen - 2 * k, -(grumbold ? 1.6 : 2.4) * k, toeLen + heelLen + 5 * k, 4 * k);
        cairo_save(cr);
        // cairo_clip takes the whole current path, and cairo_save does not set a path aside, so it
        // is emptied first to leave the shoe alone as the clip. The inner save lets the restore
        // below lift that clip before the outline, whose outer half would otherwise be cut off.
        cairo_new_path(cr);
        shoe(cr);
        cairo_clip(cr);
        // The strip is 4k high, but the clip ends at the ground line y = 0, so 2.4k of it shows as
        // a sneaker's sole and 1.6k as a slipper's trim.
        cairo_rectangle(cr, -heelLen - 2 * k, -(grumbold ? 1.6 : 2.4) * k, toeLen + heelLen + 5 * k, 4 * k);
        cairo_fill(cr);
        if (!grumbold) {
            Ink::Color(cr, trim);
            cairo_set_line_width(cr, 1.0 * k);
            cairo_move_to(cr, toeLen * 0.15, -tall * 0.85);
            cairo_line_to(cr, toeLen * 0.35, -tall * 0.55);
            cairo_move_to(cr, toeLen * 0.35, -tall * 0.8);
            cairo_line_to(cr, toeLen * 0.55, -tall * 0.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        shoe(cr);
        Ink::Color(cr, ink);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        if (grumbold) {
            // Drawn once the clip is gone and after the outline, so that neither cuts into the
            // ball.
            Ink::Outlined(cr, [&](cairo_t* c) { Ink::Circle(c, toeLen * 0.5, -tall * 0.8, 2.6 * k); }, trim, ink,
                          ow * 0.6);
        }
        cairo_restore(cr);
    }

    // Draws the trouser leg from hip to ankle, then the turn-up, and the foot last so that the
    // shoe lies over the trouser end.
    void leg(int i) {
        Rgb cloth = shade(s.color("trousers"), i, true);
        double w = s.legWidth * pose.scale;
        Ink::Limb(cr, {S(g.hip[i]), S(g.knee[i]), S(g.ankle[i])}, w, cloth, ink, ow);
        // Turn-up at the ankle.
        P k = g.knee[i], a = g.ankle[i];
        // The floor of 1e-6 avoids dividing by zero when knee and ankle fall on the same point;
        // the turn-up then shrinks to nothing at the ankle.
        double dx = a.x - k.x, dy = a.y - k.y, len = std::max(1e-6, std::hypot(dx, dy));
        P c{a.x - dx / len * 3.0 * pose.scale, a.y - dy / len * 3.0 * pose.scale};
        Ink::Color(cr, cloth.darker(0.25));
        cairo_set_line_width(cr, 1.2 * pose.scale);
        // The line runs at right angles to the shin, half a leg width to each side. For a shin
        // pointing straight down, dx = 0 and dy = -len, so it goes level from c.x + w/2 to c.x -
        // w/2.
        cairo_move_to(cr, c.x - dy / len * w * 0.5, -(c.y + dx / len * w * 0.5));
        cairo_line_to(cr, c.x + dy / len * w * 0.5, -(c.y - dx / len * w * 0.5));
        cairo_stroke(cr);
        foot(i);
    }

    // Draws the palm and its gesture along (ux, uy), the unit direction from elbow to hand with y
    // up. When both points coincide the direction is zero and the palm is simply centred on the
    // hand point.
    void hand(int i) {
        P h = g.hand[i];
        Rgb skin = shade(s.color("skin"), i, false);
        double r = s.handRadius * pose.scale;
        Pose::Hand kind = i == 0 ? pose.handA : pose.handB;
        P e = g.elbow[i];
        double dx = h.x - e.x, dy = h.y - e.y, len = std::max(1e-6, std::hypot(dx, dy));
        double ux = dx / len, uy = dy / len;
        if (kind == Pose::Hand::Point) {
            // The finger goes down before the palm, which then covers its base.
            Ink::Limb(cr, {S(h), {h.x + ux * r * 1.9, -(h.y + uy * r * 1.9)}}, r * 0.55, skin, ink, ow * 0.8);
        }
        if (kind == Pose::Hand::Fist) r *= 1.05;
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Circle(c, h.x + ux * r * 0.3, -(h.y + uy * r * 0.3), r); }, skin, 1.0,
                    ink, ow * 0.85);
        if (kind == Pose::Hand::Fist) {
            Ink::Color(cr, ink);
            cairo_set_line_width(cr, 0.9 * pose.scale);
            double cx = h.x + ux * r * 0.3, cy = h.y + uy * r * 0.3;
            // Three finger lines, spaced 0.38 r across the fist. They run from 0.45 r to 0.8 r
            // ahead of its centre, so the outer ones end about 0.89 r out and stay inside the
            // circle.
            for (int k = -1; k <= 1; ++k) {
                double px = cx + ux * r * 0.45 - uy * k * r * 0.38, py = cy + uy * r * 0.45 + ux * k * r * 0.38;
                cairo_move_to(cr, px, -py);
                cairo_line_to(cr, px + ux * r * 0.35, -(py + uy * r * 0.35));
            }
            cairo_stroke(cr);
        } else if (kind == Pose::Hand::Open) {
            // A thumb so the hand does not read as a ball.
            double tx = h.x + ux * r * 0.2 + uy * r * 0.9, ty = h.y + uy * r * 0.2 - ux * r * 0.9;
            // Side B has its thumb on the other side. With both arms hanging straight down, A's
            // thumb lies 0.9 r to the left on screen and B's 0.9 r to the right.
            if (i == 1) { tx = h.x + ux * r * 0.2 - uy * r * 0.9; ty = h.y + uy * r * 0.2 + ux * r * 0.9; }
            Ink::Outlined(cr, [&](cairo_t* c) { Ink::Ellipse(c, tx, -ty, r * 0.42, r * 0.42); }, skin, ink, ow * 0.7);
        }
        // Drawn last so that the prop lies over the palm. It is sized from r, which a fist has
        // already enlarged by 5%.
        if (i == 0 && pose.prop != Pose::Prop::None) prop(h, ux, uy, r);
    }

    void prop(P h, double ux, double uy, double r) {
        // From here on y points down as in cairo, so a step along the arm adds ux to x but
        // subtracts uy from y.
        double x = h.x, y = -h.y;
        switch (pose.prop) {
            case Pose::Prop::Magnifier: {
                // The handle ends 2.6 r from the hand. The lens has its centre at 4 r and a radius
                // of 1.6 r, so its near rim is at 2.4 r and covers the handle's end.
                double lx = x + ux * r * 2.6, ly = y - uy * r * 2.6;
                Ink::Limb(cr, {{x, y}, {lx, ly}}, 2.4 * pose.scale, Rgb{0.45, 0.27, 0.12}, ink, ow * 0.6);
                Ink::Outlined(cr, [&](cairo_t* c) { Ink::Circle(c, lx + ux * r * 1.4, ly - uy * r * 1.4, r * 1.6); },
                              Rgb{0.75, 0.9, 1.0}, ink, ow * 1.2);
                Ink::Color(cr, Rgb{1, 1, 1}, 0.8);
                Ink::Circle(cr, lx + ux * r * 1.4 - r * 0.5, ly - uy * r * 1.4 - r * 0.5, r * 0.35);
                cairo_fill(cr);
                break;
            }
            case Pose::Prop::Gift: {
                // The box ignores the arm's direction and stays upright. Its half height is 1.3 r
                // and its centre 1.6 r up, so its bottom is 0.3 r above the hand point.
                double cx = x, cy = y - r * 1.6;
                Ink::Shaded(cr, [&](cairo_t* c) { Ink::RoundRect(c, cx - r * 1.3, cy - r * 1.3, r * 2.6, r * 2.6, 1.5); },
                            Rgb{0.98, 0.78, 0.2}, 1.0, ink, ow * 0.8);
                Ink::Color(cr, Rgb{0.85, 0.2, 0.25});
                cairo_rectangle(cr, cx - r * 0.3, cy - r * 1.3, r * 0.6, r * 2.6);
                cairo_fill(cr);
                break;
            }
            case Pose::Prop::Wrench: {
                double ex = x + ux * r * 3.2, ey = y - uy * r * 3.2;
                // The shaft starts r behind the hand and ends 3.2 r ahead of it, so the hand seems
                // to grip it rather than touch its end.
                Ink::Limb(cr, {{x - ux * r, y + uy * r}, {ex, ey}}, 3.0 * pose.scale, Rgb{0.72, 0.74, 0.78}, ink,
                          ow * 0.6);
                Ink::Outlined(cr, [&](cairo_t* c) { Ink::Circle(c, ex, ey, r * 0.9); }, Rgb{0.72, 0.74, 0.78}, ink,
                              ow * 0.6);
                break;
            }
            case Pose::Prop::None: break;
        }
    }

    // Layers the arm from the skin outwards: bare limb over the full length, wider sleeve on top,
    // then stripe or cuff, and the hand last of all.
    void arm(int i) {
        Rgb skin = shade(s.color("skin"), i, false);
        Rgb sleeve = shade(s.color("shirt"), i, false);
        double w = s.armWidth * pose.scale;
        P sh = g.shoulder[i], el = g.elbow[i];
        // Where the sleeve ends along the upper arm: at the elbow for grumbold, just past halfway
        // for the others.
        P mid{sh.x + (el.x - sh.x) * (grumbold ? 1.0 : 0.55), sh.y + (el.y - sh.y) * (grumbold ? 1.0 : 0.55)};
        Ink::Limb(cr, {S(sh), S(el), S(g.hand[i])}, w * 0.86, skin, ink, ow);
        Ink::Limb(cr, {S(sh), S(mid)}, w * 1.25, sleeve, ink, ow);
        if (!grumbold) {
            // A stripe on the short sleeve.
            Ink::Color(cr, shade(s.color("stripe"), i, false));
            cairo_set_line_width(cr, w * 1.25);
            // Round caps would lengthen this wide stroke by half its width at either end and swell
            // the stripe into a blob. The fractions are of the sleeve, not the arm: 0.45 to 0.7 of
            // a sleeve that covers 0.55 means about 25% to 39% of the upper arm.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            P a{sh.x + (mid.x - sh.x) * 0.45, sh.y + (mid.y - sh.y) * 0.45};
            P b{sh.x + (mid.x - sh.x) * 0.7, sh.y + (mid.y - sh.y) * 0.7};
            cairo_move_to(cr, a.x, -a.y);
            cairo_line_to(cr, b.x, -b.y);
            cairo_stroke(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        } else {
            // Rolled-up cuff at the elbow.
            P c0{sh.x + (el.x - sh.x) * 0.82, sh.y + (el.y - sh.y) * 0.82};
            P c1{sh.x + (el.x - sh.x) * 0.98, sh.y + (el.y - sh.y) * 0.98};
            Ink::Limb(cr, {S(c0), S(c1)}, w * 1.12, sleeve.darker(0.08), ink, ow * 0.7);
        }
        hand(i);
    }

    // The torso drawn in its own frame: x across, y from the hips (0) up to the shoulders (-len).
    void torso() {
        P pv = g.pelvis, ch = g.chest;
        double dx = ch.x - pv.x, dy = ch.y - pv.y;
        double len = std::hypot(dx, dy);
        // With dx first, this is the lean away from upright, positive to the right, which matches
        // cairo's clockwise rotation. A chest straight above the pelvis gives 0, and one at (10,
        // 10) from it gives 45 degrees.
        double angle = std::atan2(dx, dy);
        bool side = sideView(pose.facing);
        double k = pose.scale;
        double half = (side ? s.sideDepth : s.chestWidth) * 0.5 * k;
        double waist = (side ? s.sideDepth : s.waistWidth) * 0.5 * k;
        double hips = (side ? s.sideDepth * 0.9 : s.hipWidth) * 0.5 * k;
        double belly = s.belly * k;
        double front = pose.facing == Facing::Left ? -1 : 1;  // screen side the chest points to in side views
        // The shape reaches 6k below the pelvis and 4k above the chest, so it overlaps the tops of
        // the legs and the base of the neck and no gap opens at the joints.
        double bottom = 6 * k, top = -len - 4 * k;

        cairo_save(cr);
        cairo_translate(cr, pv.x, -pv.y);
        cairo_rotate(cr, angle);
        auto shape = [&](cairo_t* c) {
            // In a side view the whole belly goes to the front and none to the back; otherwise 35%
            // goes to each side. A belly of 10 adds 10 ahead in profile, or 3.5 left and 3.5 right
            // from the front.
            double bulgeRight = side ? (front > 0 ? belly : 0) : belly * 0.35;
            double bulgeLeft = side ? (front < 0 ? belly : 0) : belly * 0.35;
            double right = waist + bulgeRight, left = waist + bulgeLeft;
            cairo_move_to(c, -hips, bottom);
            cairo_curve_to(c, -left - 2 * k, bottom - len * 0.25, -left - 1 * k, top + len * 0.45, -half, top + 6 * k);
            cairo_curve_to(c, -half + 1 * k, top, -half * 0.5, top - 1 * k, 0, top - 1 * k);
            cairo_curve_to(c, half * 0.5, top - 1 * k, half - 1 * k, top, half, top + 6 * k);
            cairo_curve_to(c, right + 1 * k, top + len * 0.45, right + 2 * k, bottom - len * 0.25, hips, bottom);
            cairo_close_path(c);
        };
        Rgb outline = ink;
        if (grumbold) {
            // Filled with an outline width of 0 because the clothes still have to be painted over
            // it; the ink follows at the end of the method.
            Ink::Shaded(cr, shape, s.color("vest"), 2.0 * k, outline, 0);
            cairo_save(cr);
            cairo_new_path(cr);
            shape(cr);
            cairo_clip(cr);
            Rgb shirt = s.color("shirt");
            if (pose.facing == Facing::Down) {
                // Shirt showing in the vest's V and under the belly.
                cairo_move_to(cr, -half * 0.45, top - 2 * k);
                cairo_line_to(cr, 0, top + len * 0.55);
                cairo_line_to(cr, half * 0.45, top - 2 * k);
                cairo_close_path(cr);
                Ink::Color(cr, shirt);
                cairo_fill_preserve(cr);
                Ink::Color(cr, outline);
                cairo_set_line_width(cr, ow * 0.7);
                cairo_stroke(cr);
                for (int b = 0; b < 3; ++b) {
                    // The buttons sit at 63%, 75% and 87% of the torso's length, below the V's tip
                    // at 55%.
                    Ink::Outlined(cr, [&](cairo_t* c) { Ink::Circle(c, 0, top + len * (0.63 + b * 0.12), 1.9 * k); },
                                  s.color("button"), outline, ow * 0.5);
                }
            } else if (side) {
                // The frame is not flipped for a figure facing left, so each x is multiplied by
                // front to keep shirt and button on the chest side.
                cairo_move_to(cr, front * half * 0.35, top - 2 * k);
                cairo_line_to(cr, front * (waist + belly), top + len * 0.5);
                cairo_line_to(cr, front * (waist + belly + 6 * k), top - 2 * k);
                cairo_close_path(cr);
                Ink::Color(cr, shirt);
                cairo_fill(cr);
                Ink::Outlined(cr, [&](cairo_t* c) {
                    Ink::Circle(c, front * (waist + belly - 1.5 * k), top + len * 0.64, 1.9 * k);
                }, s.color("button"), outline, ow * 0.5);
            } else {
                // Back: the vest's strap and seam.
                Ink::Color(cr, s.color("vest_dark"));
                cairo_rectangle(cr, -half, top + len * 0.62, 2 * half, 4 * k);
                cairo_fill(cr);
                cairo_set_line_width(cr, ow * 0.6);
                cairo_move_to(cr, 0, top);
                cairo_line_to(cr, 0, top + len * 0.62);
                cairo_stroke(cr);
            }
            // Trousers and belt.
            Ink::Color(cr, s.color("trousers"));
            // These bands are far wider than the body and rely on the clip to trim them to its
            // outline. The belt covers 10.5k to 7.5k above the bottom and so hides the trousers'
            // upper edge at 9k.
            cairo_rectangle(cr, -half * 3, bottom - 9 * k, half * 6, 20 * k);
            cairo_fill(cr);
            Ink::Color(cr, Rgb{0.24, 0.16, 0.1});
            cairo_rectangle(cr, -half * 3, bottom - 10.5 * k, half * 6, 3 * k);
            cairo_fill(cr);
            cairo_restore(cr);
        } else {
            Ink::Shaded(cr, shape, s.color("shirt"), 2.0 * k, outline, 0);
            cairo_save(cr);
            cairo_new_path(cr);
            shape(cr);
            cairo_clip(cr);
            Ink::Color(cr, s.color("stripe"));
            // Stripes of 3k with gaps of 4k, stopping where the trousers begin. At scale 1 and len
            // 40, top is -44 and the stripes start at -36, -29, -22, -15 and -8; the next, at -1,
            // is past the limit of -2. The loop needs a scale above 0 to advance.
            for (double y = top + 8 * k; y < bottom - 8 * k; y += 7 * k) {
                cairo_rectangle(cr, -half * 3, y, half * 6, 3 * k);
            }
            cairo_fill(cr);
            // The light falls from the top left: darken the stripes on the far edge too.
            Ink::Color(cr, Rgb{0, 0, 0}, 0.12);
            cairo_rectangle(cr, half * 0.55, top, half * 2, len + 20 * k);
            cairo_fill(cr);
            Ink::Color(cr, s.color("trousers"));
            // Painted after the stripes and the shadow, so it covers whatever part of them reaches
            // below the waist.
            cairo_rectangle(cr, -half * 3, bottom - 8 * k, half * 6, 20 * k);
            cairo_fill(cr);
            Ink::Color(cr, s.color("trousers").darker(0.3));
            cairo_rectangle(cr, -half * 3, bottom - 8.5 * k, half * 6, 1.5 * k);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // The clip has been lifted by now, so the outline keeps its full width and runs over the
        // edges of all the clothing.
        cairo_new_path(cr);
        shape(cr);
        Ink::Color(cr, outline);
        cairo_set_line_width(cr, ow);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    void neck() {
        double w = (grumbold ? 14 : 9) * pose.scale;
        Ink::Limb(cr, {S(g.chest), S(g.neck)}, w, s.color("skin_shade"), ink, ow);
    }

    // Gathers six parts with a depth each, sorts them from far to near and draws them in that
    // order, with the torso at 0 and the head at 0.1 as fixed marks.
    void paint() {
        struct Part { double depth; int kind; int index; };
        std::vector<Part> parts;
        for (int i = 0; i < 2; ++i) {
            // Capping the depth at 0 before taking off 0.5 keeps both legs behind the torso,
            // however far forward they step: depth 3 becomes -0.5. The tiny term for the index
            // puts side B over side A when their depths are equal.
            parts.push_back({std::min(g.legDepth[i], 0.0) - 0.5 + i * 0.001, 0, i});
            // Arms are moved 0.2 towards the viewer, so one that is only slightly back still
            // passes in front of the body. A depth of -0.15 on side A gives 0.05, over the torso
            // but under the head.
            parts.push_back({g.armDepth[i] + 0.2 + i * 0.001, 1, i});
        }
        parts.push_back({0, 2, 0});
        parts.push_back({0.1, 3, 0});
        std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.depth < b.depth; });
        for (const Part& p : parts) {
            switch (p.kind) {
                case 0: leg(p.index); break;
                case 1: arm(p.index); break;
                // The neck shares the torso's depth and goes first, so the shoulders cover its
                // lower end.
                case 2: neck(); torso(); break;
                case 3: HeadPainter::Paint(cr, s, pose, g.head.x, -g.head.y, s.headRadius * pose.scale); break;
            }
        }
    }
};

}  // namespace

void FigurePainter::Paint(cairo_t* cr, const FigureStyle& style, const Pose& pose) {
    Painter p(cr, style, pose);
    // Collects the figure on a transparent layer. Tinting the parts directly would darken the
    // picture behind them as well.
    cairo_push_group(cr);
    p.paint();
    if (pose.dim > 0) {
        // ATOP paints only where the layer already has pixels and leaves their alpha alone, so the
        // silhouette keeps its soft edges. A dim of 1 turns it wholly into the dark colour, larger
        // values are clamped to that, and 0 or less skips the step.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.08, std::clamp(pose.dim, 0.0, 1.0));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Runs after the group is back on the target, so the signs lie over the figure and are not
    // dimmed with it. The & 1 keeps the hand index at 0 or 1 whatever effectHand holds.
    EffectPainter::Paint(cr, style, pose, p.g.head.x, -p.g.head.y, style.headRadius * pose.scale,
                         p.g.hand[pose.effectHand & 1].x, -p.g.hand[pose.effectHand & 1].y);
}

}  // namespace artgen
