/*
 * Draws the parts of the game's heads-up display with cairo, chosen by name from one table of
 * painters. Each painter gets the context, the width and height to fill and a button state, and
 * works from the top left corner, mostly in fractions of that size. HudPainter::Paint looks the
 * name up, saves the context, sets round line joins and caps, runs the painter and restores the
 * context, so colours, line widths and transforms don't reach the next drawing. Only the round
 * buttons and the arrows react to the state.
 */
#include "tools/artgen/HudPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/HeadPainter.h"
#include "tools/artgen/Ink.h"
#include "tools/artgen/Pose.h"

namespace artgen {
namespace {

const Rgb kInk{0.165, 0.11, 0.086};

// The result is dereferenced unchecked: a string that Rgb::Parse rejects has no colour to return,
// so use well-formed literals only.
Rgb hex(const char* s) { return *Rgb::Parse(s); }

using Painter = std::function<void(cairo_t*, double w, double h, HudPainter::State)>;

// A wooden strip along the bottom of the screen, with the inventory wells
// (50 x 50 at x = 300 + 60 i, like the sample levels' slots).
void Panel(cairo_t* cr, double w, double h, HudPainter::State) {
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, 2, 6, w - 4, h - 8, 14); }, hex("#6b4428"), 5, kInk, 3);
    Ink::Color(cr, hex("#8c5d37"));
    Ink::RoundRect(cr, 10, 12, w - 20, 10, 5);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The wells stand at fixed units and don't scale with w or h. Their 54-unit frames start
        // at 298 and end at 592, from y 28 to 82, so the strip must be larger than that to hold
        // the five of them; frames 60 apart leave a gap of 6.
        const double x = 300 + 60.0 * i, y = 30;
        Ink::Outlined(cr, [x, y](cairo_t* k) { Ink::RoundRect(k, x - 2, y - 2, 54, 54, 9); }, hex("#3d2716"), kInk, 2);
        Ink::Color(cr, hex("#f3e3c3"), 0.18);
        Ink::RoundRect(cr, x + 2, y + 2, 46, 46, 7);
        cairo_fill(cr);
    }
}

// A round frame for a face.
void FaceFrame(cairo_t* cr, double w, double h, HudPainter::State) {
    // Three units are kept free for the outline. The sky-blue disc is 7 smaller again, so a 64 x
    // 64 frame gets radii of 29 and 22, and the shorter side has to exceed 20 for the disc to have
    // a size.
    const double r = std::min(w, h) / 2 - 3;
    Ink::Shaded(cr, [=](cairo_t* k) { Ink::Circle(k, w / 2, h / 2, r); }, hex("#d8c39a"), 4, kInk, 3);
    Ink::Color(cr, hex("#a8c9e8"));
    Ink::Circle(cr, w / 2, h / 2, r - 7);
    cairo_fill(cr);
}

// Mother's face above Grumbold's: two frames, one over the other.
void FaceFramePair(cairo_t* cr, double w, double h, HudPainter::State st) {
    FaceFrame(cr, w, h / 2, st);
    cairo_save(cr);
    // FaceFrame centres itself in the size it is given, so the lower frame is the same call moved
    // down by half the height; the restore takes the move back.
    cairo_translate(cr, 0, h / 2);
    FaceFrame(cr, w, h / 2, st);
    cairo_restore(cr);
}

// The anger meter: a glass tube with a bulb; full, it glows red to the top.
void MeterShape(cairo_t* k, double w, double h) {
    // Sizes follow from the width: at 40 x 200 the tube is 18 wide and runs from y 4 to 176, while
    // the bulb has radius 19.2 around y 178. The two therefore overlap from about 159 to 176.
    const double tube = w * 0.45;
    Ink::RoundRect(k, (w - tube) / 2, 4, tube, h - w * 0.7, tube / 2);
    // Starts the bulb afresh, so that its arc isn't joined by a line to the tube's last point.
    cairo_new_sub_path(k);
    Ink::Circle(k, w / 2, h - w * 0.5 - 2, w * 0.48);
}

void MeterEmpty(cairo_t* cr, double w, double h, HudPainter::State) {
    // Tube and bulb overlap; the winding rule fills the overlap, where an even-odd count would
    // leave it empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Ink::Shaded(cr, [w, h](cairo_t* k) { MeterShape(k, w, h); }, hex("#e8eef2"), 3, kInk, 2.5);
    Ink::Color(cr, hex("#ffffff"), 0.7);
    Ink::RoundRect(cr, w * 0.36, 12, w * 0.08, h * 0.55, w * 0.04);
    cairo_fill(cr);
    for (int i = 1; i < 5; ++i) {  // the marks of each quarter
        // Four marks cut the tube's height into five equal parts: at 40 x 200 the height is 172,
        // which puts them at y 38.4, 72.8, 107.2 and 141.6.
        const double y = 4 + (h - w * 0.7) * i / 5;
        Ink::Color(cr, kInk, 0.6);
        cairo_move_to(cr, w * 0.72, y);
        cairo_line_to(cr, w * 0.9, y);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void MeterFull(cairo_t* cr, double w, double h, HudPainter::State) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.08, 0.05);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.95, 0.42, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.72, 0.2);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Uses the outline of the empty meter, so that either drawing lies exactly on the other at the
    // same size. The path is preserved after the fill because the stroke needs it too.
    MeterShape(cr, w, h);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
    Ink::Color(cr, hex("#ffe9c7"), 0.6);
    Ink::RoundRect(cr, w * 0.36, 12, w * 0.08, h * 0.55, w * 0.04);
    cairo_fill(cr);
}

void StarShape(cairo_t* cr, double w, double h, const char* fill, double alpha) {
    const double r = std::min(w, h) / 2 - 3;
    // Below full opacity the star is drawn flat with a faint edge and the method ends there; at 1
    // it gets the shaded look.
    if (alpha < 1) {
        Ink::Color(cr, hex(fill), alpha);
        Ink::Star(cr, w / 2, h / 2, r, r * 0.45, 5);
        cairo_fill_preserve(cr);
        Ink::Color(cr, kInk, 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    Ink::Shaded(cr, [=](cairo_t* k) { Ink::Star(k, w / 2, h / 2, r, r * 0.45, 5); }, hex(fill), 2.5, kInk, 2.2);
}

// The frames of a burst differ only in grow, from 0 to 1: rays reach from 0.45 r out to 0.7 r at
// 0, 0.85 r at 0.5 and the full r at 1, fading from 0.9 to 0.65 as they lengthen.
void Burst(cairo_t* cr, double w, double h, double grow) {
    const double r = std::min(w, h) / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265 / 6;
        Ink::Color(cr, hex("#fff3a0"), 0.9 - 0.25 * grow);
        cairo_move_to(cr, w / 2 + std::cos(a) * r * 0.45, h / 2 + std::sin(a) * r * 0.45);
        cairo_line_to(cr, w / 2 + std::cos(a) * r * (0.7 + 0.3 * grow), h / 2 + std::sin(a) * r * (0.7 + 0.3 * grow));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    const double s = 0.75 + 0.25 * grow;
    // Scaling works from the top left, so the star is moved to keep its centre: with w 64 and s
    // 0.75 the shift is 8, and 8 + 32 * 0.75 gives 32 again.
    cairo_translate(cr, w / 2 * (1 - s), h / 2 * (1 - s));
    cairo_scale(cr, s, s);
    StarShape(cr, w, h, "#ffd23f", 1);
    cairo_restore(cr);
}

// The trophy that crowns the column.
void Statue(cairo_t* cr, double w, double h, bool shine) {
    const Rgb gold = hex("#e9b73a");
    Ink::Shaded(cr, [w, h](cairo_t* k) {
        cairo_move_to(k, w * 0.2, h * 0.1);
        cairo_line_to(k, w * 0.8, h * 0.1);
        cairo_curve_to(k, w * 0.8, h * 0.45, w * 0.62, h * 0.55, w * 0.55, h * 0.58);
        cairo_line_to(k, w * 0.55, h * 0.74);
        cairo_line_to(k, w * 0.45, h * 0.74);
        cairo_line_to(k, w * 0.45, h * 0.58);
        cairo_curve_to(k, w * 0.38, h * 0.55, w * 0.2, h * 0.45, w * 0.2, h * 0.1);
        cairo_close_path(k);
    }, gold, 3, kInk, 2.2);
    for (double side : {-1.0, 1.0}) {  // handles
        Ink::Color(cr, kInk);
        cairo_set_line_width(cr, 4.5);
        // cairo_arc sweeps towards growing angles, so 1.6 to 4.7 goes through pi and draws the
        // left half of the circle, and -1.6 to 1.6 goes through 0 and draws the right half: both
        // handles bulge outwards.
        cairo_arc(cr, w / 2 + side * w * 0.33, h * 0.24, w * 0.12, side < 0 ? 1.6 : -1.6, side < 0 ? 4.7 : 1.6);
        cairo_stroke(cr);
    }
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, w * 0.28, h * 0.74, w * 0.44, h * 0.2, 3); },
                hex("#7a4b2a"), 2, kInk, 2.2);
    if (shine) {
        Ink::Color(cr, hex("#ffffff"), 0.9);
        Ink::Star(cr, w * 0.33, h * 0.25, w * 0.12, w * 0.03, 4);
        cairo_fill(cr);
    }
}

// Round buttons: hover lifts and lightens, pressed sinks and darkens.
void Button(cairo_t* cr, double w, double h, HudPainter::State s, const char* face,
            const std::function<void(cairo_t*, double cx, double cy, double r)>& icon) {
    // The margin of 4 has to hold the outline, the sinking and the shadow, whose lower edge comes
    // to h - 1 on a square button.
    const double r = std::min(w, h) / 2 - 4;
    // y grows downwards, so 2 sinks the face and -1 lifts it.
    const double dy = s == HudPainter::State::Pressed ? 2 : s == HudPainter::State::Hover ? -1 : 0;
    Rgb fill = hex(face);
    if (s == HudPainter::State::Hover) fill = fill.lighter(0.2);
    if (s == HudPainter::State::Pressed) fill = fill.darker(0.25);
    // The shadow ignores dy: it lies 3 below the resting centre, so the offset between face and
    // shadow shrinks to 1 when pressed and grows to 4 on hover.
    Ink::Color(cr, kInk, 0.35);
    Ink::Circle(cr, w / 2 + 1.5, h / 2 + 3, r);
    cairo_fill(cr);
    Ink::Shaded(cr, [=](cairo_t* k) { Ink::Circle(k, w / 2, h / 2 + dy, r); }, fill, 3, kInk, 2.5);
    Ink::Color(cr, hex("#ffffff"), s == HudPainter::State::Pressed ? 0.1 : 0.3);
    Ink::Ellipse(cr, w / 2 - r * 0.25, h / 2 + dy - r * 0.45, r * 0.5, r * 0.22);
    cairo_fill(cr);
    // The icon gets the shifted centre, so it travels with the face, and sizes itself from r.
    icon(cr, w / 2, h / 2 + dy, r);
}

void Bars(cairo_t* cr, double cx, double cy, double r) {
    Ink::Color(cr, hex("#fff8e8"));
    for (int i = -1; i <= 1; ++i) {
        Ink::RoundRect(cr, cx - r * 0.45, cy + i * r * 0.32 - r * 0.09, r * 0.9, r * 0.18, r * 0.09);
        cairo_fill(cr);
    }
}

void Flag(cairo_t* cr, double cx, double cy, double r) {
    Ink::Color(cr, hex("#fff8e8"));
    cairo_set_line_width(cr, r * 0.12);
    cairo_move_to(cr, cx - r * 0.35, cy + r * 0.55);
    cairo_line_to(cr, cx - r * 0.35, cy - r * 0.55);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.35, cy - r * 0.55);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.3);
    cairo_line_to(cr, cx - r * 0.35, cy - r * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Feet(cairo_t* cr, double cx, double cy, double r) {
    Ink::Color(cr, hex("#fff8e8"));
    Ink::Ellipse(cr, cx - r * 0.22, cy + r * 0.15, r * 0.16, r * 0.3);
    cairo_fill(cr);
    Ink::Ellipse(cr, cx + r * 0.22, cy - r * 0.2, r * 0.16, r * 0.3);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        // Repeats the vertical offsets of the soles above, so change them together. The toes sit
        // 0.42 r above a sole's centre, 0.12 r beyond its end, with the middle toe a little higher
        // than its neighbours.
        const double fx = cx + side * r * 0.22, fy = cy + (side < 0 ? r * 0.15 : -r * 0.2) - r * 0.42;
        for (int t = -1; t <= 1; ++t) {
            Ink::Circle(cr, fx + t * r * 0.09, fy + std::abs(t) * r * 0.04, r * 0.06);
            cairo_fill(cr);
        }
    }
}

void InfoMark(cairo_t* cr, double cx, double cy, double r) {
    Ink::Color(cr, hex("#fff8e8"));
    Ink::Circle(cr, cx, cy - r * 0.42, r * 0.12);
    cairo_fill(cr);
    Ink::RoundRect(cr, cx - r * 0.1, cy - r * 0.2, r * 0.2, r * 0.7, r * 0.08);
    cairo_fill(cr);
}

void Arrow(cairo_t* cr, double w, double h, HudPainter::State s, bool right) {
    const double dy = s == HudPainter::State::Pressed ? 2 : 0;
    Rgb fill = s == HudPainter::State::Pressed ? hex("#b58a2a") : s == HudPainter::State::Hover ? hex("#ffd970") : hex("#f2c14e");
    Ink::Shaded(cr, [=](cairo_t* k) {
        // The left arrow mirrors the right one: 0.2 becomes 0.8 and 0.85 becomes 0.15.
        const double x0 = right ? w * 0.2 : w * 0.8, x1 = right ? w * 0.85 : w * 0.15;
        cairo_move_to(k, x0, h * 0.15 + dy);
        cairo_line_to(k, x1, h * 0.5 + dy);
        cairo_line_to(k, x0, h * 0.85 + dy);
        cairo_close_path(k);
    }, fill, 2.5, kInk, 2.2);
}

void Face(cairo_t* cr, double w, double h, const char* who, Pose::Eyes eyes, Pose::Mouth mouth, Pose::Brows brows,
          double flush, unsigned effects) {
    Pose p;
    p.facing = Facing::Down;
    p.eyes = eyes;
    p.mouth = mouth;
    p.brows = brows;
    p.flush = flush;
    p.effects = effects;
    const double r = std::min(w, h) * 0.34;
    HeadPainter::Paint(cr, FigureStyle::ForKind(who), p, w / 2, h * 0.52, r);
}

// Over a sleeping face: the night's blue, a little moon and the sleeper's Zs.
void SleepOverlay(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    Ink::Color(cr, hex("#1d2a5c"), 0.62);
    Ink::Circle(cr, w / 2, h / 2, r);
    cairo_fill(cr);
    Ink::Color(cr, hex("#f3e7a1"));
    Ink::Circle(cr, w * 0.3, h * 0.3, r * 0.22);
    cairo_fill(cr);
    // A second disc in the night's blue, up and to the right, darkens part of the moon and leaves
    // a crescent.
    Ink::Color(cr, hex("#1d2a5c"), 0.62);
    Ink::Circle(cr, w * 0.36, h * 0.26, r * 0.2);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(2.0, r * 0.07));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Ink::Color(cr, hex("#ffffff"), 0.9);
    for (int i = 0; i < 3; ++i) {
        // Each Z is larger, further right and higher than the last. At 64 x 64, where r is 30, the
        // sizes are 4.8, 6.9 and 9, and the tops lie at y 39.7, 29.4 and 19.2.
        const double s = r * (0.16 + 0.07 * i), x = w * (0.52 + 0.1 * i), y = h * (0.62 - 0.16 * i);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s, y);
        cairo_line_to(cr, x, y + s);
        cairo_line_to(cr, x + s, y + s);
        cairo_stroke(cr);
    }
}

// The nap's bar: a rounded trough, empty or filled with a warm glow.
void ProgressBar(cairo_t* cr, double w, double h, bool full) {
    // Half the height of the inner box, h - 2, so the ends are full half circles.
    const double rr = h / 2 - 1;
    if (full) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.86, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.52, 0.13);
        Ink::RoundRect(cr, 1, 1, w - 2, h - 2, rr);
        cairo_set_source(cr, g);
        // The path survives the fill in both branches, because the common stroke at the end
        // outlines it. The pattern can be released right away: the context keeps its own
        // reference.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    } else {
        Ink::RoundRect(cr, 1, 1, w - 2, h - 2, rr);
        Ink::Color(cr, hex("#3b2c24"), 0.75);
        cairo_fill_preserve(cr);
    }
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The level script's pointer: a fat arrow bobbing down onto its target
// (`lift` raises it) or along to the right.
void Pointer(cairo_t* cr, double w, double h, double lift, bool right) {
    Ink::Shaded(cr, [=](cairo_t* k) {
        if (right) {
            // lift is a share of the size and pulls the arrow back from its target: the tip is at
            // w * (1 - lift), so at width 50 it moves between 50 and 46 for lifts of 0 and 0.08.
            const double x = w * (0.1 - lift);
            cairo_move_to(k, x + w * 0.05, h * 0.35);
            cairo_line_to(k, x + w * 0.5, h * 0.35);
            cairo_line_to(k, x + w * 0.5, h * 0.12);
            cairo_line_to(k, x + w * 0.9, h * 0.5);
            cairo_line_to(k, x + w * 0.5, h * 0.88);
            cairo_line_to(k, x + w * 0.5, h * 0.65);
            cairo_line_to(k, x + w * 0.05, h * 0.65);
        } else {
            const double y = h * (0.1 - lift);
            cairo_move_to(k, w * 0.35, y + h * 0.05);
            cairo_line_to(k, w * 0.65, y + h * 0.05);
            cairo_line_to(k, w * 0.65, y + h * 0.5);
            cairo_line_to(k, w * 0.88, y + h * 0.5);
            cairo_line_to(k, w * 0.5, y + h * 0.9);
            cairo_line_to(k, w * 0.12, y + h * 0.5);
            cairo_line_to(k, w * 0.35, y + h * 0.5);
        }
        cairo_close_path(k);
    }, hex("#e8443a"), 2.5, kInk, 2.4);
}

// The tutorial's message box: a note pinned over the house.
void MessageBox(cairo_t* cr, double w, double h) {
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, 4, 4, w - 8, h - 8, std::min(w, h) * 0.12); },
                hex("#fff6d8"), 4, kInk, 2.6);
    Ink::Shaded(cr, [w](cairo_t* k) { Ink::Circle(k, w * 0.5, 10, 6); }, hex("#d9573b"), 1, kInk, 1.6);
}

void SpeechBubble(cairo_t* cr, double w, double h) {
    Ink::Shaded(cr, [w, h](cairo_t* k) {
        Ink::RoundRect(k, 3, 3, w - 6, h * 0.8, std::min(w, h) * 0.2);
        // The tail begins at 0.8 h, 3 units above the body's lower edge at 0.8 h + 3, so the two
        // shapes overlap.
        cairo_move_to(k, w * 0.42, h * 0.8);
        cairo_line_to(k, w * 0.5, h - 2);
        cairo_line_to(k, w * 0.58, h * 0.8);
    }, hex("#fffdf6"), 2, kInk, 2.2);
}

void ThinkBubble(cairo_t* cr, double w, double h) {
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::Ellipse(k, w * 0.55, h * 0.42, w * 0.42, h * 0.38); }, hex("#fffdf6"), 2,
                kInk, 2);
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::Circle(k, w * 0.16, h * 0.82, h * 0.08); }, hex("#fffdf6"), 1, kInk, 1.6);
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::Circle(k, w * 0.07, h * 0.95, h * 0.04); }, hex("#fffdf6"), 1, kInk, 1.4);
}

void Board(cairo_t* cr, double w, double h) {
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, 4, 4, w - 8, h - 8, 22); }, hex("#2f5d8a"), 6, kInk, 3);
    Ink::Outlined(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, 18, 18, w - 36, h * 0.56, 14); }, hex("#244a70"),
                  hex("#f2c14e"), 2.5);
    // The row of stars over the numbers is the HUD's: they follow the result.
}

// Deep red at rest, so its white label reads; warm yellow under the pointer for a dark one.
void ScoreButton(cairo_t* cr, double w, double h, bool hover) {
    Ink::Shaded(cr, [w, h](cairo_t* k) { Ink::RoundRect(k, 3, 3, w - 6, h - 6, h * 0.35); },
                hover ? hex("#ffd970") : hex("#b8442c"), 3, kInk, 2.5);
}

// The plate the clock sits on: dark wood with a light rim.
void ClockPlate(cairo_t* cr, double w, double h) {
    Ink::Color(cr, hex("#3a2414"), 0.85);
    Ink::RoundRect(cr, 2, 2, w - 4, h - 4, h * 0.4);
    cairo_fill_preserve(cr);
    Ink::Color(cr, hex("#e9c98f"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// What the info button shows over everything that can be used: a yellow
// disc with a pointing hand's finger tip mark.
void TipMark(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.42;
    Ink::Outlined(cr, [=](cairo_t* k) { Ink::Circle(k, w / 2, h / 2, r); }, hex("#ffd23f"), kInk, 2.4);
    Ink::Color(cr, kInk);
    cairo_set_line_width(cr, r * 0.28);
    cairo_move_to(cr, w / 2, h / 2 - r * 0.55);
    // The round caps set in Paint lengthen the bar by 0.14 r at each end, to 0.29 r below the
    // centre; the dot's top is at 0.35 r, so the two stay apart.
    cairo_line_to(cr, w / 2, h / 2 + r * 0.15);
    cairo_stroke(cr);
    Ink::Circle(cr, w / 2, h / 2 + r * 0.5, r * 0.15);
    cairo_fill(cr);
}

// The trick camera's frame: dark corners, a film border and a red light.
void TrickCamera(cairo_t* cr, double w, double h) {
    // Clear inside 0.35 of the shorter side, then darkening to 0.65 at a radius just beyond the
    // corners. At 640 x 480 that runs from 168 to 440 with the corners at 400, where the black
    // reaches about 0.55.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.65);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    Ink::Color(cr, hex("#111111"));
    cairo_set_line_width(cr, 10);
    cairo_rectangle(cr, 5, 5, w - 10, h - 10);
    cairo_stroke(cr);
    const double l = std::min(w, h) * 0.12;
    Ink::Color(cr, hex("#f5f5f5"), 0.85);
    cairo_set_line_width(cr, 4);
    // sx and sy point from each corner towards the middle, so one body draws four brackets. The
    // first entry is written as a std::tuple to give the braced ones their type.
    for (auto [x, y, sx, sy] : {std::tuple{30.0, 30.0, 1.0, 1.0}, {w - 30, 30.0, -1.0, 1.0}, {30.0, h - 30, 1.0, -1.0},
                                {w - 30, h - 30, -1.0, -1.0}}) {
        cairo_move_to(cr, x, y + sy * l);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * l, y);
        cairo_stroke(cr);
    }
    Ink::Color(cr, hex("#e0322a"));
    Ink::Circle(cr, w - 60, 56, 10);
    cairo_fill(cr);
}

void Steam(cairo_t* cr, double w, double h, double phase) {
    for (int i = 0; i < 3; ++i) {
        // The three puffs are a third of the way apart: t is 0, 0.33, 0.67 at phase 0 and 0.17,
        // 0.5, 0.83 at phase 0.5. As t grows, a puff rises, drifts right and swells.
        const double t = (i + phase) / 3;
        Ink::Outlined(cr, [=](cairo_t* k) { Ink::Circle(k, w * (0.3 + 0.25 * t), h * (0.8 - 0.55 * t), w * (0.12 + 0.1 * t)); },
                      hex("#f4f4f4"), hex("#9aa4aa"), 1.5);
    }
}

const std::map<std::string, Painter>& Painters() {
    using S = HudPainter::State;
    using E = Pose::Eyes;
    using M = Pose::Mouth;
    using B = Pose::Brows;
    // Filled once, on the first call. Painters with the four-argument signature go in directly;
    // the lambdas fix the extra arguments such as colour, growth or face, and most of them drop
    // the state. A new drawing needs just an entry here, since Has and Paint read this table.
    static const std::map<std::string, Painter> all = {
        {"panel", Panel},
        {"face_frame", FaceFrame},
        {"meter_empty", MeterEmpty},
        {"meter_full", MeterFull},
        {"star_empty", [](cairo_t* c, double w, double h, S) { StarShape(c, w, h, "#ffffff", 0.35); }},
        {"star_full", [](cairo_t* c, double w, double h, S) { StarShape(c, w, h, "#ffd23f", 1); }},
        {"star_burst1", [](cairo_t* c, double w, double h, S) { Burst(c, w, h, 0); }},
        {"star_burst2", [](cairo_t* c, double w, double h, S) { Burst(c, w, h, 0.5); }},
        {"star_burst3", [](cairo_t* c, double w, double h, S) { Burst(c, w, h, 1); }},
        {"statue", [](cairo_t* c, double w, double h, S) { Statue(c, w, h, false); }},
        {"statue_shine", [](cairo_t* c, double w, double h, S) { Statue(c, w, h, true); }},
        {"button_menu", [](cairo_t* c, double w, double h, S s) { Button(c, w, h, s, "#d9573b", Bars); }},
        {"button_episode", [](cairo_t* c, double w, double h, S s) { Button(c, w, h, s, "#3c9a5a", Flag); }},
        {"button_sneak", [](cairo_t* c, double w, double h, S s) { Button(c, w, h, s, "#5b6fd6", Feet); }},
        {"button_info", [](cairo_t* c, double w, double h, S s) { Button(c, w, h, s, "#2f8fb8", InfoMark); }},
        {"arrow_left", [](cairo_t* c, double w, double h, S s) { Arrow(c, w, h, s, false); }},
        {"arrow_right", [](cairo_t* c, double w, double h, S s) { Arrow(c, w, h, s, true); }},
        {"pointer_down1", [](cairo_t* c, double w, double h, S) { Pointer(c, w, h, 0, false); }},
        {"pointer_down2", [](cairo_t* c, double w, double h, S) { Pointer(c, w, h, 0.08, false); }},
        {"pointer_right1", [](cairo_t* c, double w, double h, S) { Pointer(c, w, h, 0, true); }},
        {"pointer_right2", [](cairo_t* c, double w, double h, S) { Pointer(c, w, h, 0.08, true); }},
        {"message_box", [](cairo_t* c, double w, double h, S) { MessageBox(c, w, h); }},
        {"face_pranko_idle", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "pranko", E::Open, M::Smirk, B::Neutral, 0, 0); }},
        {"face_pranko_blink", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "pranko", E::Closed, M::Smirk, B::Neutral, 0, 0); }},
        {"face_pranko_laugh1", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "pranko", E::Happy, M::Grin, B::Raised, 0, 0); }},
        {"face_pranko_laugh2", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "pranko", E::Happy, M::Open, B::Raised, 0, 0); }},
        {"face_grumbold_idle", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Open, M::Flat, B::Neutral, 0, 0); }},
        {"face_grumbold_blink", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Closed, M::Flat, B::Neutral, 0, 0); }},
        {"face_grumbold_angry1", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Angry, M::Frown, B::Angry, 0.3, 0); }},
        {"face_grumbold_angry2", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Angry, M::Grit, B::Angry, 0.6, Pose::AngerMark); }},
        {"face_grumbold_angry3", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Wide, M::Shout, B::Angry, 1, Pose::AngerMark | Pose::Steam); }},
        {"face_grumbold_sleep", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Closed, M::O, B::Neutral, 0, 0); }},
        {"face_grumbold_blind", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "grumbold", E::Squint, M::O, B::Worried, 0, Pose::Question); }},
        {"face_mother_idle", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "mother", E::Open, M::Smile, B::Neutral, 0, 0); }},
        {"face_mother_blink", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "mother", E::Closed, M::Smile, B::Neutral, 0, 0); }},
        {"face_mother_angry", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "mother", E::Angry, M::Shout, B::Angry, 0.7, Pose::AngerMark); }},
        {"face_mother_sleep", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "mother", E::Closed, M::O, B::Neutral, 0, 0); }},
        {"face_mother_blind", [](cairo_t* c, double w, double h, S) { Face(c, w, h, "mother", E::Squint, M::O, B::Worried, 0, Pose::Question); }},
        {"face_frame_pair", FaceFramePair},
        {"sleep_overlay", [](cairo_t* c, double w, double h, S) { SleepOverlay(c, w, h); }},
        {"progress_empty", [](cairo_t* c, double w, double h, S) { ProgressBar(c, w, h, false); }},
        {"progress_full", [](cairo_t* c, double w, double h, S) { ProgressBar(c, w, h, true); }},
        {"bubble_text", [](cairo_t* c, double w, double h, S) { SpeechBubble(c, w, h); }},
        {"bubble_think", [](cairo_t* c, double w, double h, S) { ThinkBubble(c, w, h); }},
        {"scoreboard", [](cairo_t* c, double w, double h, S) { Board(c, w, h); }},
        {"score_button", [](cairo_t* c, double w, double h, S) { ScoreButton(c, w, h, false); }},
        {"score_button_hover", [](cairo_t* c, double w, double h, S) { ScoreButton(c, w, h, true); }},
        {"clock_plate", [](cairo_t* c, double w, double h, S) { ClockPlate(c, w, h); }},
        {"tip_mark", [](cairo_t* c, double w, double h, S) { TipMark(c, w, h); }},
        {"trick_camera", [](cairo_t* c, double w, double h, S) { TrickCamera(c, w, h); }},
        {"steam1", [](cairo_t* c, double w, double h, S) { Steam(c, w, h, 0); }},
        {"steam2", [](cairo_t* c, double w, double h, S) { Steam(c, w, h, 0.5); }},
    };
    return all;
}

}  // namespace

bool HudPainter::Has(const std::string& drawing) { return Painters().count(drawing) > 0; }

// Looks at the prefix only, not at the table. The names it accepts there are the ones whose
// painters use the state; score_button doesn't start with button_, so it counts as no button and
// has its hover look under another name.
bool HudPainter::IsButton(const std::string& drawing) {
    return drawing.rfind("button_", 0) == 0 || drawing.rfind("arrow_", 0) == 0;
}

void HudPainter::Paint(cairo_t* cr, const std::string& drawing, double width, double height, State state) {
    auto it = Painters().find(drawing);
    // An unknown name leaves the context untouched.
    if (it == Painters().end()) return;
    cairo_save(cr);
    // Set inside the save and restore, so they hold for this one drawing; the tip mark's bar, for
    // one, gets its round ends from here.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    it->second(cr, width, height, state);
    cairo_restore(cr);
}

}  // namespace artgen
