// Slipping into a hiding place and out again.
#include <cmath>

#include "tools/artgen/Motions.h"

namespace artgen::motions {

namespace {

// Crouched, turned to the back, shrinking into the furniture: 0 standing, 1 gone.
void Tuck(Pose& p, double in) {
    p.facing = in > 0.2 ? Facing::Up : p.facing;
    p.legA.swing = p.legB.swing = 60 * in;
    p.legA.bend = p.legB.bend = 100 * in;
    p.toeA = p.toeB = 25 * in;
    p.lean = 24 * in;
    p.armA.swing = p.armB.swing = 70 * in;
    p.armA.raise = p.armB.raise = 7 + 25 * in;
    p.armA.bend = p.armB.bend = 12 + 50 * in;
    p.scale = 1 - 0.3 * in;
    p.dim = 0.85 * Ease((in - 0.5) / 0.5);
    p.offsetY = 6 * in;
}

}  // namespace

Pose HideIn(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    // A glance round first, then in.
    p.headTurn = 30 * std::sin(2 * M_PI * Ease(t / 0.3));
    p.look = std::sin(2 * M_PI * Ease(t / 0.3));
    Tuck(p, Ease((t - 0.3) / 0.7));
    p.eyes = Pose::Eyes::Squint;
    p.mouth = Pose::Mouth::Smirk;
    return p;
}

Pose HideOut(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    Tuck(p, 1 - Ease(t / 0.7));
    if (t > 0.7) {
        // Out: a look to both sides, all clear.
        p.facing = Facing::Down;
        p.headTurn = 25 * std::sin(2 * M_PI * (t - 0.7) / 0.3);
        p.look = std::sin(2 * M_PI * (t - 0.7) / 0.3);
    }
    p.brows = Pose::Brows::Raised;
    return p;
}

}  // namespace artgen::motions
