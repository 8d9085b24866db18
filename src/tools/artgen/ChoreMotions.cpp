// The house's small chores: playing the piano, talking on the telephone,
// kicking a ball, smelling the flowers, lying in the sun.
#include <cmath>

#include "tools/artgen/Motions.h"

namespace artgen::motions {

namespace {
constexpr double kTau = 2 * M_PI;
}  // namespace

// Seen from behind at the keyboard: both forearms forward, the hands taking
// turns on the keys, the head rocking with the tune.
Pose Piano(const MotionContext& c) {
    Pose p = Base(c);
    p.facing = Facing::Up;
    const double th = kTau * 4 * c.phase();
    p.armA.swing = p.armB.swing = 62;
    p.armA.raise = 18 + 6 * std::sin(th);
    p.armB.raise = 18 - 6 * std::sin(th);
    p.armA.bend = 25 + 14 * std::max(0.0, std::sin(th));
    p.armB.bend = 25 + 14 * std::max(0.0, -std::sin(th));
    p.headRoll = 6 * std::sin(th * 0.5);
    p.lean = 6;
    p.shoulderLift = std::fabs(std::sin(th)) * 1.5;
    return p;
}

// The receiver at his ear, the free hand talking along.
Pose Phone(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    const double up = Ease(t / 0.15) * (1 - Ease((t - 0.88) / 0.12));
    const double th = kTau * 3 * t;
    p.armA.raise = 15 + 120 * up;
    p.armA.swing = 20 * up;
    p.armA.bend = 150 * up;
    p.handA = Pose::Hand::Fist;
    p.armB.swing = 20 + 25 * up * std::max(0.0, std::sin(th));
    p.armB.bend = 40 * up;
    p.headRoll = -8 * up;
    p.mouth = c.frame % 2 ? Pose::Mouth::Open : Pose::Mouth::Flat;
    p.eyes = c.heavy() ? Pose::Eyes::Squint : Pose::Eyes::Happy;
    p.brows = Pose::Brows::Raised;
    return p;
}

// A run-up step, the leg swung forwards, and the follow-through.
Pose Kick(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    const double back = Bump(t, 0.0, 0.4), swing = Bump(t, 0.3, 0.75);
    p.legA.swing = -30 * back + 75 * swing;
    p.legA.bend = 40 * back;
    p.armA.swing = 30 * back - 20 * swing;
    p.armB.swing = -30 * back + 35 * swing;
    p.armA.raise = p.armB.raise = 12 + 20 * swing;
    p.lean = -8 * swing;
    if (swing > 0.8) p.effects |= Pose::Impact;
    p.effectHand = 0;
    p.mouth = swing > 0.3 ? Pose::Mouth::Grit : Pose::Mouth::Smile;
    p.brows = Pose::Brows::Angry;
    return p;
}

// Bent over the flowers, a long sniff with the eyes shut.
Pose Sniff(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    const double in = Ease(t / 0.25) * (1 - Ease((t - 0.85) / 0.15));
    p.lean = 28 * in;
    p.headPitch = 14 * in;
    p.armA.swing = p.armB.swing = 20 * in;
    p.armA.raise = p.armB.raise = 14;
    p.armA.bend = p.armB.bend = 50 * in;
    p.eyes = in > 0.5 ? Pose::Eyes::Closed : Pose::Eyes::Open;
    p.mouth = Pose::Mouth::Smile;
    if (in > 0.6) p.effects |= Pose::Sparkles;
    return p;
}

// Hands behind the head, eyes shut, chest to the sun.
Pose Sunbathe(const MotionContext& c) {
    Pose p = Base(c);
    const double breath = std::sin(kTau * c.phase());
    for (Pose::Limb* a : {&p.armA, &p.armB}) {
        a->raise = 150;
        a->bend = 140;
        a->bendRaise = 20;
    }
    p.lean = -10;
    p.headPitch = -14;
    p.shoulderLift = 1 + breath;
    p.eyes = Pose::Eyes::Closed;
    p.mouth = Pose::Mouth::Smile;
    return p;
}

// Rubbing lotion into one arm, then the other.
Pose Lotion(const MotionContext& c) {
    Pose p = Base(c);
    const double t = c.phase();
    const double th = kTau * 4 * t;
    const bool second = t > 0.5;
    Pose::Limb& rub = second ? p.armB : p.armA;
    Pose::Limb& held = second ? p.armA : p.armB;
    held.swing = 40;
    held.raise = 30;
    held.bend = 30;
    rub.swing = 55 + 10 * std::sin(th);
    rub.raise = 20;
    rub.bend = 110 + 15 * std::sin(th);
    p.headPitch = 12;
    p.eyes = Pose::Eyes::Squint;
    p.mouth = Pose::Mouth::Smile;
    return p;
}

}  // namespace artgen::motions
