/*
 * Turns the progress of a gesture into a full body pose. Each motion takes a base pose, or the
 * pose of another motion, overwrites the joints and face parts it cares about and returns the
 * result by value, so what it leaves alone stays as the base set it. Timing comes from c.phase(),
 * with windows laid out for 0 to 1, while some quick shakes use c.frame instead. Motions that
 * build on another one must apply their changes after that call, or they would be lost.
 */
#include <algorithm>
#include <cmath>

#include "tools/artgen/Motions.h"

namespace artgen::motions {

namespace {
constexpr double kTau = 2 * M_PI;
// The arm nearer the viewer in a side view (A faces the viewer when looking left).
int nearArm(Facing f) { return f == Facing::Left ? 0 : 1; }
// Returns a reference into p, so writing through it changes the pose. Index 0 is side A and any
// other value is side B; hand() follows the same rule.
Pose::Limb& arm(Pose& p, int i) { return i == 0 ? p.armA : p.armB; }
Pose::Hand& hand(Pose& p, int i) { return i == 0 ? p.handA : p.handB; }
}  // namespace

Pose Hello(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // Rises over the first 20% and falls over the last 18%, with up at 1 in between. This relies
    // on Ease staying at 0 for input below 0 and at 1 for input above 1. At full height the arm is
    // raised 10 + 130 = 140.
    double up = Ease(t / 0.2) * (1 - Ease((t - 0.82) / 0.18));
    int i = c.facing == Facing::Right ? 1 : 0;
    Pose::Limb& a = arm(p, i);
    a.raise = 10 + 130 * up;
    a.swing = 10 * up;
    a.bend = 10;
    // Two and a half waves per gesture, scaled by up so the forearm is still while the arm is
    // down.
    a.bendRaise = up * 28 * std::sin(kTau * 2.5 * t);
    p.headRoll = 5 * up;
    p.brows = Pose::Brows::Raised;
    p.mouth = c.heavy() ? Pose::Mouth::Flat : Pose::Mouth::Grin;
    p.eyes = (!c.heavy() && up > 0.5) ? Pose::Eyes::Happy : Pose::Eyes::Open;
    return p;
}

Pose Laugh(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // The shake follows the frame number, not the phase, so its pace stays the same however long
    // the gesture lasts.
    int beat = c.frame % 2;
    double in = Ease(t / 0.15);
    for (Pose::Limb* a : {&p.armA, &p.armB}) {
        a->swing = 22 * in;
        a->raise = 14;
        a->bend = 30 * in;
        a->bendRaise = -95 * in;
    }
    p.lean = -6 * in - 3 * beat;
    p.headPitch = -12 * in;
    p.shoulderLift = 1.5 * beat;
    p.squash = 1 - 0.02 * beat;
    p.eyes = Pose::Eyes::Happy;
    p.mouth = beat ? Pose::Mouth::Grin : Pose::Mouth::Open;
    p.brows = Pose::Brows::Raised;
    // Tilts in pairs of frames: +4 for frames 0 and 1, -4 for frames 2 and 3, so the head rocks at
    // half the speed of the body shake.
    p.headRoll = (c.frame % 4 < 2 ? 1 : -1) * 4 * in;
    if (c.heavy()) p.flush = 0.2;
    return p;
}

Pose NoNo(const MotionContext& c) {
    Pose p = Base(c);
    // Two full waves per gesture. Finger and head share the wave with opposite signs: at phase 1/8
    // the forearm is at +18 and the head at -22. Both are at zero at phase 0 and 1, so the motion
    // can repeat without a jump.
    double th = kTau * 2 * c.phase();
    int i = c.facing == Facing::Right ? 1 : 0;
    Pose::Limb& a = arm(p, i);
    a.swing = 30;
    a.raise = 24;
    a.bend = 95;
    a.bendRaise = 18 * std::sin(th);
    hand(p, i) = Pose::Hand::Point;
    p.headTurn = -22 * std::sin(th);
    p.brows = c.heavy() ? Pose::Brows::Angry : Pose::Brows::Raised;
    p.mouth = c.heavy() ? Pose::Mouth::Frown : Pose::Mouth::Smirk;
    p.eyes = c.heavy() ? Pose::Eyes::Angry : Pose::Eyes::Squint;
    return p;
}

Pose Shrug(const MotionContext& c) {
    Pose p = Base(c);
    double up = Ease(c.phase() / 0.35) * (1 - Ease((c.phase() - 0.8) / 0.2));
    p.shoulderLift = 4.5 * up;
    for (Pose::Limb* a : {&p.armA, &p.armB}) {
        a->swing = 12 * up;
        a->raise = 10 + 18 * up;
        a->bend = 10 + 60 * up;
        a->bendRaise = 55 * up;
    }
    p.headRoll = 9 * up;
    p.brows = Pose::Brows::Raised;
    // Below half height the mouth from Base stays.
    p.mouth = up > 0.5 ? Pose::Mouth::Flat : p.mouth;
    p.look = 0.5 * up;
    return p;
}

Pose Puzzled(const MotionContext& c) {
    Pose p = Shrug(c);
    p.effects |= Pose::Question;
    // Has to follow the Shrug call, which may have set a flat mouth.
    p.mouth = Pose::Mouth::O;
    return p;
}

Pose Search(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    double th = kTau * 3 * t;
    double in = Ease(t / 0.15) * (1 - Ease((t - 0.85) / 0.15));
    p.lean = 14 * in;
    // Elbows out, so the rummaging shows from behind as well.
    p.armA.swing = (55 + 25 * std::sin(th)) * in;
    // Opposite sign to arm A, so the arms take turns: when one swings to 80 the other is at 30.
    p.armB.swing = (55 - 25 * std::sin(th)) * in;
    p.armA.raise = 10 + (35 + 15 * std::sin(th)) * in;
    p.armB.raise = 10 + (35 - 15 * std::sin(th)) * in;
    p.armA.bend = p.armB.bend = 40 * in;
    p.armA.bendRaise = p.armB.bendRaise = -55 * in;
    p.headPitch = 10 * in;
    // Not scaled by in, yet it starts and ends straight: the half-speed wave reaches 3 pi at phase
    // 1, where the sine is zero.
    p.headTurn = 20 * std::sin(th * 0.5);
    p.look = std::sin(th * 0.5);
    p.legA.swing = 8 * in;
    p.legA.bend = 10 * in;
    if (t > 0.6) p.effects |= Pose::Question;
    p.brows = Pose::Brows::Raised;
    p.mouth = Pose::Mouth::O;
    return p;
}

Pose Take(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // The pose switches from back view to front view at the halfway cut. The gift is set only
    // after it, so it doesn't show during the reach.
    if (t < 0.5) {
        // Reach into the furniture.
        p.facing = Facing::Up;
        double r = Bump(t, 0.0, 0.55);
        p.armA.swing = 30 * r;
        p.armA.raise = 10 + 135 * r;
        p.armA.bend = 10;
        p.handA = t > 0.3 ? Pose::Hand::Fist : Pose::Hand::Open;
        p.lean = 8 * r;
        p.toeA = p.toeB = 18 * r;
    } else {
        // Show the find to the audience.
        p.facing = Facing::Down;
        // The arm reaches its full 140 at phase 0.75 and holds there.
        double r = Ease((t - 0.5) / 0.25);
        p.armA.raise = 20 + 120 * r;
        p.armA.bend = 15;
        p.handA = Pose::Hand::Fist;
        p.prop = Pose::Prop::Gift;
        p.effects |= Pose::Sparkles;
        p.mouth = Pose::Mouth::Grin;
        p.eyes = Pose::Eyes::Happy;
        p.armB.raise = 12;
        p.armB.bend = 40;
    }
    return p;
}

Pose Trick(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    if (t < 0.7) {
        p.facing = Facing::Up;
        double th = kTau * 4 * t;
        p.lean = 10;
        p.armA.swing = 50 + 16 * std::sin(th);
        p.armB.swing = 50 - 16 * std::sin(th);
        p.armA.bend = p.armB.bend = 40;
        p.armA.raise = 40 + 12 * std::sin(th);
        p.armB.raise = 40 - 12 * std::sin(th);
        p.armA.bendRaise = p.armB.bendRaise = -70;
        p.effects |= Pose::Sparkles;
        p.legA.bend = 8;
        p.headPitch = 8;
    } else {
        // Turn to the audience and rub the hands.
        p.facing = Facing::Down;
        // The sign flips with each frame and again between the two arms. On an odd frame arm A
        // gets -94 and arm B -106; on an even frame they swap.
        double rub = (c.frame % 2) ? 1 : -1;
        for (Pose::Limb* a : {&p.armA, &p.armB}) {
            a->swing = 28;
            a->raise = 16;
            a->bend = 45;
            a->bendRaise = -100 + rub * 6;
            rub = -rub;
        }
        p.shoulderLift = 2;
        p.eyes = Pose::Eyes::Squint;
        p.brows = Pose::Brows::Angry;
        p.mouth = Pose::Mouth::Grin;
        p.headRoll = -6;
    }
    return p;
}

Pose TrickLow(const MotionContext& c) {
    Pose p = Trick(c);
    // Trick faces Up only in its working part, so the facing tells which part this is. A change of
    // facing there would also change when the crouch applies.
    if (p.facing == Facing::Up) {
        // Crouch to reach low.
        p.legA.swing = p.legB.swing = 70;
        p.legA.bend = p.legB.bend = 115;
        p.toeA = p.toeB = 30;
        p.lean = 22;
        p.armA.swing -= 20;
        p.armB.swing -= 20;
    }
    return p;
}

Pose LookAround(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    double in = Ease(t / 0.15) * (1 - Ease((t - 0.85) / 0.15));
    int i = c.facing == Facing::Right ? 1 : 0;
    Pose::Limb& a = arm(p, i);
    a.swing = 40 * in;
    a.raise = 10 + 60 * in;
    a.bend = 125 * in;
    a.bendRaise = -40 * in;
    p.headTurn = 35 * std::sin(kTau * t);
    p.look = std::sin(kTau * t);
    p.lean = 6 * in;
    p.eyes = Pose::Eyes::Squint;
    p.brows = Pose::Brows::Angry;
    if (t > 0.55) p.effects |= Pose::Question;
    return p;
}

Pose Fix(const MotionContext& c) {
    Pose p = Base(c);
    double th = kTau * 3 * c.phase();
    p.facing = c.facing;
    int i = nearArm(c.facing);
    // nearArm would give arm B for these two views; they use arm A.
    if (c.facing == Facing::Up || c.facing == Facing::Down) i = 0;
    Pose::Limb& a = arm(p, i);
    a.swing = 70 + 30 * std::sin(th);
    // Swing and bend move against each other and always add up to 110: 100 and 10 at one end of
    // the stroke, 40 and 70 at the other.
    a.bend = 40 - 30 * std::sin(th);
    hand(p, i) = Pose::Hand::Fist;
    p.prop = i == 0 ? Pose::Prop::Wrench : Pose::Prop::None;
    p.effectHand = i;
    p.lean = 12;
    // Shows near the low end of each of the three strokes, once the swing has dropped below 70 -
    // 21 = 49.
    if (std::sin(th) < -0.7) p.effects |= Pose::Impact;
    p.mouth = Pose::Mouth::Grit;
    p.brows = Pose::Brows::Angry;
    return p;
}

}  // namespace artgen::motions
