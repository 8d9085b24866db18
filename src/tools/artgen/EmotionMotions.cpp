/*
 * Builds emotional poses from the motion's context alone. Each function starts from Base and
 * overrides limb angles, face and effect flags, mostly by turning the phase into a few weights
 * with Ease, Bump or sines and adding them up. FearLoop instead holds fixed angles and shakes by
 * frame parity. Nothing is kept between frames, and effects are added with |= so that flags from
 * Base stay set.
 */
#include <algorithm>
#include <cmath>

#include "tools/artgen/Motions.h"

namespace artgen::motions {

namespace {
constexpr double kTau = 2 * M_PI;
}  // namespace

Pose Fear(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // The recoil goes against the facing; where screenDir is 0 the figure does not step sideways.
    double away = c.screenDir() == 0 ? 0 : -c.screenDir();
    double jump = Bump(t, 0.0, 0.4);
    double settle = Ease((t - 0.3) / 0.3);
    p.lift = 14 * jump;
    p.offsetX = away * 7 * Ease(t / 0.4);
    p.lean = -14 * jump - 6 * settle;
    for (Pose::Limb* a : {&p.armA, &p.armB}) {
        a->swing = 40 * jump + 55 * settle;
        a->raise = 30 + 90 * jump - 10 * settle;
        a->bend = 20 + 70 * settle;
    }
    p.legA.swing = 30 * jump + 20 * settle;
    p.legA.bend = 40 * jump + 30 * settle;
    p.legB.swing = -10 * jump + 10 * settle;
    p.legB.bend = 30 * jump + 30 * settle;
    p.eyes = Pose::Eyes::Wide;
    p.mouth = jump > 0.3 ? Pose::Mouth::Shout : Pose::Mouth::Grit;
    p.brows = Pose::Brows::Worried;
    p.effects |= Pose::Sweat;
    if (t < 0.5) p.effects |= Pose::Exclaim;
    else p.effects |= Pose::Shiver;
    // Added to the recoil set above: a tremble of 0.8 that flips with each frame and grows only as
    // the figure settles.
    p.offsetX += (c.frame % 2 ? 0.8 : -0.8) * settle;
    return p;
}

// Holds a cower close to where Fear ends: with jump 0 and settle 1 Fear's arms stand at swing 55,
// raise 20 and bend 90, here at 60, 18 and 95. Change them together if one is to follow the other
// smoothly.
Pose FearLoop(const MotionContext& c) {
    Pose p = Base(c);
    double shake = c.frame % 2 ? 1 : -1;
    for (Pose::Limb* a : {&p.armA, &p.armB}) {
        a->swing = 60;
        a->raise = 18;
        a->bend = 95;
        a->bendRaise = -30;
    }
    p.legA.swing = p.legB.swing = 25;
    p.legA.bend = p.legB.bend = 45;
    p.lean = -4;
    p.offsetX = shake * 1.0;
    p.headRoll = shake * 2;
    p.eyes = Pose::Eyes::Wide;
    p.mouth = Pose::Mouth::Grit;
    p.brows = Pose::Brows::Worried;
    p.effects |= Pose::Sweat | Pose::Shiver;
    return p;
}

Pose Win(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // The sine covers 3 pi by phase 0.85, which abs turns into three hops; min then holds it at
    // the last landing, so the figure ends on the floor.
    double hop = std::abs(std::sin(kTau * 1.5 * std::min(t / 0.85, 1.0)));
    double arms = Ease(t / 0.2);
    p.lift = 16 * hop;
    p.armA.raise = p.armB.raise = 10 + 140 * arms;
    p.armA.bendRaise = p.armB.bendRaise = 15 * std::sin(kTau * 3 * t);
    p.armA.bend = p.armB.bend = 10;
    p.handA = p.handB = Pose::Hand::Fist;
    p.legA.bend = p.legB.bend = 50 * hop;
    p.legA.swing = p.legB.swing = 25 * hop;
    p.squash = 1 + 0.03 * hop;
    p.eyes = Pose::Eyes::Happy;
    p.mouth = Pose::Mouth::Grin;
    p.brows = Pose::Brows::Raised;
    p.effects |= Pose::Sparkles;
    return p;
}

Pose Lose(const MotionContext& c) {
    Pose p = Base(c);
    // One weight drives the whole slump, so all parts sink together.
    double s = Ease(c.phase() / 0.7);
    p.lean = 16 * s;
    p.headPitch = 30 * s;
    p.shoulderLift = -3 * s;
    p.armA.swing = p.armB.swing = 14 * s;
    p.armA.raise = p.armB.raise = 4;
    p.armA.bend = p.armB.bend = 5;
    p.legA.swing = p.legB.swing = 12 * s;
    p.legA.bend = p.legB.bend = 22 * s;
    p.eyes = Pose::Eyes::Sad;
    p.mouth = Pose::Mouth::Frown;
    p.brows = Pose::Brows::Worried;
    if (c.phase() > 0.6) p.effects |= Pose::Sweat;
    return p;
}

Pose AngryEasy(const MotionContext& c) {
    Pose p = Base(c);
    double th = kTau * 2 * c.phase();
    double in = Ease(c.phase() / 0.15);
    for (int i = 0; i < 2; ++i) {
        Pose::Limb& a = i == 0 ? p.armA : p.armB;
        double shake = std::sin(th + i * M_PI);
        a.swing = (40 + 14 * shake) * in;
        a.raise = 28 * in + 8;
        a.bend = (85 + 20 * shake) * in;
        a.bendRaise = -15 * in;
    }
    p.handA = p.handB = Pose::Hand::Fist;
    // Only the positive half of the sine lifts the leg, which gives two stamps in a pass.
    p.legA.swing = 22 * std::max(0.0, std::sin(th));
    p.legA.bend = 35 * std::max(0.0, std::sin(th));
    p.lean = 5 * in;
    p.flush = 0.45 * in;
    p.eyes = Pose::Eyes::Angry;
    p.brows = Pose::Brows::Angry;
    p.mouth = Pose::Mouth::Grit;
    p.effects |= Pose::AngerMark;
    return p;
}

Pose AngryHard(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    // Three hops that are back at 0 at both ends of the pass, so the jumping can repeat without a
    // break.
    double hop = std::abs(std::sin(kTau * 1.5 * t));
    for (int i = 0; i < 2; ++i) {
        Pose::Limb& a = i == 0 ? p.armA : p.armB;
        double wave = std::sin(kTau * 3 * t + i * M_PI);
        a.raise = 120 + 25 * wave;
        a.swing = 15;
        a.bend = 25 + 25 * wave;
    }
    p.handA = p.handB = Pose::Hand::Fist;
    p.lift = 12 * hop;
    p.legA.swing = p.legB.swing = 20 * hop;
    p.legA.bend = p.legB.bend = 45 * hop;
    p.squash = 1 - 0.04 * (1 - hop);
    p.flush = 1;
    p.eyes = Pose::Eyes::Angry;
    p.brows = Pose::Brows::Angry;
    p.mouth = Pose::Mouth::Shout;
    p.effects |= Pose::Steam | Pose::AngerMark;
    return p;
}

Pose Hit(const MotionContext& c) {
    Pose p = Base(c);
    double t = c.phase();
    int i = c.facing == Facing::Left ? 0 : 1;  // the arm nearer the viewer
    Pose::Limb& a = i == 0 ? p.armA : p.armB;
    // The two bumps overlap from 0.3 to 0.45, so the punch starts before the wind-up has gone and
    // the arm sweeps through from -55 towards 95.
    double wind = Bump(t, 0.0, 0.45), punch = Bump(t, 0.3, 0.85);
    a.swing = -55 * wind + 95 * punch;
    a.bend = 100 * wind + 5 * punch;
    (i == 0 ? p.handA : p.handB) = Pose::Hand::Fist;
    Pose::Limb& o = i == 0 ? p.armB : p.armA;
    o.swing = 30 * wind - 30 * punch;
    o.bend = 60;
    // FigurePainter passes this hand's position to EffectPainter, so the impact star lands on the
    // striking fist.
    p.effectHand = i;
    p.lean = -6 * wind + 16 * punch;
    p.legA.swing = 20 * punch;
    p.legA.bend = 15 * punch;
    p.legB.swing = -15 * punch;
    p.offsetX = c.screenDir() * 6 * punch;
    if (punch > 0.8) p.effects |= Pose::Impact;
    p.flush = 0.6;
    p.eyes = Pose::Eyes::Angry;
    p.brows = Pose::Brows::Angry;
    p.mouth = punch > 0.5 ? Pose::Mouth::Shout : Pose::Mouth::Grit;
    return p;
}

}  // namespace artgen::motions
