/*
 * Draws a figure's head with cairo, as seen from the front, the side or the back, in one of two
 * builds. Paint sets up a coordinate system in which the head has radius 1, turns the pose's
 * angles into small shifts of the features, and hands over to one of six view methods. Those call
 * shared helpers for eyes, brows, mouth, hair and cap. There is no depth: what is drawn later
 * covers what came before, so the order of calls within a view is part of the picture. The helpers
 * share one cairo context and leave their colour and line width set in it, so each drawing step
 * sets what it needs.
 */
#include "tools/artgen/HeadPainter.h"

#include <cmath>

#include "tools/artgen/Ink.h"

namespace artgen {

namespace {

// Pose angles are in degrees, while std::sin and cairo_rotate take radians.
constexpr double kDeg = M_PI / 180.0;

// Everything below is drawn in head units: radius 1, centre at the origin.
struct Face {
    // Paint fills this struct by position, so the order of the fields must match its initialiser.
    // The style and pose are references, which is enough because a Face lives only for one Paint
    // call.
    cairo_t* cr;
    const FigureStyle& s;
    const Pose& p;
    double lw;  // outline width in head units
    Rgb ink;
    bool grumbold;

    // Widths are given as multiples of the figure's outline, so line(0.5) is half as thick as the
    // contour at whatever size the head is drawn.
    void line(double w) { cairo_set_line_width(cr, lw * w); }

    // The centre is (x, y) and the radii are rx and ry. innerRight tells that the nose lies to the
    // right of this eye, which decides the slant of the lids. Closed, Happy and Squint draw a
    // complete eye and return; the other states share the open eye below.
    void eye(double x, double y, double rx, double ry, bool sideView, bool innerRight) {
        Rgb skin = s.color("skin");
        // The pupil's shift as a fraction of rx. A side view ignores p.look and always looks
        // ahead, which is to the right before any mirroring. In front, a look of 1 with rx 0.17
        // moves the pupil by about 0.06.
        double look = sideView ? 0.35 : p.look * 0.35;
        switch (p.eyes) {
            case Pose::Eyes::Closed:
                Ink::Color(cr, ink);
                line(1.0);
                cairo_new_path(cr);
                // With y pointing down, going backwards from 162 to 18 degrees passes through the
                // bottom of the circle, so the closed lid sags. The Happy case runs forwards from
                // 198 to 342 degrees, over the top, and gives an arch.
                cairo_arc_negative(cr, x, y - ry * 0.4, rx, M_PI * 0.9, M_PI * 0.1);
                cairo_stroke(cr);
                return;
            case Pose::Eyes::Happy:
                Ink::Color(cr, ink);
                line(1.1);
                cairo_new_path(cr);
                cairo_arc(cr, x, y + ry * 0.35, rx, M_PI * 1.1, M_PI * 1.9);
                cairo_stroke(cr);
                return;
            case Pose::Eyes::Squint:
                Ink::Outlined(cr, [&](cairo_t* c) { Ink::Ellipse(c, x, y, rx, ry * 0.35); }, s.color("eye"), ink, lw * 0.8);
                Ink::Color(cr, s.color("pupil"));
                // The radius of 0.3 ry stays just under the slit's half height of 0.35 ry, so the
                // pupil does not poke out above or below.
                Ink::Circle(cr, x + look * rx, y, ry * 0.3);
                cairo_fill(cr);
                return;
            default: break;
        }
        // Wide enlarges the white and shrinks the pupil. With rx 0.17 the white grows to about
        // 0.21 while the pupil radius falls from about 0.094 to 0.065.
        double k = p.eyes == Pose::Eyes::Wide ? 1.25 : 1.0;
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::Ellipse(c, x, y, rx * k, ry * k); }, s.color("eye"), ink, lw * 0.8);
        double pr = (p.eyes == Pose::Eyes::Wide ? 0.38 : 0.55) * rx;
        Ink::Color(cr, s.color("pupil"));
        Ink::Circle(cr, x + look * rx, y + ry * 0.12, pr);
        cairo_fill(cr);
        Ink::Color(cr, Rgb{1, 1, 1});
        // The glint is placed and sized from the pupil, so it follows the look. It is mirrored
        // with the rest of the head in a left view.
        Ink::Circle(cr, x + look * rx - pr * 0.35, y + ry * 0.12 - pr * 0.4, pr * 0.35);
        cairo_fill(cr);
        if (p.eyes == Pose::Eyes::Angry || p.eyes == Pose::Eyes::Sad) {
            // A lid slanting down towards the nose (angry) or away from it (sad).
            bool downInner = p.eyes == Pose::Eyes::Angry;
            // Turns the two eyes into one case: x + inner * d lies towards the nose for either
            // eye, so the shape below is written once.
            double inner = innerRight ? 1 : -1;
            double hi = y - ry * 1.3, lo = y - ry * 0.15;
            // Smaller y is higher. For ry 0.22 the low end is 0.033 above the eye's centre and the
            // high end 0.176 above it; angry puts the low end at the nose, sad at the outer side.
            double yIn = downInner ? lo : hi + ry * 0.5, yOut = downInner ? hi + ry * 0.5 : lo;
            cairo_new_path(cr);
            cairo_move_to(cr, x - inner * rx * 1.4, y - ry * 1.6);
            cairo_line_to(cr, x + inner * rx * 1.4, y - ry * 1.6);
            cairo_line_to(cr, x + inner * rx * 1.4, yIn);
            cairo_line_to(cr, x - inner * rx * 1.4, yOut);
            cairo_close_path(cr);
            // The lid is a patch of skin painted over the finished eye. It reaches 1.4 rx sideways
            // and 1.6 ry up, so it hides the eye's outline too and must come after the white and
            // the pupil.
            Ink::Color(cr, skin);
            cairo_fill(cr);
            // Only the lower edge gets ink. Outlining the whole patch would show its corners on
            // the forehead.
            Ink::Color(cr, ink);
            line(0.9);
            cairo_move_to(cr, x + inner * rx * 1.05, yIn + (yOut - yIn) * 0.0);
            cairo_line_to(cr, x - inner * rx * 1.05, yOut);
            cairo_stroke(cr);
        }
    }

    // w is half the length of the brow. dIn and dOut move the end at the nose and the outer end,
    // lift moves both, and negative values go up. Angry therefore lowers the inner end by 0.1 and
    // raises the outer one by 0.06; Worried tilts it the other way.
    void brow(double x, double y, double w, bool innerRight) {
        double inner = innerRight ? 1 : -1;
        double dIn = 0, dOut = 0, lift = 0;
        switch (p.brows) {
            case Pose::Brows::Neutral: break;
            case Pose::Brows::Raised: lift = -0.1; break;
            case Pose::Brows::Angry: dIn = 0.1; dOut = -0.06; break;
            case Pose::Brows::Worried: dIn = -0.1; dOut = 0.04; break;
        }
        if (grumbold) {
            // Bushy and grumpy even at rest.
            dIn += 0.05;
            Rgb hair = s.color("hair");
            cairo_new_path(cr);
            cairo_move_to(cr, x - inner * w, y + lift + dOut);
            cairo_curve_to(cr, x - inner * w * 0.3, y + lift - 0.16, x + inner * w * 0.4, y + lift - 0.14 + dIn,
                           x + inner * w, y + lift + dIn);
            cairo_line_to(cr, x + inner * w * 0.9, y + lift + dIn + 0.11);
            cairo_curve_to(cr, x + inner * w * 0.2, y + lift + 0.02 + dIn, x - inner * w * 0.4, y + lift + 0.02,
                           x - inner * w, y + lift + dOut + 0.06);
            cairo_close_path(cr);
            Ink::Color(cr, hair);
            // Keeps the path, so the same shape can be inked next; a plain fill would clear it.
            cairo_fill_preserve(cr);
            Ink::Color(cr, ink);
            line(0.7);
            cairo_stroke(cr);
            return;
        }
        // This brow is a single stroke without an outline, so it takes a darker hair colour to
        // stand out from the skin.
        Ink::Color(cr, s.color("hair").darker(0.2));
        line(1.7);
        cairo_new_path(cr);
        cairo_move_to(cr, x - inner * w, y + lift + dOut);
        cairo_curve_to(cr, x - inner * w * 0.3, y + lift - 0.07 + dOut * 0.5, x + inner * w * 0.3,
                       y + lift - 0.07 + dIn * 0.5, x + inner * w, y + lift + dIn);
        cairo_stroke(cr);
    }

    // w is half the width of a smile, and the heights are multiples of it too, so one number
    // scales the whole mouth. In a side view sx narrows it to 0.6 but leaves the heights alone.
    void mouth(double x, double y, double w, bool sideView) {
        Rgb dark = s.color("mouth");
        double sx = sideView ? 0.6 : 1.0;
        // Paints an open mouth in three layers: the dark inside, then tongue and teeth clipped to
        // the shape, then the ink line. The shape is a callback because cairo clears the path on
        // fill and on clip, so it has to be built three times.
        auto filled = [&](const Ink::Shape& shape, bool tongue, bool teeth) {
            cairo_new_path(cr);
            shape(cr);
            Ink::Color(cr, dark);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_new_path(cr);
            shape(cr);
            cairo_clip(cr);
            if (tongue) {
                Ink::Color(cr, s.color("tongue"));
                // The tongue spans y + 0.2 w to y + 0.9 w, which starts just below the teeth,
                // whose lower edge is at y + 0.16 w.
                Ink::Ellipse(cr, x, y + w * 0.55, w * 0.6 * sx, w * 0.35);
                cairo_fill(cr);
            }
            if (teeth) {
                Ink::Color(cr, Rgb{1, 1, 1});
                // Oversized on purpose at the top and sides, where the clip cuts it to the mouth.
                // Only the lower edge, at y + 0.16 w, is seen as a line.
                cairo_rectangle(cr, x - w * 2, y - w * 2, w * 4, w * 2 + w * 0.16);
                cairo_fill(cr);
            }
            // The clip has to go before the outline is stroked, or the outer half of the line
            // would be cut away.
            cairo_restore(cr);
            cairo_new_path(cr);
            shape(cr);
            Ink::Color(cr, ink);
            line(0.9);
            cairo_stroke(cr);
        };
        // Ready for the mouths that are a single line. The filled ones and Grit set their own
        // colour and width.
        Ink::Color(cr, ink);
        line(1.0);
        cairo_new_path(cr);
        switch (p.mouth) {
            case Pose::Mouth::Smile:
                cairo_move_to(cr, x - w * sx, y - w * 0.1);
                cairo_curve_to(cr, x - w * 0.4 * sx, y + w * 0.45, x + w * 0.4 * sx, y + w * 0.45, x + w * sx, y - w * 0.1);
                cairo_stroke(cr);
                break;
            case Pose::Mouth::Smirk:
                cairo_move_to(cr, x - w * 0.8 * sx, y + w * 0.1);
                cairo_curve_to(cr, x - w * 0.2 * sx, y + w * 0.3, x + w * 0.4 * sx, y + w * 0.2, x + w * sx, y - w * 0.25);
                cairo_stroke(cr);
                break;
            case Pose::Mouth::Frown:
                cairo_move_to(cr, x - w * 0.8 * sx, y + w * 0.25);
                cairo_curve_to(cr, x - w * 0.3 * sx, y - w * 0.15, x + w * 0.3 * sx, y - w * 0.15, x + w * 0.8 * sx, y + w * 0.25);
                cairo_stroke(cr);
                break;
            case Pose::Mouth::Flat:
                cairo_move_to(cr, x - w * 0.6 * sx, y + w * 0.05);
                cairo_line_to(cr, x + w * 0.6 * sx, y);
                cairo_stroke(cr);
                break;
            case Pose::Mouth::Grin:
                filled([&](cairo_t* c) {
                    cairo_move_to(c, x - w * 1.05 * sx, y - w * 0.2);
                    cairo_curve_to(c, x - w * 0.6 * sx, y + w * 0.95, x + w * 0.6 * sx, y + w * 0.95, x + w * 1.05 * sx, y - w * 0.2);
                    cairo_close_path(c);
                }, true, true);
                break;
            case Pose::Mouth::Open:
                filled([&](cairo_t* c) { Ink::Ellipse(c, x, y + w * 0.2, w * 0.6 * sx, w * 0.5); }, true, false);
                break;
            case Pose::Mouth::O:
                filled([&](cairo_t* c) { Ink::Ellipse(c, x, y + w * 0.15, w * 0.28 * sx, w * 0.32); }, false, false);
                break;
            case Pose::Mouth::Shout:
                filled([&](cairo_t* c) { Ink::Ellipse(c, x, y + w * 0.35, w * 0.75 * sx, w * 0.7); }, true, true);
                break;
            case Pose::Mouth::Grit:
                cairo_new_path(cr);
                Ink::RoundRect(cr, x - w * 0.85 * sx, y - w * 0.2, w * 1.7 * sx, w * 0.55, w * 0.15);
                Ink::Color(cr, Rgb{1, 1, 1});
                cairo_fill_preserve(cr);
                Ink::Color(cr, ink);
                line(0.9);
                cairo_stroke(cr);
                line(0.5);
                // The box runs from y - 0.2 w to y + 0.35 w, so this line parts the rows near the
                // middle. The five uprights, 0.3 w apart, make six teeth in each row.
                cairo_move_to(cr, x - w * 0.85 * sx, y + w * 0.07);
                cairo_line_to(cr, x + w * 0.85 * sx, y + w * 0.07);
                for (int i = -2; i <= 2; ++i) {
                    cairo_move_to(cr, x + i * w * 0.3 * sx, y - w * 0.2);
                    cairo_line_to(cr, x + i * w * 0.3 * sx, y + w * 0.35);
                }
                cairo_stroke(cr);
                break;
        }
    }

    // Reddens the face, so call it right after the face is filled and before any feature, or the
    // features would be tinted too. Zero or less draws nothing, and values above 1 count as 1.
    void flush(const Ink::Shape& face) {
        if (p.flush <= 0) return;
        cairo_save(cr);
        cairo_new_path(cr);
        face(cr);
        cairo_clip(cr);
        Ink::Color(cr, Rgb{0.9, 0.1, 0.08}, 0.5 * std::min(1.0, p.flush));
        // At 0.5 the tint has an alpha of 0.25 and starts at -1.4, above the head, so the whole
        // face is covered. Below about 0.17 the upper edge sinks past -1 and leaves the crown
        // bare.
        cairo_rectangle(cr, -2, -2 + (1 - std::min(1.0, p.flush)) * 1.2, 4, 4);
        cairo_fill(cr);
        cairo_restore(cr);
        // The tint also covered the inner half of the face's outline, so the line is drawn again
        // on top.
        cairo_new_path(cr);
        face(cr);
        Ink::Color(cr, ink);
        line(1.0);
        cairo_stroke(cr);
    }

    // A lock with two points and a flat root at x, pointing left for dir -1 and right for 1. The
    // callers draw it before the face, which then hides the root.
    void tuft(double x, double y, double size, double dir, const Rgb& color) {
        Ink::Outlined(cr, [&](cairo_t* c) {
            cairo_move_to(c, x, y - size * 0.5);
            cairo_line_to(c, x + dir * size * 1.1, y - size * 0.2);
            cairo_line_to(c, x + dir * size * 0.35, y + size * 0.05);
            cairo_line_to(c, x + dir * size * 0.9, y + size * 0.45);
            cairo_line_to(c, x, y + size * 0.5);
            cairo_close_path(c);
        }, color, ink, lw * 0.8);
    }

    // An ear seen from the side: a C of skin with its inner fold.
    void sideEar(double x, double y, double rx, double ry) {
        Rgb skin = s.color("skin");
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, x, y, rx, ry); }, skin, 0.04, ink, lw);
        Ink::Color(cr, skin.darker(0.3));
        line(0.8);
        cairo_new_path(cr);
        // Runs from 108 to 270 degrees by way of the left side, so the fold is open towards the
        // front of the face.
        cairo_arc(cr, x + rx * 0.15, y, ry * 0.5, M_PI * 0.6, M_PI * 1.5);
        cairo_stroke(cr);
    }

    // --- Pranko ---

    void capDome(double dx) {
        // dx is how far the cap is turned: tx in front, 0.7 from the side and 0 from behind. The
        // dome moves by only 0.15 of it but the seam by 0.5 to 0.6, which makes the cap look
        // round. At 0.7 the dome shifts about 0.1 and the foot of the seam 0.42.
        Rgb cap = s.color("cap");
        Ink::Shape dome = [&](cairo_t* c) {
            // Without a new sub-path, cairo_arc would join its start to any current point with a
            // straight line.
            cairo_new_sub_path(c);
            cairo_arc(c, dx * 0.15, -0.1, 1.07, M_PI * 1.04, M_PI * 1.96);
            cairo_curve_to(c, 0.9, -0.42, -0.9, -0.42, -1.05, -0.3);
            cairo_close_path(c);
        };
        Ink::Shaded(cr, dome, cap, 0.08, ink, lw);
        Ink::Color(cr, cap.darker(0.25));
        line(0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, dx * 0.5, -1.1);
        cairo_curve_to(cr, dx * 0.6 + 0.05, -0.8, dx * 0.6 + 0.05, -0.6, dx * 0.6, -0.4);
        cairo_stroke(cr);
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::Ellipse(c, dx * 0.15, -1.11, 0.13, 0.07); }, cap.darker(0.2), ink, lw * 0.6);
    }

    // The head itself stays put and the features slide over it by tx and ty, which reads as a turn
    // or nod. Tufts and ears come before the face so that it covers their inner parts.
    void prankoFront(double tx, double ty) {
        Rgb skin = s.color("skin"), hair = s.color("hair");
        tuft(-0.88, -0.02, 0.34, -1, hair);
        tuft(0.88, -0.02, 0.34, 1, hair);
        for (double side : {-1.0, 1.0}) {
            Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, side * (0.97 - tx * 0.2), 0.12, 0.2, 0.26); }, skin, 0.05, ink, lw);
        }
        Ink::Shape face = [&](cairo_t* c) { Ink::Ellipse(c, 0, 0.02, 1.0, 0.98); };
        Ink::Shaded(cr, face, skin, 0.12, ink, lw);
        flush(face);
        Ink::Color(cr, s.color("freckle"));
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i) {
                // Three dots per cheek, at 0.5, 0.59 and 0.68 from the middle, the second one 0.07
                // lower.
                Ink::Circle(cr, tx + side * (0.5 + i * 0.09), ty + 0.3 + (i % 2) * 0.07, 0.035);
                cairo_fill(cr);
            }
        // The eye on the left has the nose to its right, hence true; the other one gets false. The
        // brows below follow the same rule.
        eye(tx - 0.36, ty + 0.04, 0.17, 0.22, false, true);
        eye(tx + 0.36, ty + 0.04, 0.17, 0.22, false, false);
        // The nose moves by 1.15 tx, a little more than the eyes, because it stands out nearer to
        // the viewer. At a tx of 0.275 that is about 0.316.
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, tx * 1.15, ty + 0.3, 0.12, 0.1); }, s.color("nose"), 0.03, ink, lw * 0.8);
        mouth(tx, ty + 0.58, 0.3, false);
        // Dome, then the brim pointing at the viewer, then the brows peeking out under it.
        capDome(tx);
        Rgb brim = s.color("cap_brim");
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, -1.02 + tx * 0.3, -0.42);
            cairo_curve_to(c, -0.6 + tx * 0.5, -0.5, 0.6 + tx * 0.5, -0.5, 1.02 + tx * 0.3, -0.42);
            cairo_curve_to(c, 0.75 + tx * 0.5, -0.16, -0.75 + tx * 0.5, -0.16, -1.02 + tx * 0.3, -0.42);
            cairo_close_path(c);
        }, brim, 0.04, ink, lw);
        brow(tx - 0.36, ty - 0.22, 0.17, true);
        brow(tx + 0.36, ty - 0.22, 0.17, false);
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::Star(c, tx * 0.9, -0.72, 0.18, 0.08, 5); }, s.color("cap_badge"), ink, lw * 0.6);
    }

    // Drawn facing right; Paint mirrors it for the left. There is no tx here, as only the pitch
    // moves the features of a profile.
    void prankoSide(double ty) {
        Rgb skin = s.color("skin"), hair = s.color("hair");
        tuft(-0.85, 0.0, 0.42, -1, hair);
        Ink::Shape face = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            // Two arcs of the unit circle make the forehead and the back of the head. The curve
            // between them pulls the jaw in to the chin at (0.3, 0.98).
            cairo_arc(c, 0, 0, 1.0, -M_PI * 0.5, M_PI * 0.05);
            cairo_curve_to(c, 0.98, 0.45, 0.85, 0.9, 0.3, 0.98);
            cairo_arc(c, 0, 0, 1.0, M_PI * 0.6, M_PI * 1.5);
            cairo_close_path(c);
        };
        Ink::Shaded(cr, face, skin, 0.12, ink, lw);
        flush(face);
        sideEar(-0.3, 0.12, 0.2, 0.27);
        Ink::Color(cr, s.color("freckle"));
        for (int i = 0; i < 3; ++i) {
            Ink::Circle(cr, 0.45 + i * 0.09, ty + 0.3 + (i % 2) * 0.07, 0.035);
            cairo_fill(cr);
        }
        eye(0.52, ty - 0.05, 0.14, 0.24, true, true);
        brow(0.52, ty - 0.38, 0.15, true);
        // Centred on the edge of the face, so half of the nose sticks out and forms the profile.
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, 1.0, ty + 0.18, 0.13, 0.12); }, s.color("nose"), 0.03, ink, lw * 0.8);
        mouth(0.7, ty + 0.55, 0.28, true);
        Rgb brim = s.color("cap_brim");
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, 0.2, -0.36);
            cairo_curve_to(c, 0.8, -0.42, 1.4, -0.34, 1.62, -0.2);
            cairo_curve_to(c, 1.5, -0.12, 0.9, -0.14, 0.3, -0.18);
            cairo_close_path(c);
        }, brim, 0.05, ink, lw);
        // From the side the dome comes after the brim and covers its root. In the front view the
        // brim comes last, since it points at the viewer.
        capDome(0.7);
    }

    void prankoBack() {
        Rgb skin = s.color("skin"), hair = s.color("hair");
        for (double side : {-1.0, 1.0}) {
            Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, side * 0.97, 0.12, 0.2, 0.26); }, skin, 0.05, ink, lw);
        }
        // All hair from the cap down, tufts over the nape.
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, -0.99, -0.3);
            cairo_curve_to(c, -1.0, 0.1, -0.9, 0.45, -0.62, 0.66);
            for (int i = 0; i < 5; ++i) {
                // Five points of 0.248 each lead from -0.62 to 0.62, with tips at 0.92 and 0.84 in
                // turn. The last notch ends at 0.66 instead of 0.7, level with the start, so both
                // sides match.
                double x0 = -0.62 + i * 0.248;
                cairo_line_to(c, x0 + 0.124, 0.92 - (i % 2) * 0.08);
                cairo_line_to(c, x0 + 0.248, 0.7 + (i == 4 ? -0.04 : 0.0));
            }
            cairo_curve_to(c, 0.9, 0.45, 1.0, 0.1, 0.99, -0.3);
            cairo_close_path(c);
        }, hair, 0.06, ink, lw);
        Ink::Color(cr, hair.darker(0.25));
        line(0.6);
        for (double x : {-0.45, -0.1, 0.25, 0.55}) {
            cairo_move_to(cr, x, -0.1);
            cairo_curve_to(cr, x + 0.05, 0.15, x - 0.05, 0.35, x + 0.02, 0.55);
        }
        cairo_stroke(cr);
        capDome(0);
        // The strap opening at the back of the cap.
        Ink::Outlined(cr, [&](cairo_t* c) {
            cairo_move_to(c, -0.26, -0.33);
            cairo_curve_to(c, -0.24, -0.62, 0.24, -0.62, 0.26, -0.33);
            cairo_close_path(c);
        }, hair, ink, lw * 0.8);
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::RoundRect(c, -0.3, -0.42, 0.6, 0.09, 0.03); }, s.color("cap").darker(0.2), ink,
                      lw * 0.6);
    }

    // --- Grumbold ---

    void shine(double x, double y) {
        Ink::Color(cr, Rgb{1, 1, 1}, 0.55);
        // The save and restore keep the shift and tilt to this ellipse; without them the features
        // drawn next would be moved as well.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.5);
        Ink::Ellipse(cr, 0, 0, 0.26, 0.1);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // Hair at the temple, bulging outwards for dir -1 or 1. Unlike the tufts, it is drawn after
    // the face and lies on top of it.
    void fringe(double x, double y, double dir) {
        Rgb hair = s.color("hair");
        Ink::Outlined(cr, [&](cairo_t* c) {
            cairo_move_to(c, x, y - 0.25);
            cairo_curve_to(c, x + dir * 0.25, y - 0.32, x + dir * 0.3, y - 0.1, x + dir * 0.18, y);
            cairo_curve_to(c, x + dir * 0.34, y + 0.05, x + dir * 0.32, y + 0.3, x + dir * 0.1, y + 0.35);
            cairo_curve_to(c, x + dir * 0.05, y + 0.4, x - dir * 0.05, y + 0.3, x - dir * 0.06, y + 0.2);
            cairo_close_path(c);
        }, hair, ink, lw * 0.8);
    }

    // Hair gathered on top of the head.
    void bun(double x, double y) {
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, x, y, 0.34, 0.26); }, s.color("hair"), 0.06, ink, lw);
        // A band of hair over the forehead, at a fixed place whatever x and y are. In the middle
        // it spans about -0.84 to -0.61, so it overlaps the foot of a bun centred at -1.05, which
        // ends at -0.79. That is why the bun goes first.
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, -0.9, -0.35);
            cairo_curve_to(c, -0.7, -1.0, 0.7, -1.0, 0.9, -0.35);
            cairo_curve_to(c, 0.5, -0.7, -0.5, -0.7, -0.9, -0.35);
            cairo_close_path(c);
        }, s.color("hair"), 0.05, ink, lw * 0.8);
    }

    // In front, w is a little less than half the width: the tips reach 1.15 w, or 0.575 for a w of
    // 0.5. From the side only one half is drawn, pointing forwards.
    void moustache(double x, double y, double w, bool sideView) {
        Rgb m = s.color("moustache");
        if (sideView) {
            Ink::Shaded(cr, [&](cairo_t* c) {
                cairo_move_to(c, x - w * 0.6, y - w * 0.3);
                cairo_curve_to(c, x, y - w * 0.55, x + w * 0.7, y - w * 0.4, x + w * 0.85, y + w * 0.05);
                cairo_curve_to(c, x + w * 0.5, y + w * 0.2, x + w * 0.6, y + w * 0.45, x + w * 0.15, y + w * 0.5);
                cairo_curve_to(c, x - w * 0.2, y + w * 0.3, x - w * 0.5, y + w * 0.25, x - w * 0.6, y - w * 0.3);
                cairo_close_path(c);
            }, m, 0.04, ink, lw);
            return;
        }
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, x, y - w * 0.28);
            cairo_curve_to(c, x + w * 0.45, y - w * 0.45, x + w * 0.95, y - w * 0.2, x + w * 1.15, y + w * 0.45);
            cairo_curve_to(c, x + w * 0.85, y + w * 0.3, x + w * 0.6, y + w * 0.35, x + w * 0.35, y + w * 0.22);
            cairo_curve_to(c, x + w * 0.2, y + w * 0.15, x + w * 0.05, y + w * 0.12, x, y + w * 0.05);
            cairo_curve_to(c, x - w * 0.05, y + w * 0.12, x - w * 0.2, y + w * 0.15, x - w * 0.35, y + w * 0.22);
            cairo_curve_to(c, x - w * 0.6, y + w * 0.35, x - w * 0.85, y + w * 0.3, x - w * 1.15, y + w * 0.45);
            cairo_curve_to(c, x - w * 0.95, y - w * 0.2, x - w * 0.45, y - w * 0.45, x, y - w * 0.28);
            cairo_close_path(c);
        }, m, 0.04, ink, lw);
        Ink::Color(cr, m.darker(0.25));
        line(0.5);
        for (int i = -2; i <= 2; ++i) {
            // The middle is left free as the parting. The other four strands are wider apart at
            // the bottom than at the top, so they fan out.
            if (i == 0) continue;
            cairo_move_to(cr, x + i * w * 0.2, y - w * 0.15);
            cairo_line_to(cr, x + i * w * 0.28, y + w * 0.15);
        }
        cairo_stroke(cr);
    }

    // The nose covers the top of the mouth area, and the moustache then covers the lower edge of
    // the nose, so those three must stay in this order. The brows follow the eyes so that a
    // slanted lid cannot paint over them.
    void grumboldFront(double tx, double ty) {
        Rgb skin = s.color("skin");
        for (double side : {-1.0, 1.0}) {
            Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, side * (1.0 - tx * 0.2), 0.12, 0.22, 0.3); }, skin, 0.05, ink, lw);
        }
        Ink::Shape face = [&](cairo_t* c) {
            cairo_move_to(c, 0, -1.0);
            cairo_curve_to(c, 0.62, -1.0, 1.0, -0.6, 1.0, 0.0);
            cairo_curve_to(c, 1.02, 0.55, 0.75, 1.02, 0, 1.04);
            cairo_curve_to(c, -0.75, 1.02, -1.02, 0.55, -1.0, 0.0);
            cairo_curve_to(c, -1.0, -0.6, -0.62, -1.0, 0, -1.0);
            cairo_close_path(c);
        };
        Ink::Shaded(cr, face, skin, 0.12, ink, lw);
        flush(face);
        shine(-0.35 + tx * 0.3, -0.62);
        fringe(-0.86, 0.0, -1);
        fringe(0.86, 0.0, 1);
        // Bags under small eyes.
        Ink::Color(cr, s.color("skin_shade"));
        line(0.7);
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The lower part of a circle, from 36 to 144 degrees. Its lowest point is at ty +
            // 0.17, clear of the eye, which ends at ty + 0.06.
            cairo_arc(cr, tx + side * 0.33, ty + 0.02, 0.15, M_PI * 0.2, M_PI * 0.8);
            cairo_stroke(cr);
        }
        eye(tx - 0.33, ty - 0.08, 0.12, 0.14, false, true);
        eye(tx + 0.33, ty - 0.08, 0.12, 0.14, false, false);
        brow(tx - 0.33, ty - 0.32, 0.24, true);
        brow(tx + 0.33, ty - 0.32, 0.24, false);
        mouth(tx, ty + 0.72, 0.24, false);
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, tx * 1.15, ty + 0.18, 0.24, 0.22); }, s.color("nose"), 0.05, ink, lw);
        if (s.moustache) moustache(tx * 1.1, ty + 0.47, 0.5, false);
        if (s.bun) bun(0, -1.05);
        Ink::Color(cr, s.color("skin_shade"));
        line(0.8);
        cairo_new_path(cr);
        // A fold under the mouth that follows the turn at half strength. It reaches down to y =
        // 1.0, just inside the chin at 1.04.
        cairo_arc(cr, tx * 0.5, 0.62, 0.38, M_PI * 0.25, M_PI * 0.75);
        cairo_stroke(cr);
    }

    // Faces right, like the other side view, and is mirrored by Paint. The ear is drawn after the
    // fringe and overlaps it, and the bun sits at -0.25, towards the back of the head.
    void grumboldSide(double ty) {
        Rgb skin = s.color("skin");
        Ink::Shape face = [&](cairo_t* c) {
            cairo_move_to(c, 0, -1.0);
            cairo_curve_to(c, 0.6, -1.0, 0.98, -0.6, 0.98, 0.0);
            cairo_curve_to(c, 0.98, 0.5, 0.9, 0.95, 0.3, 1.06);
            cairo_curve_to(c, -0.4, 1.05, -1.0, 0.6, -1.0, 0.0);
            cairo_curve_to(c, -1.0, -0.6, -0.6, -1.0, 0, -1.0);
            cairo_close_path(c);
        };
        Ink::Shaded(cr, face, skin, 0.12, ink, lw);
        flush(face);
        shine(-0.1, -0.65);
        fringe(-0.78, 0.02, -1);
        sideEar(-0.3, 0.12, 0.23, 0.31);
        eye(0.5, ty - 0.08, 0.11, 0.14, true, true);
        brow(0.48, ty - 0.32, 0.24, true);
        mouth(0.68, ty + 0.74, 0.22, true);
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, 1.0, ty + 0.2, 0.26, 0.23); }, s.color("nose"), 0.05, ink, lw);
        if (s.moustache) moustache(0.75, ty + 0.5, 0.42, true);
        if (s.bun) bun(-0.25, -1.0);
    }

    void grumboldBack() {
        Rgb skin = s.color("skin");
        for (double side : {-1.0, 1.0}) {
            Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, side * 1.0, 0.12, 0.22, 0.3); }, skin, 0.05, ink, lw);
        }
        Ink::Shaded(cr, [&](cairo_t* c) { Ink::Ellipse(c, 0, 0.02, 1.0, 1.0); }, skin, 0.12, ink, lw);
        shine(0.3, -0.6);
        // A thick ring of hair from ear to ear under the bald dome.
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, -1.0, -0.1);
            for (int i = 0; i < 6; ++i) {
                double x0 = -1.0 + i * (2.0 / 6), x1 = x0 + 2.0 / 6;
                // The sine makes the upper edge of the hair sag in the middle, from about 0.08 at
                // the sides to 0.17 near the centre, as a ring around a ball would. The sixth
                // scallop ends at -0.1, level with the start of the first.
                double y0 = 0.05 + 0.12 * std::sin(M_PI * (i + 0.5) / 6);
                cairo_curve_to(c, x0 + 0.08, y0 - 0.12, x1 - 0.08, y0 - 0.12, x1, i == 5 ? -0.1 : y0 + 0.03);
            }
            cairo_curve_to(c, 1.02, 0.35, 0.85, 0.6, 0.6, 0.7);
            cairo_line_to(c, -0.6, 0.7);
            cairo_curve_to(c, -0.85, 0.6, -1.02, 0.35, -1.0, -0.1);
            cairo_close_path(c);
        }, s.color("hair"), 0.05, ink, lw);
        if (s.bun) bun(0, -0.95);
        // The shirt collar hides the nape, so nothing reads as a chin.
        Ink::Shaded(cr, [&](cairo_t* c) {
            cairo_move_to(c, -0.75, 0.62);
            cairo_curve_to(c, -0.4, 0.78, 0.4, 0.78, 0.75, 0.62);
            cairo_line_to(c, 0.8, 1.05);
            cairo_curve_to(c, 0.4, 1.15, -0.4, 1.15, -0.8, 1.05);
            cairo_close_path(c);
        }, s.color("shirt"), 0.04, ink, lw);
    }
};

}  // namespace

// The head's centre is (x, y) and r its radius, which must be above zero because the line width is
// divided by it. The save and restore give the caller back its transform, colour and line width.
void HeadPainter::Paint(cairo_t* cr, const FigureStyle& s, const Pose& p, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, p.headRoll * kDeg);
    cairo_scale(cr, r, r);
    // The mirroring is set last, so it acts on the drawing first, before scale and roll. A given
    // headRoll therefore tilts the head the same way on the canvas in both side views.
    if (p.facing == Facing::Left) cairo_scale(cr, -1, 1);
    // Dividing by r cancels the scaling above. An outline of 2.2 at scale 1 and r 23 becomes about
    // 0.096 head units, which is drawn 2.2 wide again.
    Face f{cr, s, p, s.outline * p.scale / r, s.color("outline"), s.build == "grumbold"};
    // The sine keeps the shifts within 0.55 sideways and 0.3 up or down, however large the angle.
    // A turn of 30 degrees gives 0.275; a positive pitch moves the features down.
    double tx = std::sin(p.headTurn * kDeg) * 0.55;
    double ty = std::sin(p.headPitch * kDeg) * 0.3;
    bool grumbold = f.grumbold;
    // Down faces the viewer and Up faces away. The back views take no shifts, so turn and pitch
    // have no effect there, while roll still does.
    switch (p.facing) {
        case Facing::Down: grumbold ? f.grumboldFront(tx, ty) : f.prankoFront(tx, ty); break;
        case Facing::Left:
        case Facing::Right: grumbold ? f.grumboldSide(ty) : f.prankoSide(ty); break;
        case Facing::Up: grumbold ? f.grumboldBack() : f.prankoBack(); break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
