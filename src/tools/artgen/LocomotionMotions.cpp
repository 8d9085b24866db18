/*
 * Builds the poses for standing, dozing, walking, sneaking and running, each computed from one
 * animation cell alone, so cells can be made in any order. The motions start from the neutral pose
 * of Base, except the sneak, which starts from the finished walk, and then overwrite the joints
 * they move. The gaits turn the cell's phase into one angle: its sine swings the two legs against
 * each other and its cosine decides which knee is bent. Front and back views show no depth, so a
 * later step replaces some of the side-view values.
 */
#include <algorithm>
#include <cmath>

#include "tools/artgen/Motions.h"

namespace artgen::motions {

namespace {
constexpr double kTau = 2 * M_PI;
double pos(double v) { return std::max(0.0, v); }
bool sideView(Facing f) { return f == Facing::Left || f == Facing::Right; }
}  // namespace

// Whatever a motion does not set itself keeps the value given here, so a change shows in each
// motion built on this pose.
Pose Base(const MotionContext& c) {
    Pose p;
    p.facing = c.facing;
    p.armA.raise = p.armB.raise = 7;
    p.armA.bend = p.armB.bend = 12;
    p.legA.raise = p.legB.raise = 1.5;
    if (c.heavy()) {
        p.armA.raise = p.armB.raise = 16;  // arms rest on the belly's slope
        p.mouth = Pose::Mouth::Frown;
    } else {
        p.mouth = Pose::Mouth::Smirk;
    }
    p.effectPhase = c.phase();
    return p;
}

// Cubic step with zero slope at both ends, so a movement starts and stops gently. Ease(0.25) is
// 0.0625 * 2.5, about 0.156.
double Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Half a sine wave between a and b. When a equals b the first test already returns, so the
// division never sees zero.
double Bump(double t, double a, double b) {
    if (t <= a || t >= b) return 0;
    return std::sin(M_PI * (t - a) / (b - a));
}

Pose Stand(const MotionContext& c) {
    Pose p = Base(c);
    // Cells: breathe in over the first ones, the last one blinks.
    int breathCells = std::max(1, c.frames - 1);
    // With 5 cells, cells 0 to 3 breathe with t = 0, 1/3, 2/3 and 1, and cell 4 blinks. With 2
    // cells there is one breathing cell, and t stays 0 instead of dividing by zero.
    if (c.frames > 1 && c.frame == c.frames - 1) {
        p.eyes = Pose::Eyes::Closed;
        p.shoulderLift = 0.5;
    } else {
        double t = breathCells > 1 ? static_cast<double>(c.frame) / (breathCells - 1) : 0;
        p.shoulderLift = t * 1.4;
        p.squash = 1 + t * 0.008;
        p.armA.raise += t * 1.5;
        p.armB.raise += t * 1.5;
    }
    return p;
}

// Asleep on her feet: eyes shut, mouth open, the head nodding to one side
// and the shoulders sinking with each slow breath.
Pose Doze(const MotionContext& c) {
    Pose p = Base(c);
    // Divides by the cell count rather than using phase(), so the cycle closes on itself even if
    // the context is not marked as looping.
    const double t = c.frames > 1 ? std::sin(kTau * c.frame / c.frames) : 0;
    p.eyes = Pose::Eyes::Closed;
    p.mouth = Pose::Mouth::O;
    p.headRoll = 14 + 4 * t;
    p.shoulderLift = -1 + t;
    p.squash = 1 - 0.01 * (1 + t);
    return p;
}

Pose Walk(const MotionContext& c) {
    Pose p = Base(c);
    double th = kTau * c.phase();
    double amp = c.heavy() ? 22 : 26;
    double s = std::sin(th), co = std::cos(th);
    p.legA.swing = amp * s;
    p.legB.swing = -amp * s;
    // The cosine is positive while this leg's swing is growing, so the knee bends as the leg comes
    // forward and stays near 6 on the way back.
    p.legA.bend = 6 + 40 * std::pow(pos(co), 1.5);
    p.legB.bend = 6 + 40 * std::pow(pos(-co), 1.5);
    p.toeA = p.legA.swing > 0 ? -0.3 * p.legA.swing : -0.5 * p.legA.swing;
    p.toeB = p.legB.swing > 0 ? -0.3 * p.legB.swing : -0.5 * p.legB.swing;
    double arm = c.heavy() ? 20 : 26;
    p.armA.swing = -arm * s;
    p.armB.swing = arm * s;
    p.armA.bend = 14 + 14 * pos(-s);
    p.armB.bend = 14 + 14 * pos(s);
    p.lean = c.heavy() ? -2 : 4;  // he leads with the belly
    p.headPitch = 2 * std::cos(2 * th);
    if (!sideView(c.facing)) {
        // Seen from the front or back the body rocks over the standing foot.
        p.roll = 3 * s;
        p.offsetX = (c.facing == Facing::Up ? -1 : 1) * 1.2 * s;
        p.legA.raise = p.legB.raise = 4;
        // Knees lift higher so the step shows without depth.
        p.legA.bend = 6 + 65 * std::pow(pos(co), 1.5);
        p.legB.bend = 6 + 65 * std::pow(pos(-co), 1.5);
        // Replaces the side-view swing: here a leg only swings while its own knee is bent, and
        // rests at 0 otherwise.
        p.legA.swing = amp * 1.3 * pos(co) * std::abs(co);
        p.legB.swing = amp * 1.3 * pos(-co) * std::abs(co);
        double rest = c.heavy() ? 18 : 10;
        p.armA.raise = rest + 10 * pos(-s);
        p.armB.raise = rest + 10 * pos(s);
        p.armA.bend = 14 + 30 * pos(-s);
        p.armB.bend = 14 + 30 * pos(s);
    }
    if (c.heavy()) p.squash = 1 - 0.012 * std::abs(std::cos(th));
    return p;
}

Pose Sneak(const MotionContext& c) {
    // Fields not overwritten below, such as the roll and sideways offset of the front view, stay
    // as the walk set them.
    Pose p = Walk(c);
    double th = kTau * c.phase();
    double s = std::sin(th), co = std::cos(th);
    // Tiptoe: bent knees, the body forward, hands up like paws.
    p.legA.swing = 22 * s + 14;
    p.legB.swing = -22 * s + 14;
    p.legA.bend = 26 + 38 * std::pow(pos(co), 1.3);
    p.legB.bend = 26 + 38 * std::pow(pos(-co), 1.3);
    p.toeA = p.toeB = 22;
    p.lean = 12;
    p.armA.swing = 38 - 14 * s;
    p.armB.swing = 38 + 14 * s;
    p.armA.bend = p.armB.bend = 75;
    p.headPitch = 6;
    p.look = s > 0 ? 0.6 : -0.6;
    if (sideView(c.facing)) p.look = 0;
    p.mouth = Pose::Mouth::Smirk;
    p.brows = Pose::Brows::Raised;
    if (!sideView(c.facing)) {
        p.legA.swing -= 10;
        p.legB.swing -= 10;
        p.armA.raise = p.armB.raise = 18;
        p.armA.bendRaise = p.armB.bendRaise = -30;
    }
    return p;
}

Pose Run(const MotionContext& c) {
    Pose p = Base(c);
    double th = kTau * c.phase();
    double s = std::sin(th), co = std::cos(th);
    double amp = c.heavy() ? 32 : 40;
    p.legA.swing = amp * s + 8;
    p.legB.swing = -amp * s + 8;
    p.legA.bend = 14 + 80 * std::pow(pos(co), 1.2);
    p.legB.bend = 14 + 80 * std::pow(pos(-co), 1.2);
    p.toeA = p.legA.swing < 0 ? 20 : -6;
    p.toeB = p.legB.swing < 0 ? 20 : -6;
    p.armA.swing = -48 * s + 10;
    p.armB.swing = 48 * s + 10;
    p.armA.bend = p.armB.bend = 85;
    p.handA = p.handB = Pose::Hand::Fist;
    p.lean = c.heavy() ? 6 : 13;
    p.lift = 3.5 * std::abs(std::sin(th));
    p.mouth = c.heavy() ? Pose::Mouth::Grit : Pose::Mouth::Grin;
    p.brows = c.heavy() ? Pose::Brows::Angry : Pose::Brows::Neutral;
    if (!sideView(c.facing)) {
        p.roll = 4 * s;
        p.legA.raise = p.legB.raise = 5;
        p.armA.raise = p.armB.raise = 22;
        p.armA.bendRaise = p.armB.bendRaise = -20;
    }
    return p;
}

}  // namespace artgen::motions
