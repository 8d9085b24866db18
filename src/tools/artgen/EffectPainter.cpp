/*
 * Draws the signs a pose asks for, one independent block for each effect flag. Positions hang on
 * the head centre or the hand, in screen coordinates with y down, and sizes are fractions of the
 * head radius, so the signs grow with the figure. Movement comes from the pose's effectPhase
 * alone, and no state is kept from frame to frame.
 */
#include "tools/artgen/EffectPainter.h"

#include <cmath>

#include "tools/artgen/Ink.h"

namespace artgen {

namespace {

// The tip is 1.8 r above y; the round bottom is a half circle centred 0.2 r below y, so it ends at
// 1.2 r.
void drop(cairo_t* cr, double x, double y, double r, const Rgb& ink, double ow) {
    Ink::Outlined(cr, [&](cairo_t* c) {
        cairo_move_to(c, x, y - r * 1.8);
        cairo_curve_to(c, x + r * 0.4, y - r * 0.8, x + r, y - r * 0.4, x + r, y + r * 0.2);
        cairo_arc(c, x, y + r * 0.2, r, 0, M_PI);
        cairo_curve_to(c, x - r, y - r * 0.4, x - r * 0.4, y - r * 0.8, x, y - r * 1.8);
        cairo_close_path(c);
    }, Rgb{0.55, 0.82, 1.0}, ink, ow);
}

void puff(cairo_t* cr, double x, double y, double r, double alpha, const Rgb& ink, double ow) {
    // The three circles and their outline go into a group first, so the fade applies once to the
    // whole puff and not to each layer.
    cairo_push_group(cr);
    Ink::Outlined(cr, [&](cairo_t* c) {
        Ink::Circle(c, x, y, r);
        Ink::Circle(c, x + r * 0.7, y + r * 0.3, r * 0.7);
        Ink::Circle(c, x - r * 0.7, y + r * 0.35, r * 0.65);
    }, Rgb{0.97, 0.97, 0.97}, ink, ow * 0.7);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void EffectPainter::Paint(cairo_t* cr, const FigureStyle& s, const Pose& p, double hx, double hy, double r,
                          double handX, double handY) {
    if (p.effects == 0) return;
    Rgb ink = s.color("outline");
    double ow = s.outline * p.scale * 0.8;
    double t = p.effectPhase;
    double dir = p.facing == Facing::Left ? -1 : 1;
    if (p.effects & Pose::Sweat) {
        // Three falls in one pass. The second drop runs half a fall behind, so at t 0.25 they
        // stand at 0.75 and 0.25 of the way.
        double fall = std::fmod(t * 3, 1.0);
        drop(cr, hx - dir * r * 1.15, hy - r * 0.3 + fall * r * 0.6, r * 0.13, ink, ow);
        drop(cr, hx + dir * r * 1.2, hy - r * 0.6 + std::fmod(fall + 0.5, 1.0) * r * 0.6, r * 0.11, ink, ow);
    }
    if (p.effects & Pose::Steam) {
        for (int i = 0; i < 2; ++i) {
            double q = std::fmod(t * 2 + i * 0.5, 1.0);
            double side = i == 0 ? -1 : 1;
            puff(cr, hx + side * r * (0.9 + q * 0.5), hy - r * (0.9 + q * 1.1), r * (0.22 + q * 0.2), 1.0 - q * 0.6,
                 ink, ow);
        }
    }
    if (p.effects & Pose::AngerMark) {
        double x = hx + dir * r * 0.85, y = hy - r * 0.95;
        double k = r * (0.24 + 0.04 * std::sin(t * 12 * M_PI));
        Ink::Color(cr, Rgb{0.86, 0.12, 0.12});
        cairo_set_line_width(cr, k * 0.35);
        for (int q = 0; q < 4; ++q) {
            // The four arcs sit on the diagonals, and each covers the 144 degrees that face the
            // mark's centre, so they bow inwards.
            double a = q * M_PI / 2 + M_PI / 4;
            double cx = x + std::cos(a) * k * 0.9, cy = y + std::sin(a) * k * 0.9;
            // Without a fresh path cairo would join the arc to any earlier point with a line.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, k * 0.55, a + M_PI * 0.6, a + M_PI * 1.4);
            cairo_stroke(cr);
        }
    }
    if (p.effects & Pose::Sparkles) {
        for (int i = 0; i < 3; ++i) {
            double a = t * 2 * M_PI + i * 2.1;
            double d = r * (0.7 + 0.25 * std::sin(a * 1.7));
            double k = r * (0.16 + 0.08 * std::sin(a * 2 + i));
            Ink::Outlined(cr, [&](cairo_t* c) {
                // The stars start about 120 degrees apart (2.1 radians), and abs folds the lower
                // half of the circle upwards, so their centres stay above the hand.
                Ink::Star(c, handX + std::cos(a) * d, handY - std::abs(std::sin(a)) * d - r * 0.2, k, k * 0.3, 4, a * 0.3);
            }, Rgb{1.0, 0.9, 0.3}, ink, ow * 0.6);
        }
    }
    if (p.effects & Pose::Impact) {
        double x = handX + dir * r * 0.4, y = handY;
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::Star(c, x, y, r * 0.85, r * 0.4, 8, t); }, Rgb{1.0, 0.62, 0.1}, ink, ow);
        Ink::Color(cr, Rgb{1.0, 0.95, 0.5});
        Ink::Star(cr, x, y, r * 0.45, r * 0.22, 8, t + 0.2);
        cairo_fill(cr);
    }
    if (p.effects & Pose::Exclaim) {
        double x = hx + dir * r * 0.2, y = hy - r * 2.0 - std::sin(t * M_PI) * r * 0.2;
        Ink::Outlined(cr, [&](cairo_t* c) {
            cairo_move_to(c, x - r * 0.13, y - r * 0.5);
            cairo_line_to(c, x + r * 0.13, y - r * 0.5);
            cairo_line_to(c, x + r * 0.06, y + r * 0.12);
            cairo_line_to(c, x - r * 0.06, y + r * 0.12);
            cairo_close_path(c);
            Ink::Circle(c, x, y + r * 0.32, r * 0.1);
        }, Rgb{0.95, 0.2, 0.15}, ink, ow);
    }
    if (p.effects & Pose::Question) {
        double x = hx + dir * r * 0.6, y = hy - r * 1.9;
        Ink::Color(cr, ink);
        cairo_set_line_width(cr, r * 0.22);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - r * 0.2, r * 0.25, M_PI * 1.1, M_PI * 2.3);
        cairo_line_to(cr, x, y + r * 0.18);
        cairo_stroke(cr);
        // The same strokes again, narrower: 0.12 r over 0.22 r leaves a dark rim of 0.05 r on each
        // side.
        Ink::Color(cr, Rgb{1.0, 0.85, 0.2});
        cairo_set_line_width(cr, r * 0.12);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - r * 0.2, r * 0.25, M_PI * 1.1, M_PI * 2.3);
        cairo_line_to(cr, x, y + r * 0.18);
        cairo_stroke(cr);
        Ink::Outlined(cr, [&](cairo_t* c) { Ink::Circle(c, x, y + r * 0.42, r * 0.09); }, Rgb{1.0, 0.85, 0.2}, ink, ow * 0.6);
    }
    if (p.effects & Pose::Shiver) {
        Ink::Color(cr, ink);
        cairo_set_line_width(cr, ow);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                double x = hx + side * r * (1.35 + i * 0.12), y = hy + r * (0.1 + i * 0.35);
                cairo_move_to(cr, x, y - r * 0.15);
                cairo_curve_to(cr, x + side * r * 0.1, y - r * 0.05, x - side * r * 0.1, y + r * 0.05, x, y + r * 0.15);
            }
        }
        // The six wavy lines, three a side, are separate pieces of one path and are stroked
        // together.
        cairo_stroke(cr);
    }
}

}  // namespace artgen
